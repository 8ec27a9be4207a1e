/*
 * Tests punch evaluation at two levels. The first is evaluatePunch on its own, run against an
 * in-memory WorkSchedule with all eight times set. It is checked for each punch code before, after
 * and at its scheduled time, for a blank time, for unknown codes, and for the "not configured"
 * messages. The second is command::evaluate over the ClockPunches table of the fixture database,
 * which asks for confirmation, rewrites Amount and Category, and reports each punch whose time is
 * not configured. Last, loadSchedules over a list of badges is checked to give, badge by badge,
 * what loadSchedule gives alone, including when a row cannot be read.
 */
#include "timeproc/time_operations.h"
#include "timeproc/punch_evaluation.h"
#include "timeproc/work_schedule.h"

#include "timeproc_fixture.h"

#include <gtest/gtest.h>

using namespace quorva;
using namespace quorva::timeproc;
using punch::ScheduleTime;

namespace {

// The text must be in HH:mm:ss form. Any other text gives a null QTime.
QTime t(const char* text) { return QTime::fromString(QString::fromLatin1(text), "HH:mm:ss"); }

// found is set to true and the badge is B1, which is the badge the "not configured" messages name.
WorkSchedule fullSchedule()
{
    WorkSchedule s;
    s.found = true;
    s.badge = "B1";
    s.setTime(ScheduleTime::ClockIn, t("08:00:00"));
    s.setTime(ScheduleTime::ClockOut, t("17:00:00"));
    s.setTime(ScheduleTime::BreakOutA, t("10:00:00"));
    s.setTime(ScheduleTime::BreakInA, t("10:15:00"));
    s.setTime(ScheduleTime::LunchOut, t("12:00:00"));
    s.setTime(ScheduleTime::LunchIn, t("13:00:00"));
    s.setTime(ScheduleTime::BreakOutB, t("15:00:00"));
    s.setTime(ScheduleTime::BreakInB, t("15:15:00"));
    return s;
}

}  // namespace

TEST(PunchEvaluation, EveryCodeOnBothSidesOfItsScheduleAndAtIt)
{
    struct Case {
        const char* code;
        const char* time;
        double amount;
        const char* category;  // nullptr: the row keeps its category
    };
    // Each row is code, time, expected hours and category. The amount is in hours from the
    // scheduled time; for example, code 1 at 08:07:30 against a Clock In of 08:00 is 7.5 minutes
    // late, which is -0.125 with Tard. Code 2 at 21:00 is 4 hours after the 17:00 Clock Out and
    // becomes DT, while one second less stays OT. Code 7 at 19:00 or later, which is 4 hours after
    // Break Out B, gives its hours with no category.
    const Case cases[] = {
        {"1", "08:07:30", -0.125, "Tard"}, {"1", "07:45:00", 0.25, "ExLv"},  {"1", "08:00:00", 0, nullptr},
        {"2", "17:30:00", 0.5, "OT"},      {"2", "21:00:00", 4.0, "DT"},     {"2", "20:59:59", 4.0 - 1 / 3600.0, "OT"},
        {"2", "16:45:00", -0.25, "UnEx"},  {"2", "17:00:00", 0, nullptr},
        {"3", "10:30:00", 0.5, "ExLv"},    {"3", "09:45:00", -0.25, "UnEx"}, {"3", "10:00:00", 0, nullptr},
        {"3", "16:00:00", 6, "ExLv"},  // no upper limit for 3 to 6
        {"4", "10:00:00", 0.25, "ExLv"},   {"4", "10:30:00", -0.25, "Tard"}, {"4", "10:15:00", 0, nullptr},
        {"5", "12:30:00", 0.5, "ExLv"},    {"5", "11:30:00", -0.5, "UnEx"},  {"5", "12:00:00", 0, nullptr},
        {"6", "12:30:00", 0.5, "ExLv"},    {"6", "13:15:00", -0.25, "Tard"}, {"6", "13:00:00", 0, nullptr},
        {"6", "08:00:00", 5, "ExLv"},
        {"7", "15:30:00", 0.5, "ExLv"},    {"7", "14:45:00", -0.25, "UnEx"}, {"7", "15:00:00", 0, nullptr},
        {"7", "18:59:59", 4.0 - 1 / 3600.0, "ExLv"}, {"7", "19:00:00", 4, nullptr}, {"7", "23:00:00", 8, nullptr},
        {"8", "15:00:00", 0.25, "ExLv"},   {"8", "15:30:00", -0.25, "Tard"}, {"8", "11:15:00", 4, nullptr},
        {"8", "15:15:00", 0, nullptr},
        {"9A", "16:00:00", -1, "ExLv"},    {"9A", "18:00:00", 1, "ExLv"},    {"9A", "17:00:00", 0, "ExLv"},
        {"9B", "16:00:00", -1, "UnEx"},    {"9B", "18:00:00", 1, "ExLv"},    {"9B", "17:00:00", 0, nullptr},
        {"9C", "16:00:00", -1, "ExLv"},    {"9D", "15:00:00", -2, "ExLv"},   {"9D", "17:00:00", 0, "ExLv"},
        {"9E", "18:00:00", 1, "Vac+"},     {"9E", "15:00:00", -2, "Vac-"},   {"9E", "17:00:00", 0, nullptr},
        {"9F", "16:00:00", -1, "UnEx"},    {"9F", "18:00:00", 1, "ExLv"},    {"9F", "17:00:00", 0, nullptr},
        {"9G", "15:00:00", -2, "Vac-"},    {"9G", "18:00:00", 1, "ExLv"},    {"9G", "17:00:00", 0, nullptr},
        {"9H", "15:00:00", -2, "Sic-"},    {"9H", "18:00:00", 1, "ExLv"},    {"9H", "17:00:00", 0, nullptr},
        {"9I", "16:00:00", -1, "ExLv"},    {"9J", "18:00:00", 1, "ExLv"},    {"9K", "17:00:00", 0, "ExLv"},
        {"9L", "16:00:00", -1, "ExLv"},
        {"9M", "18:00:00", 1, "UnEx"},     {"9M", "15:00:00", -2, "UnEx"},   {"9M", "17:00:00", 0, "UnEx"},
        {"9e", "18:00:00", 1, "Vac+"},  // codes are compared in upper case
    };
    const WorkSchedule schedule = fullSchedule();
    for (const Case& c : cases) {
        const PunchEvaluation e = evaluatePunch(c.code, t(c.time), schedule);
        SCOPED_TRACE(std::string(c.code) + " at " + c.time);
        // ASSERT ends the test at the first case that is not Evaluated, because its amount and
        // category would not be meaningful.
        ASSERT_EQ(e.outcome, PunchEvaluation::Outcome::Evaluated);
        EXPECT_DOUBLE_EQ(e.amount, c.amount);
        if (c.category) {
            EXPECT_EQ(e.category.value_or("<unchanged>"), c.category);
        } else {
            EXPECT_FALSE(e.category.has_value()) << e.category->toStdString();
        }
    }
}

