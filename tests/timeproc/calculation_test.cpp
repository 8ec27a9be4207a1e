/*
 * Tests the day calculation on its own and through one employee's punch table. DayCalculator takes
 * PunchRecords one at a time and hands each finished DayResult to a callback, closing a row when
 * the date changes, when a code repeats, or when finish() is called. CalcGrid turns DayResults
 * into text cells that also keep their numbers, and roundToQuarterHour rounds floating hours. The
 * helpers below build an 8-hour hourly schedule, feed shorthand punches for badge B1 through a
 * calculator, and render one day as grid cells. The cases cover the Punches and Missing texts,
 * completeness, pay formulas and table walks.
 */
#include "timeproc/hours_calculation.h"

#include "timeproc_fixture.h"
#include "timeproc/time_operations.h"

#include <gtest/gtest.h>

using namespace quorva;
using namespace quorva::timeproc;
using punch::ScheduleTime;

namespace {

// A text that does not match HH:mm:ss gives an invalid QTime.
QTime t(const QString& text) { return QTime::fromString(text, "HH:mm:ss"); }

// 08:00 to 17:00 with lunch 12:00 to 13:00, no breaks, hourly at 20 with 1.5 and 2.
WorkSchedule standardSchedule()
{
    // Sched comes out as 8: 08:00 to 17:00 is 9 hours, less the 12:00 to 13:00 lunch. At a rate of
    // 20 a full day pays 160.
    WorkSchedule s;
    s.found = true;
    s.badge = "B1";
    s.setTime(ScheduleTime::ClockIn, t("08:00:00"));
    s.setTime(ScheduleTime::ClockOut, t("17:00:00"));
    s.setTime(ScheduleTime::LunchOut, t("12:00:00"));
    s.setTime(ScheduleTime::LunchIn, t("13:00:00"));
    s.type = "H";
    s.payRate = 20;
    s.overPct = 1.5;
    s.doublePct = 2;
    return s;
}

// One punch row in shorthand. The amount and category stand for an evaluation already stored,
// which the set schedule sums; an empty time leaves the record without one.
struct P {
    QString code;
    QString time{};
    double amount = 0;
    QString category{};
    int day = 0;  // days after the first date
};

// Records are fed in vector order, so a later P with an earlier day still opens a new row. Default
// options give the set-schedule results the first test expects.
std::vector<DayResult> run(const WorkSchedule& s, const std::vector<P>& punches, CalcOptions options = {})
{
    std::vector<DayResult> days;
    DayCalculator calc(s, options, [&](DayResult&& d) { days.push_back(std::move(d)); });
    for (const P& p : punches) {
        PunchRecord r{"B1", QDate(2026, 12, 7).addDays(p.day), p.code, p.amount, p.category, std::nullopt};
        // An empty time keeps r.time as std::nullopt, as the "3" punch with no time in the
        // comp-time case needs.
        if (!p.time.isEmpty())
            r.time = t(p.time);
        calc.add(r);
    }
    // finish() closes the day still being gathered, so the last DayResult reaches the callback.
    calc.finish();
    return days;
}

// A default-constructed grid has no badge column, giving the ten cells the cases list.
// DateFormat{} writes 2026-12-07 as 12/7/2026.
QStringList cells(const DayResult& day)
{
    CalcGrid grid;
    grid.append(day, DateFormat{});
    return grid.rowTexts(0);
}

}  // namespace

