/*
 * Keeps a process-wide register of files that writes must refuse, keyed by canonical directory and
 * then by upper-cased file name, each tagged as a program settings file or a table file.
 * protectProgramFiles and protectTableDirectory add entries. protectedFileError resolves a target
 * path the same way and looks it up, returning a refusal message or an empty string. One mutex
 * guards the map, so registering and checking may happen on different threads. Entries are only
 * ever added.
 */
#include "data/write_guard.h"

#include "data/app_paths.h"
#include "data/schema.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <cstring>
#include <map>
#include <set>

namespace quorva {

namespace {

// Program names match only exactly; Table names also match with a companion suffix removed.
enum class Kind { Table, Program };

// Per canonical directory: the upper-case file names that may not be written, and what they are.
struct Guard {
    QMutex mutex;
    std::map<QString, std::map<QString, Kind>> directories;
};

Guard& guard()
{
    // Created on first use, so registering can happen at any point in start-up.
    static Guard g;
    return g;
}

QString canonicalDirectory(const QString& directory)
{
    const QString c = QFileInfo(directory).canonicalFilePath();
    // canonicalFilePath is empty for a directory that does not exist; the cleaned absolute path
    // stands in, so registering and checking still produce the same key.
    return c.isEmpty() ? QDir::cleanPath(QDir().absoluteFilePath(directory)) : c;
}

void protect(const QString& directory, const QStringList& names, Kind kind)
{
    const QString dir = canonicalDirectory(directory);
    Guard& g = guard();
    QMutexLocker lock(&g.mutex);
    // operator[] creates the directory's entry on first use; emplace keeps the first Kind when a
    // name is registered twice.
    auto& files = g.directories[dir];
    for (const QString& name : names)
        files.emplace(name.toUpper(), kind);
}

// A table file's name without SQLite's companion suffix.
QString withoutCompanionSuffix(const QString& upperName)
{
    // For example "QUORVA1.DB-WAL" becomes "QUORVA1.DB"; only one suffix is removed.
    for (const char* suffix : {"-WAL", "-SHM", "-JOURNAL"})
        if (upperName.endsWith(QLatin1String(suffix)))
            return upperName.chopped(qsizetype(strlen(suffix)));
    return upperName;
}

}  // namespace

void protectProgramFiles(const AppPaths& paths)
{
    protect(paths.home, {QStringLiteral("QRX.CFG"), QStringLiteral("DEPTS.CFG"), QStringLiteral("ADVANCE.LOG")},
            Kind::Program);
    protect(paths.configDir, {QStringLiteral("QRX.INI"), QStringLiteral("connections.ini")}, Kind::Program);
}

void protectTableDirectory(const QString& directory)
{
    QStringList names = requiredFiles();
    names << calendarTable().fileName << calendarTable().memoFileName();
    protect(directory, names, Kind::Table);
}

QString protectedFileError(const QString& path)
{
    const QFileInfo target(path);
    // An existing file (or link) is judged by what it resolves to; a new one by its directory.
    const QString resolved = target.exists() ? target.canonicalFilePath() : QString();
    // A path that does not exist yet has no canonical form, so its absolute path is used and only
    // its directory is canonicalised.
    const QFileInfo file(resolved.isEmpty() ? target.absoluteFilePath() : resolved);
    const QString dir = canonicalDirectory(file.absolutePath());
    const QString name = file.fileName().toUpper();

    Guard& g = guard();
    QMutexLocker lock(&g.mutex);
    const auto files = g.directories.find(dir);
    if (files == g.directories.end())
        return {};
    const auto exact = files->second.find(name);
    if (exact != files->second.end() && exact->second == Kind::Program)
        return QStringLiteral("Cannot save to %1: it is one of the program's settings files. Choose another file name.")
            .arg(path);
    // A table file named exactly also lands here, because a name without a suffix comes back
    // unchanged.
    const auto table = files->second.find(withoutCompanionSuffix(name));
    if (table != files->second.end() && table->second == Kind::Table)
        return QStringLiteral("Cannot save to %1: it is a table file of the dataset. Choose another file name.")
            .arg(path);
    return {};
}

}  // namespace quorva
