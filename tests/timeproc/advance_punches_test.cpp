/*
 * Tests the command that creates advance clock punches from each employee's Work Schedule row over
 * a date range, and the ADVANCE.LOG it writes into the program directory. The fixture sets up two
 * employees, B1 with a schedule and B2 without one, and a Monday-to-Tuesday range. The tests then
 * check the punch rows stored, the log's lines and file mode, and the message shown to the user.
 * Each run appends a block framed by rule lines to the same log, and invalid options return 1 and
 * write nothing.
 */
#include "timeproc/time_operations.h"

#include "tests/support/file_modes.h"
#include "timeproc_fixture.h"

#include <gtest/gtest.h>

namespace quorva::test {

using namespace quorva::timeproc;

class AdvancePunchesTest : public TimeprocTest {
protected:
    void SetUp() override
    {
        TimeprocTest::SetUp();
        addEmployee("B1", "Shop");
        addEmployee("B2", "Shop");  // no Work Schedule row
        ScheduleRow s;
        // The expected rows show punch 3 stored as 00:00:00 with no error, while the blank
        // break-in time leaves punch 4 empty and logs an error.
        s.breakOutA = "00:00:00";  // zero but not blank: stored as such, no log line
        addSchedule("B1", s);
        options.start = monday;
        // The range includes both ends: Monday 12/7 and Tuesday 12/8, so each set gives two
        // punches per day.
        options.end = monday.addDays(1);
        options.programDirectory = home.path();
    }

    // Each punch becomes one line: date, occurrence, time, amount, category, then the three flag
    // fields joined together. A blank category shows as a double space, as in "0  NNN".
    QStringList punchesOf(const QString& badge)
    {
        auto ds = open(tables::ClockPunches, {Condition::equals(col::Badge, badge)});
        QStringList rows;
        for (ds->first(); !ds->eof(); ds->next())
            rows << QStringList{ds->field(col::Date).asString(), ds->field(col::Occurrence).asString(),
                                ds->field(col::Time).asString(), ds->field(col::Amount).asString(),
                                ds->field(col::Category).asString(),
                                ds->field(col::Imported).asString() + ds->field(col::Notified).asString() +
                                    ds->field(col::CommentStored).asString()}
                        .join(' ');
        return rows;
    }

    QString log() const { return home.file("ADVANCE.LOG"); }

