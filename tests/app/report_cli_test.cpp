// quorva-cli report: the punch query, raw punches and schedule configuration reports written
// by a separate process, with the tool's exit statuses and messages.

#include "data/database.h"
#include "data/dataset.h"
#include "tests/support/temp_dataset.h"
#include "tests/support/test_io.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace quorva;
using quorva::test::TempHome;

namespace {

// Runs the quorva-cli executable as a separate process against a fresh dataset and checks the
// report subcommand's exit statuses, last printed line and the text files it writes. SetUp creates
// the dataset with the tool's own init command. It then appends one employee, an hourly schedule
// row and three punches straight through Database. Every run passes a fixed --today and --now, so
// the "Saved on" stamps are predictable. One test walks a table of cases; the other checks the
// schedule report, and checks that pointing --out at a table file fails without changing its
// bytes.
class ReportCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The config directory has to exist before any run, because every cli call passes it as
        // --config-dir.
        QDir().mkpath(home.file("config"));
        // Must come before the appends, because init creates the tables they write into; the
        // ASSERT ends SetUp so no test runs on a missing dataset.
        ASSERT_EQ(cli({"init", data()}).status, 0);
        append(tables::EmployeeIndex, {{col::Badge, "1001"}});
        append(tables::WorkSchedule, {{col::Badge, "1001"}, {col::Type, "H"}});
        const QDate monday(2026, 12, 7);
        // Occurrence 2 is stored before occurrence 1 of the same Monday, so the expected times
        // show the unfiltered reports keeping stored order (17:00 first) while the dated query
        // puts 07:05:09 first.
        append(tables::ClockPunches, {{col::Badge, "1001"}, {col::Date, monday}, {col::Occurrence, "2"},
                                      {col::Time, QTime(17, 0)}});
        append(tables::ClockPunches, {{col::Badge, "1001"}, {col::Date, monday}, {col::Occurrence, "1"},
                                      {col::Time, QTime(7, 5, 9)}, {col::Amount, -0.25}, {col::Category, "Tard"}});
        append(tables::ClockPunches, {{col::Badge, "1001"}, {col::Date, monday.addDays(1)}, {col::Occurrence, "1"},
                                      {col::Time, QTime(8, 0)}, {col::Amount, 0.25}});
    }

    QString data() const { return home.file("data"); }
    // A new Database is built on each call over the data directory and the home path; nothing is
    // held open between appends.
    Database db() const { return Database(Connections(data(), home.path()), data()); }

    void append(const QString& table, const std::vector<std::pair<QString, QVariant>>& values) const
    {
        test::appendRow(db(), table, values);
    }

    test::ProgramRun cli(const QStringList& args) const
    {
        // Every run gets the same leading options: the M/d/yyyy date format, today as 2026-12-12
        // and now as 09:30:05. These produce "12/12/2026 at 09:30:05" in the expected headings,
        // and the test's own arguments follow them.
        return test::runProgram(QStringLiteral(QUORVA_BIN_DIR "/quorva-cli"),
                                QStringList{"--home", home.path(), "--config-dir", home.file("config"), "--date-format",
                                            "M/d/yyyy", "--today", "2026-12-12", "--now", "09:30:05", "--data", data()} +
                                    args);
    }

    TempHome home;
};

}  // namespace

