/*
 * Tests where the program's files live and how its settings files are read and written.
 * AppPaths::resolve picks the home and configuration directories and creates them.
 * openPasswordConfig reads the 34-byte QRX.CFG record, creates it with defaults when it is
 * missing, and reports damage once while keeping what it could read. SettingsStore loads and saves
 * QRX.INI and QRX.CFG together, and the departments file is read leniently and written sorted.
 * Each test works in its own TempHome and checks the messages a ScriptedInteraction records.
 */
#include "data/app_paths.h"
#include "data/departments_file.h"
#include "data/password_config.h"
#include "data/settings_store.h"
#include "tests/support/scripted_interaction.h"
#include "tests/support/temp_dataset.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace quorva;
using quorva::test::ScriptedInteraction;
using quorva::test::TempHome;

namespace {

// The one information message expected whenever QRX.CFG is missing and gets created.
const QString Created = QStringLiteral("Config file QRX.CFG missing! Created new one with default settings.");

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed ASSERT here returns only from this helper; the calling test goes on.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

AppPaths pathsIn(const TempHome& tmp)
{
    return *AppPaths::resolve(tmp.file("home"), tmp.file("config"));
}

// A 34-byte record: public on, master off, reserved 1 2 3 4, "abc" and "Secret99".
QByteArray sampleRecord()
{
    // The offsets give the layout the tests rely on. Byte 0 is the public flag and bytes 4 to 7
    // are reserved. Byte 8 is the public password's length, with its characters in bytes 9 to 20.
    // Byte 21 is the master password's length, with its characters in bytes 22 to 33.
    QByteArray r(34, '\0');
    r[0] = 1;
    r.replace(4, 4, QByteArray("\x01\x02\x03\x04", 4));
    r[8] = 3;
    r.replace(9, 3, "abc");
    r[21] = 8;
    r.replace(22, 8, "Secret99");
    return r;
}

}  // namespace

