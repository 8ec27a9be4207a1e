/*
 * Converts PasswordConfig to and from its fixed 34-byte record and loads it at start-up. toRecord
 * starts from an all-zero record and the put helpers overwrite their fields. fromRecord first pads
 * or cuts the input to full size, so the read helpers can index without bounds checks, and each
 * read adds any anomaly to the problem list. openPasswordConfig creates the file with defaults
 * when it is absent; otherwise it returns whatever fromRecord recovered, after reporting the
 * problems.
 */
#include "data/password_config.h"

#include "data/text_file.h"

#include <QFileInfo>

namespace quorva {

namespace {

constexpr int PublicOnOffset = 0;
constexpr int MasterOnOffset = 2;
constexpr int ReservedOffset = 4;
constexpr int ReservedSize = 4;
constexpr int PublicOffset = 8;
constexpr int MasterOffset = 21;
// One length byte plus twelve character bytes: the public field spans bytes 8 to 20 and the master
// field 21 to 33, ending exactly at the 34-byte record size.
constexpr int PasswordFieldSize = 1 + PasswordConfig::MaxPasswordLength;

QString fromEnvironment(const char* variable, const char* builtIn)
{
    const QString value = qEnvironmentVariable(variable);
    // An unset or empty variable falls back to the built-in value, and either one is cut to twelve
    // characters so it fits the record.
    return (value.isEmpty() ? QString::fromLatin1(builtIn) : value).left(PasswordConfig::MaxPasswordLength);
}

bool readFlag(const QByteArray& record, int offset, const QString& which, QStringList* problems)
{
    // Low byte first, so bytes 01 00 give 1. Only exactly 1 reads as on: a damaged value such as
    // 00 01 (256) reads as off and is reported.
    const int value = quint8(record[offset]) | (quint8(record[offset + 1]) << 8);
    if (value > 1 && problems)
        *problems << QStringLiteral("the %1 password flag is %2 instead of 0 or 1").arg(which).arg(value);
    return value == 1;
}

QString readPassword(const QByteArray& record, int offset, const QString& which, QStringList* problems)
{
    int length = quint8(record[offset]);
    // Reads stay inside the record because the caller passes a full-size record and the length is
    // capped at twelve here.
    if (length > PasswordConfig::MaxPasswordLength) {
        if (problems)
            *problems << QStringLiteral("the %1 password is marked %2 characters long, at most 12 are possible")
                             .arg(which)
                             .arg(length);
        length = PasswordConfig::MaxPasswordLength;
    }
    // Each byte becomes one character; bytes past the length are ignored.
    return QString::fromLatin1(record.mid(offset + 1, length));
}

void putFlag(QByteArray& record, int offset, bool on)
{
    record[offset] = on ? 1 : 0;
    record[offset + 1] = 0;
}

void putPassword(QByteArray& record, int offset, const QString& password)
{
    const QByteArray bytes = password.toLatin1().left(PasswordConfig::MaxPasswordLength);
    // The length byte counts the bytes left after Latin-1 conversion and the cut to twelve.
    // Character bytes past that length keep their earlier value, which is zero in the record
    // toRecord builds.
    record[offset] = char(bytes.size());
    record.replace(offset + 1, bytes.size(), bytes);
}

}  // namespace

QString DefaultPasswords::publicPassword() { return fromEnvironment(PublicVariable, BuiltInPublic); }
QString DefaultPasswords::masterPassword() { return fromEnvironment(MasterVariable, BuiltInMaster); }

PasswordConfig PasswordConfig::defaults()
{
    PasswordConfig config;
    config.publicPassword = DefaultPasswords::publicPassword();
    config.masterPassword = DefaultPasswords::masterPassword();
    return config;
}

QByteArray PasswordConfig::toRecord() const
{
    QByteArray record(RecordSize, '\0');
    putFlag(record, PublicOnOffset, publicOn);
    putFlag(record, MasterOnOffset, masterOn);
    // Pads a short reserved value with zeros and cuts a long one, so the field is exactly four
    // bytes.
    record.replace(ReservedOffset, ReservedSize, reserved.leftJustified(ReservedSize, '\0', true));
    putPassword(record, PublicOffset, publicPassword);
    putPassword(record, MasterOffset, masterPassword);
    return record;
}

PasswordConfig PasswordConfig::fromRecord(const QByteArray& bytes, QStringList* problems)
{
    if (bytes.size() != RecordSize && problems)
        *problems << QStringLiteral("it holds %1 bytes instead of %2").arg(bytes.size()).arg(RecordSize);
    // A short record reads as if the missing bytes were zero: flags off, passwords empty.
    const QByteArray record = bytes.left(RecordSize).leftJustified(RecordSize, '\0');

    PasswordConfig config;
    config.publicOn = readFlag(record, PublicOnOffset, QStringLiteral("public"), problems);
    config.masterOn = readFlag(record, MasterOnOffset, QStringLiteral("master"), problems);
    config.reserved = record.mid(ReservedOffset, ReservedSize);
    config.publicPassword = readPassword(record, PublicOffset, QStringLiteral("public"), problems);
    config.masterPassword = readPassword(record, MasterOffset, QStringLiteral("master"), problems);
    return config;
}

std::optional<PasswordConfig> openPasswordConfig(const QString& path, Interaction& ui)
{
    QString error;
    if (!QFileInfo::exists(path)) {
        const PasswordConfig config = PasswordConfig::defaults();
        // The defaults are written before the notice, so a failed write shows only the error and
        // returns nullopt.
        if (!writePasswordConfig(path, config, &error)) {
            ui.error(error);
            return std::nullopt;
        }
        ui.information(QStringLiteral("Config file QRX.CFG missing! Created new one with default settings."));
        return config;
    }
    const std::optional<QByteArray> bytes = readWholeFile(path, &error);
    if (!bytes) {
        ui.error(error);
        return std::nullopt;
    }
    QStringList problems;
    PasswordConfig config = PasswordConfig::fromRecord(*bytes, &problems);
    // Damage is reported, but the recovered config is still returned, so start-up continues with
    // it.
    if (!problems.isEmpty())
        ui.error(QStringLiteral("QRX.CFG is damaged: %1. It was read as far as possible; check both passwords "
                                "and their settings, then save them again.")
                     .arg(problems.join(QStringLiteral("; "))));
    return config;
}

bool writePasswordConfig(const QString& path, const PasswordConfig& config, QString* error)
{
    return writeWholeFile(path, config.toRecord(), error, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}  // namespace quorva
