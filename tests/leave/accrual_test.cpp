/*
 * Tests planAccrual, which sorts an employee into an AccrualOutcome from a status table and a
 * date, with its yearIndex, config row, dueName and result lines. It also tests the grant helpers
 * that turn a due row into hours. row builds a status row with both accumulation flags "Y".
 * periodic places a long-employed, post-probation H1 employee on a 30-row table of one period
 * code. The cases trace the due rules per period, probation timing, row choice by service years,
 * error outcomes with their messages, and the limit arithmetic in periodicGrant.
 */
#include "leave/accrual.h"

#include <gtest/gtest.h>

using namespace quorva;

namespace {

StatusConfigRow row(double year, const char* period, double vac = 52, double sic = 26)
{
    StatusConfigRow r;
    // Year is stored but, as YearIndexPicksTheRowByPosition shows, planning ignores it.
    r.year = year;
    r.vac = vac;
    r.sic = sic;
    r.period = QString::fromLatin1(period);
    r.vAcc = QStringLiteral("Y");
    r.sAcc = QStringLiteral("Y");
    return r;
}

// An employee past probation, hired long ago, with a status table of 30 rows of one period.
AccrualPlan periodic(const char* period, QDate lastUpdate, QDate today, QDate anniversary = QDate(2000, 6, 20))
{
    // Thirty rows cover the roughly 24 years since the 2000 anniversary, so no case below runs
    // past the table.
    std::vector<StatusConfigRow> table;
    for (int y = 0; y < 30; ++y)
        table.push_back(row(y, period));
    // The fields are badge, status, new-employee flag, anniversary and last update, as the error
    // cases confirm by leaving each of the last two empty.
    return planAccrual({QStringLiteral("1001"), QStringLiteral("H1"), QStringLiteral("N"), anniversary, lastUpdate},
                       table, today);
}

}  // namespace

TEST(Accrual, PeriodicDueTable)
{
    struct Case {
        const char* period;
        QDate lastUpdate;
        QDate today;
        AccrualOutcome expected;
        QDate anniversary = QDate(2000, 6, 20);
    };
    using O = AccrualOutcome;
    // From these rows: M is due once the month changes and W once 7 days have passed (6 is not
    // enough). S needs 14 days. C is due only in January, and 335 days passes while 333 does not.
    // A compares today's day of month with the anniversary's day, and 365 days is not enough. Q
    // adds 12 to today's month when the years differ and needs a gap of 3: 1 + 12 - 10 = 3 is due.
    const Case cases[] = {
        {"M", {2024, 3, 15}, {2024, 4, 2}, O::PeriodicDue},
        {"M", {2024, 3, 15}, {2024, 3, 31}, O::NotDue},
        {"M", {2023, 12, 30}, {2024, 1, 2}, O::PeriodicDue},
        {"M", {2025, 1, 5}, {2024, 12, 1}, O::Neither},  // last update in a later year
        {"Q", {2024, 1, 10}, {2024, 4, 1}, O::PeriodicDue},
        {"Q", {2024, 1, 10}, {2024, 3, 31}, O::NotDue},
        {"Q", {2024, 11, 1}, {2024, 2, 1}, O::PeriodicDue},  // same year, month ahead: unsigned wrap
        {"Q", {2023, 12, 1}, {2024, 2, 1}, O::NotDue},       // 2 + 12 - 12 < 3
        {"Q", {2020, 12, 1}, {2024, 1, 1}, O::NotDue},       // years ago, but only months compared
        {"Q", {2023, 10, 1}, {2024, 1, 1}, O::PeriodicDue},
        {"Q", {2025, 1, 1}, {2024, 6, 1}, O::Neither},
        {"W", {2024, 5, 1}, {2024, 5, 7}, O::NotDue},
        {"W", {2024, 5, 1}, {2024, 5, 8}, O::PeriodicDue},
        {"W", {2024, 5, 20}, {2024, 5, 8}, O::NotDue},  // last update ahead: negative days
        {"S", {2024, 5, 1}, {2024, 5, 14}, O::NotDue},
        {"S", {2024, 5, 1}, {2024, 5, 15}, O::PeriodicDue},
        {"C", {2023, 2, 1}, {2024, 1, 2}, O::PeriodicDue},
        {"C", {2023, 2, 1}, {2024, 2, 2}, O::NotDue},    // not January
        {"C", {2023, 2, 2}, {2024, 1, 1}, O::NotDue},    // 333 days
        {"A", {2023, 3, 1}, {2024, 3, 15}, O::PeriodicDue, {2010, 3, 15}},
        {"A", {2023, 3, 1}, {2024, 3, 20}, O::PeriodicDue, {2010, 3, 15}},
        {"A", {2023, 3, 1}, {2024, 4, 10}, O::NotDue, {2010, 3, 15}},   // day 10 < 15
        {"A", {2023, 3, 16}, {2024, 3, 15}, O::NotDue, {2010, 3, 15}},  // 365 days
        {"X", {2023, 3, 1}, {2024, 3, 15}, O::Neither},
        {"", {2023, 3, 1}, {2024, 3, 15}, O::Neither},
    };
    for (const Case& c : cases) {
        const AccrualPlan plan = periodic(c.period, c.lastUpdate, c.today, c.anniversary);
        EXPECT_EQ(plan.outcome, c.expected) << c.period << " last " << c.lastUpdate.toString(Qt::ISODate).toStdString()
                                            << " today " << c.today.toString(Qt::ISODate).toStdString();
        EXPECT_FALSE(plan.isError());
        // Only due plans carry a dueName, which must equal the period table's name for that code.
        if (c.expected == O::PeriodicDue) {
            EXPECT_EQ(plan.dueName(), findUpdatePeriod(QString::fromLatin1(c.period))->name);
        }
    }
}