TEST(HoursCalculation, SetScheduleSumsTheEvaluatedAmounts)
{
    struct Case {
        const char* name;
        std::vector<P> punches;
        QStringList row;  // the grid's ten cells
    };
    // Worked rows: a Tard of -0.25 gives Unexcused -0.250, Actual 7.750 and pay 20 x 7.75 = 155.
    // OT 1 with DT 0.5 gives 20 x 8 + 1.5 x 20 x 1 + 2 x 20 x 0.5 = 210. ExLv -2 lands in Excused
    // and leaves Actual and pay untouched. The lower-case "tard" counts like "Tard".
    const Case cases[] = {
        {"on schedule",
         {{"1", "08:00:00"}, {"5", "12:00:00"}, {"6", "13:00:00"}, {"2", "17:00:00"}},
         {"12/7/2026", "8.000", "8.000", "0.000", "0.000", "0.000", "0.000", "160.000", "1,2,5,6,", ""}},
        {"late arrival",
         {{"1", "08:15:00", -0.25, "Tard"}, {"5", "12:00:00"}, {"6", "13:00:00"}, {"2", "17:00:00"}},
         {"12/7/2026", "8.000", "7.750", "0.000", "-0.250", "0.000", "0.000", "155.000", "1,2,5,6,", ""}},
        {"category typed by hand in lower case",
         {{"1", "08:15:00", -0.25, "tard"}, {"2", "17:00:00"}},
         {"12/7/2026", "8.000", "7.750", "0.000", "-0.250", "0.000", "0.000", "155.000", "1,2,", "5,6,"}},
        {"overtime and doubletime",
         {{"1", "08:00:00"}, {"2", "18:00:00", 1, "OT"}, {"5", "12:00:00", 0.5, "DT"}, {"6", "13:00:00"}},
         {"12/7/2026", "8.000", "8.000", "0.000", "0.000", "1.000", "0.500", "210.000", "1,2,5,6,", ""}},
        {"paid absence",
         {{"1", "08:00:00"}, {"5", "12:00:00"}, {"6", "13:00:00"}, {"9D", "15:00:00", -2, "ExLv"}},
         {"12/7/2026", "8.000", "8.000", "-2.000", "0.000", "0.000", "0.000", "160.000", "1,5,6,9D,", "2,9x"}},
        {"unexcused absence",
         {{"1", "08:00:00"}, {"5", "12:00:00"}, {"6", "13:00:00"}, {"9M", "16:00:00", -1, "UnEx"}},
         {"12/7/2026", "8.000", "7.000", "0.000", "-1.000", "0.000", "0.000", "140.000", "1,5,6,9M", "2,9x"}},
        {"comp time and early arrival",
         {{"1", "07:30:00", 0.5, "ExLv"}, {"2", "17:00:00"}, {"9E", "18:00:00", 1, "Vac+"}, {"3", "", 0.25, ""}},
         {"12/7/2026", "8.000", "9.000", "1.750", "0.000", "0.000", "0.000", "180.000", "1,2,3,9E,", "5,6,"}},
        {"only a clock in",
         {{"1", "08:00:00"}},
         {"12/7/2026", "8.000", "Invalid", "0.000", "0.000", "0.000", "0.000", "160.000", "1,", "2,5,6,9x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto days = run(standardSchedule(), c.punches);
        // Every case puts all its punches on day 0 with distinct codes, so exactly one row comes
        // out.
        ASSERT_EQ(days.size(), 1u);
        EXPECT_EQ(cells(days[0]), c.row);
    }
}

TEST(HoursCalculation, FloatingScheduleMeasuresThePunchTimes)
{
    // With no rounding, 07:55 to 17:05 is 9h10m, less the 30-minute lunch, giving 8h40m = 8.667
    // hours. The 0.667 above the scheduled 8 is overtime.
    const std::vector<P> day = {{"1", "07:55:00"}, {"5", "12:00:00"}, {"6", "12:30:00"}, {"2", "17:05:00"}};
    auto days = run(standardSchedule(), day, {ScheduleMode::Floating, Rounding::None});
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(cells(days[0]).mid(1, 6), QStringList({"8.000", "8.667", "0.000", "0.000", "0.667", "0.000"}));
    EXPECT_NEAR(days[0].actual, 8 + 2 / 3.0, 1e-12);

    // With quarter-hour rounding, 8.667 rounds to 8.75 and overtime to 0.75, so pay is 20 x 8 + 30
    // x 0.75 = 182.5.
    days = run(standardSchedule(), day, {ScheduleMode::Floating, Rounding::QuarterHour});
    EXPECT_EQ(cells(days[0]).mid(1, 6), QStringList({"8.000", "8.750", "0.000", "0.000", "0.750", "0.000"}));
    // Hourly pay: rate x (Actual - OT - DT) + 1.5 x rate x OT.
    EXPECT_DOUBLE_EQ(days[0].pay, 20 * 8 + 1.5 * 20 * 0.75);

    // Thirteen hours: four of overtime and one of doubletime. Excused and unexcused are 0.
    days = run(standardSchedule(), {{"1", "06:00:00", 2, "ExLv"}, {"2", "19:00:00", 2, "OT"}},
               {ScheduleMode::Floating, Rounding::None});
    // The stored ExLv and OT amounts of 2 do not fill these cells. The floating mode takes the
    // hours from the punch times from 06:00 to 19:00.
    EXPECT_EQ(cells(days[0]).mid(2, 5), QStringList({"13.000", "0.000", "0.000", "4.000", "1.000"}));

    // An Other code ends the day when there is no "2".
    days = run(standardSchedule(), {{"1", "08:00:00"}, {"9A", "14:00:00"}}, {ScheduleMode::Floating, Rounding::None});
    // 08:00 to 14:00 gives 6 hours, taken up to the 9A punch.
    EXPECT_EQ(cells(days[0])[2], "6.000");
}

TEST(HoursCalculation, QuarterHourRounding)
{
    // Each pair is an input and its expected result. Ties at an eighth go up, so 8.125 becomes
    // 8.25 and 8.375 becomes 8.5, while 8.124 falls to 8.0.
    const std::pair<double, double> cases[] = {{8.0, 8.0},    {8.124, 8.0},  {8.125, 8.25}, {8.374, 8.25},
                                               {8.375, 8.5},  {8.625, 8.75}, {8.874, 8.75}, {8.875, 9.0},
                                               {8.999, 9.0},  {0.1, 0.0},    {-2.0, -2.0},  {-0.5, 0.0},
                                               {-1.25, 0.0}};
    for (const auto& [hours, rounded] : cases)
        EXPECT_DOUBLE_EQ(roundToQuarterHour(hours), rounded) << hours;
}

TEST(HoursCalculation, CompletenessAndMissingCodes)
{
    WorkSchedule s = standardSchedule();
    // Zeroed lunch times leave the lunch pair unconfigured, so Missing names only the absent clock
    // out and other code.
    s.setTime(ScheduleTime::LunchOut, QTime(0, 0));
    s.setTime(ScheduleTime::LunchIn, QTime(0, 0));
    auto days = run(s, {{"1", "08:00:00"}});
    EXPECT_EQ(days[0].missing, "2,9x");
    // A day without a "2" or any 9A to 9M code is incomplete, so its Actual is not shown.
    EXPECT_FALSE(days[0].actualShown());

    // Half of a configured break pair makes the day incomplete; an unconfigured pair does not.
    s.setTime(ScheduleTime::BreakOutA, t("10:00:00"));
    s.setTime(ScheduleTime::BreakInA, t("10:15:00"));
    // Break Out A was punched without Break In A, so the day is incomplete and Missing lists "4,".
    days = run(s, {{"1", "08:00:00"}, {"3", "10:00:00"}, {"2", "17:00:00"}});
    EXPECT_FALSE(days[0].complete);
    EXPECT_EQ(days[0].missing, "4,");
    // Zeroing only Break Out A is enough to drop the pair from the completeness rule.
    s.setTime(ScheduleTime::BreakOutA, QTime(0, 0));
    days = run(s, {{"1", "08:00:00"}, {"3", "10:00:00"}, {"2", "17:00:00"}});
    EXPECT_TRUE(days[0].complete);
    EXPECT_EQ(days[0].missing, "4,");  // Break In A is still configured

    // A day with hours but no positive Actual shows "Invalid" even when complete.
    s = standardSchedule();
    // A clock in and clock out at the same minute give 0 hours. The row is complete but shows
    // Invalid because Actual is not positive.
    days = run(s, {{"1", "08:00:00"}, {"2", "08:00:00"}}, {ScheduleMode::Floating, Rounding::None});
    EXPECT_TRUE(days[0].complete);
    EXPECT_EQ(cells(days[0])[2], "Invalid");
}

TEST(HoursCalculation, RepeatedCodeStartsANewRowOfTheSameDate)
{
    // The second "1" closes the first row and opens a new one with the same date.
    const auto days = run(standardSchedule(), {{"1", "08:00:00"}, {"1", "08:05:00"}, {"2", "17:00:00"}},
                          {ScheduleMode::Floating, Rounding::None});
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].punches, "Double Punches! ");
    EXPECT_EQ(days[0].missing, "Invalid! 1,2,5,6,9x");
    EXPECT_EQ(days[0].date, days[1].date);
    // The repeated punch's time still counts for the first row: 0 - 8 hours.
    EXPECT_DOUBLE_EQ(days[0].actual, -8.0);
    EXPECT_EQ(days[1].punches, "1,2,");
    // 17:00 less 08:05 gives 8.9167 hours. There are no lunch punches to subtract in floating
    // mode.
    EXPECT_DOUBLE_EQ(days[1].actual, 17 - (8 + 5 / 60.0));
}

