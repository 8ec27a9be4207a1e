// Long runs over many employees: told of each employee, stopped between two of them.

#include "data/engine_error.h"
#include "timeproc/time_operations.h"
#include "timeproc_fixture.h"

#include <gtest/gtest.h>

namespace quorva::test {

using namespace quorva::timeproc;

namespace {

// Records every step; asks to stop once `stopAt` employees are done, or throws there.
class FakeProgress : public RunProgress {
public:
    // The default stopAt of -1 never equals a done count, since counts start at 0, so that fake
    // never stops.
    explicit FakeProgress(int stopAt = -1, bool fail = false) : stopAt_(stopAt), fail_(fail) {}

    // Called before each employee with the number already finished. When that number reaches
    // stopAt, the fake either throws or asks to stop, which the run sees before starting the next
    // employee.
    void step(int done, int total, const QString& item) override
    {
        steps << QStringLiteral("%1/%2 %3").arg(done).arg(total).arg(item);
        if (done == stopAt_) {
            if (fail_)
                throw EngineError(QStringLiteral("Table QUORVA7.DB is locked by another program"));
            stop_ = true;
        }
    }
    bool cancelRequested() const override { return stop_; }

    QStringList steps;

private:
    int stopAt_;
    bool fail_;
    bool stop_ = false;
};

}  // namespace

// Three employees in one department, each with a schedule. The run covers a single day, and its
// log goes to the test home.
class AdvanceProgressTest : public TimeprocTest {
protected:
    void SetUp() override
    {
        TimeprocTest::SetUp();
        for (const char* badge : {"B1", "B2", "B3"}) {
            addEmployee(badge, "Shop");
            addSchedule(badge);
        }
        options.start = monday;
        options.end = monday;
        options.scope = EmployeeScope::AllEmployees;
        options.programDirectory = home.path();
    }

    int punchCount(const QString& badge) { return int(column(tables::ClockPunches, col::Badge, badge).size()); }

    AdvanceOptions options;
};

// The stop is asked for at step "2/3", so B1 and B2 keep their two punches each and B3 gets none.
TEST_F(AdvanceProgressTest, StopKeepsTheFinishedEmployeesWholeAndSaysSo)
{
    FakeProgress progress(2);
    options.progress = &progress;
    EXPECT_EQ(createAdvancePunches(db, options, ui), RunStatus::Cancelled);
    EXPECT_EQ(progress.steps, QStringList({"0/3 B1", "1/3 B2", "2/3 B3"}));
    EXPECT_EQ(punchCount("B1"), 2);
    EXPECT_EQ(punchCount("B2"), 2);
    EXPECT_EQ(punchCount("B3"), 0);

    const QString log = home.file("ADVANCE.LOG");
    const QStringList lines = readLines(log);
    // The log ends with a cancel line, an end line and a rule of 69 '=' characters.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[2], "Cancelled: punches created for 2 of 3 employees, none for the others.");
    EXPECT_TRUE(lines[3].startsWith("End Log for Creating Advance Timeclock Punches, "));
    EXPECT_EQ(lines[4], QString(69, '='));
    EXPECT_EQ(ui.log, QStringList({"information: Advance Timeclock Punch Creation Cancelled.\n"
                                   "Punches were created for 2 of 3 employees.\nLog Stored in file: " +
                                   log}));
    // The command line's exit status: a stop is no error.
    FakeProgress first(0);
    options.progress = &first;
    EXPECT_EQ(command::advance(db, options, ui), 0);
    EXPECT_EQ(punchCount("B1"), 2);
}

// The error is thrown after two employees are done, yet no employee keeps any punches, so the
// run's writes are all undone.
TEST_F(AdvanceProgressTest, ARunThatFailsPartWayStoresNothing)
{
    FakeProgress progress(2, true);
    options.progress = &progress;
    EXPECT_EQ(command::advance(db, options, ui), 1);
    EXPECT_EQ(ui.messages("error"), QStringList({"Table QUORVA7.DB is locked by another program"}));
    for (const char* badge : {"B1", "B2", "B3"})
        EXPECT_EQ(punchCount(badge), 0) << badge;

    // Not stopped: every employee, each reported once.
    FakeProgress all;
    options.progress = &all;
    // Department scope over the one department picks the same three employees as before.
    options.scope = EmployeeScope::Department;
    options.department = "Shop";
    ui.clear();
    EXPECT_EQ(createAdvancePunches(db, options, ui), RunStatus::Done);
    EXPECT_EQ(all.steps, QStringList({"0/3 B1", "1/3 B2", "2/3 B3"}));
    EXPECT_EQ(punchCount("B3"), 2);
}

TEST_F(AdvanceProgressTest, StatisticsStopWithTheirCalculateAll)
{
    for (const char* badge : {"B1", "B2", "B3"}) {
        addPunch(badge, monday, "1", "08:00:00");
        addPunch(badge, monday, "2", "17:00:00");
    }
    StatisticsOptions o;
    o.start = monday;
    o.end = monday;
    o.saveToFile = true;
    o.fileName = home.file("stats.txt");
    StatisticsRun run;

    // Stopping after the first employee cancels the whole statistics run, and no file is written.
    FakeProgress progress(1);
    o.progress = &progress;
    // One Yes answers the run's confirmation.
    ui.confirmAnswers = {true};
    EXPECT_EQ(runStatistics(db, o, ui, run), RunStatus::Cancelled);
    EXPECT_EQ(progress.steps.first(), "0/3 B1");
    EXPECT_EQ(ui.messages("information"), QStringList({"Calculate All cancelled."}));
    EXPECT_FALSE(QFile::exists(o.fileName));

    // Not stopped: every employee reported, the statistics of all three saved.
    FakeProgress all;
    o.progress = &all;
    ui.confirmAnswers = {true};
    EXPECT_EQ(runStatistics(db, o, ui, run), RunStatus::Done);
    EXPECT_EQ(all.steps.size(), 3);
    EXPECT_EQ(run.result.rows.size(), 3u);
    // With all three employees done, the saved file holds 12 lines.
    EXPECT_EQ(readLines(o.fileName).size(), 12);
}

TEST(StatisticsChart, ScaleReachesTheLargestPercentage)
{
    // 120% first, then 50%: the scale keeps room for the taller bar.
    CalcGrid grid(true);
    // An actual of 9.6 against 8 scheduled hours is 120%; 4.0 against 8 is 50%. The expected
    // maximum of 121 sits just above the taller bar.
    for (const auto& [badge, actual] : {std::pair{"B1", 9.6}, std::pair{"B2", 4.0}}) {
        DayResult d;
        d.badge = badge;
        d.date = QDate(2026, 12, 7);
        d.scheduled = 8;
        d.actual = actual;
        d.complete = true;
        grid.append(d, DateFormat{});
    }
    const StatisticsResult r = statisticsOfCalculateAll(grid);
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_DOUBLE_EQ(r.chartMaximum.value_or(-1), 121);
}

}  // namespace quorva::test