TEST(Accrual, ProbationBeforeOnAndAfterItsEnd)
{
    // The end date doubles as the last-update date. 2024 is a leap year, so 1 April is day 92 and
    // 91 days after 1 January.
    const QDate hired(2024, 1, 1);
    const QDate end(2024, 4, 1);
    const std::vector<StatusConfigRow> table = {row(0, "M", 80, 40)};
    struct Case {
        QDate today;
        AccrualOutcome expected;
        QStringList lines;
    };
    // On the end date the lines already say an update is needed with 0 days past due, yet the
    // outcome turns ProbationDue only the next day. The lower-case "y" counts as a new employee.
    const Case cases[] = {
        {end.addDays(-3), AccrualOutcome::NotDue,
         {"Day of Year: 89", "Days since Anniversary: 88", "", "Days to Probation Update: 3"}},
        {end, AccrualOutcome::NotDue,
         {"Day of Year: 92", "Days since Anniversary: 91", "Needs Probation Update!", "Days Past Due: 0"}},
        {end.addDays(1), AccrualOutcome::ProbationDue,
         {"Day of Year: 93", "Days since Anniversary: 92", "Needs Probation Update!", "Days Past Due: 1"}},
    };
    for (const Case& c : cases) {
        const AccrualPlan plan =
            planAccrual({QStringLiteral("7"), QStringLiteral("E1"), QStringLiteral("y"), hired, end}, table, c.today);
        EXPECT_EQ(plan.outcome, c.expected) << c.today.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(plan.resultLines(), c.lines);
    }
    // The grant is prorated by the days employed over 364 days.
    const ProbationGrant g = probationGrant(table[0], 92);
    EXPECT_DOUBLE_EQ(g.vacHours, 80.0 / 364 * 92);
    EXPECT_DOUBLE_EQ(g.sickHours, 40.0 / 364 * 92);
}

TEST(Accrual, YearIndexPicksTheRowByPosition)
{
    const QDate today(2024, 6, 1);
    // 400 days since the anniversary gives index 1, since 400 is at least 365.
    const AccrualEmployee e{QStringLiteral("1"), QStringLiteral("E1"), QStringLiteral("N"), today.addDays(-400),
                            today.addDays(-10)};
    // Rows stand for years 0, 1, ... by position; their Year column plays no part.
    const std::vector<StatusConfigRow> two = {row(5, "W", 10), row(9, "W", 20)};
    // Index 1 selects the second row (vac 20) even though its Year reads 9. A last update 10 days
    // back on a W row is due.
    const AccrualPlan plan = planAccrual(e, two, today);
    EXPECT_EQ(plan.yearIndex, 1);
    EXPECT_EQ(plan.config.vac, 20);
    EXPECT_EQ(plan.outcome, AccrualOutcome::PeriodicDue);
    EXPECT_EQ(plan.resultLines().last(), QStringLiteral("Days since last Update: 10"));
    EXPECT_EQ(accrualYearIndex(364), 0);
    EXPECT_EQ(accrualYearIndex(365), 1);
    // A negative day count clamps to year 0.
    EXPECT_EQ(accrualYearIndex(-10), 0);
}