TEST(HoursCalculation, DaysFollowTheSelectionOrderAndUnknownCodesAreSkipped)
{
    std::vector<DayResult> days;
    // Here records go to add() directly so that its return value can be checked.
    DayCalculator calc(standardSchedule(), {}, [&](DayResult&& d) { days.push_back(std::move(d)); });
    const QDate d1(2026, 12, 7), d2(2026, 12, 8);
    EXPECT_TRUE(calc.add({"B1", d1, "1", 0, {}, t("08:00:00")}));
    // The unknown code "X" is refused, and its OT amount never reaches the first day's overtime.
    EXPECT_FALSE(calc.add({"B1", d1, "X", 5, "OT", t("09:00:00")}));
    EXPECT_TRUE(calc.add({"B1", d2, "1", 0, {}, t("08:00:00")}));
    // Returning to d1 after d2 opens a third row rather than joining the first.
    EXPECT_TRUE(calc.add({"B1", d1, "2", 0, {}, t("17:00:00")}));
    calc.finish();
    ASSERT_EQ(days.size(), 3u);
    EXPECT_EQ(days[0].date, d1);
    EXPECT_EQ(days[0].overtime, 0);
    EXPECT_EQ(days[1].date, d2);
    EXPECT_EQ(days[2].date, d1);
    EXPECT_EQ(days[2].punches, "2,");
}

