#pragma once
// Files and directories the program creates are readable by their owner only: table files
// hold social security numbers, addresses and timeclock passwords, and reports and logs copy
// them. New files get 0600 and new directories 0700 whatever the umask; a file or directory
// that already exists keeps its mode, so a dataset shared through a group stays shared.

#include <QFile>
#include <QString>

namespace quorva {

inline constexpr QFileDevice::Permissions OwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
inline constexpr QFileDevice::Permissions OwnerOnlyDirectory =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// QFile::open, creating a missing file owner-only from the start (never readable by others,
// not even for a moment).
bool openPrivate(QFile& file, QIODevice::OpenMode mode);

// Creates an empty owner-only file where none exists yet; true when the file exists afterwards.
// A table file is created this way before the database engine opens it, so its journals,
// which the engine creates with the main file's mode, are owner-only too.
bool createPrivateFile(const QString& path, QString* error = nullptr);

// Creates the directory and its missing parents, each owner-only; true when it exists afterwards.
bool makePrivatePath(const QString& path);

}  // namespace quorva
