#pragma once
// Whole-file reading and atomic writing for the program's small files (QRX.INI, QRX.CFG,
// DEPTS.CFG). Errors come back as "FILE: reason" texts, never as message boxes.

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <optional>

namespace quorva {

// The file's bytes; nullopt (and *error) when it is missing or cannot be read.
std::optional<QByteArray> readWholeFile(const QString& path, QString* error = nullptr);

// Replaces the file with data: a crash or a full disk leaves either the old file or the new
// one, never half of it. permissions, when given, apply to the new file from its creation on;
// without them an existing file keeps its mode and a new one is owner-only.
bool writeWholeFile(const QString& path, const QByteArray& data, QString* error = nullptr,
                    std::optional<QFileDevice::Permissions> permissions = std::nullopt);

// Text of a settings file: UTF-8, or Latin-1 when the bytes are not valid UTF-8 (files from
// older installations were written in a single-byte code page).
QString decodeText(const QByteArray& bytes);

}  // namespace quorva