TEST_F(ReportCliTest, ReportsTheirTextsStatusesAndRefusals)
{
    // One output path serves every case; it is removed before each run so the existence check
    // reflects that run only.
    const QString out = home.file("report.txt");
    struct Case {
        QStringList args;
        int status;
        QString lastMessage;  // the last line printed; empty: none
        QStringList head;     // the file's first lines; empty: no file written
        QStringList times;    // the Time column of the punch lines, in order
    };
    // Status 0 writes a report, status 1 prints an error line and writes nothing, and status 2
    // covers usage errors: --from without --to, an unknown report name and a missing badge. Those
    // expect no file and an empty last stdout line or no lines at all.
    const Case cases[] = {
        {{"punches", "1001"}, 0, {},
         {"Quorva Raw Timeclock Punch Data", "For Employee Badge/ID#: 1001", "Saved on: 12/12/2026 at 09:30:05"},
         {"17:00:00", "07:05:09", "08:00:00"}},
        {{"punch-query", "1001"}, 0, {},
         {"Quorva Timeclock Punch Query Results", "Ordered by Date, then by Clock Punch Code.",
          "For Employee Badge/ID#: 1001", "Data Saved on: 12/12/2026 at 09:30:05", "All data for all dates."},
         {"17:00:00", "07:05:09", "08:00:00"}},
        {{"punch-query", "1001", "--from", "12/7/2026", "--to", "12/7/2026"}, 0, {},
         {"Quorva Timeclock Punch Query Results", "Ordered by Date, then by Clock Punch Code.",
          "For Employee Badge/ID#: 1001", "Data Saved on: 12/12/2026 at 09:30:05",
          "Start Date: 12/7/2026, End Date: 12/7/2026"},
         {"07:05:09", "17:00:00"}},
        {{"punch-query", "1001", "--from", "12/7/2026", "--to", "13/40/2026"}, 1, "error: Invalid \"To\" Date!", {}, {}},
        {{"punch-query", "9999"}, 1, "error: Employee not found!", {}, {}},
        {{"punches", "9999"}, 1, "error: Employee not found!", {}, {}},
        {{"schedule", "9999"}, 1, "error: Employee not found!", {}, {}},
        {{"punch-query", "1001", "--from", "12/7/2026"}, 2, {}, {}, {}},
        {{"timecards", "1001"}, 2, {}, {}, {}},
        {{"punches"}, 2, {}, {}, {}},
    };
    for (const Case& c : cases) {
        QFile::remove(out);
        const test::ProgramRun r = cli(QStringList{"report"} + c.args + QStringList{"--out", out});
        const std::string what = c.args.join(' ').toStdString();
        // The message carries the arguments and all output so a failing case can be told apart
        // from the others.
        EXPECT_EQ(r.status, c.status) << what << "\n" << r.out.join('\n').toStdString() << r.err.toStdString();
        EXPECT_EQ(r.out.isEmpty() ? QString() : r.out.last(), c.lastMessage) << what;
        // A case without expected head lines only checks that no file appeared, then skips the
        // layout checks.
        if (c.head.isEmpty()) {
            EXPECT_FALSE(QFile::exists(out)) << what;
            continue;
        }
        const QStringList lines = test::readTextLines(out);
        EXPECT_EQ(lines.mid(0, c.head.size()), c.head) << what;
        // The punch lines lie between the column rule and the closing blank line.
        const qsizetype rule = lines.indexOf(QRegularExpression("^-{10} -{8} .*"));
        // The rule must come after the head lines, so index 0 or -1 (not found) fails here before
        // the slicing below.
        ASSERT_GT(rule, 0) << what;
        QStringList times;
        for (const QString& line : lines.mid(rule + 2, lines.size() - rule - 3))
            times << line.mid(10, 9).trimmed();
        EXPECT_EQ(times, c.times) << what;
        // Every written report ends with a line holding a single space.
        EXPECT_EQ(lines.last(), " ") << what;
    }
}

TEST_F(ReportCliTest, ScheduleReportIsWrittenAndTablesAreNeverReplaced)
{
    const QString out = home.file("schedule.txt");
    test::ProgramRun r = cli({"report", "schedule", "1001", "--out", out});
    EXPECT_EQ(r.status, 0) << r.out.join('\n').toStdString();
    const QStringList lines = test::readTextLines(out);
    EXPECT_EQ(lines.mid(0, 3), (QStringList{"Quorva Timeclock Schedule Configuration", "For Employee Badge/ID#: 1001",
                                            "Saved on: 12/12/2026 at 09:30:05"}));
    // The "H" type comes from the WorkSchedule row appended in SetUp.
    EXPECT_TRUE(lines.contains("Type (Hourly/Salaried): H")) << lines.join('\n').toStdString();

    const QString table = data() + "/QUORVA7.DB";
    QFile file(table);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The hash is taken before the refused runs so any write to the table, even of the same
    // length, would show up.
    const QByteArray before = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    file.close();
    // Each of the three reports is pointed at the table file; each must exit with status 1 and
    // print the "Cannot save to" refusal naming that path.
    for (const QString report : {"punches", "punch-query", "schedule"}) {
        r = cli({"report", report, "1001", "--out", table});
        EXPECT_EQ(r.status, 1) << report.toStdString();
        EXPECT_TRUE(r.out.value(0).startsWith("error: Cannot save to " + table + ": it is "))
            << r.out.join('\n').toStdString();
    }
    // Reopened from the start after close(), so readAll() rehashes the whole file.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256), before);
}
