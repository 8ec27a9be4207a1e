// quorva-cli run as a separate process, the way scripts and outside tests use it.

#include "data/database.h"
#include "data/dataset.h"
#include "tests/support/temp_dataset.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <unistd.h>

using quorva::test::TempHome;

namespace {

// status keeps the -1 default unless the process exits normally, so a crash cannot look like
// success. err is kept whole and printed when an expectation fails.
struct CliRun {
    int status = -1;
    QStringList out;  // standard output lines
    QString err;
};

class CliTest : public ::testing::Test {
protected:
    // Each run gets a settings home and config directory inside the test's temporary home, the
    // M/d/yyyy date format and a fixed today of 2026-12-12, so dates in messages and report
    // headers can be predicted. The test's own arguments come after these; the alarms test passes
    // --today again and expects the later date to apply.
    CliRun cli(const QStringList& args)
    {
        return runProgram(QStringLiteral(QUORVA_BIN_DIR "/quorva-cli"),
                          QStringList{"--home", home.path(), "--config-dir", home.file("config"), "--date-format",
                                      "M/d/yyyy", "--today", "2026-12-12"} +
                              args);
    }

    // Waits up to 120 seconds for the process. Standard output is split into lines with empty ones
    // dropped, so a trailing newline adds no element and out can be compared directly with a
    // QStringList. The method is static so the read-only test can also launch setpriv through it.
    static CliRun runProgram(const QString& program, const QStringList& args)
    {
        QProcess p;
        p.setProgram(program);
        p.setArguments(args);
        p.start();
        p.waitForFinished(120000);
        CliRun r;
        r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    // The rows of a table of the dataset in dir (of one employee when badge is given).
    int rows(const QString& dir, const QString& table, const QString& badge = {})
    {
        // Reads the dataset directly rather than through the CLI, so a test can count rows before
        // and after a command and show that the command wrote nothing.
        quorva::Dataset ds;
        ds.setDatabase(quorva::Database(quorva::Connections(dir, dir), dir));
        std::vector<quorva::Condition> where;
        if (!badge.isEmpty())
            where.push_back(quorva::Condition::equals(QStringLiteral("Badge/ID#"), badge));
        ds.setQuery({table, where, {}, false});
        ds.open();
        return ds.rowCount();
    }

    // Each test gets a fresh temporary home, so no test sees the files of another.
    TempHome home;
};

// What a file holds now: its bytes' hash, or "missing".
QByteArray contentOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "missing";
    // Comparing hashes shows a file is unchanged without keeping its bytes. A missing file gives
    // "missing" both before and after, so the same check also shows that no file was created.
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

}  // namespace

// Messages go to standard output as "kind: text" lines. A second init over an existing dataset
// exits with 1 and names the first table that is already there.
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

// Removing one required file is enough to make check fail with status 1.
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

// Status 2 means wrong usage: no command, an unknown command, a missing or extra argument, or a
// --today that is not in ISO form.
TEST_F(CliTest, WrongUsageExitsWithTwo)
{
    EXPECT_EQ(cli({}).status, 2);
    EXPECT_EQ(cli({"no-such-command"}).status, 2);
    EXPECT_EQ(cli({"check"}).status, 2);
    EXPECT_EQ(cli({"--today", "12/12/2026", "check", "x"}).status, 2);
    EXPECT_EQ(cli({"init", "a", "b"}).status, 2);
}

// Status 0 means success, and runtime failures exit with 1.
TEST_F(CliTest, QueryAndTotalsWriteTheirFiles)
{
    const QString dir = home.file("sample");
    ASSERT_EQ(cli({"sample", dir, "--employees", "5", "--days", "5"}).status, 0);
    const QString text = home.file("q5.txt");
    CliRun r = cli({"--data", dir, "query", "5", "--out", text});
    EXPECT_EQ(r.status, 0) << r.out.join('\n').toStdString();
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    EXPECT_EQ(lines.value(0), "Quorva Database Query Results\r");
    // The query time changes from run to run, so the expected line reuses the eight characters at
    // column 34 of the line itself. "Query performed on: 12/12/2026 at " is exactly 34 characters
    // long. Each line keeps a trailing \r because the report has CRLF line ends and only \n is
    // split on.
    EXPECT_EQ(lines.value(1), "Query performed on: 12/12/2026 at " + lines.value(1).mid(34, 8) + "\r");
    EXPECT_EQ(lines.value(2), "Queried Attendance Records, sorted on Badge/ID#\r");
    EXPECT_TRUE(lines.value(7).startsWith("        1001 ")) << lines.value(7).toStdString();

    const QString csv = home.file("q15.csv");
    EXPECT_EQ(cli({"--data", dir, "query", "15", "--csv", "--out", csv}).status, 0);
    QFile csvFile(csv);
    ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(csvFile.readLine().startsWith("Badge/ID#,Last Name,First Name,MI,Anniversary,"));

    // A number that names no canned query is wrong usage, and no file is made.
    for (const char* n : {"16", "0", "33", "x"}) {
        EXPECT_EQ(cli({"--data", dir, "query", n, "--out", home.file("none.txt")}).status, 2) << n;
        EXPECT_FALSE(QFile::exists(home.file("none.txt")));
    }
    // Query 15 is accepted by query, but totals refuses it as wrong usage.
    EXPECT_EQ(cli({"--data", dir, "totals", "--query", "15", "--out", home.file("none.txt")}).status, 2);
    // A path whose directory does not exist is a runtime I/O failure, status 1, not wrong usage.
    r = cli({"--data", dir, "query", "1", "--out", home.file("no/such/dir.txt")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.value(0).startsWith("error: I/O error: ")) << r.out.value(0).toStdString();

    const QString totals = home.file("totals.txt"), picture = home.file("chart.png");
    // The totals table has a header row, nine category rows and a final Totals: row, which makes
    // 11; the chart must be a readable image wider than 400 pixels.
    r = cli({"--data", dir, "totals", "--badge", "1002", "--query", "11", "--out", totals, "--chart", picture});
    EXPECT_EQ(r.status, 0) << r.out.join('\n').toStdString() << r.err.toStdString();
    QFile table(totals);
    ASSERT_TRUE(table.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList rows = QString::fromUtf8(table.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 11);
    EXPECT_TRUE(rows[1].startsWith("Vacation Taken"));
    EXPECT_TRUE(rows[10].startsWith("Totals:"));
    QImage image(picture);
    EXPECT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 400);

    r = cli({"--data", dir, "totals", "--badge", "nobody", "--out", totals});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, QStringList({"error: Employee not found!"}));
}

// The department list is written to the home directory, not the dataset directory. A second sample
// over the same directory fails at run time (1), while a non-numeric count is wrong usage (2).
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
    // --yes answers every question with Yes, and the question is echoed on standard output with
    // its answer.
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

