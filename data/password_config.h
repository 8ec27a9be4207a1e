#pragma once
// QRX.CFG: the public and master passwords and their on/off flags, one fixed record of
// 34 bytes in the program's directory:
//   0  2  public password on (16-bit little-endian, 1 on, 0 off)
//   2  2  master password on
//   4  4  reserved (zero in a new file; kept as read)
//   8 13  public password: length byte 0..12, then 12 character bytes
//  21 13  master password: the same form
// The record format stores the passwords in the clear, so the file is created readable and
// writable by its owner only.

#include "interaction/interaction.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace quorva {

// The passwords a new QRX.CFG starts with. An installation can choose its own through the
// environment variables named below; the built-in values apply when they are unset or empty.
struct DefaultPasswords {
    static constexpr const char* BuiltInPublic = "Jex";
    static constexpr const char* BuiltInMaster = "Warden";
    static constexpr const char* PublicVariable = "QUORVA_DEFAULT_PUBLIC_PASSWORD";
    static constexpr const char* MasterVariable = "QUORVA_DEFAULT_MASTER_PASSWORD";

    static QString publicPassword();
    static QString masterPassword();
};

struct PasswordConfig {
    static constexpr int RecordSize = 34;
    static constexpr int MaxPasswordLength = 12;

    bool publicOn = false;
    bool masterOn = false;
    QByteArray reserved = QByteArray(4, '\0');
    QString publicPassword;  // at most 12 characters are stored
    QString masterPassword;

    // Both flags off, the default passwords.
    static PasswordConfig defaults();

    QByteArray toRecord() const;
    // Reads a record. A record of the wrong size, a flag other than 0 or 1 (read as off, so a
    // damaged file never locks anyone out) or a length byte above 12 (read as 12) is read as
    // far as it goes; each problem is added to *problems in words for the user.
    static PasswordConfig fromRecord(const QByteArray& record, QStringList* problems = nullptr);

    bool operator==(const PasswordConfig&) const = default;
};

// Start-up: reads QRX.CFG; when it does not exist, creates it with the defaults and shows
// "Config file QRX.CFG missing! Created new one with default settings.". A damaged file is
// read as far as it goes and reported with an error message. nullopt after an input or
// output error, which has been shown.
std::optional<PasswordConfig> openPasswordConfig(const QString& path, Interaction& ui);

// Rewrites QRX.CFG with the record, owner read/write only.
bool writePasswordConfig(const QString& path, const PasswordConfig& config, QString* error = nullptr);

}  // namespace quorva