TEST(AppPaths, OptionBeatsEnvironmentBeatsPlatformDefault)
{
    TempHome tmp;
    qputenv("XDG_DATA_HOME", tmp.file("xdg-data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", tmp.file("xdg-config").toLocal8Bit());
    qputenv("QUORVA_HOME", tmp.file("env-home").toLocal8Bit());
    qputenv("QUORVA_CONFIG_DIR", QByteArray());  // empty counts as unset

    // Options win over the environment. The INI file goes in the configuration directory, while
    // QRX.CFG and DEPTS.CFG go in the home.
    const auto fromOptions = AppPaths::resolve(tmp.file("opt-home"), tmp.file("opt-config"));
    ASSERT_TRUE(fromOptions);
    EXPECT_EQ(fromOptions->home, tmp.file("opt-home"));
    EXPECT_EQ(fromOptions->iniFile(), tmp.file("opt-config") + "/QRX.INI");
    EXPECT_EQ(fromOptions->cfgFile(), tmp.file("opt-home") + "/QRX.CFG");
    EXPECT_EQ(fromOptions->deptsFile(), tmp.file("opt-home") + "/DEPTS.CFG");
    EXPECT_TRUE(QDir(tmp.file("opt-home")).exists() && QDir(tmp.file("opt-config")).exists());

    // With no options, QUORVA_HOME sets the home, and the configuration falls back to a Quorva
    // directory under XDG_CONFIG_HOME.
    const auto fromEnv = AppPaths::resolve(QString(), QString());
    ASSERT_TRUE(fromEnv);
    EXPECT_EQ(fromEnv->home, tmp.file("env-home"));
    EXPECT_EQ(fromEnv->configDir, tmp.file("xdg-config") + "/Quorva");

    qunsetenv("QUORVA_HOME");
    EXPECT_EQ(AppPaths::resolve(QString(), QString())->home, tmp.file("xdg-data") + "/Quorva");

    QString error;
    writeBytes(tmp.file("a-file"), "x");
    // A home below a regular file cannot be created, so resolve fails and the error names the
    // blocking path.
    EXPECT_FALSE(AppPaths::resolve(tmp.file("a-file") + "/sub", QString(), &error));
    EXPECT_TRUE(error.contains("a-file")) << error;
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("QUORVA_CONFIG_DIR");
}

TEST(PasswordConfig, FirstStartCreatesTheFileOnceWithOwnerOnlyAccess)
{
    TempHome tmp;
    const QString cfg = tmp.file("QRX.CFG");
    ScriptedInteraction ui;
    const auto first = openPasswordConfig(cfg, ui);
    ASSERT_TRUE(first);
    EXPECT_EQ(ui.log, QStringList{"information: " + Created});
    EXPECT_FALSE(first->publicOn || first->masterOn);

    // The new file holds the built-in default passwords with lengths 3 and 6, both flags off and
    // every other byte zero, and only its owner may read or write it.
    QByteArray expected(34, '\0');
    expected[8] = 3;
    expected.replace(9, 3, "Jex");
    expected[21] = 6;
    expected.replace(22, 6, "Warden");
    EXPECT_EQ(readBytes(cfg), expected);
    EXPECT_EQ(QFile::permissions(cfg), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    ui.clear();
    const auto second = openPasswordConfig(cfg, ui);
    ASSERT_TRUE(second);
    EXPECT_TRUE(ui.log.isEmpty()) << ui.log.join('\n').toStdString();
    EXPECT_EQ(*second, *first);
}

TEST(PasswordConfig, DefaultPasswordsCanBeChosenByTheInstallation)
{
    // A value longer than the 12 characters a record holds is cut, and the empty master value
    // falls back to the built-in one. The variables are unset before the checks, so a failed check
    // cannot leave them set.
    qputenv(DefaultPasswords::PublicVariable, "OpenSesame123456");
    qputenv(DefaultPasswords::MasterVariable, "");
    const PasswordConfig d = PasswordConfig::defaults();
    qunsetenv(DefaultPasswords::PublicVariable);
    qunsetenv(DefaultPasswords::MasterVariable);
    EXPECT_EQ(d.publicPassword, "OpenSesame12");  // cut to what the record holds
    EXPECT_EQ(d.masterPassword, DefaultPasswords::BuiltInMaster);
}

TEST(PasswordConfig, RecordRoundTripKeepsReservedBytesAndIgnoresCharactersPastTheLength)
{
    QByteArray record = sampleRecord();
    record.replace(12, 4, "JUNK");  // after the public password's length: ignored
    QStringList problems;
    const PasswordConfig c = PasswordConfig::fromRecord(record, &problems);
    EXPECT_TRUE(problems.isEmpty());
    EXPECT_TRUE(c.publicOn);
    EXPECT_FALSE(c.masterOn);
    EXPECT_EQ(c.publicPassword, "abc");
    EXPECT_EQ(c.masterPassword, "Secret99");
    EXPECT_EQ(c.reserved, QByteArray("\x01\x02\x03\x04", 4));
    // toRecord writes zeros past each password's length and puts the reserved bytes back, so it
    // gives back the untouched sample rather than the record with junk in it.
    EXPECT_EQ(c.toRecord(), sampleRecord());

    PasswordConfig longer = c;
    longer.masterPassword = "ThirteenChars";
    EXPECT_EQ(PasswordConfig::fromRecord(longer.toRecord()).masterPassword, "ThirteenChar");
}

TEST(PasswordConfig, DamagedRecordsAreReadAsFarAsTheyGoAndReported)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        bool publicOn;
        QString publicPassword;
        QString masterPassword;
        const char* problem;
    };
    QByteArray overlong = sampleRecord();
    overlong[8] = char(200);
    overlong.replace(9, 12, "abcdefghijkl");
    QByteArray badFlag = sampleRecord();
    badFlag[0] = 7;
    // An empty file reads as both flags off with empty passwords, not the defaults. Twelve bytes
    // still give the public fields but no master password. Bytes past 34 are ignored, and a flag
    // byte of 7 reads as off. A length of 200 yields the 12 characters the field holds.
    const Case cases[] = {
        {"short", sampleRecord().left(12), true, "abc", "", "holds 12 bytes instead of 34"},
        {"empty", QByteArray(), false, "", "", "holds 0 bytes instead of 34"},
        {"long", sampleRecord() + "tail", true, "abc", "Secret99", "holds 38 bytes instead of 34"},
        {"length byte", overlong, true, "abcdefghijkl", "Secret99", "marked 200 characters long"},
        {"flag", badFlag, false, "abc", "Secret99", "public password flag is 7"},
    };
    for (const Case& c : cases) {
        TempHome tmp;
        writeBytes(tmp.file("QRX.CFG"), c.bytes);
        ScriptedInteraction ui;
        const auto config = openPasswordConfig(tmp.file("QRX.CFG"), ui);
        ASSERT_TRUE(config) << c.what;
        EXPECT_EQ(config->publicOn, c.publicOn) << c.what;
        EXPECT_EQ(config->publicPassword, c.publicPassword) << c.what;
        EXPECT_EQ(config->masterPassword, c.masterPassword) << c.what;
        ASSERT_EQ(ui.messages("error").size(), 1) << c.what;
        EXPECT_TRUE(ui.messages("error")[0].startsWith("QRX.CFG is damaged: ")) << c.what;
        EXPECT_TRUE(ui.messages("error")[0].contains(c.problem)) << ui.messages("error")[0].toStdString();
    }
}