    // An unknown weekday name in --days is wrong usage.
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

    // A bad number is reported by the command itself with status 1, not as wrong usage.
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
    // An unknown anniversary mode is wrong usage.
    EXPECT_EQ(cli(data + QStringList{"anniversary", "sometimes", "--all"}).status, 2);
}

// Each test starts from a four-employee, seven-day sample; an ASSERT in SetUp stops the test if
// the sample fails. dir is built from home, which belongs to the base class and is therefore
// created before dir is initialised.
class CliSampleTest : public CliTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(cli({"sample", dir, "--employees", "4", "--days", "7"}).status, 0);
    }
    CliRun run(const QStringList& args) { return cli(QStringList{"--data", dir} + args); }

    const QString dir = home.file("sample");
};

TEST_F(CliSampleTest, DatesAreCheckedWhereTheCommandReachesThem)
{
    // An empty date is a typed date like any other.
    const int ledger = rows(dir, "quorva4", "1001");
    // The empty text appears between "error: " and " is", which is why the second message has two
    // spaces. The ledger count is taken first so the test can show that the refused entry added no
    // row.
    CliRun r = run({"incident", "1001", "--type", "Tardy", "--hours", "1", "--date", ""});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, QStringList({"error: Incorrect Month Entry! Month value must be 1 to 12.",
                                  "error:  is not a valid Date!"}));
    EXPECT_EQ(rows(dir, "quorva4", "1001"), ledger);

    // Calculate All, also as the statistics of all employees run it, asks before it checks.
    const QString month = "error: Incorrect Month Entry! Month value must be 1 to 12.";
    const QString asked = "confirm: Start Calculate All function? -> Yes";
    const QString out = home.file("out.txt");
    // With --yes, the question is asked and answered before the start date is checked, so the
    // echoed question comes first in the output.
    r = run({"--yes", "calc-all", "--start", "13/1/2026", "--end", "12/12/2026", "--out", out});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, QStringList({asked, month, "error: Invalid Start Date!"}));
    r = run({"--yes", "statistics", "--start", "12/1/2026", "--end", "13/1/2026", "--all", "--out", out});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, QStringList({asked, month, "error: Invalid End Date!"}));
    // Without --yes the answer is No, the dates are never checked, and the run ends with status 0
    // and no report.
    r = run({"calc-all", "--start", "13/1/2026", "--end", "12/12/2026", "--out", out});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, QStringList({"confirm: Start Calculate All function? -> No"}));
    EXPECT_FALSE(QFile::exists(out));

    // One employee's statistics check the dates before the schedule question; the advance
    // punches stop at the first date that fails.
    r = run({"--yes", "statistics", "--start", "12/1/2026", "--end", "12/40/2026", "1001", "--out", out});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, QStringList({"error: Incorrect Day Entry! Day value must be 1 to 31.",
                                  "error: Invalid \"To\" Date!"}));
    // Both dates are invalid, but only the start date is reported: the command stops at the first
    // failure.
    r = run({"advance", "--start", "13/1/2026", "--end", "14/1/2026", "--days", "Mon", "--sets", "12", "1001"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, QStringList({month, "error: Invalid Start Date Entered!"}));
}

