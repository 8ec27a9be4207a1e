/*
 * Tests the per-employee statistics taken from Calculate All and Calculate One grids: the sums,
 * the overall percentage, the Invalid and n/a cases, the chart values and the fixed-width report.
 * The first tests build grids by hand from DayResult values through day and allGrid. The fixture
 * tests add punches to a temporary database and run the engine and the statistics command end to
 * end.
 */
#include "timeproc/time_operations.h"
#include "timeproc/statistics.h"

#include "data/number_format.h"

#include "timeproc_fixture.h"

#include <gtest/gtest.h>

using namespace quorva;
using namespace quorva::timeproc;

namespace {

// Every row gets the same date and, unless told otherwise, is complete with no excused, unexcused,
// overtime or doubletime hours.
DayResult day(const QString& badge, double scheduled, double actual, bool complete = true, double excused = 0,
              double unexcused = 0, double overtime = 0, double doubletime = 0)
{
    DayResult d;
    d.badge = badge;
    d.date = QDate(2026, 12, 7);
    d.scheduled = scheduled;
    d.actual = actual;
    d.complete = complete;
    d.excused = excused;
    d.unexcused = unexcused;
    d.overtime = overtime;
    d.doubletime = doubletime;
    return d;
}

// Grids built with true are the kind passed to statisticsOfCalculateAll here. Rows are appended in
// the order given, and that order decides the runs per employee.
CalcGrid allGrid(std::initializer_list<DayResult> days)
{
    CalcGrid grid(true);
    for (const DayResult& d : days)
        grid.append(d, DateFormat{});
    return grid;
}

}  // namespace

