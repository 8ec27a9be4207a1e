// The main window's hand-over to the leave windows.

#include "data/navigator_widget.h"
#include "leave/latest_records_window.h"
#include "leave/mass_update_dialog.h"
#include "leave/new_incident_dialog.h"
#include "shell/tool_window_host.h"
#include "tests/shell/shell_fixture.h"

#include <QAction>
#include <QPushButton>

using namespace quorva;
using namespace quorva::test;

namespace {

class LeaveWindowsTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        addEmployee("1001", "Lopez");
        add(tables::Incidents, {{"Badge/ID#", "1001"}, {"Leave Cat", "Vac+"}});
        add(tables::Incidents, {{"Badge/ID#", "1001"}, {"Leave Cat", "Vac-"}});
    }
};

TEST_F(LeaveWindowsTest, FormIncidentEntryTurnsInsertIntoTheNewIncidentFormOnTheLatestRow)
{
    auto w = openWindow();
    w->views().incidents().first();
    int shown = 0;
    whenShown<NewIncidentDialog>([&](NewIncidentDialog* d) {
        ++shown;
        EXPECT_EQ(w->views().incidents().currentRow(), 1);
        EXPECT_NE(w->views().incidents().state(), DatasetState::Insert);
        d->reject();
    });
    w->incidentNavigator()->click(NavButton::Insert);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(badges(tables::Incidents).size(), 2);
}

TEST_F(LeaveWindowsTest, MassUpdatesRunWithManualIncidentEntryAndRestoreIt)
{
    auto w = openWindow();
    QString during;
    whenShown<MassUpdateDialog>([&](MassUpdateDialog* d) {
        during = store->settings().value(Key::QuorvaIncidents);
        EXPECT_TRUE(w->action(Cmd::IncidentManualEdit)->isChecked());
        // The guard: the command does nothing while its window is open.
        w->trigger(Cmd::MassUpdates);
        EXPECT_EQ(QApplication::activeModalWidget(), d);
        d->reject();
    });
    w->trigger(Cmd::MassUpdates);
    EXPECT_EQ(during, "manual");
    EXPECT_EQ(store->settings().value(Key::QuorvaIncidents), "form");
    EXPECT_TRUE(w->action(Cmd::IncidentFormEntry)->isChecked());
    EXPECT_TRUE(iniText().contains("quorvaincidents=form"));
}

TEST_F(LeaveWindowsTest, LatestRecordsIsCreatedOnceAndShownWithoutBlocking)
{
    auto w = openWindow();
    LatestRecordsWindow* first = w->tools().latestRecords();
    w->trigger(Cmd::LatestRecords);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(w->tools().latestRecords(), first);
}

}  // namespace