    AdvanceOptions options;
    // The rule line opens and closes every run's block in the log, so two rules appear together
    // between runs.
    const QString rule = QString(69, '=');
    const QString begin = "Begin Log for Creating Advance Timeclock Punches, 12/12/2026 at 09:00:00";
    const QString end = "End Log for Creating Advance Timeclock Punches, 12/12/2026 at 09:00:00";
};

TEST_F(AdvancePunchesTest, CreatesScheduledPunchesAndLogsMissingTimes)
{
    options.scope = EmployeeScope::AllEmployees;
    // Set 0 gives occurrences 1 and 2 and set 1 gives 3 and 4. With two days and two employees,
    // that is 8 punches each.
    options.sets = {true, true, false, false};
    const UsualUmask umask;
    ASSERT_EQ(command::advance(db, options, ui), 0);
    // Under the usual umask, the log is still readable and writable by its owner only.
    EXPECT_EQ(fileMode(log()), 0600);

    EXPECT_EQ(punchesOf("B1"), QStringList({"12/7/2026 1 08:00:00 0  NNN", "12/7/2026 2 17:00:00 0  NNN",
                                            "12/7/2026 3 00:00:00 0  NNN", "12/7/2026 4  0  NNN",
                                            "12/8/2026 1 08:00:00 0  NNN", "12/8/2026 2 17:00:00 0  NNN",
                                            "12/8/2026 3 00:00:00 0  NNN", "12/8/2026 4  0  NNN"}));
    // B2 has no schedule, yet all 8 rows are still created with blank times, and each missing time
    // is logged as an error.
    EXPECT_EQ(punchesOf("B2").size(), 8);
    const QStringList expected = {rule,
                                  begin,
                                  "Error: Break 1 clockin time not stored for B1 (no config), on 12/7/2026",
                                  "Error: Break 1 clockin time not stored for B1 (no config), on 12/8/2026",
                                  "Error: Clock In time not stored for B2 (no config), on 12/7/2026",
                                  "Error: Clock Out time not stored for B2 (no config), on 12/7/2026",
                                  "Error: Break 1 clockout time not stored for B2 (no config), on 12/7/2026",
                                  "Error: Break 1 clockin time not stored for B2 (no config), on 12/7/2026",
                                  "Error: Clock In time not stored for B2 (no config), on 12/8/2026",
                                  "Error: Clock Out time not stored for B2 (no config), on 12/8/2026",
                                  "Error: Break 1 clockout time not stored for B2 (no config), on 12/8/2026",
                                  "Error: Break 1 clockin time not stored for B2 (no config), on 12/8/2026",
                                  end,
                                  rule};
    EXPECT_EQ(readLines(log()), expected);
    EXPECT_EQ(ui.log, QStringList({"information: Advance Timeclock Punch Creation Completed.\nLog Stored in file: " +
                                   log()}));
}

TEST_F(AdvancePunchesTest, WeekdaysSetsAndRepeatedRuns)
{
    // Only lunch for the selected employee: punches 5 and 6 and one warning per day.
    options.badge = "B1";
    options.end = monday;
    // Set 2 alone gives the lunch punches 5 and 6.
    options.sets = {false, false, true, false};
    ASSERT_EQ(command::advance(db, options, ui), 0);
    EXPECT_EQ(punchesOf("B1"), QStringList({"12/7/2026 5 12:00:00 0  NNN", "12/7/2026 6 13:00:00 0  NNN"}));
    EXPECT_EQ(punchesOf("B2"), QStringList());

    // A Saturday with the weekdays checked: nothing but the frame, appended after the first block.
    options.start = options.end = QDate(2026, 12, 12);
    // The days are still the default weekdays, so a Saturday range creates no punches but still
    // appends an empty framed block.
    ASSERT_EQ(command::advance(db, options, ui), 0);
    // Saturday checked: its punches are created.
    options.days = {false, false, false, false, false, false, true};
    options.sets = {true, false, false, false};
    ASSERT_EQ(command::advance(db, options, ui), 0);
    // The first two rows are Monday's lunch punches from the first run.
    EXPECT_EQ(punchesOf("B1").mid(2), QStringList({"12/12/2026 1 08:00:00 0  NNN", "12/12/2026 2 17:00:00 0  NNN"}));

    const QStringList expected = {rule, begin, "Warning: Clock In/Out punch not created for B1 on 12/7/2026", end,
                                  rule, rule,  begin, end, rule, rule, begin, end, rule};
    EXPECT_EQ(readLines(log()), expected);
}

TEST_F(AdvancePunchesTest, RefusalsWriteNothing)
{
    struct Case {
        std::function<void(AdvanceOptions&)> change;
        const char* message;
    };
    const Case cases[] = {
        {[](AdvanceOptions& o) { o.start = QDate(); }, "Invalid Start Date Entered!"},
        {[](AdvanceOptions& o) { o.end = QDate(); }, "Invalid End Date Entered!"},
        {[](AdvanceOptions& o) {
             o.start = QDate(2026, 12, 8);
             o.end = QDate(2026, 12, 7);
         },
         "End Date must be equal to or later than Start Date!"},
        {[](AdvanceOptions& o) { o.days.fill(false); }, "Must specify at least one Day of Week!"},
        {[](AdvanceOptions& o) { o.sets.fill(false); }, "Must specify at least one Clock Punch Code set!"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh copy so that earlier changes don't carry over.
        AdvanceOptions o = options;
        o.badge = "B1";
        c.change(o);
        // Clearing the messages leaves only this case's error to compare.
        ui.clear();
        EXPECT_EQ(command::advance(db, o, ui), 1);
        EXPECT_EQ(ui.log, QStringList({QString("error: ") + c.message}));
    }
    // Every refusal happens before the log is opened or any punch is stored.
    EXPECT_FALSE(QFile::exists(log()));
    EXPECT_EQ(punchesOf("B1"), QStringList());
}

}  // namespace quorva::test
