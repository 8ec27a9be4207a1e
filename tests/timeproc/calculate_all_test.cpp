#include "timeproc/calculate_all.h"
#include "timeproc/commands.h"

#include "timeproc_fixture.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace quorva::test {

using namespace quorva::timeproc;

class CalculateAllTest : public TimeprocTest {
protected:
    void SetUp() override
    {
        TimeprocTest::SetUp();
        addEmployee("B1", "Shop");
        addEmployee("B22", "Office");
        addEmployee("B3", "Shop");  // no punches: no rows
        addSchedule("B1");
        addSchedule("B22");
        const QDate tue = monday.addDays(1);
        addPunch("B1", monday, "1", "08:15:00");
        addPunch("B1", monday, "5", "12:00:00");
        addPunch("B1", tue, "2", "18:00:00");
        addPunch("B22", monday, "1", "08:00:00");
        addPunch("B1", monday, "6", "13:00:00");
        addPunch("B1", monday, "2", "17:00:00");
        addPunch("B1", tue, "1", "08:00:00");
        addPunch("B1", monday.addDays(-10), "1", "09:00:00");  // outside the range
        addPunch("B22", monday, "2", "17:00:00");
    }

    const QString head = "|-Badge/ID#-|-----Date-|--Sched-|---Actual-|-Excused-|-Unexcused-|-Overtime-|-"
                         "Doubletime-|-Unadj. Pay-|---------Punches-|-------Missing-|";
    const QString b1Monday = "          B1  12/7/2026    8.000      7.750     0.000      -0.250      0.000        "
                             "0.000      155.000          1,2,5,6,                ";
    const QString b1Tuesday = "          B1  12/8/2026    8.000      8.000     0.000       0.000      1.000        "
                              "0.000      190.000              1,2,            5,6,";
    const QString b22Monday = "         B22  12/7/2026    8.000      8.000     0.000       0.000      0.000        "
                              "0.000      160.000              1,2,            5,6,";
};

TEST_F(CalculateAllTest, EvaluatesAndCalculatesEveryEmployeeIntoOneReport)
{
    ui.confirmAnswers = {true};
    const QString out = home.file("all.txt");
    ASSERT_EQ(command::calcAll(db, monday, monday.addDays(1), std::nullopt, false, true, out, ui), 0);
    EXPECT_EQ(ui.log, QStringList({"confirm: Start Calculate All function? -> Yes"}));
    const QStringList expected = {"Quorva Timeclock Punch Calculation Results",
                                  "For Department: All Departments",
                                  "Saved on: 12/12/2026 at 09:00:00",
                                  " ",
                                  "Start Date: 12/7/2026, End Date: 12/8/2026",
                                  "\"Calculate All\" Options selected:",
                                  "* Rounding: Default (\u00B16 minutes).",  // the set schedule never rounds
                                  "* Schedule: Used Set Schedule.",
                                  " ",
                                  head,
                                  " ",
                                  b1Monday,
                                  b1Tuesday,
                                  b22Monday,
                                  " "};
    EXPECT_EQ(readLines(out), expected);
    // Punches outside the range were evaluated too.
    EXPECT_EQ(column(tables::ClockPunches, "Category", "B1").last(), "Tard");
    EXPECT_EQ(column(tables::ClockPunches, "Amount", "B1").last(), "-1");
}

TEST_F(CalculateAllTest, OneDepartmentFloatingAndRounded)
{
    ui.confirmAnswers = {true};
    const QString out = home.file("office.txt");
    ASSERT_EQ(command::calcAll(db, monday, monday, QString("Office"), true, true, out, ui), 0);
    const QStringList lines = readLines(out);
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[1], "For Department: Office");
    EXPECT_EQ(lines[6], "* Rounding: 15 minute increments.");
    EXPECT_EQ(lines[7], "* Schedule: Assume Floating Schedule.");
    EXPECT_EQ(lines[11], "         B22  12/7/2026    8.000      9.000     0.000       0.000      1.000        "
                         "0.000      190.000              1,2,            5,6,");
}

TEST_F(CalculateAllTest, EmptyRangesRefusalsAndDeclines)
{
    // End before start: an empty range, the report has its head only.
    ui.confirmAnswers = {true};
    const QString out = home.file("empty.txt");
    ASSERT_EQ(command::calcAll(db, monday, monday.addDays(-1), std::nullopt, false, false, out, ui), 0);
    EXPECT_EQ(readLines(out).size(), 12);
    EXPECT_EQ(readLines(out)[10], " ");

    ui.clear();
    EXPECT_EQ(command::calcAll(db, monday, monday, std::nullopt, false, false, home.file("no.txt"), ui), 0);
    EXPECT_EQ(ui.log, QStringList({"confirm: Start Calculate All function? -> No"}));

    ui.clear();
    ui.confirmAnswers = {true, true};
    EXPECT_EQ(command::calcAll(db, QDate(), monday, std::nullopt, false, false, home.file("no.txt"), ui), 1);
    EXPECT_EQ(command::calcAll(db, monday, QDate(), std::nullopt, false, false, home.file("no.txt"), ui), 1);
    EXPECT_EQ(ui.messages("error"), QStringList({"Invalid Start Date!", "Invalid End Date!"}));
    EXPECT_FALSE(QFile::exists(home.file("no.txt")));
    // A failed date check changes nothing.
    EXPECT_EQ(column(tables::ClockPunches, "Category", "B22"), QStringList({"", ""}));
}

TEST_F(CalculateAllTest, AnErrorStopsTheRunAndKeepsWhatWasPosted)
{
    // B22's second punch holds a time typed by hand that is no time.
    db.table(tables::ClockPunches)
        ->exec(R"(UPDATE quorva7 SET "Time" = '8h' WHERE rowid = (SELECT max(rowid) FROM quorva7 WHERE "Badge/ID#" = 'B22'))");
    ui.confirmAnswers = {true};
    CalcAllOptions options;
    options.start = monday;
    options.end = monday.addDays(1);
    CalcAllResult result;
    EXPECT_THROW(calculateAll(db, options, ui, result), EngineError);

    // Committed: another program sees B1's posts and B22's first one.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(db.tableFilePath(tables::ClockPunches)).constData(), &raw), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(raw, R"(SELECT "Badge/ID#", "Amount", ifnull("Category", '') FROM quorva7 ORDER BY rowid)", -1, &st,
                       nullptr);
    QStringList rows;
    while (sqlite3_step(st) == SQLITE_ROW)
        rows << QStringLiteral("%1 %2 %3")
                    .arg(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)))
                    .arg(sqlite3_column_double(st, 1))
                    .arg(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)));
    sqlite3_finalize(st);
    sqlite3_close(raw);
    EXPECT_EQ(rows, QStringList({"B1 -0.25 Tard", "B1 0 ", "B1 1 OT", "B22 0 ", "B1 0 ", "B1 0 ", "B1 0 ",
                                 "B1 -1 Tard", "B22 0 "}));
}

}  // namespace quorva::test
