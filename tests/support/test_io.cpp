/*
 * Helpers tests share: run an executable and collect its status and output, read a text file as
 * lines, and append one row to a table through a Dataset.
 */
#include "tests/support/test_io.h"

#include "data/dataset.h"

#include <QFile>
#include <QProcess>
#include <QTextStream>

namespace quorva::test {

ProgramRun runProgram(const QString& program, const QStringList& args, int timeoutMs)
{
    QProcess p;
    p.setProgram(program);
    p.setArguments(args);
    p.start();
    p.waitForFinished(timeoutMs);
    ProgramRun r;
    // Only a normal exit keeps its exit code; a crash reports -1.
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // Empty lines are dropped, so blank output gives an empty list.
    r.out = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QStringList readTextLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    QTextStream in(&file);
    while (!in.atEnd())
        lines << in.readLine();
    return lines;
}

void appendRow(const Database& db, const QString& table, const std::vector<std::pair<QString, QVariant>>& values)
{
    Dataset ds;
    ds.setDatabase(db);
    // Opens the named table so that append has a dataset to add to. Fields not named in values
    // keep whatever append gives them.
    ds.setQuery({table, {}, {}, true});
    ds.open();
    ds.append();
    for (const auto& [name, value] : values)
        ds.field(name).setValue(value);
    ds.post();
}

}  // namespace quorva::test