TEST_F(CliSampleTest, IncidentAndMassUpdateTakeTheSameAmounts)
{
    // Refused amounts: a 1 followed by 308 zeros, a 16-digit integer, exponent form, a leading
    // space, a plus sign, inf, nan, hexadecimal, a decimal comma, and empty text.
    const QStringList refused = {QString("1") + QString(308, '0'), "1000000000000000", "1e3", " 5", "+5", "inf",
                                 "nan", "0x10", "1,5", ""};
    const int ledger = rows(dir, "quorva4");
    for (const QString& text : refused) {
        const QString message = "error: Hours: " + text + " is not a valid number!";
        CliRun r = run({"--yes", "incident", "1001", "--type", "Vacation Available", "--hours", text, "--date",
                        "12/1/2026"});
        EXPECT_EQ(r.status, 1) << text.toStdString();
        // For empty text only the status is checked for incident, because the message it prints is
        // not the one built above.
        if (!text.isEmpty()) {
            EXPECT_EQ(r.out, QStringList({message}));
        }
        r = run({"--yes", "mass-update", "--category", "Vacation Available", "--status", "All", "--hours", text});
        EXPECT_EQ(r.status, 1) << text.toStdString();
        EXPECT_EQ(r.out, QStringList({message}));
    }
    EXPECT_EQ(rows(dir, "quorva4"), ledger);

    // A leading minus with no integer digits and a 15-digit integer are accepted, while 16 digits
    // are refused.
    for (const QString& text : {QString("-.5"), QString("999999999999999")}) {
        EXPECT_EQ(run({"--yes", "incident", "1001", "--type", "Vacation Available", "--hours", text, "--date",
                       "12/1/2026"})
                      .status,
                  0)
            << text.toStdString();
        EXPECT_EQ(
            run({"--yes", "mass-update", "--category", "Vacation Available", "--status", "All", "--hours", text}).status,
            0)
            << text.toStdString();
    }
    // Each accepted incident adds one ledger row and each mass update adds one row per employee.
    // Two amounts run through both commands on four employees give 2 + 2 * 4 = 10 new rows.
    EXPECT_EQ(rows(dir, "quorva4"), ledger + 2 + 2 * 4);
}

TEST_F(CliSampleTest, ReportsNeverReplaceTablesOrSettings)
{
    // The symbolic link lets the test check that a report is refused when its path only leads to a
    // table.
    ASSERT_TRUE(QFile::link(dir + "/QUORVA2.DB", home.file("link.txt")));
    // The targets are table files (including a lowercase name, a write-ahead log and a path
    // through ".."), a link to a table, the settings files in the home and config directories, the
    // department list and the advance log.
    const QStringList targets = {dir + "/QUORVA1.DB",       dir + "/quorva7.db",      dir + "/QUORVA4.DB-wal",
                                 dir + "/../sample/QUORVA5.DB", home.file("link.txt"), home.file("QRX.CFG"),
                                 home.file("config/QRX.INI"), home.file("DEPTS.CFG"),  home.file("ADVANCE.LOG")};
    const QList<QStringList> commands = {
        {"latest", "--out"},
        {"--yes", "calc-all", "--start", "12/1/2026", "--end", "12/12/2026", "--out"},
        {"calc-one", "1001", "--out"},
        {"--yes", "statistics", "--start", "12/1/2026", "--end", "12/12/2026", "1001", "--out"},
    };
    for (const QString& target : targets) {
        const QByteArray before = contentOf(target);
        for (const QStringList& command : commands) {
            // Each report command must refuse each target with status 1, and the target's hash
            // must stay as it was, including staying missing.
            const CliRun r = run(command + QStringList{target});
            EXPECT_EQ(r.status, 1) << (command.join(' ') + " " + target).toStdString();
            EXPECT_TRUE(r.out.value(0).startsWith("error: Cannot save to " + target + ": it is "))
                << r.out.join('\n').toStdString();
            EXPECT_EQ(contentOf(target), before) << target.toStdString();
        }
    }
    // Beside them, a report is written as usual.
    EXPECT_EQ(run({"latest", "--out", dir + "/QUORVA1.txt"}).status, 0);
}