TEST(PunchEvaluation, BlankPunchTimeCountsAsMidnightAndUnknownCodesAreLeftAlone)
{
    const WorkSchedule schedule = fullSchedule();
    // A missing time is treated as 00:00:00. Code 1 against the 08:00 Clock In is then 8 hours
    // early and ExLv.
    const PunchEvaluation blank = evaluatePunch("1", std::nullopt, schedule);
    EXPECT_DOUBLE_EQ(blank.amount, 8.0);
    EXPECT_EQ(blank.category.value_or(""), "ExLv");
    // An empty code, a 9 letter outside the ones listed above, and "0" are all reported as
    // UnknownCode.
    for (const char* code : {"X", "", "9Z", "0"})
        EXPECT_EQ(evaluatePunch(code, t("08:00:00"), schedule).outcome, PunchEvaluation::Outcome::UnknownCode) << code;
}

TEST(PunchEvaluation, NotConfiguredTimesNameTheScheduleBadge)
{
    WorkSchedule schedule = fullSchedule();
    // Each of the first eight ScheduleTime values is set to midnight, which counts as not
    // configured.
    for (int i = 0; i < 8; ++i)
        schedule.setTime(static_cast<ScheduleTime>(i), QTime(0, 0, 0));
    schedule.setTime(ScheduleTime::BreakInB, std::nullopt);  // blank counts as 00:00:00
    const std::pair<const char*, const char*> messages[] = {
        {"1", "Clock In not configured for B1!"},          {"2", "Clock Out not configured for B1!"},
        {"3", "Break A Clockout not configured for B1!"}, {"4", "Break A Clockin not configured for B1!"},
        {"5", "Lunch Clockout not configured for B1!"},   {"6", "Lunch Clockin not configured for B1!"},
        {"7", "Break B Clockout not configured for B1!"}, {"8", "Break B Clockin not configured for B1!"},
        {"9A", "Clock Out not configured for B1!"},       {"9M", "Clock Out not configured for B1!"}};
    for (const auto& [code, message] : messages) {
        const PunchEvaluation e = evaluatePunch(code, t("09:00:00"), schedule);
        EXPECT_EQ(e.outcome, PunchEvaluation::Outcome::NotConfigured) << code;
        EXPECT_EQ(e.message, message);
    }
    // No schedule row at all: the message has an empty badge.
    EXPECT_EQ(evaluatePunch("1", t("09:00:00"), WorkSchedule{}).message, "Clock In not configured for !");
}

