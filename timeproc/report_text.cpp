/*
 * Builds report lines from right-aligned cells and writes line lists to text files, reporting any
 * refusal or I/O error through the interaction.
 */
#include "timeproc/report_text.h"

#include "data/private_files.h"
#include "data/write_guard.h"
#include "interaction/interaction.h"

#include <QFile>
#include <QTextStream>

namespace quorva::timeproc {

QString fieldsLine(const QStringList& cells, std::span<const int> widths)
{
    QString line;
    // Missing cells print as blanks and cells beyond the widths are dropped: cells {"a"} with
    // widths {3, 2} give "a" right-aligned in 3, then 2 blank characters.
    for (size_t i = 0; i < widths.size(); ++i)
        line += rightAligned(i < size_t(cells.size()) ? cells[qsizetype(i)] : QString(), widths[i]);
    return line;
}

bool writeTextFile(const QString& path, const QStringList& lines, Interaction& ui, bool append)
{
    // A refused path is reported and never opened.
    if (const QString refused = protectedFileError(path); !refused.isEmpty()) {
        ui.error(refused);
        return false;
    }
    QFile file(path);
    const QIODevice::OpenMode mode =
        QIODevice::WriteOnly | QIODevice::Text | (append ? QIODevice::Append : QIODevice::Truncate);
    if (!openPrivate(file, mode)) {
        ui.error(QStringLiteral("I/O error: %1: %2").arg(path, file.errorString()));
        return false;
    }
    QTextStream out(&file);
    for (const QString& line : lines)
        out << line << '\n';
    out.flush();
    // Both the stream status and the file flush are checked, so a write error after a successful
    // open is still reported.
    if (out.status() != QTextStream::Ok || !file.flush()) {
        ui.error(QStringLiteral("I/O error: %1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

}  // namespace quorva::timeproc
