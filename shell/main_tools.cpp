// The main window's hand-over to the leave windows: New Incident, Recalculate, File Clearing,
// Mass Updates, Anniversary Updates and Latest Records, each with the steps around it that
// the main window owes it (saved settings, guards, the incident entry mode, re-reading).

#include "leave/anniversary_updates_window.h"
#include "leave/latest_records_window.h"
#include "leave/mass_update_dialog.h"
#include "leave/new_incident_dialog.h"
#include "leave/recalculation.h"
#include "leave/record_clearing_dialog.h"
#include "shell/main_window.h"

namespace quorva {

namespace {
// Marks a modal window open for the life of the scope.
struct Guard {
    explicit Guard(bool& flag) : flag_(flag) { flag_ = true; }
    ~Guard() { flag_ = false; }
    bool& flag_;
};
}  // namespace

void MainWindow::newIncident()
{
    if (newIncidentOpen_ || views_->currentBadge().isEmpty())
        return;
    views_->saveSettings();
    Dataset& incidents = views_->incidents();
    if (incidents.state() == DatasetState::Insert)
        incidents.cancel();
    if (incidents.isActive() && !incidents.isEmpty())
        incidents.last();
    std::unique_ptr<NewIncidentDialog> dialog;
    {
        BusyScope busy(ui_);
        dialog = std::make_unique<NewIncidentDialog>(incidents, views_->currentBadge(), ui_, this);
    }
    Guard open(newIncidentOpen_);
    dialog->exec();
}

void MainWindow::recalculate()
{
    const QString badge = views_->currentBadge();
    if (badge.isEmpty())
        return;
    recalculateLedger(views_->incidents(), badge, ui_);
}

void MainWindow::fileClearing()
{
    if (fileClearingOpen_ || views_->currentBadge().isEmpty())
        return;
    RecordClearingDialog dialog(views_->index(), views_->incidents(), ui_, this);
    Guard open(fileClearingOpen_);
    dialog.exec();
}

void MainWindow::withManualIncidentEntry(const std::function<void()>& openWindow)
{
    // While the window is open the incident entry mode is manual; it is restored and saved
    // when the window closes.
    Settings& s = store_.settings();
    views_->saveSettings();
    const QString previous = s.value(Key::QuorvaIncidents);
    s.set(Key::QuorvaIncidents, QStringLiteral("manual"));
    syncChecks();
    try {
        openWindow();
    } catch (...) {
        s.set(Key::QuorvaIncidents, previous);
        views_->saveSettings();
        syncChecks();
        throw;
    }
    s.set(Key::QuorvaIncidents, previous);
    views_->saveSettings();
    syncChecks();
}

void MainWindow::massUpdates()
{
    if (massUpdatesOpen_)
        return;
    withManualIncidentEntry([this] {
        std::unique_ptr<MassUpdateDialog> dialog;
        {
            BusyScope busy(ui_);
            dialog = std::make_unique<MassUpdateDialog>(views_->index(), views_->incidents(),
                                                        store_.settings().departmentName(), ui_, this);
        }
        Guard open(massUpdatesOpen_);
        dialog->exec();
    });
}

void MainWindow::anniversaryUpdates()
{
    if (anniversaryOpen_)
        return;
    withManualIncidentEntry([this] {
        std::unique_ptr<AnniversaryUpdatesWindow> window;
        {
            BusyScope busy(ui_);
            window = std::make_unique<AnniversaryUpdatesWindow>(views_->database(), ui_, this);
        }
        Guard open(anniversaryOpen_);
        window->exec();
    });
    views_->refresh();
}

LatestRecordsWindow* MainWindow::latestRecords()
{
    if (!latestRecords_)
        latestRecords_ = new LatestRecordsWindow(
            views_->index(), [this] { return store_.settings().departmentName(); }, ui_, this);
    return latestRecords_;
}

void MainWindow::showLatestRecords()
{
    LatestRecordsWindow* window = latestRecords();
    window->fill();
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace quorva
