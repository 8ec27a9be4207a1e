// quorva-cli run as a separate process, the way scripts and outside tests use it.

#include "data/database.h"
#include "tests/support/temp_dataset.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using quorva::test::TempHome;

namespace {

struct CliRun {
    int status = -1;
    QStringList out;  // standard output lines
    QString err;
};

class CliTest : public ::testing::Test {
protected:
    CliRun cli(QStringList args)
    {
        QProcess p;
        p.setProgram(QStringLiteral(QUORVA_BIN_DIR "/quorva-cli"));
        args = QStringList{"--home", home.path(), "--config-dir", home.file("config"), "--date-format", "M/d/yyyy",
                           "--today", "2026-12-12"} +
               args;
        p.setArguments(args);
        p.start();
        p.waitForFinished(120000);
        CliRun r;
        r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    TempHome home;
};

}  // namespace

TEST_F(CliTest, InitCreatesADatasetAndRefusesToReplaceIt)
{
    const QString dir = home.file("data");
    CliRun r = cli({"init", dir});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(quorva::hasRequiredFiles(dir));

    r = cli({"init", dir});
    EXPECT_EQ(r.status, 1);
    ASSERT_EQ(r.out.size(), 1);
    EXPECT_TRUE(r.out[0].startsWith("error: Table QUORVA1.DB already exists")) << r.out[0];
}

TEST_F(CliTest, CheckPrintsTheRequiredFileMessages)
{
    const QString dir = home.file("data");
    cli({"init", dir});
    CliRun r = cli({"check", dir});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, QStringList({"information: Ok! Required Files Exist in " + dir}));

    QFile::remove(dir + "/QUORVA3.MB");
    r = cli({"check", dir});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, QStringList({"error: Error: Required Files not contained in " + dir}));
}

TEST_F(CliTest, WrongUsageExitsWithTwo)
{
    EXPECT_EQ(cli({}).status, 2);
    EXPECT_EQ(cli({"no-such-command"}).status, 2);
    EXPECT_EQ(cli({"check"}).status, 2);
    EXPECT_EQ(cli({"--today", "12/12/2026", "check", "x"}).status, 2);
    EXPECT_EQ(cli({"init", "a", "b"}).status, 2);
}

TEST_F(CliTest, CommandsOfLaterWorkAnswerNotAvailable)
{
    const CliRun r = cli({"query", "1", "--out", "x.txt"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, QStringList({"error: not available yet"}));
}

TEST_F(CliTest, SampleMakesACheckedDatasetAndItsDepartmentList)
{
    const QString dir = home.file("sample");
    const CliRun r = cli({"sample", dir, "--employees", "8", "--days", "5", "--seed", "3"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(quorva::hasRequiredFiles(dir));
    EXPECT_TRUE(QFile::exists(home.file("DEPTS.CFG")));
    EXPECT_EQ(cli({"sample", dir}).status, 1);  // never over an existing dataset
    EXPECT_EQ(cli({"sample", home.file("x"), "--employees", "many"}).status, 2);
}

TEST_F(CliTest, TimeProcessingCommandsRunOnASample)
{
    const QString dir = home.file("sample");
    ASSERT_EQ(cli({"sample", dir, "--employees", "6", "--days", "10"}).status, 0);
    const QString out = home.file("calc.txt");
    CliRun r = cli({"--data", dir, "--yes", "calc-all", "--start", "12/1/2026", "--end", "12/12/2026", "--out", out});
    EXPECT_EQ(r.status, 0) << r.out.join('\n').toStdString();
    EXPECT_EQ(r.out.value(0), "confirm: Start Calculate All function? -> Yes");
    QFile report(out);
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_TRUE(report.readLine().startsWith("Quorva Timeclock Punch Calculation Results"));

    // Without --yes the question is answered No and nothing is written.
    r = cli({"--data", dir, "calc-all", "--start", "12/1/2026", "--end", "12/12/2026", "--out", home.file("no.txt")});
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(QFile::exists(home.file("no.txt")));

    // A typed date passes the date entry check first.
    r = cli({"--data", dir, "--yes", "calc-all", "--start", "13/1/2026", "--end", "12/12/2026", "--out", out});
    EXPECT_EQ(r.out.value(0), "error: Incorrect Month Entry! Month value must be 1 to 12.");
    EXPECT_EQ(cli({"--data", dir, "advance", "--start", "12/1/2026", "--end", "12/2/2026", "--days", "Funday",
                   "--sets", "12", "--all"})
                  .status,
              2);
}

TEST_F(CliTest, LeaveCommandsKeepTheLedger)
{
    const QString dir = home.file("sample");
    ASSERT_EQ(cli({"sample", dir, "--employees", "5", "--days", "3"}).status, 0);
    const QStringList data = {"--data", dir, "--yes"};

    CliRun r = cli(data + QStringList{"incident", "1001", "--type", "Tardy", "--hours", "abc", "--date", "12/1/2026"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, QStringList({"error: Hours: abc is not a valid number!"}));

    r = cli(data + QStringList{"incident", "1001", "--type", "Vacation Available", "--hours", "8", "--date", "12/1/2026"});
    EXPECT_EQ(r.status, 0) << r.out.join('\n').toStdString();

    const QString latest = home.file("latest.txt");
    r = cli(data + QStringList{"latest", "--out", latest});
    EXPECT_EQ(r.status, 0);
    QFile file(latest);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Search performed on: 12/12/2026"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1001"))) << text.toStdString();

    r = cli(data + QStringList{"recalc", "1001"});
    EXPECT_EQ(r.out.value(0), "confirm: Recalculate All Incident Entries for 1001? -> Yes");
    // A nightly accrual run can be scheduled: a second run on the same day appends nothing.
    EXPECT_EQ(cli(data + QStringList{"anniversary", "perform", "--all"}).status, 0);
    EXPECT_EQ(cli(data + QStringList{"anniversary", "sometimes", "--all"}).status, 2);
}
