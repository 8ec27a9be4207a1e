// The main window's hand-over to the leave windows.

#include "data/navigator_widget.h"
#include "leave/anniversary_updates_window.h"
#include "leave/latest_records_window.h"
#include "leave/mass_update_dialog.h"
#include "leave/new_incident_dialog.h"
#include "leave/record_clearing_dialog.h"
#include "reports/printing_font_dialog.h"
#include "shell/help_window.h"
#include "shell/password_dialogs.h"
#include "shell/tool_window_host.h"
#include "tests/shell/shell_fixture.h"

#include <QAction>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

using namespace quorva;
using namespace quorva::test;

namespace {

// Checks how the main window hands work over to the leave dialogs and tool windows. Each test
// opens the window from the shared fixture and installs a whenShown handler that inspects the
// dialog and then closes it. It then triggers a command or presses a navigator button. SetUp seeds
// one employee, badge 1001, with two incident rows, so the incidents view has rows 0 and 1.
// shownHelp and helpTopicOf let the F1 test press the key in any window, read the topic the help
// window shows and check it against the anchors of the bundled help page.
class LeaveWindowsTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        addEmployee("1001", "Lopez");
        // Two incident rows for 1001 make row 1 the latest row, where the form-entry test expects
        // the dialog to start.
        add(tables::Incidents, {{"Badge/ID#", "1001"}, {"Leave Cat", "Vac+"}});
        add(tables::Incidents, {{"Badge/ID#", "1001"}, {"Leave Cat", "Vac-"}});
    }
};

TEST_F(LeaveWindowsTest, FormIncidentEntryTurnsInsertIntoTheNewIncidentFormOnTheLatestRow)
{
    auto w = openWindow();
    // Starting on row 0 shows that Insert moves to the last row, row 1, rather than staying on the
    // current one.
    w->views().incidents().first();
    int shown = 0;
    whenShown<NewIncidentDialog>([&](NewIncidentDialog* d) {
        ++shown;
        EXPECT_EQ(w->views().incidents().currentRow(), 1);
        // The dataset must not be in Insert state, because in form entry the dialog takes the new
        // record; after reject the incident count stays at two.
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
        // Read inside the handler, because the setting is expected to be manual only while the
        // dialog is open and form again after it closes.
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
    // iniText reads the file on disk, so this shows the restored value was written out, not only
    // held in memory.
    EXPECT_TRUE(iniText().contains("quorvaincidents=form"));
}

TEST_F(LeaveWindowsTest, LatestRecordsIsCreatedOnceAndShownWithoutBlocking)
{
    auto w = openWindow();
    // Taken before the command so the pointers can be compared; the tool host must hand back this
    // same window after the trigger.
    LatestRecordsWindow* first = w->tools().latestRecords();
    w->trigger(Cmd::LatestRecords);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(w->tools().latestRecords(), first);
}

// The help window on show, if any.
HelpWindow* shownHelp()
{
    // Scans every top-level widget because the help window is not a child of the window under
    // test; only a visible one counts, so a hidden earlier one is ignored.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* help = qobject_cast<HelpWindow*>(w); help && help->isVisible())
            return help;
    return nullptr;
}

// Presses F1 in a window and answers the help topic it opened ("" when none).
QString helpTopicOf(QWidget* window)
{
    // A help window left open from an earlier topic is closed first, so the one found after F1 is
    // the one this key press opened.
    if (HelpWindow* help = shownHelp())
        help->close();
    // F1 goes to the active window, so the test waits for activation before pressing it.
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_F1);
    HelpWindow* help = shownHelp();
    // The topic is the fragment of the browser's source URL, e.g. #new-incident gives
    // new-incident; an empty string means no help window opened.
    return help ? help->browser()->source().fragment() : QString();
}

TEST_F(LeaveWindowsTest, F1OpensEachWindowsHelpTopicAndEveryTopicExists)
{
    auto w = openWindow();
    QStringList topics;
    // One generic handler serves every dialog type; rejecting closes the dialog so that the
    // trigger returns.
    auto topicOf = [&](auto* dialog) {
        topics << helpTopicOf(dialog);
        dialog->reject();
    };
    whenShown<NewIncidentDialog>(topicOf);
    w->trigger(Cmd::NewIncident);
    whenShown<MassUpdateDialog>(topicOf);
    w->trigger(Cmd::MassUpdates);
    whenShown<RecordClearingDialog>(topicOf);
    w->trigger(Cmd::FileClearing);
    whenShown<AnniversaryUpdatesWindow>(topicOf);
    w->trigger(Cmd::AnniversaryUpdates);
    whenShown<PrintingFontDialog>(topicOf);
    w->trigger(Cmd::SetPrintingFont);
    // Latest Records is not modal, so whenShown cannot be used; F1 is pressed after the trigger
    // returns, and the window is hidden afterwards.
    w->trigger(Cmd::LatestRecords);
    topics << helpTopicOf(w->tools().latestRecords());
    w->tools().latestRecords()->hide();
    // The password dialog is built and shown directly so that F1 can reach it.
    PasswordRequiredDialog gate(store->passwords(), ui);
    gate.show();
    topics << helpTopicOf(&gate);
    gate.hide();
    EXPECT_EQ(topics, QStringList({"new-incident", "mass-updates", "file-clearing", "anniversary-updates", "printing",
                                   "latest-records", "passwords"}));
    if (HelpWindow* help = shownHelp())
        help->close();

    // Every topic a window opens and every link of the contents leads to a topic.
    QFile file(QStringLiteral(":/help/help.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    QStringList targets = topics;
    // Collects every in-page link target, e.g. href="#printing" gives printing, so contents links
    // are checked as well as the topics the windows opened.
    for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("href=\"#([^\"]+)\"")).globalMatch(html))
        targets << m.captured(1);
    for (const QString& t : targets)
        EXPECT_TRUE(html.contains(QStringLiteral("<a name=\"%1\">").arg(t))) << t.toStdString();
}

}  // namespace
