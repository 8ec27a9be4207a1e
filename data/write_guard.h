#pragma once
// The files a report or a saved text must never replace: the table files of the datasets the
// process has opened (with SQLite's -wal, -shm and -journal files and the memo file), and the
// program's own files (QRX.CFG, DEPTS.CFG, ADVANCE.LOG, QRX.INI, connections.ini). Every
// report writer and every save dialog's path asks here before it writes.

#include <QString>

namespace quorva {

struct AppPaths;

// Protects the program's files of these directories. AppPaths::resolve calls it.
void protectProgramFiles(const AppPaths& paths);
// Protects the table files of a directory. Opening a table file calls it.
void protectTableDirectory(const QString& directory);

// Empty when a report may be written to path; otherwise the message that refuses it, for
// example "Cannot save to /srv/data/QUORVA1.DB: it is a table file of the dataset. Choose
// another file name.". Paths are compared as the file system resolves them (symbolic links,
// "..") and file names without regard to letter case, as tables are looked up.
QString protectedFileError(const QString& path);

}  // namespace quorva
