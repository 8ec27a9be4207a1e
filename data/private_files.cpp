/*
 * Creates files and directories with owner-only permissions set at creation. makePrivatePath
 * recurses to the nearest existing ancestor, then creates each missing level on the way back down.
 */
#include "data/private_files.h"

#include <QDir>
#include <QFileInfo>

namespace quorva {

bool openPrivate(QFile& file, QIODevice::OpenMode mode)
{
    return file.open(mode, OwnerOnlyFile);
}

bool createPrivateFile(const QString& path, QString* error)
{
    QFile file(path);
    // NewOnly refuses an existing file; the exists check counts that as success and leaves the
    // file's mode alone.
    if (openPrivate(file, QIODevice::WriteOnly | QIODevice::NewOnly) || QFileInfo::exists(path))
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

bool makePrivatePath(const QString& path)
{
    const QString clean = QDir::cleanPath(QDir().absoluteFilePath(path));
    if (QFileInfo(clean).isDir())
        return true;
    const QString parent = QFileInfo(clean).path();
    if (parent != clean && !makePrivatePath(parent))
        return false;
    // Another process may create it between the check and here: that is success too.
    return QDir().mkdir(clean, OwnerOnlyDirectory) || QFileInfo(clean).isDir();
}

}  // namespace quorva