TEST(HoursCalculation, PayFormulas)
{
    WorkSchedule s = standardSchedule();
    // Lower-case "s" and "y" are accepted. 4330 / 4.33 = 1000 a week, / 5 = 200 a day, which the
    // exempt row pays whatever the hours.
    s.type = "s";
    s.exempt = "y";
    s.salary = 4330;
    auto days = run(s, {{"1", "08:00:00"}, {"5", "12:00:00"}, {"6", "13:00:00"}, {"2", "17:00:00"}});
    EXPECT_EQ(cells(days[0])[7], "200.000");

    // Salaried, not exempt: overtime at 1.5 times the hourly equivalent of 25.
    s.exempt = "N";
    days = run(s, {{"1", "08:00:00"}, {"2", "18:00:00", 1, "OT"}, {"5", "12:00:00"}, {"6", "13:00:00"}});
    // The hourly equivalent is 200 / 8 = 25. One hour of OT gives 25 x (8 + 1.5) = 237.5.
    EXPECT_DOUBLE_EQ(days[0].pay, 4330 / 4.33 / 5 / 8 * (8 + 1.5));

    // No scheduled hours: no salaried hourly equivalent.
    s.setTime(ScheduleTime::ClockOut, t("08:00:00"));
    s.setTime(ScheduleTime::LunchIn, t("12:00:00"));
    days = run(s, {{"1", "08:00:00"}});
    EXPECT_EQ(days[0].pay, 0);
}

TEST(HoursCalculation, GridCellsAndHandSetTexts)
{
    DayResult day;
    day.badge = "B1";
    day.date = QDate(2026, 12, 7);
    day.scheduled = 8;
    day.actual = 7.6666;
    day.complete = true;
    day.pay = 153.3333;
    day.punches = "1,2,";
    day.missing = "5,6,";
    DayResult incomplete = day;
    incomplete.complete = false;

    // true adds a leading badge column, giving eleven cells.
    CalcGrid grid(true);
    EXPECT_FALSE(grid.hasData());
    grid.append(day, DateFormat{});
    // The second row uses another date pattern, and it stays with that row only.
    grid.append(std::move(incomplete), DateFormat::fromPattern("dd.MM.yyyy"));
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_TRUE(grid.hasData());
    EXPECT_EQ(grid.rowTexts(0), QStringList({"B1", "12/7/2026", "8.000", "7.667", "0.000", "0.000", "0.000", "0.000",
                                             "153.333", "1,2,", "5,6,"}));
    // Each row keeps the date format it was added with; Invalid keeps the exact hours.
    EXPECT_EQ(grid.text(1, 1), "07.12.2026");
    const GridCell& invalid = grid.row(1).at(3);
    EXPECT_EQ(invalid.text, "Invalid");
    // The Invalid cell keeps the unrounded actual hours as its value.
    EXPECT_EQ(invalid.value, 7.6666);
    EXPECT_EQ(grid.row(0)[2].value, 8.0);
    // The badge cell is text only and has no number.
    EXPECT_EQ(grid.row(0).at(0).value, std::nullopt);
    EXPECT_EQ(grid.row(0).size(), 11u);

    // A pasted text replaces the cell's text and number; other cells keep theirs.
    grid.setText(0, 3, "7.5");
    grid.setText(1, 2, "n/a");
    EXPECT_EQ(grid.row(0).at(3).text, "7.5");
    EXPECT_EQ(grid.row(0).at(3).value, 7.5);
    EXPECT_EQ(grid.row(1).at(2).value, std::nullopt);
    EXPECT_EQ(grid.row(1).at(3).text, "Invalid");
    // hasData reads false once cell (0,0) is emptied, even though row 1 still holds values.
    grid.setText(0, 0, "");
    EXPECT_FALSE(grid.hasData());

    // Rows, columns and negative indexes out of range throw std::out_of_range rather than being
    // clamped.
    EXPECT_THROW(grid.row(2), std::out_of_range);
    EXPECT_THROW(grid.row(0).at(11), std::out_of_range);
    EXPECT_THROW(grid.setText(0, -1, "x"), std::out_of_range);
    grid.clear();
    grid.append(day, DateFormat{});
    EXPECT_EQ(grid.text(0, 0), "B1");  // the cleared grid forgot its hand-set cells

    // Without the badge column the date comes first, and Missing sits at index 9.
    CalcGrid one(false);
    one.append(day, DateFormat{});
    EXPECT_EQ(one.rowTexts(0).size(), 10);
    EXPECT_EQ(one.text(0, 0), "12/7/2026");
    EXPECT_EQ(one.row(0).at(9).text, "5,6,");
}

