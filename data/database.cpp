/*
 * Turns database names into directories and finds table files whatever their case. It also creates
 * the dataset's tables and the calendar table, each with its memo companion file, and checks a
 * directory for the files the program requires. Failures are thrown as EngineError carrying a
 * message for the user.
 */
#include "data/database.h"

#include "data/private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace quorva {

QString Connections::connectionsFile() const
{
    return joinPath(configDir_, QStringLiteral("connections.ini"));
}

QString Connections::resolve(const QString& databaseName) const
{
    // The local name is matched without regard to case and maps to the program's local dataset
    // path.
    if (databaseName.compare(LocalConnection, Qt::CaseInsensitive) == 0)
        return localPath_;
    if (databaseName.compare(AliasConnection, Qt::CaseInsensitive) == 0) {
        QString path;
        // The alias's directory is the PATH key of its group in connections.ini under the config
        // directory; a missing file or an empty PATH throws.
        if (!configDir_.isEmpty() && QFileInfo::exists(connectionsFile())) {
            const QSettings ini(connectionsFile(), QSettings::IniFormat);
            path = ini.value(AliasConnection + QStringLiteral("/PATH")).toString().trimmed();
        }
        if (path.isEmpty())
            throw EngineError(QStringLiteral("Unknown database alias: %1. Define its PATH in %2.")
                                  .arg(AliasConnection, connectionsFile()));
        return path;
    }
    // Any other name is taken to be a directory path itself.
    return databaseName;
}

QString Database::directory() const
{
    if (name_.isEmpty())
        throw EngineError(QStringLiteral("No database is chosen."));
    return connections_.resolve(name_);
}

QString Database::tableFilePath(const QString& table) const
{
    const QString dir = directory();
    // The file name is the canonical table name upper-cased plus ".DB"; for example, Calendar
    // becomes CALENDAR.DB.
    const QString fileName = canonicalTableName(table).toUpper() + QStringLiteral(".DB");
    const QString found = findFileNoCase(dir, fileName);
    // When no file exists, this returns the path where the upper-case name would go, so callers
    // can create it there.
    return found.isEmpty() ? joinPath(dir, fileName) : found;
}

std::shared_ptr<TableFile> Database::table(const QString& table) const
{
    return TableFile::open(tableFilePath(table));
}

QString joinPath(const QString& directory, const QString& fileName)
{
    if (directory.isEmpty())
        return fileName;
    // Both separators count, so a directory given with a trailing backslash gets no extra slash.
    if (directory.endsWith(QLatin1Char('/')) || directory.endsWith(QLatin1Char('\\')))
        return directory + fileName;
    return directory + QLatin1Char('/') + fileName;
}

QString findFileNoCase(const QString& directory, const QString& fileName)
{
    const QString exact = joinPath(directory, fileName);
    // The exact name is tried first, so the directory is listed only when the case differs.
    if (QFileInfo::exists(exact))
        return exact;
    const QDir dir(directory);
    // The listing includes hidden and system files, and the first case-insensitive match in
    // listing order wins.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries)
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return joinPath(directory, entry);
    return QString();
}

namespace {

void createTableWithMemo(const QString& directory, const TableDef& def)
{
    TableFile::create(joinPath(directory, def.fileName), def);
    if (def.hasMemoFile) {
        // The memo text lives in the table file; the companion marks the table as complete.
        QFile memo(joinPath(directory, def.memoFileName()));
        // A memo file that already exists is left untouched; otherwise an empty one is created.
        if (!memo.exists() && !openPrivate(memo, QIODevice::WriteOnly))
            throw EngineError(QStringLiteral("Cannot create %1: %2").arg(def.memoFileName(), memo.errorString()));
    }
}

}  // namespace

void createDataset(const QString& directory)
{
    if (!makePrivatePath(directory))
        throw EngineError(QStringLiteral("Cannot create the directory %1").arg(directory));
    // Refuse before creating anything, so a refused run leaves the directory as it was.
    for (const auto& def : datasetTables())
        if (const QString existing = findFileNoCase(directory, def.fileName); !existing.isEmpty())
            throw EngineError(QStringLiteral("Table %1 already exists in %2; it was not replaced")
                                  .arg(QFileInfo(existing).fileName(), directory));
    for (const auto& def : datasetTables())
        createTableWithMemo(directory, def);
}

bool createDatasetIfEmpty(const QString& directory)
{
    // If any table of the dataset is already present, nothing is created and the result is false.
    for (const auto& def : datasetTables())
        if (!findFileNoCase(directory, def.fileName).isEmpty())
            return false;
    createDataset(directory);
    return true;
}

void ensureCalendar(const QString& programDirectory)
{
    const TableDef& def = calendarTable();
    // A missing calendar table is created together with its memo file. If the table exists but its
    // memo is missing, only an empty memo file is made.
    if (findFileNoCase(programDirectory, def.fileName).isEmpty())
        createTableWithMemo(programDirectory, def);
    else if (findFileNoCase(programDirectory, def.memoFileName()).isEmpty()) {
        QFile memo(joinPath(programDirectory, def.memoFileName()));
        if (!openPrivate(memo, QIODevice::WriteOnly))
            throw EngineError(QStringLiteral("Cannot create %1: %2").arg(def.memoFileName(), memo.errorString()));
    }
}

QString firstMissingRequiredFile(const QString& directory)
{
    // Reports the first missing file in requiredFiles order; an empty string means all are
    // present.
    for (const QString& file : requiredFiles())
        if (findFileNoCase(directory, file).isEmpty())
            return file;
    return QString();
}

bool hasRequiredFiles(const QString& directory)
{
    // An empty name, or a path that is not a directory, counts as missing files.
    return !directory.isEmpty() && QFileInfo(directory).isDir() && firstMissingRequiredFile(directory).isEmpty();
}

}  // namespace quorva
