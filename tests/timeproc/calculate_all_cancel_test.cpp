// Calculate All stopped by the user between employees: the employees before the stop are
// evaluated and calculated, the others are untouched, whichever way the punches are read.

#include "timeproc/calculate_all.h"

#include "timeproc_fixture.h"

#include <gtest/gtest.h>

namespace quorva::test {

using namespace quorva::timeproc;

namespace {

// Asks to stop once the run reaches employee `stopAt` (0-based); records what it was shown.
class StoppingProgress : public RunProgress {
public:
    explicit StoppingProgress(int stopAt) : stopAt_(stopAt) {}
    void step(int done, int total, const QString& item) override
    {
        steps << QStringLiteral("%1/%2 %3").arg(done).arg(total).arg(item);
        if (done >= stopAt_)
            stop_ = true;
    }
    bool cancelRequested() const override { return stop_; }
    QStringList steps;

private:
    int stopAt_;
    bool stop_ = false;
};

class CalculateAllCancelTest : public TimeprocTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        TimeprocTest::SetUp();
        for (const QString badge : {"A1", "B2", "C3"}) {
            addEmployee(badge);
            addSchedule(badge);
        }
        // Everyone's punches side by side, as the clock stores them.
        for (const QString badge : {"A1", "B2", "C3"})
            addPunch(badge, monday, "1", "08:15:00");
        for (const QString badge : {"A1", "B2", "C3"})
            addPunch(badge, monday, "2", "17:30:00");
    }

    RunStatus run(StoppingProgress& progress, CalcAllResult& result)
    {
        CalcAllOptions options;
        options.start = DateEntry(monday);
        options.end = DateEntry(monday);
        options.onePass = GetParam();
        options.progress = &progress;
        ui.confirmAnswers = {true};
        return calculateAll(db, options, ui, result);
    }
};

TEST_P(CalculateAllCancelTest, StopsBetweenEmployeesLeavingTheRestUntouched)
{
    StoppingProgress progress(2);
    CalcAllResult result;
    EXPECT_EQ(run(progress, result), RunStatus::Cancelled);
    EXPECT_EQ(ui.messages("information"), QStringList({"Calculate All cancelled."}));
    // C3 was shown, and the stop asked for then came before its evaluation.
    EXPECT_EQ(progress.steps, QStringList({"0/3 A1", "1/3 B2", "2/3 C3"}));

    EXPECT_EQ(column(tables::ClockPunches, col::Category, "A1"), QStringList({"Tard", "OT"}));
    EXPECT_EQ(column(tables::ClockPunches, col::Category, "B2"), QStringList({"Tard", "OT"}));
    EXPECT_EQ(column(tables::ClockPunches, col::Category, "C3"), QStringList({"", ""}));
    EXPECT_EQ(column(tables::ClockPunches, col::Amount, "C3"), QStringList({"0", "0"}));

    ASSERT_EQ(result.grid.rowCount(), 2);
    EXPECT_EQ(result.grid.text(0, 0), "A1");
    EXPECT_EQ(result.grid.text(1, 0), "B2");
    EXPECT_EQ(result.grid.text(1, 3), "7.750");
    EXPECT_EQ(result.grid.text(1, 6), "0.500");
}

TEST_P(CalculateAllCancelTest, AStopBeforeTheFirstEmployeeTouchesNothing)
{
    StoppingProgress progress(0);
    CalcAllResult result;
    EXPECT_EQ(run(progress, result), RunStatus::Cancelled);
    EXPECT_EQ(result.grid.rowCount(), 0);
    EXPECT_EQ(column(tables::ClockPunches, col::Category).join(','), ",,,,,");
}

TEST_P(CalculateAllCancelTest, AProgressNeverStoppedRunsToTheEnd)
{
    StoppingProgress progress(99);
    CalcAllResult result;
    EXPECT_EQ(run(progress, result), RunStatus::Done);
    EXPECT_EQ(progress.steps, QStringList({"0/3 A1", "1/3 B2", "2/3 C3"}));
    EXPECT_EQ(result.grid.rowCount(), 3);
    EXPECT_EQ(column(tables::ClockPunches, col::Category).join(','), "Tard,Tard,Tard,OT,OT,OT");
    EXPECT_TRUE(ui.messages("information").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(ByEmployeeAndOnePass, CalculateAllCancelTest, ::testing::Bool());

}  // namespace

}  // namespace quorva::test
