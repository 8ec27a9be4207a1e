// The frame of the time processing window: its pages, its employee list and its menus.

#include "data/data_grid_widget.h"
#include "tests/timeproc/time_window_fixture.h"

#include <QTabWidget>

using namespace quorva;
using namespace quorva::test;

namespace {

TEST_F(TimeWindowTest, PagesInOrderAndTheListFollowsTheIndex)
{
    addEmployee("100");
    addEmployee("200");
    TimeProcessingWindow& w = window();
    EXPECT_EQ(w.windowTitle(), "Import to Quorva");
    QStringList captions;
    for (int i = 0; i < w.pages()->count(); ++i)
        captions << w.pages()->tabText(i);
    EXPECT_EQ(captions, QStringList({"Calculate All", "Punches", "Calculate One", "Advance", "Statistics", "Config.",
                                     "Comments", "Timeclock", "Text", "Other"}));
    EXPECT_EQ(state().currentBadge(), "100");
    state().employees().next();
    EXPECT_EQ(state().currentBadge(), "200");
}

}  // namespace
