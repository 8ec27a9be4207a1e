#include "data/text_file.h"

#include "data/private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace quorva {

namespace {
void fail(QString* error, const QString& path, const QString& reason)
{
    if (error)
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
}
}  // namespace

std::optional<QByteArray> readWholeFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(error, path, file.errorString());
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        fail(error, path, file.errorString());
        return std::nullopt;
    }
    return bytes;
}

bool writeWholeFile(const QString& path, const QByteArray& data, QString* error,
                    std::optional<QFileDevice::Permissions> permissions)
{
    // A file that exists keeps its mode (the save file copies it); a new one is owner-only.
    if (!permissions && !QFileInfo::exists(path))
        permissions = OwnerOnlyFile;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        fail(error, path, file.errorString());
        return false;
    }
    // Set on the temporary file before anything is written to it, so the finished file is
    // never readable by others, not even for a moment.
    if (permissions && !file.setPermissions(*permissions)) {
        fail(error, path, file.errorString());
        file.cancelWriting();
        return false;
    }
    if (file.write(data) != data.size() || !file.commit()) {
        fail(error, path, file.errorString());
        file.cancelWriting();
        return false;
    }
    return true;
}

QString decodeText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    return text;
}

}  // namespace quorva