TEST(PasswordConfig, UnreadableFileIsAnErrorNotACrash)
{
    TempHome tmp;
    QDir(tmp.path()).mkdir("QRX.CFG");  // a directory where the file should be
    ScriptedInteraction ui;
    // Opening fails and gives no configuration, with one error naming the file.
    EXPECT_FALSE(openPasswordConfig(tmp.file("QRX.CFG"), ui));
    ASSERT_EQ(ui.messages("error").size(), 1);
    EXPECT_TRUE(ui.messages("error")[0].contains("QRX.CFG"));
}

TEST(SettingsStore, LoadThenSaveWritesBothFilesWithTheTimerInterval)
{
    TempHome tmp;
    const AppPaths paths = pathsIn(tmp);
    // QRX.CFG is missing, so loading creates it and shows the Created message. The data set path
    // defaults to the home directory.
    writeBytes(paths.iniFile(), "[options]\nalarmcheckfreq=70000\nshowhints=true\n");
    SettingsStore store(paths);
    ScriptedInteraction ui;
    ASSERT_TRUE(store.load(ui));
    EXPECT_EQ(ui.messages("information"), QStringList{Created});
    EXPECT_TRUE(store.settings().showHints());
    EXPECT_EQ(store.settings().dataSetPath(), paths.home);

    // The shell reads the interval for its timer (clamped), and a save copies it back.
    EXPECT_EQ(store.settings().alarmCheckFreq(), 60000);
    ASSERT_TRUE(store.save(ui));
    EXPECT_TRUE(readBytes(paths.iniFile()).contains("alarmcheckfreq=60000\n"));

    int timerInterval = 15000;
    // Once a source is set, save writes the interval it returns instead of the loaded value, and
    // the password changes go into QRX.CFG. A fresh store then reads both back silently.
    store.setAlarmIntervalSource([&] { return timerInterval; });
    store.passwords().masterOn = true;
    store.passwords().masterPassword = "Boss";
    ASSERT_TRUE(store.save(ui));
    EXPECT_TRUE(readBytes(paths.iniFile()).contains("alarmcheckfreq=15000\n"));

    SettingsStore again(paths);
    ui.clear();
    ASSERT_TRUE(again.load(ui));
    EXPECT_TRUE(ui.log.isEmpty());
    EXPECT_EQ(again.passwords(), store.passwords());
    EXPECT_EQ(again.settings().alarmCheckFreq(), 15000);
}

TEST(SettingsStore, AFileThatCannotBeWrittenIsReportedByName)
{
    for (const char* blocked : {"QRX.INI", "QRX.CFG"}) {
        TempHome tmp;
        const AppPaths paths = pathsIn(tmp);
        SettingsStore store(paths);
        ScriptedInteraction ui;
        ASSERT_TRUE(store.load(ui));
        // Loading has created QRX.CFG, so it is removed before a directory takes its place.
        // QRX.INI may not exist yet, and removing a missing file simply fails.
        const QString target = QString::fromLatin1(blocked) == "QRX.INI" ? paths.iniFile() : paths.cfgFile();
        QFile::remove(target);
        QDir().mkdir(target);  // a directory where the file belongs
        ui.clear();
        EXPECT_FALSE(store.save(ui)) << blocked;
        ASSERT_EQ(ui.messages("error").size(), 1) << blocked;
        EXPECT_TRUE(ui.messages("error")[0].contains(blocked)) << ui.messages("error")[0].toStdString();
    }
}

TEST(DepartmentsFile, RoundTripWithCrLfSortedAndBadLines)
{
    TempHome tmp;
    const QString path = tmp.file("DEPTS.CFG");
    const DepartmentsFile missing = readDepartments(path);
    EXPECT_FALSE(missing.exists);
    EXPECT_TRUE(missing.names.isEmpty() && missing.error.isEmpty());

    const QString longName = QString(35, 'L');
    // Lines may end in CR LF or LF, and empty and blank lines are dropped while a leading space is
    // kept. The 35-character name is cut to 30 and listed in cutNames for the warning.
    writeBytes(path, ("Sales\r\n\r\nshipping\nAdmin\n   \n" + longName + "\r\n Night Crew\r\n").toUtf8());
    const DepartmentsFile read = readDepartments(path);
    EXPECT_TRUE(read.exists);
    EXPECT_EQ(read.names, QStringList({"Sales", "shipping", "Admin", QString(30, 'L'), " Night Crew"}));
    EXPECT_EQ(read.cutNames, QStringList{longName});
    EXPECT_TRUE(read.cutWarning().contains(longName));

    // Writing sorts the names, ends every line with CR LF and keeps "Sales" and "sales" as two
    // entries. Every name now fits, so a second read has nothing to warn about.
    ASSERT_TRUE(writeDepartments(path, read.names + QStringList{"sales"}));
    EXPECT_EQ(readBytes(path), QByteArray(" Night Crew\r\nAdmin\r\n") + QByteArray(30, 'L') +
                                   "\r\nSales\r\nsales\r\nshipping\r\n");
    EXPECT_TRUE(readDepartments(path).cutWarning().isEmpty());
}
