/*
 * Entry points of the sample data: the sorted department names taken from the generator's
 * department table, the DEPTS.CFG writer for a program directory, and createSampleDataset.
 * createSampleDataset checks the options, creates an empty dataset and only then runs the
 * generator over it.
 */
#include "tools/sample_data.h"

#include "tools/sample_generator.h"

#include "data/database.h"
#include "data/engine_error.h"
#include "data/private_files.h"

#include <QFile>

namespace quorva {

QStringList sampleDepartments()
{
    QStringList names;
    for (const auto& d : sample::departments())
        names << QString::fromLatin1(d.name);
    names.sort();
    return names;
}

void writeSampleDepartmentList(const QString& programDirectory)
{
    // An existing file is found whatever its letter case and overwritten, so no second,
    // differently cased copy appears.
    QString path = findFileNoCase(programDirectory, QStringLiteral("DEPTS.CFG"));
    if (path.isEmpty())
        path = joinPath(programDirectory, QStringLiteral("DEPTS.CFG"));
    QFile file(path);
    if (!openPrivate(file, QIODevice::WriteOnly | QIODevice::Truncate))
        throw EngineError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
    QByteArray text;
    for (const QString& name : sampleDepartments())
        text += name.toUtf8() + "\r\n";
    // A short write counts as failure, and so does a failed flush.
    if (file.write(text) != text.size() || !file.flush())
        throw EngineError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
}

void createSampleDataset(const QString& dir, const SampleOptions& options)
{
    if (!options.today.isValid())
        throw EngineError(QStringLiteral("Sample data needs the date to take as today."));
    if (options.employees < 0 || options.employees > SampleOptions::MaxEmployees || options.days < 0 ||
        options.days > SampleOptions::MaxDays)
        throw EngineError(QStringLiteral("Sample data takes 0 to %1 employees and 0 to %2 days.")
                              .arg(SampleOptions::MaxEmployees)
                              .arg(SampleOptions::MaxDays));
    // The generator opens the tables this call creates, so it has to run first.
    createDataset(dir);
    sample::Generator(dir, options).run();
}

}  // namespace quorva