namespace quorva::test {

// Each test in this fixture starts with employee B1 in the index.
class EvaluationTable : public TimeprocTest {
protected:
    void SetUp() override
    {
        TimeprocTest::SetUp();
        addEmployee("B1");
    }
};

TEST_F(EvaluationTable, EvaluatesEveryRowOfTheEmployeeAndReportsEachUnconfiguredPunch)
{
    // The default schedule has Clock In and Clock Out but no breaks, so code 3 cannot be
    // evaluated.
    addSchedule("B1");  // no breaks configured
    const QDate d = monday;
    addPunch("B1", d, "1", "08:07:30", 0, "ExLv");     // re-evaluated whatever it held
    addPunch("B1", d, "3", "10:00:00", 0, "Comp");     // Break Out A not configured
    addPunch("B1", d, "2", "17:00:00", 9, "Keep");     // A = 0: the category stays
    addPunch("B1", d.addDays(-30), "9M", "16:00:00");  // outside any range, still evaluated
    addPunch("B1", d, "Q", "12:00:00", 5, "Odd");      // no punch code: untouched
    addPunch("B2", d, "1", "09:00:00");                // another employee

    ui.confirmAnswers = {true};
    // The command returns 0 even though one punch produced an error message.
    EXPECT_EQ(command::evaluate(db, "B1", ui), 0);

    // Row order is insertion order. The code 2 punch at exactly 17:00 gets amount 0 in place of
    // its 9. The 9M punch at 16:00 is an hour before Clock Out and becomes -1 UnEx. The Q row
    // keeps 5 and Odd.
    EXPECT_EQ(column(tables::ClockPunches, "Amount", "B1"), QStringList({"-0.125", "0", "0", "-1", "5"}));
    EXPECT_EQ(column(tables::ClockPunches, "Category", "B1"), QStringList({"Tard", "Comp", "Keep", "UnEx", "Odd"}));
    EXPECT_EQ(column(tables::ClockPunches, "Amount", "B2"), QStringList({"0"}));
    EXPECT_EQ(ui.log, QStringList({"confirm: Calculate all incidents for Employee? -> Yes",
                                   "error: Break A Clockout not configured for B1!",
                                   "information: Calculation Done."}));
}

TEST_F(EvaluationTable, DeclinedQuestionChangesNothingAndMissingScheduleReportsEveryPunch)
{
    addPunch("B1", monday, "1", "08:00:00");
    addPunch("B1", monday, "2", "17:00:00");
    // No scripted answer is given, so the question is answered No and no row changes.
    EXPECT_EQ(command::evaluate(db, "B1", ui), 0);
    EXPECT_EQ(ui.log, QStringList({"confirm: Calculate all incidents for Employee? -> No"}));

    ui.clear();
    ui.confirmAnswers = {true};
    EXPECT_EQ(command::evaluate(db, "B1", ui), 0);
    // B1 has no schedule row, so each punch reports with an empty badge and the categories stay
    // empty.
    EXPECT_EQ(ui.messages("error"), QStringList({"Clock In not configured for !", "Clock Out not configured for !"}));
    EXPECT_EQ(column(tables::ClockPunches, "Category", "B1"), QStringList({"", ""}));

    // Punches of a Badge/ID# that is not in the index are not evaluated.
    addPunch("B9", monday, "1", "08:00:00");
    ui.clear();
    ui.confirmAnswers = {true};
    // B9 is not an employee, so the command returns 1 before any punch is looked at.
    EXPECT_EQ(command::evaluate(db, "B9", ui), 1);
    EXPECT_EQ(ui.log, QStringList({"error: Employee not found!"}));
    EXPECT_EQ(column(tables::ClockPunches, "Category", "B9"), QStringList({""}));
}

TEST_F(EvaluationTable, SchedulesReadTogetherAreTheSchedulesReadOneByOne)
{
    ScheduleRow late;
    late.clockIn = "09:30:00";
    addSchedule("S1", late);
    // Only S1's first row counts, and it holds the 09:30 Clock In checked below.
    addSchedule("S1");  // a second row of a badge is not its schedule
    addSchedule("s2");
    addSchedule("S3");
    // S3's Pay Rate typed by hand as text that is no number.
    db.table(tables::WorkSchedule)->exec(R"(UPDATE quorva5 SET "Pay Rate" = 'ten' WHERE "Badge/ID#" = 'S3')");

    // The list includes a badge with no row, a duplicate, and S2 in upper case while the stored
    // badge is s2.
    const QStringList badges = {"S1", "NONE", "s2", "S1", "S2"};
    const std::vector<WorkSchedule> together = loadSchedules(db, badges);
    ASSERT_EQ(together.size(), size_t(badges.size()));
    for (qsizetype i = 0; i < badges.size(); ++i) {
        const WorkSchedule alone = loadSchedule(db, badges[i]);
        const WorkSchedule& s = together[size_t(i)];
        EXPECT_EQ(s.found, alone.found) << badges[i].toStdString();
        EXPECT_EQ(s.badge, alone.badge) << badges[i].toStdString();
        EXPECT_EQ(s.times, alone.times) << badges[i].toStdString();
        EXPECT_EQ(s.payRate, alone.payRate) << badges[i].toStdString();
    }
    // 9 * 3600 + 1800 is 34200 seconds, that is 09:30, which comes from S1's first row.
    EXPECT_EQ(together[0].seconds(ScheduleTime::ClockIn), 9 * 3600 + 1800);
    EXPECT_FALSE(together[4].found);  // badges are compared as stored, letter case included

    // A row that does not read fails as it does alone, and only for a list that holds it.
    EXPECT_THROW(loadSchedule(db, "S3"), EngineError);
    EXPECT_THROW(loadSchedules(db, {"S1", "S3"}), EngineError);
    EXPECT_NO_THROW(loadSchedules(db, {"S1", "s2"}));
}

}  // namespace quorva::test