TEST(HoursCalculation, OtherCodesAndTheCompletenessRule)
{
    // The completeness rule looks for the digits 1 to 9 in the Punches text: any code 9A to 9M
    // stands in for the missing "2", and "9x" is missing only while neither is there.
    struct Case {
        std::vector<P> punches;
        const char* punched;
        const char* missing;
        bool complete;
    };
    const Case cases[] = {
        {{{"1"}, {"5"}, {"6"}, {"9b"}}, "1,5,6,9B,", "2,9x", true},
        {{{"1"}, {"5"}, {"6"}, {"9A"}, {"9M"}}, "1,5,6,9A,9M", "2,9x", true},
        {{{"1"}, {"2"}, {"5"}}, "1,2,5,", "6,", false},
        {{{"2"}, {"5"}, {"6"}, {"9C"}}, "2,5,6,9C,", "1,", false},
        {{{" 1 "}, {"2"}, {"9l"}}, "1,2,9L,", "5,6,", true},
        {{{"3"}, {"4"}}, "3,4,", "1,2,5,6,9x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.punched);
        const auto days = run(standardSchedule(), c.punches);
        ASSERT_EQ(days.size(), 1u);
        EXPECT_EQ(days[0].punches, c.punched);
        EXPECT_EQ(days[0].missing, c.missing);
        EXPECT_EQ(days[0].complete, c.complete);
    }
}

namespace quorva::test {

// Runs calcOne and calculateRows against TimeprocTest's database, interface log and home
// directory.
class CalcOneTable : public TimeprocTest {};

TEST_F(CalcOneTable, DateRangeReportLineByLine)
{
    addSchedule("B1");
    const QDate tue = monday.addDays(1);
    // Stored out of order: the range query orders by date and code.
    addPunch("B1", tue, "2", "17:00:00");
    addPunch("B1", tue, "1", "08:15:00", -0.25, "Tard");
    addPunch("B1", monday, "1", "08:00:00");
    // This row is dated before the range, so it appears in neither report row.
    addPunch("B1", monday.addDays(-1), "1", "08:00:00");  // before the range
    addPunch("B1", tue, "9Q", "09:00:00");                // not a punch code
    const QString out = home.file("calc.txt");
    // Monday has only a "1", so it shows Invalid with "2,5,6,9x" missing. Tuesday's Tard of -0.25
    // gives 7.750 and pay 155. The 9Q row is skipped and reported once.
    ASSERT_EQ(command::calcOne(db, "B1", monday, tue, false, true, out, ui), 0);
    EXPECT_EQ(ui.log, QStringList({"information: 1 punch row was skipped: its Occurrence is not a punch code."}));
    const QStringList expected = {
        "Quorva Timeclock Punch Calculation Results",
        "For Employee Badge/ID#: B1",
        "Saved on: 12/12/2026 at 09:00:00",
        "Start Date: 12/7/2026, End Date: 12/8/2026",
        " ",
        "|-----Date-|--Sched-|---Actual-|-Excused-|-Unexcused-|-Overtime-|-Doubletime-|-Unadj. Pay-|---------Punches-|"
        "-------Missing-|",
        " ",
        " 12/7/2026    8.000    Invalid     0.000       0.000      0.000        0.000      160.000                "
        "1,        2,5,6,9x",
        " 12/8/2026    8.000      7.750     0.000      -0.250      0.000        0.000      155.000              "
        "1,2,            5,6,",
        " ",
    };
    EXPECT_EQ(readLines(out), expected);
}

TEST_F(CalcOneTable, AllRecordsWithoutPunchesHasNoDataAndTextInAmountIsReported)
{
    addSchedule("B1");
    // With no punch rows for B1 the grid is empty, and calcOne fails without writing the file.
    EXPECT_EQ(command::calcOne(db, "B1", std::nullopt, std::nullopt, false, false, home.file("x.txt"), ui), 1);
    EXPECT_EQ(ui.log, QStringList({"error: Calculation Grid contains no data!"}));
    EXPECT_FALSE(QFile::exists(home.file("x.txt")));

    // Without a Work Schedule row: zero schedule times and rates.
    addPunch("B9", monday, "1", "08:00:00");
    addPunch("B9", monday, "2", "17:00:00");
    // B9 has no schedule row, so Sched and pay come out as 0.000 and Actual as Invalid.
    ASSERT_EQ(command::calcOne(db, "B9", std::nullopt, std::nullopt, false, false, home.file("b9.txt"), ui), 0);
    EXPECT_EQ(readLines(home.file("b9.txt")).at(7),
              " 12/7/2026    0.000    Invalid     0.000       0.000      0.000        0.000        0.000"
              "              1,2,                ");

    ui.clear();
    // An invalid QDate for From is refused before any table is read.
    EXPECT_EQ(command::calcOne(db, "B1", QDate(), monday, false, false, {}, ui), 1);
    EXPECT_EQ(ui.log, QStringList({"error: Invalid \"From\" Date!"}));

    // A number column holding text ends the run with the engine's message; nothing is lost.
    addPunch("B1", monday, "1", "08:00:00");
    {
        auto ds = open(tables::ClockPunches);
        ds->first();
        auto file = ds->tableFile();
        file->exec("UPDATE quorva7 SET \"Amount\" = 'abc'");
    }
    ui.clear();
    EXPECT_EQ(command::calcOne(db, "B1", std::nullopt, std::nullopt, true, false, home.file("y.txt"), ui), 1);
    ASSERT_EQ(ui.messages("error").size(), 1);
    EXPECT_TRUE(ui.messages("error")[0].contains("Amount")) << ui.messages("error")[0];
    // After the failed run the punch row is still there, unchanged.
    EXPECT_EQ(column(tables::ClockPunches, "Occurrence", "B1"), QStringList({"1"}));

    // So does a time column holding text.
    {
        auto ds = open(tables::ClockPunches);
        // The amount is reset to 0 so that only the Time text can stop this run.
        ds->tableFile()->exec("UPDATE quorva7 SET \"Amount\" = 0, \"Time\" = 'late'");
    }
    ui.clear();
    EXPECT_EQ(command::calcOne(db, "B1", std::nullopt, std::nullopt, false, false, home.file("z.txt"), ui), 1);
    ASSERT_EQ(ui.messages("error").size(), 1);
    EXPECT_TRUE(ui.messages("error")[0].contains("Time")) << ui.messages("error")[0];
}

// The walk takes the rows of the first row's badge in any case, as the upper-case texts compare.
TEST_F(CalcOneTable, RowsOfTheSameBadgeInAnyCase)
{
    const std::tuple<QString, int, const char*> rows[] = {
        {QString::fromUtf8("Stra\u00dfe"), 0, "1"}, {"STRASSE", 0, "2"}, {"strasse", 1, "1"},
        {QString::fromUtf8("stra\u00dfe"), 2, "1"}, {"Strase", 3, "1"}};
    for (const auto& [badge, day, code] : rows)
        addPunch(badge, monday.addDays(day), code, "08:00:00");
    auto punches = open(tables::ClockPunches);
    ASSERT_FALSE(punches->eof());
    CalcGrid grid;
    // The grid gets three rows: 12/7 with "1,2,", then 12/8 and 12/9. The walk stops at "Strase",
    // which upper-cases differently, so the cursor is left on that row and eof stays false.
    const CalcRunCounts counts = calculateRows(*punches, WorkSchedule{}, {}, {}, grid, ui.format);
    EXPECT_EQ(counts.rows, 3);
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.text(2, 0), "12/9/2026");
    EXPECT_EQ(grid.text(0, 8), "1,2,");
    EXPECT_FALSE(punches->eof());
}

}  // namespace quorva::test