TEST_F(CliSampleTest, UnknownEmployeesAreRefused)
{
    const QString notFound = "error: Employee not found!";
    CliRun r = run({"--yes", "evaluate", "9999"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, QStringList({notFound}));
    // The employee is looked up before anything is written: no punch rows for 9999 and no advance
    // log.
    r = run({"advance", "--start", "12/7/2026", "--end", "12/11/2026", "--days", "Mon,Tue", "--sets", "12", "9999"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, QStringList({notFound}));
    EXPECT_EQ(rows(dir, "quorva7", "9999"), 0);
    EXPECT_FALSE(QFile::exists(home.file("ADVANCE.LOG")));
}

TEST_F(CliTest, SampleSizesAreBounded)
{
    // Each count is just above its limit or far above it, up to the largest int. The refusal is
    // wrong usage, explained on standard error, and the sample directory is never created.
    for (const QStringList& args : {QStringList{"--employees", "100000000"}, QStringList{"--employees", "100001"},
                                    QStringList{"--days", "2147483647"}, QStringList{"--days", "3661"}}) {
        const CliRun r = cli(QStringList{"sample", home.file("big")} + args);
        EXPECT_EQ(r.status, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains("takes a number from 0 to")) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(home.file("big")));
    }
}

// A dataset in a directory this user cannot write: commands that read work, those that write
// say that the dataset is read-only. Root writes anywhere, so as root the commands run as
// the user nobody.
TEST_F(CliSampleTest, ReadOnlyDatasetIsReadButNotChanged)
{
    QStringList prefix;
    // Root can write anywhere, so as root the commands run through setpriv as uid and gid 65534
    // with no supplementary groups. Without setpriv the test is skipped.
    if (::geteuid() == 0) {
        if (QStandardPaths::findExecutable("setpriv").isEmpty())
            GTEST_SKIP() << "setpriv is needed to run as another user";
        prefix = {"--reuid=65534", "--regid=65534", "--clear-groups", QUORVA_BIN_DIR "/quorva-cli"};
    }
    const QString user = home.file("user");
    ASSERT_TRUE(QDir().mkpath(user + "/config"));
    const auto everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup |
                     QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // The user directory and its config are writable by everyone, so the other user can save its
    // settings and the report there. The home is opened to others so they can reach it.
    QFile::setPermissions(user, everyone);
    QFile::setPermissions(user + "/config", everyone);
    QFile::setPermissions(home.path(), QFile::permissions(home.path()) | QFile::ExeOther | QFile::ReadOther);
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                          QFile::ReadOther | QFile::ExeOther;
    // The tables are created owner-only; here another user reads them.
    for (const QString& name : QDir(dir).entryList(QDir::Files))
        QFile::setPermissions(dir + "/" + name, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // Without write permission on the directory, no new file such as a write-ahead log can be
    // created in it.
    ASSERT_TRUE(QFile::setPermissions(dir, readOnly));
    // The dataset must not already have a write-ahead log, or the read-only run would find one
    // there.
    ASSERT_FALSE(QFile::exists(dir + "/QUORVA1.DB-wal"));

    // The commands run on the read-only dataset with a program's directory of their own.
    const auto runHere = [&](const QStringList& args) {
        const QStringList full = QStringList{"--home", user, "--config-dir", user + "/config", "--date-format",
                                            "M/d/yyyy", "--today", "2026-12-12", "--data", dir} +
                                 args;
        // When not running as root, the prefix is empty and quorva-cli is started directly.
        if (prefix.isEmpty())
            return runProgram(QStringLiteral(QUORVA_BIN_DIR "/quorva-cli"), full);
        return runProgram(QStringLiteral("setpriv"), prefix + full);
    };
    CliRun r = runHere({"latest", "--out", user + "/latest.txt"});
    EXPECT_EQ(r.status, 0) << r.out.join('\n').toStdString() << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(user + "/latest.txt"));
    r = runHere({"check", dir});
    EXPECT_EQ(r.status, 0) << r.out.join('\n').toStdString();

    const int ledger = rows(dir, "quorva4", "1001");
    r = runHere({"incident", "1001", "--type", "Tardy", "--hours", "1", "--date", "12/1/2026"});
    EXPECT_EQ(r.status, 1);
    // The message names the canonical path of the dataset directory.
    EXPECT_EQ(r.out, QStringList({"error: Table QUORVA4.DB cannot be changed: the dataset in " +
                                  QFileInfo(dir).canonicalFilePath() + " is read-only."}));
    EXPECT_EQ(rows(dir, "quorva4", "1001"), ledger);
    // Owner write access is given back to the directory, because under POSIX removing its files
    // needs write permission on it.
    QFile::setPermissions(dir, readOnly | QFile::WriteOwner);
}

// --- print ---

namespace {

// A PDF's text as pdftotext lays it out, and its page count.
struct PdfText {
    QString text;
    int pages = 0;
    QStringList lines() const { return text.split('\n'); }
};

// pdftotext writes to standard output because of the "-" argument. If it is missing or fails, the
// text is empty and pages is 0, which the page-number check then reports.
PdfText readPdf(const QString& path)
{
    PdfText out;
    QProcess text;
    text.start("pdftotext", {"-layout", path, "-"});
    text.waitForFinished(30000);
    out.text = QString::fromUtf8(text.readAllStandardOutput());
    out.pages = int(out.text.count(QChar(12)));  // pdftotext ends every page with a form feed
    return out;
}

// The Badge/ID# of each row of a canned query's table in the order it sorts on.
QStringList badgesInOrder(const QString& dataDir, const QString& table, const QString& column)
{
    quorva::Dataset ds;
    ds.setDatabase(quorva::Database(quorva::Connections(dataDir, dataDir), dataDir));
    ds.setQuery({table, {}, {column}, false});
    ds.open();
    QStringList out;
    for (ds.first(); !ds.eof(); ds.next())
        out << ds.field("Badge/ID#").asString();
    return out;
}

class PrintCliTest : public CliTest {
protected:
    void SetUp() override
    {
        dir = home.file("sample");
        // A fixed seed gives the same six-employee sample in every run.
        ASSERT_EQ(cli({"sample", dir, "--employees", "6", "--days", "10", "--seed", "5"}).status, 0);
    }
    // Runs print with --yes into a PDF and reads it back.
    PdfText print(const QStringList& args, CliRun* run = nullptr)
    {
        // The old PDF is removed first so a failed run cannot leave an earlier file to be read
        // back. --now fixes the time in the printed-on line.
        const QString pdf = home.file("out.pdf");
        QFile::remove(pdf);
        const CliRun r = cli(QStringList{"--data", dir, "--yes", "--now", "08:30:00", "print"} + args + QStringList{"--to", pdf});
        if (run)
            *run = r;
        EXPECT_EQ(r.status, 0) << r.out.join('\n').toStdString() << r.err.toStdString();
        return readPdf(pdf);
    }
    // Every page carries the printed-on line with its number and the page count.
    static void expectPageNumbers(const PdfText& pdf)
    {
        // An ASSERT here ends only this helper; the calling test carries on.
        ASSERT_GT(pdf.pages, 0);
        for (int k = 1; k <= pdf.pages; ++k)
            EXPECT_TRUE(pdf.text.contains(QString("Printed on 12/12/2026, at 08:30:00, Page number %1 of %2").arg(k).arg(pdf.pages)))
                << k;
    }

    QString dir;
    int datasets = 0;
};

}  // namespace

TEST_F(PrintCliTest, TabularPrintoutsListEveryRecordOnceInOrder)
{
    CliRun run;
    // A wide spacing makes the ledger run over several pages.
    const PdfText pdf = print({"13", "--spacing", "9"}, &run);
    // The first output line is the echoed question, answered Yes.
    EXPECT_EQ(run.out.value(0), "confirm: Print Sorted Attendance Incidents? -> Yes");
    EXPECT_GT(pdf.pages, 1);
    expectPageNumbers(pdf);
    // The title and the heading are repeated on every page, so each appears once per page.
    EXPECT_EQ(pdf.text.count("Quorva Dataset Printout"), pdf.pages);
    EXPECT_EQ(pdf.text.count("Attendance Incidents Sorted on Badge/ID#"), pdf.pages);
    QStringList printed;
    // Data lines start in column 0 with the badge, while heading and wrapped lines start with
    // "Badge/ID#" or a space. The first line of each page after the first begins with the form
    // feed that ended the previous page, so that character is skipped before the badge is taken.
    for (const QString& line : pdf.lines())
        if (!line.isEmpty() && !line.startsWith(' ') && !line.startsWith(QChar(12)) && !line.startsWith("Badge/ID#"))
            printed << line.section(' ', 0, 0);
        else if (line.startsWith(QChar(12)) && line.size() > 1 && line[1] != ' ')
            printed << line.mid(1).section(' ', 0, 0);
    // Matching the whole sorted list shows that every record is printed exactly once and in order,
    // even across page breaks.
    EXPECT_EQ(printed, badgesInOrder(dir, "quorva4", "Badge/ID#"));

    const PdfText index = print({"1"});
    expectPageNumbers(index);
    EXPECT_TRUE(index.text.contains("Employee Index Records, Department: All Departments"));
    quorva::Dataset first;
    first.setDatabase(quorva::Database(quorva::Connections(dir, dir), dir));
    first.setQuery({"quorva1", {}, {}, true});
    first.open();
    const QString department = first.field("Department").asString();
    // Filtering on the department of the first index row must give a shorter printout than the one
    // for all departments.
    const PdfText one = print({"1", "--department", department});
    EXPECT_TRUE(one.text.contains("Employee Index Records, Department: " + department));
    EXPECT_LT(one.text.count('\n'), index.text.count('\n'));
}

TEST_F(PrintCliTest, BlockGridTextAndStatisticsPrintouts)
{
    // Personal data blocks: each employee once, sorted on Badge/ID#.
    PdfText pdf = print({"23", "--spacing", "7"});
    expectPageNumbers(pdf);
    QStringList blocks;
    for (const QString& line : pdf.lines()) {
        const qsizetype at = line.indexOf("Badge/ID#: ");
        if (at >= 0)
            blocks << line.mid(at + 11).section(' ', 0, 0);
    }
    EXPECT_EQ(blocks, badgesInOrder(dir, "quorva2", "Badge/ID#"));

    // A grid of a run: the Calculate All results with its four header lines.
    CliRun run;
    // The grid printout runs Calculate All first, so two questions are echoed, each answered Yes.
    pdf = print({"42", "--start", "12/1/2026", "--end", "12/12/2026", "--floating", "--round15"}, &run);
    EXPECT_EQ(run.out.value(0), "confirm: Start Calculate All function? -> Yes");
    EXPECT_TRUE(run.out.contains("confirm: Print Calculate All Results Grid? -> Yes"));
    expectPageNumbers(pdf);
    EXPECT_TRUE(pdf.text.contains("Quorva Timeclock Punch Calculation Printout"));
    EXPECT_TRUE(pdf.text.contains(
        "Information for Department: All Departments, Start Date: 12/1/2026, End Date: 12/12/2026"));
    EXPECT_TRUE(pdf.text.contains("Calculate Options selected: Rounding - 15 minute, Schedule - Floating."));

    // Text stream: one comment record a page, in the query's order.
    pdf = print({"comments", "--query", "3"}, &run);
    EXPECT_EQ(run.out.value(0), "confirm: Print Comment Records? -> Yes");
    QStringList comments;
    for (const QString& line : pdf.lines()) {
        const qsizetype at = line.indexOf("Comment File Printout for Employee: ");
        if (at >= 0)
            comments << line.mid(at + 36).trimmed();
    }
    EXPECT_EQ(comments, badgesInOrder(dir, "quorva3", "Badge/ID#"));
    // One comment record per page means the page count equals the number of records.
    EXPECT_EQ(pdf.pages, comments.size());

    // The one page of attendance statistics.
    pdf = print({"statistics-totals", "--badge", "1001"}, &run);
    EXPECT_EQ(run.out.value(0), "confirm: Print Statistics? -> Yes");
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_TRUE(pdf.text.contains("Statistics Printout for Employee: 1001"));
    EXPECT_TRUE(pdf.text.contains("Totals:"));
}

TEST_F(PrintCliTest, QuestionsRefusalsAndErrors)
{
    const QString pdf = home.file("no.pdf");
    CliRun r = cli({"--data", dir, "print", "1", "--to", pdf});
    EXPECT_EQ(r.status, 0);
    // Without --yes the print question is answered No and no PDF is made.
    EXPECT_EQ(r.out, QStringList{"confirm: Print Employee Index? -> No"});
    EXPECT_FALSE(QFile::exists(pdf));

    r = cli({"--data", dir, "--yes", "print", "13", "--spacing", "100", "--font", "DejaVu Sans,12", "--to", pdf});
    EXPECT_EQ(r.status, 1);
    // The first output line is the echoed question; the refusal comes on the second, and no file
    // is left behind.
    EXPECT_TRUE(r.out.value(1).startsWith("error: The printing font and the vertical print spacing leave no room"));
    EXPECT_FALSE(QFile::exists(pdf));

    // A PDF name that leads to a table file is refused; the table stays as it was.
    ASSERT_TRUE(QFile::link(dir + "/QUORVA1.DB", home.file("index.pdf")));
    const QByteArray index = contentOf(dir + "/QUORVA1.DB");
    r = cli({"--data", dir, "--yes", "print", "1", "--to", home.file("index.pdf")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.value(1).startsWith("error: Cannot save to " + home.file("index.pdf") + ": it is a table file"))
        << r.out.join('\n').toStdString();
    EXPECT_EQ(contentOf(dir + "/QUORVA1.DB"), index);

    r = cli({"--data", dir, "--yes", "print", "1", "--to", home.file("missing/x.pdf")});
    EXPECT_EQ(r.status, 1);
    // A PDF path in a directory that does not exist gives the general printing error.
    EXPECT_EQ(r.out.value(1), "error: Error Printing Text!");
    r = cli({"--data", dir, "--yes", "print", "5", "--file", home.file("missing.txt"), "--to", pdf});
    EXPECT_EQ(r.status, 1);

    // These runs have no --yes, so an oversized font, an unknown printout number and a missing
    // --badge are refused as usage before any question.
    EXPECT_EQ(cli({"--data", dir, "print", "1", "--font", "Sans,20", "--to", pdf}).status, 2);
    EXPECT_EQ(cli({"--data", dir, "print", "44", "--to", pdf}).status, 2);
    EXPECT_EQ(cli({"--data", dir, "print", "2", "--to", pdf}).status, 2);  // needs --badge
    r = cli({"--data", dir, "--yes", "print", "2", "--badge", "nobody", "--to", pdf});
    // The unknown badge is reported without a question being echoed first.
    EXPECT_EQ(r.out, QStringList{"error: Employee not found!"});

    // Without the CUPS socket there is no printer, so printing with no --to must fail; with the
    // socket present, the case is skipped.
    if (!QFile::exists("/run/cups/cups.sock")) {
        r = cli({"--data", dir, "--yes", "print", "1"});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out.value(1), "error: No printer available.");
    }
}

TEST_F(CliTest, AlarmsListsTheDueEntriesAndChangesNothing)
{
    // No calendar yet: nothing is due and nothing is created.
    CliRun r = cli({"alarms"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_FALSE(QFile::exists(home.file("CALENDAR.DB")));

    // The calendar is created in the home directory and filled through the QRXLocal database, with
    // the config directory as its second path.
    quorva::ensureCalendar(home.path());
    {
        quorva::Dataset view;
        view.setDatabase(quorva::Database(quorva::Connections(home.path(), home.file("config")), "QRXLocal"));
        view.setQuery({"calendar", {}, {}, true});
        view.open();
        const auto add = [&](QDate date, QTime time, const char* alarm, const char* memo) {
            view.append();
            view.field("Date").setDate(date);
            view.field("Time").setTime(time);
            view.field("Alarm").setString(alarm);
            view.field("Memo").setString(memo);
            view.post();
        };
        add(QDate(2026, 12, 13), QTime(14, 30), "Y", "Call the bank\nabout the loan");
        add(QDate(2026, 12, 13), QTime(14, 31), "Y", "Too early");
        add(QDate(2026, 12, 13), QTime(8, 0), "N", "Switched off");
        add(QDate(2026, 12, 13), QTime(9, 15), "y", "Staff meeting");
        add(QDate(2026, 12, 12), QTime(9, 0), "Y", "Yesterday");
    }
    // Today only (the default): the day's due entries in stored order.
    r = cli({"alarms", "--today", "2026-12-13", "--now", "14:30:00"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, (QStringList{"12/13/2026 14:30:00 Call the bank", "12/13/2026 09:15:00 Staff meeting"}));

    QDir().mkpath(home.file("config"));
    QFile ini(home.file("config/QRX.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // checkalldates=true adds entries from other days. At 09:00 only yesterday's 09:00 entry is
    // due, since today's 08:00 entry is switched off.
    ini.write("[options]\ncheckalldates=true\n");
    ini.close();
    r = cli({"alarms", "--today", "2026-12-13", "--now", "09:00:00"});
    EXPECT_EQ(r.out, (QStringList{"12/12/2026 09:00:00 Yesterday"}));
    // A second run lists the same: nothing was switched off.
    EXPECT_EQ(cli({"alarms", "--today", "2026-12-13", "--now", "09:00:00"}).out, r.out);

    // A --today that is not in ISO form is wrong usage.
    EXPECT_EQ(cli({"alarms", "--today", "13.12.2026"}).status, 2);
}

namespace {

// A dataset with employees 100 (Shop, hourly schedule, password 11111), 200 (Shop, no
// schedule) and 300 (Office), written through datasets.
class ScheduleCliTest : public CliTest {
protected:
    // A fresh dataset for each case of a table.
    void fresh()
    {
        // The counter gives each case a new directory, so no case sees the rows of the one before.
        // Only employee 100 gets schedule and password rows.
        dir = home.file(QStringLiteral("data%1").arg(++datasets));
        ASSERT_EQ(cli({"init", dir}).status, 0);
        for (const auto& [badge, dept] : {std::pair{"100", "Shop"}, {"200", "Shop"}, {"300", "Office"}})
            append("quorva1", {{"Badge/ID#", badge}, {"Department", dept}});
        append("quorva5", {{"Badge/ID#", "100"}, {"Type", "H"}, {"Exempt", "N"}, {"Pay Rate", 20.0},
                           {"Over Pct", 1.5}, {"Double Pct", 2.0}, {"Comment", "days"}});
        append("quorva6", {{"Badge/ID#", "100"}, {"Password", "11111"}});
    }

    // Each call opens its own dataset on the table.
    std::unique_ptr<quorva::Dataset> table(const QString& name)
    {
        auto ds = std::make_unique<quorva::Dataset>();
        ds->setDatabase(quorva::Database(quorva::Connections(dir, dir), dir));
        ds->setQuery({name, {}, {}, true});
        ds->open();
        return ds;
    }

    void append(const QString& name, const std::vector<std::pair<QString, QVariant>>& values)
    {
        auto ds = table(name);
        ds->append();
        for (const auto& [column, value] : values)
            ds->field(column).setValue(value);
        ds->post();
    }

    // "BADGE:COLUMN=TEXT" for each row of a table, numbers with two decimals, blank as "-".
    QStringList dump(const QString& name, const QStringList& columns)
    {
        auto ds = table(name);
        QStringList out;
        for (ds->first(); !ds->eof(); ds->next()) {
            QStringList cells;
            for (const QString& c : columns) {
                const quorva::Field f = ds->field(c);
                // Doubles are printed with two decimals, so 37.5 shows as 37.50, and null cells
                // show as "-".
                cells << (f.isNull() ? QString("-")
                          : f.value().typeId() == QMetaType::Double ? QString::number(f.asFloat(), 'f', 2)
                                                                    : f.asString());
            }
            out << ds->field("Badge/ID#").asString() + ":" + cells.join(',');
        }
        return out;
    }

    CliRun run(const QStringList& args) { return cli(QStringList{"--data", dir} + args); }

    QString dir;
    int datasets = 0;
};

TEST_F(ScheduleCliTest, ScheduleSetRunsTheBoxHandlersInTheOrderGiven)
{
    const QStringList cols{"Type", "Pay Rate", "Overtime", "Holidayrate", "Exempt", "Update"};
    struct Case {
        QStringList args;
        int status;
        QStringList out;
        QStringList rows;  // quorva5 afterwards
    };
    // Boxes are named by their labels, such as "Type (H/S)", "Hourly Pay Rate" or "Last Updated",
    // or by lowercase names such as "type". Setting the type fills Overtime and Holidayrate from
    // the rate: 20 gives 30.00 and 40.00 (1.5 and 2 times), and 12 gives 18.00 and 24.00. A type
    // other than H or S gets an information message, while the other values are still stored. An
    // unknown box, the badge column or no assignment at all is wrong usage.
    const Case cases[] = {
        {{"100", "Salary=4330", "Workweek Hours=40", "Type (H/S)=s"}, 0, {},
         {"100:S,25.00,37.50,50.00,N,-"}},
        {{"100", "type=x", "Last Updated=12/1/2026"}, 0,
         {"information: Type must be H (Hourly) or S (Salaried) only!"}, {"100:H,20.00,30.00,40.00,N,12/1/2026"}},
        {{"100", "Exempt (Y/N)=y"}, 0, {}, {"100:H,20.00,-,-,Y,-"}},
        {{"200", "Hourly Pay Rate=12", "Type=H"}, 0, {"information: Work Schedule row added for Employee 200."},
         {"100:H,20.00,-,-,N,-", "200:H,12.00,18.00,24.00,-,-"}},
        // Refused values store nothing, not even the ones before them.
        {{"100", "Type=S", "Pay Date=13/1/2026"}, 1, {"error: Incorrect Month Entry! Month value must be 1 to 12."},
         {"100:H,20.00,-,-,N,-"}},
        {{"100", "Comment=x", "Pay Rate=abc"}, 1,
         {"error: 'abc' is not a valid number for column \"Pay Rate\" of table quorva5."}, {"100:H,20.00,-,-,N,-"}},
        {{"404", "Type=H"}, 1, {"error: Employee not found!"}, {"100:H,20.00,-,-,N,-"}},
        {{"100", "Colour=red"}, 2, {}, {"100:H,20.00,-,-,N,-"}},
        {{"100", "Badge/ID#=101"}, 2, {}, {"100:H,20.00,-,-,N,-"}},
        {{"100"}, 2, {}, {"100:H,20.00,-,-,N,-"}},
    };
    for (const Case& c : cases) {
        fresh();
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun r = run(QStringList{"schedule", "set"} + c.args);
        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(dump("quorva5", cols), c.rows);
    }
}

TEST_F(ScheduleCliTest, ScheduleCopyAsksAndCreatesMissingRows)
{
    const QStringList cols{"Type", "Pay Rate", "Comment"};
    struct Case {
        QStringList args;
        int status;
        QStringList out;
        QStringList rows;
    };
    // Copying to all creates rows for 200 and 300 from 100's row. An employee without a schedule
    // has nothing to copy, and giving neither --to nor --all, or both, is wrong usage.
    const Case cases[] = {
        {{"100", "--all"}, 0, {"confirm: Copy configuration for 100 to All Employees? -> No"}, {"100:H,20.00,days"}},
        {{"--yes", "100", "--all"}, 0,
         {"confirm: Copy configuration for 100 to All Employees? -> Yes"},
         {"100:H,20.00,days", "200:H,20.00,days", "300:H,20.00,days"}},
        {{"--yes", "100", "--to", "300"}, 0, {"confirm: Copy configuration for 100 to 300? -> Yes"},
         {"100:H,20.00,days", "300:H,20.00,days"}},
        {{"--yes", "200", "--to", "300"}, 1, {"error: Employee 200 has no Work Schedule to copy."},
         {"100:H,20.00,days"}},
        {{"100", "--to", "404"}, 1, {"error: Employee not found!"}, {"100:H,20.00,days"}},
        {{"100"}, 2, {}, {"100:H,20.00,days"}},
        {{"100", "--all", "--to", "300"}, 2, {}, {"100:H,20.00,days"}},
    };
    for (const Case& c : cases) {
        fresh();
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QStringList args = c.args;
        // --yes is a global option, so it is moved in front of "schedule copy"; the cases list it
        // among their arguments only to keep the table short.
        const bool yes = args.removeAll("--yes") > 0;
        args = QStringList{"schedule", "copy"} + args;
        if (yes)
            args.prepend("--yes");
        const CliRun r = run(args);
        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(dump("quorva5", cols), c.rows);
    }
}

TEST_F(ScheduleCliTest, TimeclockBulkOperationsAskAndReport)
{
    struct Case {
        QStringList args;
        int status;
        QStringList out;
        QStringList rows;  // quorva6 Update and Password; "#####" for a new five-digit password
    };
    // The question's line break prints as a blank.
    const QString ask = "confirm: Assign Random Timeclock Passwords to All Employees "
                        "(Note: This will ERASE ALL existing passwords)? -> ";
    // Updating from the index stamps today's date in Update for each index employee and creates
    // rows without a password for 200 and 300; --department Office limits this to 300. Without
    // --yes, nothing changes.
    const Case cases[] = {
        {{"timeclock", "update-from-index"}, 0, {"confirm: Update Timeclock Configuration from Index? -> No"},
         {"100:-,11111"}},
        {{"--yes", "timeclock", "update-from-index"}, 0,
         {"confirm: Update Timeclock Configuration from Index? -> Yes",
          "information: Timeclock Configuration Updated."},
         {"100:12/12/2026,11111", "200:12/12/2026,-", "300:12/12/2026,-"}},
        {{"--yes", "--department", "Office", "timeclock", "update-from-index"}, 0,
         {"confirm: Update Timeclock Configuration from Index? -> Yes",
          "information: Timeclock Configuration Updated."},
         {"100:-,11111", "300:12/12/2026,-"}},
        {{"timeclock", "random-passwords"}, 0, {ask + "No"},
         {"100:-,11111"}},
        {{"--yes", "timeclock", "random-passwords"}, 0,
         {ask + "Yes", "information: Random Passwords Assigned."},
         {"100:-,#####"}},
        {{"timeclock", "reset"}, 2, {}, {"100:-,11111"}},
    };
    for (const Case& c : cases) {
        fresh();
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun r = run(c.args);
        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        EXPECT_EQ(r.out, c.out);
        QStringList rows = dump("quorva6", {"Update", "Password"});
        for (QString& row : rows)
            row.replace(QRegularExpression(",(?!11111)[1-6]\\d{4}$"), ",#####");
        EXPECT_EQ(rows, c.rows);
    }
}

}  // namespace