TEST(Statistics, SumsPerEmployeeWithInvalidAndUndefinedPercentages)
{
    // B1: 40 scheduled, 38 actual over five days. B2: one incomplete day. B3: nothing scheduled.
    // B1 again later: a run of its own.
    const CalcGrid grid = allGrid({day("B1", 8, 8), day("B1", 8, 7.75, true, 0.5, -0.25), day("B1", 8, 8),
                                   day("B1", 8, 7.25, true, 0, -0.75), day("B1", 8, 7, true, 0, 0, 1, 0.5),
                                   day("B2", 8, 8), day("B2", 8, 3, false), day("B3", 0, 2), day("B1", 8, 10.25)});
    // B1's first five days give 8 + 7.75 + 8 + 7.25 + 7 = 38 of 40 scheduled hours, 95.00%, and
    // unexcused −0.25 − 0.75 = −1.00. B2's incomplete day makes its row Invalid, with empty sums
    // and chart value 0. B3 has 0 scheduled, so its percentage is n/a while its sums are still
    // shown.
    const StatisticsResult r = statisticsOfCalculateAll(grid);
    // Four rows, not three: B1's last day comes after B2 and B3, so it forms a row of its own.
    ASSERT_EQ(r.rows.size(), 4u);
    EXPECT_EQ(r.rows[0].cells(), QStringList({"B1", "95.00%", "40.00", "38.00", "0.50", "-1.00", "1.00", "0.50"}));
    EXPECT_DOUBLE_EQ(r.rows[0].chartValue(), 95);
    EXPECT_EQ(r.rows[1].cells(), QStringList({"B2", "Invalid", "", "", "", "", "", ""}));
    EXPECT_EQ(r.rows[1].chartValue(), 0);
    EXPECT_EQ(r.rows[2].cells(), QStringList({"B3", "n/a", "0.00", "2.00", "0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(r.rows[2].chartValue(), 0);
    EXPECT_EQ(r.rows[3].cells()[3], "10.25");
    EXPECT_TRUE(r.invalidFound);
    // The chart maximum is the highest percentage plus one: B1's last row has 10.25 / 8 × 100 =
    // 128.125, giving 129.125.
    EXPECT_DOUBLE_EQ(r.chartMaximum.value_or(-1), 10.25 / 8 * 100 + 1);
}

// The grid's cells are exact to their decimals, so the sums of the statistics, taken from the
// day values, are the sums of what the grid shows.
TEST(Statistics, AgreeWithTheGridToTheLastDigitShown)
{
    // Actual values of 10.25, 8.125 and 123.456 show in the grid with three decimals.
    const CalcGrid grid = allGrid({day("B1", 8, 10.25, true, 0.125), day("B1", 8, 8.125, true, 1.25),
                                   day("B1", 8, 123.456)});
    const int actual = grid.column("Actual");
    EXPECT_EQ(grid.text(0, actual), "10.250");
    EXPECT_EQ(grid.text(1, actual), "8.125");
    EXPECT_EQ(grid.text(2, actual), "123.456");
    const StatisticsResult r = statisticsOfCalculateAll(grid);
    ASSERT_EQ(r.rows.size(), 1u);
    double shownActual = 0, shownExcused = 0;
    for (int row = 0; row < grid.rowCount(); ++row) {
        shownActual += grid.text(row, actual).toDouble();
        shownExcused += grid.text(row, grid.column("Excused")).toDouble();
    }
    // 10.25 + 8.125 + 123.456 = 141.831, shown with two decimals.
    EXPECT_EQ(r.rows[0].cells()[3], formatFixed(shownActual, 2));
    EXPECT_EQ(r.rows[0].cells()[3], "141.83");
    EXPECT_EQ(r.rows[0].cells()[4], formatFixed(shownExcused, 2));
    // 141.831 of 24 scheduled hours.
    EXPECT_EQ(r.rows[0].cells()[1], "590.96%");
}

TEST(Statistics, EditedCellsAndTheEmptyOneEmployeeGrid)
{
    CalcGrid grid(false);
    grid.append(day("B1", 8, 8), DateFormat{});
    // statisticsOfEmployee reads the grid's cell texts, so an edited Actual of 6 against 8
    // scheduled hours gives 75.00%.
    grid.setText(0, grid.column("Actual"), "6.000");
    EXPECT_EQ(statisticsOfEmployee(grid, "B1").rows[0].cells()[1], "75.00%");
    // A blank Excused cell is not a number, which makes the row invalid.
    grid.setText(0, grid.column("Excused"), "");
    EXPECT_FALSE(statisticsOfEmployee(grid, "B1").rows[0].valid);
    // Without result rows the grid shows one empty data row: not a number.
    const StatisticsResult empty = statisticsOfEmployee(CalcGrid(false), "B1");
    EXPECT_FALSE(empty.rows[0].valid);
    EXPECT_TRUE(empty.invalidFound);
}

TEST(Statistics, ReportKeepsItsOwnFieldWidths)
{
    // B1 has 38 of 40 hours, 95.00%; B2's incomplete day makes its row Invalid.
    const StatisticsResult r = statisticsOfCalculateAll(allGrid({day("B1", 40, 38), day("B2", 8, 1, false)}));
    const ReportStamp stamp{QDate(2026, 12, 12), QTime(9, 5, 7), DateFormat{}};
    // Values are right-aligned in fixed-width fields under the header, and the Invalid row is
    // padded with spaces to the full line width.
    const QStringList lines =
        statisticsReport(r, {StatisticsScope::Department, {}, "Shop", QDate(2026, 12, 7), QDate(2026, 12, 11)}, stamp);
    const QStringList expected = {
        "Quorva Timeclock Punch Statistics Calculation Results",
        "Saved on: 12/12/2026 at 09:05:07",
        " ",
        "For Department: Shop",
        "Start Date: 12/7/2026, End Date: 12/11/2026",
        " ",
        "|-Badge/ID#-|-Overall Time %-|-Scheduled-|--Actual--|-Excused-|-Unexcused-|-Overtime-|-Doubletime-|",
        " ",
        "         B1           95.00%       40.00     38.00       0.00        0.00       0.00         0.00",
        "         B2          Invalid                                                                     ",
        " ",
    };
    EXPECT_EQ(lines, expected);
    // The fourth line names the scope: the selected badge, or all employees.
    EXPECT_EQ(statisticsReport(r, {StatisticsScope::SelectedEmployee, "B7", {}, {}, {}}, stamp)[3], "For Employee: B7");
    EXPECT_EQ(statisticsReport(r, {StatisticsScope::AllEmployees, {}, {}, {}, {}}, stamp)[3], "For All Employees");
}

namespace quorva::test {

class StatisticsTable : public TimeprocTest {
protected:
    void SetUp() override
    {
        TimeprocTest::SetUp();
        addEmployee("B1", "Shop");
        addEmployee("B2", "Office");
        addSchedule("B1");
        addSchedule("B2");
        for (int i = 0; i < 5; ++i) {
            // B1 has punch code 1 at 08:00 and code 2 at 17:00 on five days, except that the first
            // day's code 1 is at 10:00.
            addPunch("B1", monday.addDays(i), "1", i == 0 ? "10:00:00" : "08:00:00");
            addPunch("B1", monday.addDays(i), "2", "17:00:00");
        }
        // B2 has a single code 1 punch, which leaves its day incomplete.
        addPunch("B2", monday, "1", "08:00:00");  // incomplete
    }
};

TEST_F(StatisticsTable, AllEmployeesRunCalculateAllAndSaveTheReport)
{
    StatisticsOptions o;
    o.start = monday;
    o.end = monday.addDays(4);
    o.saveToFile = true;
    o.fileName = home.file("stats.txt");
    ui.confirmAnswers = {true};
    // Returns 0 when no error was shown; the only question asked is whether to start Calculate
    // All.
    ASSERT_EQ(command::statistics(db, o, ui), 0);
    EXPECT_EQ(ui.log, QStringList({"confirm: Start Calculate All function? -> Yes"}));
    const QStringList lines = readLines(o.fileName);
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[3], "For All Employees");
    // With the default options B1 has 38 of 40 hours and −2.00 unexcused: the two hours missing
    // from the first day, which starts at 10:00.
    EXPECT_EQ(lines[8], "         B1           95.00%       40.00     38.00       0.00       -2.00       0.00         0.00");
    EXPECT_TRUE(lines[9].startsWith("         B2          Invalid"));
}

TEST_F(StatisticsTable, OneEmployeeAsksForTheScheduleMode)
{
    StatisticsOptions o;
    o.start = monday;
    o.end = monday.addDays(4);
    o.scope = StatisticsScope::SelectedEmployee;
    o.badge = "B1";
    StatisticsRun run;
    ui.confirmAnswers = {false};  // floating: measured from the punch times
    ASSERT_EQ(runStatistics(db, o, ui, run), RunStatus::Done);
    EXPECT_EQ(ui.log, QStringList({"confirm: Do you want to use Set Schedule Calculation?\n"
                                   "(Click Yes for Set Schedule, No for Floating Schedule) -> No"}));
    // Floating gives 7 hours on the first day and 9 on each of the other four, 43 in all. That is
    // 107.50% of 40, with 4.00 overtime, one hour on each of those four days.
    EXPECT_EQ(run.result.rows[0].cells(), QStringList({"B1", "107.50%", "40.00", "43.00", "0.00", "0.00", "4.00", "0.00"}));

    ui.clear();
    o.badge = "B2";
    ui.confirmAnswers = {true};
    // B2's lone punch makes the data invalid: one error is shown, though the run still ends Done.
    ASSERT_EQ(runStatistics(db, o, ui, run), RunStatus::Done);
    EXPECT_EQ(ui.messages("error"),
              QStringList({"Invalid data found during calculation.\nCheck data on Calculate One page and retry."}));
    // The report is still written, but a command that showed an error ends with status 1.
    ui.confirmAnswers = {true};
    EXPECT_EQ(command::statistics(db, o, ui), 1);
    o.badge = "B1";
    ui.confirmAnswers = {true};
    EXPECT_EQ(command::statistics(db, o, ui), 0);
}

TEST_F(StatisticsTable, SaveWithoutAFileStopsBeforeCalculating)
{
    StatisticsOptions o;
    o.start = monday;
    o.end = monday;
    o.saveToFile = true;
    // Without a file name the command stops with status 1 before any question is asked, so the log
    // holds only the error.
    EXPECT_EQ(command::statistics(db, o, ui), 1);
    EXPECT_EQ(ui.log, QStringList({"error: No Text File Specified! Please specify one and try again."}));
}

}  // namespace quorva::test