TEST(Accrual, InputThatCannotBeGrantedFromIsAnError)
{
    const QDate today(2024, 6, 1);
    const std::vector<StatusConfigRow> one = {row(0, "W")};
    // An empty table in a case means the single W row, one.
    auto plan = [&](AccrualEmployee e, std::vector<StatusConfigRow> table = {}) {
        return planAccrual(e, table.empty() ? one : table, today);
    };
    const QDate old = today.addDays(-400);
    const QDate recent = today.addDays(-30);
    struct Case {
        AccrualEmployee employee;
        std::vector<StatusConfigRow> table;
        AccrualOutcome outcome;
        const char* message;
    };
    StatusConfigRow badVac = row(0, "W");
    badVac.vAcc = QString();
    StatusConfigRow badSick = row(0, "W");
    badSick.sAcc = QStringLiteral("X");
    // With the 400-day-old anniversary, index 1 has no row in the one-row table, hence the
    // Configuration Year error. Empty status and unknown status produce different messages.
    const Case cases[] = {
        {{"1", "E1", "N", {}, recent}, {}, AccrualOutcome::NoAnniversary, "No Anniversary Date Entered!"},
        {{"1", "E1", "N", old, {}}, {}, AccrualOutcome::NoSickUpdate, "No Probation End Date or Last Update Date!"},
        {{"1", "E1", "N", old, recent}, {}, AccrualOutcome::MissingConfiguration,
         "E1 Status Configuration Incorrect: Configuration Year."},
        // A probation update is not granted from a missing row either.
        {{"1", "E1", "Y", old, today.addDays(-1)}, {}, AccrualOutcome::MissingConfiguration,
         "E1 Status Configuration Incorrect: Configuration Year."},
        {{"1", "ZZ", "N", recent, recent}, {}, AccrualOutcome::UnknownStatus, "Unknown Status Type ZZ for 1!"},
        {{"1", "", "Y", recent, recent}, {}, AccrualOutcome::UnknownStatus, "No Status Type Entered for 1!"},
        {{"1", "H2", "N", recent, recent}, {badVac}, AccrualOutcome::BadAccumulationFlag,
         "H2 Status Configuration Incorrect: Accumulate Vacation must be Y or N for Year 0."},
        {{"1", "H2", "N", recent, recent}, {badSick}, AccrualOutcome::BadAccumulationFlag,
         "H2 Status Configuration Incorrect: Accumulate Sick must be Y or N for Year 0."},
        // A bad flag on a row that grants nothing today is no error yet.
        {{"1", "H2", "N", recent, today.addDays(-2)}, {badVac}, AccrualOutcome::NotDue, ""},
    };
    for (const Case& c : cases) {
        const AccrualPlan p = plan(c.employee, c.table);
        EXPECT_EQ(p.outcome, c.outcome) << c.message;
        EXPECT_EQ(p.error, QString::fromLatin1(c.message));
    }
    // New Emp neither Y nor N: no update days, decided by the period alone.
    const AccrualPlan odd = plan({"1", "E1", "?", recent, recent});
    EXPECT_EQ(odd.updateDays, 0);
    EXPECT_EQ(odd.outcome, AccrualOutcome::NotDue);
}

TEST(Accrual, PeriodicGrantAgainstTheLimit)
{
    struct Case {
        double perYear;
        int periods;
        double previous;
        bool accumulate;
        double limit;
        LeaveGrant expected;
    };
    // Each period adds perYear / periods, for example 96 / 12 = 8. Without accumulation, newAvail
    // is capped at the limit, hours becomes limit - previous, and hoursLost is what was cut: 8 - 4
    // = 4, or 8 - (-5) = 13.
    const Case cases[] = {
        {96, 12, 76, false, 80, {4, 80, true, 4}},      // 8 due, 4 fit
        {96, 12, 85, false, 80, {-5, 80, true, 13}},    // already above: the row takes hours away
        {96, 12, 70, false, 80, {8, 78, false, 0}},
        {96, 12, 72, false, 80, {8, 80, false, 0}},     // reaching the limit exactly is no loss
        {96, 12, 76, true, 80, {8, 84, false, 0}},      // accumulating: no limit
        {52, 52, -3, false, 0, {1, -2, false, 0}},
    };
    for (const Case& c : cases) {
        const LeaveGrant g = periodicGrant(c.perYear, c.periods, c.previous, c.accumulate, c.limit);
        EXPECT_EQ(g.hours, c.expected.hours);
        EXPECT_EQ(g.newAvail, c.expected.newAvail);
        EXPECT_EQ(g.overLimit, c.expected.overLimit);
        EXPECT_EQ(g.hoursLost, c.expected.hoursLost);
    }
    // Lower case "y" is accepted. No flag yields nullopt, which is what planAccrual reports as a
    // bad accumulation flag once a grant is due.
    EXPECT_EQ(accumulationFlag(QStringLiteral("y")), true);
    EXPECT_EQ(accumulationFlag(QStringLiteral("N")), false);
    EXPECT_EQ(accumulationFlag(QString()), std::nullopt);
}
