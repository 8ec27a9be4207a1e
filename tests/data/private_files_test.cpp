// Files and directories the program creates are its owner's alone; those that exist keep
// their mode, so a dataset shared through a group stays shared.

#include "data/app_paths.h"
#include "data/database.h"
#include "data/dataset.h"
#include "data/departments_file.h"
#include "data/private_files.h"
#include "data/schema.h"
#include "data/settings.h"
#include "data/text_file.h"
#include "tests/support/file_modes.h"
#include "tests/support/temp_dataset.h"

#include <QDir>
#include <QSettings>
#include <gtest/gtest.h>

using namespace quorva;
using namespace quorva::test;

namespace {

// Adds an employee, which makes the engine write the table's journals beside it.
void addEmployee(Dataset& index, const QString& directory)
{
    index.setDatabase(Database(Connections(directory, directory), LocalConnection));
    index.setQuery({tables::EmployeeIndex, {}, {}, true});
    index.open();
    index.append();
    index.field("Badge/ID#").setString("B1");
    index.post();
}

QStringList journalsOf(const QString& directory)
{
    return QDir(directory).entryList({"*-wal", "*-shm"}, QDir::Files);
}

}  // namespace

TEST(PrivateFiles, ANewDatasetItsDirectoriesAndJournalsAreOwnerOnly)
{
    UsualUmask umask;
    TempHome home;
    const QString dir = home.file("payroll/2026");
    createDataset(dir);
    EXPECT_EQ(fileMode(home.file("payroll")), 0700);
    EXPECT_EQ(fileMode(dir), 0700);
    const QStringList files = QDir(dir).entryList(QDir::Files);
    ASSERT_GE(files.size(), 5);
    for (const QString& name : files)
        EXPECT_EQ(fileMode(dir + '/' + name), 0600) << name.toStdString();

    Dataset index;
    addEmployee(index, dir);
    const QStringList journals = journalsOf(dir);
    ASSERT_EQ(journals.size(), 2) << journals.join(' ').toStdString();
    for (const QString& name : journals)
        EXPECT_EQ(fileMode(dir + '/' + name), 0600) << name.toStdString();
}

TEST(PrivateFiles, ASharedDatasetKeepsItsModes)
{
    UsualUmask umask;
    TempHome home;
    const QString dir = home.file("shared");
    createDataset(dir);
    ASSERT_TRUE(setFileMode(dir, 02770));
    for (const QString& name : QDir(dir).entryList(QDir::Files))
        ASSERT_TRUE(setFileMode(dir + '/' + name, 0660));

    Dataset index;
    addEmployee(index, dir);
    EXPECT_EQ(fileMode(dir), 0770);
    for (const QString& name : QDir(dir).entryList(QDir::Files))
        EXPECT_EQ(fileMode(dir + '/' + name), 0660) << name.toStdString();
    EXPECT_EQ(journalsOf(dir).size(), 2);
}

TEST(PrivateFiles, SettingsDirectoriesAndWrittenFiles)
{
    UsualUmask umask;
    TempHome home;
    const auto paths = AppPaths::resolve(home.file("program/home"), home.file("settings/quorva"));
    ASSERT_TRUE(paths);
    for (const char* dir : {"program", "program/home", "settings", "settings/quorva"})
        EXPECT_EQ(fileMode(home.file(dir)), 0700) << dir;

    // Whole files written anew (QRX.INI, DEPTS.CFG, saved texts) are owner-only; a file that
    // was there keeps its mode.
    ASSERT_TRUE(Settings().save(paths->iniFile()));
    ASSERT_TRUE(writeDepartments(paths->deptsFile(), {"Shop"}));
    EXPECT_EQ(fileMode(paths->iniFile()), 0600);
    EXPECT_EQ(fileMode(paths->deptsFile()), 0600);
    ASSERT_TRUE(setFileMode(paths->deptsFile(), 0640));
    ASSERT_TRUE(writeDepartments(paths->deptsFile(), {"Shop", "Office"}));
    EXPECT_EQ(fileMode(paths->deptsFile()), 0640);

    // Files opened to write or append, like reports and logs.
    QFile log(home.file("program/home/ADVANCE.LOG"));
    ASSERT_TRUE(openPrivate(log, QIODevice::WriteOnly | QIODevice::Append));
    log.close();
    EXPECT_EQ(fileMode(log.fileName()), 0600);
    ASSERT_TRUE(setFileMode(log.fileName(), 0644));
    ASSERT_TRUE(openPrivate(log, QIODevice::WriteOnly | QIODevice::Append));
    log.close();
    EXPECT_EQ(fileMode(log.fileName()), 0644);
}

TEST(PrivateFiles, QtsOwnSettingsStayInTheSettingsDirectory)
{
    TempHome home;
    const auto paths = AppPaths::resolve(home.file("home"), home.file("config"));
    ASSERT_TRUE(paths);
    paths->keepQtSettingsInConfigDir();
    // The file dialogs keep their state under this name.
    QSettings qt(QSettings::UserScope, QStringLiteral("QtProject"));
    EXPECT_EQ(qt.fileName(), home.file("config/QtProject.conf"));
}
