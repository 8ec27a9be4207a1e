#include "timeproc/calculate_all.h"
#include "timeproc/time_operations.h"

#include "tests/support/file_modes.h"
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
    const UsualUmask umask;
    ASSERT_EQ(command::calcAll(db, monday, monday.addDays(1), std::nullopt, false, true, out, ui), 0);
    EXPECT_EQ(fileMode(out), 0600);  // the report copies personal data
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

namespace quorva::test {

using namespace quorva::timeproc;

// Going through the table once gives what going employee by employee gives: the same grid,
// messages, skipped count and stored evaluations, also where rows are stored out of date
// order, in other forms or with values that do not read.
TEST_F(TimeprocTest, CalculateAllGivesTheSameResultsEitherWay)
{
    addEmployee("A1", "Shop");
    addEmployee("A2", "Shop");
    addEmployee("a3", "Shop");
    addEmployee("A1", "Shop");  // listed twice
    addEmployee("N4", "Shop");  // no schedule: every punch not configured
    addEmployee("A5", "Shop");
    addSchedule("A1");
    addSchedule("A2");
    addSchedule("a3", {.breakOutA = "10:00:00", .breakInA = "10:15:00"});
    addSchedule("A5");
    const QDate tue = monday.addDays(1);
    for (const QDate& d : {monday, tue}) {
        addPunch("A1", d, "1", "08:05:00");
        addPunch("A2", d, "1", "07:55:00");
        addPunch("a3", d, "1", "08:00:00");
        addPunch("a3", d, "3", "10:02:00");
        addPunch("A1", d, "5", "12:01:00");
        addPunch("A1", d, "6", "12:58:00");
        addPunch("a3", d, "4", "10:20:00");
        addPunch("A2", d, "2", "17:30:00");
        addPunch("A1", d, "2", "16:50:00");
        addPunch("N4", d, "1", "08:00:00");
    }
    addPunch("A1", tue, "1", "08:07:00");        // a double punch
    addPunch("A2", monday, "9C", "15:00:00");    // a late row for an earlier day
    addPunch("a3", tue, "9a", "16:00:00");       // a code typed in lower case
    addPunch("a3", tue, " 2", "17:00:00");       // and with a blank before it
    addPunch("A1", QDate(), "2", "17:00:00");    // no date
    addPunch("A1", monday, "X", "11:00:00");     // no punch code
    addPunch("A5", monday, "1", "08:10:00");
    addPunch("A5", monday, "2", "17:00:00");
    addPunch("A5", tue, "1", "08:00:00");
    addPunch("a1", monday, "1", "09:00:00");     // another badge: only exact badges count
    auto punches = db.table(tables::ClockPunches);
    punches->exec(R"(UPDATE quorva7 SET "Date" = '2026-12-08T00:00' WHERE "Badge/ID#" = 'A5' AND "Occurrence" = '1' AND "Time" = '08:00:00')");
    punches->exec(R"(UPDATE quorva7 SET "Amount" = 'lots' WHERE "Badge/ID#" = 'N4' AND "Date" = '2026-12-08')");

    struct Outcome {
        QStringList grid, log, amounts, categories;
        int skipped = 0;
    };
    // A run that can be stopped (one with a progress) stores each employee's evaluations at
    // the employee's turn; never stopped, it ends as the others do.
    struct GoOn : RunProgress {
        void step(int, int, const QString&) override {}
        bool cancelRequested() const override { return false; }
    } goOn;
    const auto runWay = [&](bool onePass, RunProgress* progress = nullptr) {
        punches->exec(R"(UPDATE quorva7 SET "Amount" = 0, "Category" = NULL WHERE "Amount" IS NOT 'lots')");
        ui.clear();
        ui.confirmAnswers = {true};
        CalcAllOptions options;
        options.start = monday;
        options.end = tue;
        options.onePass = onePass;
        options.progress = progress;
        // N4's unreadable amount ends the run at N4, in both ways after the same messages.
        CalcAllResult result;
        EXPECT_THROW(calculateAll(db, options, ui, result), EngineError);
        Outcome o;
        for (int r = 0; r < result.grid.rowCount(); ++r)
            o.grid << result.grid.rowTexts(r).join('|');
        o.log = ui.log;
        // Stored evaluations up to the employee the run stopped at: going through the table
        // once has evaluated A5's punches too.
        const QStringList badges = column(tables::ClockPunches, "Badge/ID#");
        const QStringList amounts = column(tables::ClockPunches, "Amount");
        const QStringList categories = column(tables::ClockPunches, "Category");
        for (qsizetype i = 0; i < badges.size(); ++i)
            if (badges[i] != "A5") {
                o.amounts << amounts[i];
                o.categories << categories[i];
            }
        o.skipped = result.skipped;
        return o;
    };
    const Outcome byEmployee = runWay(false);
    for (RunProgress* progress : {static_cast<RunProgress*>(nullptr), static_cast<RunProgress*>(&goOn)}) {
        const Outcome once = runWay(true, progress);
        EXPECT_EQ(once.grid, byEmployee.grid);
        EXPECT_EQ(once.log, byEmployee.log);
        EXPECT_EQ(once.amounts, byEmployee.amounts);
        EXPECT_EQ(once.categories, byEmployee.categories);
        EXPECT_EQ(once.skipped, byEmployee.skipped);
    }
    // The run got as far as N4: A1 twice, A2 and a3 have their rows.
    EXPECT_GE(byEmployee.grid.size(), 8);
    EXPECT_TRUE(byEmployee.log.contains("error: Clock In not configured for !"));

    // Without the unreadable amount the run ends, and A5's rows follow.
    punches->exec(R"(UPDATE quorva7 SET "Amount" = 0 WHERE "Amount" IS 'lots')");
    CalcAllOptions options;
    options.start = monday;
    options.end = tue;
    std::vector<QStringList> grids, stored;
    for (const auto& [onePass, progress] : {std::pair<bool, RunProgress*>{false, nullptr}, {true, nullptr},
                                            {true, &goOn}}) {
        punches->exec(R"(UPDATE quorva7 SET "Amount" = 0, "Category" = NULL)");
        ui.clear();
        ui.confirmAnswers = {true};
        options.onePass = onePass;
        options.progress = progress;
        CalcAllResult result;
        ASSERT_EQ(calculateAll(db, options, ui, result), RunStatus::Done);
        QStringList rows;
        for (int r = 0; r < result.grid.rowCount(); ++r)
            rows << result.grid.rowTexts(r).join('|');
        grids.push_back(rows);
        stored.push_back(column(tables::ClockPunches, "Amount") + column(tables::ClockPunches, "Category"));
        EXPECT_EQ(result.skipped, 2);  // "X", twice for A1
    }
    for (size_t way = 1; way < grids.size(); ++way) {
        EXPECT_EQ(grids[way], grids[0]) << way;
        EXPECT_EQ(stored[way], stored[0]) << way;
    }
    EXPECT_TRUE(grids[0].last().startsWith("A5|"));
}

}  // namespace quorva::test
