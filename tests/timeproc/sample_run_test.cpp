#include "timeproc/time_operations.h"
#include "tools/sample_data.h"

#include "timeproc_fixture.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace quorva::test {

using namespace quorva::timeproc;

// The whole engine over a realistic dataset: every employee is evaluated and calculated, the
// statistics take one row per employee with punches, and nothing ends on an engine error.
TEST(SampleRun, CalculateAllAndStatisticsOverSampleData)
{
    TempHome home;
    const QString dir = home.file("data");
    QDir().mkpath(dir);
    const QDate today(2026, 12, 12);
    createSampleDataset(dir, {40, 30, 7, today});
    const Database db(Connections(dir, dir), LocalConnection);

    ScriptedInteraction ui;
    ui.todayValue = today;
    ui.confirmAnswers = {true};
    StatisticsOptions o;
    o.start = today.addDays(-29);
    o.end = today;
    o.mode = ScheduleMode::Floating;
    o.rounding = Rounding::QuarterHour;
    StatisticsRun run;
    ASSERT_EQ(runStatistics(db, o, ui, run), RunStatus::Done);

    const CalcGrid& grid = run.calculateAll.grid;
    ASSERT_GT(grid.rowCount(), 0);
    QStringList badges;
    for (int r = 0; r < grid.rowCount(); ++r) {
        EXPECT_EQ(grid.row(r).size(), 11u);
        if (badges.isEmpty() || badges.last() != grid.text(r, 0))
            badges << grid.text(r, 0);
    }
    ASSERT_EQ(run.result.rows.size(), size_t(badges.size()));
    for (const QString& message : ui.messages("error"))
        EXPECT_TRUE(message.contains(" not configured for ")) << message;

    // The evaluation left every punch of a known code with a number in Amount.
    Dataset punches;
    punches.setDatabase(db);
    punches.setQuery({tables::ClockPunches, {}, {}, false});
    punches.open();
    for (punches.first(); !punches.eof(); punches.next())
        EXPECT_NO_THROW(punches.field(col::Amount).asFloat());
}

}  // namespace quorva::test
