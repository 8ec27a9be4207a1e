// The main window's hand-over to the leave windows: New Incident, Recalculate, File Clearing,
// Mass Updates, Anniversary Updates and Latest Records, each with the steps around it that
// the main window owes it (saved settings, guards, the incident entry mode, re-reading).

#include "leave/anniversary_updates_window.h"
#include "leave/latest_records_window.h"
#include "leave/mass_update_dialog.h"
#include "leave/new_incident_dialog.h"
#include "leave/recalculation.h"
#include "leave/record_clearing_dialog.h"
#include "reports/window_printouts.h"
#include "shell/main_window.h"

namespace quorva {

namespace {
// Marks a modal window open for the life of the scope.
struct Guard {
    // The flag is set on construction and cleared on destruction, including when exec throws.
    explicit Guard(bool& flag) : flag_(flag) { flag_ = true; }
    ~Guard() { flag_ = false; }
    bool& flag_;
};
}  // namespace

void MainWindow::runToolWindow(Cmd cmd, const ToolSteps& steps,
                               const std::function<std::unique_ptr<QDialog>()>& create)
{
    // The reference ties the Guard below to this command's entry, so a second call while the
    // window runs returns at once.
    bool& open = toolOpen_[cmd];
    if (open)
        return;  // the guard: one copy at a time
    Settings& s = store_.settings();
    if (steps.saveSettingsFirst)
        views_->saveSettings();
    // The previous entry mode is captured in every case so finish can restore it exactly.
    const QString previous = s.value(Key::QuorvaIncidents);
    if (steps.manualIncidentEntry) {
        s.set(Key::QuorvaIncidents, QStringLiteral("manual"));
        syncChecks();
    }
    // finish runs on both paths, after a normal return and before a rethrow, so the entry mode is
    // restored, saved and the views re-read even when create or exec throws.
    auto finish = [&] {
        if (steps.manualIncidentEntry) {
            s.set(Key::QuorvaIncidents, previous);
            views_->saveSettings();
            syncChecks();
        }
        if (steps.rereadAfter)
            views_->refresh();
    };
    try {
        std::unique_ptr<QDialog> window;
        {
            // The busy indicator covers only building the window, not the time it stays open.
            BusyScope busy(ui_);
            window = create();
        }
        // A null window from create skips exec, but finish still runs.
        if (window) {
            Guard guard(open);
            window->exec();
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void MainWindow::newIncident()
{
    if (views_->currentBadge().isEmpty())
        return;
    runToolWindow(Cmd::NewIncident, {}, [this]() -> std::unique_ptr<QDialog> {
        Dataset& incidents = views_->incidents();
        // A half-inserted incident row is cancelled and the view moved to its last row before the
        // dialog receives it.
        if (incidents.state() == DatasetState::Insert)
            incidents.cancel();
        if (incidents.isActive() && !incidents.isEmpty())
            incidents.last();
        return std::make_unique<NewIncidentDialog>(incidents, views_->currentBadge(), ui_, this);
    });
}

void MainWindow::recalculate()
{
    const QString badge = views_->currentBadge();
    if (badge.isEmpty())
        return;
    // Recalculation opens no window, so it bypasses runToolWindow and its guard.
    recalculateLedger(views_->incidents(), badge, ui_);
}

void MainWindow::fileClearing()
{
    if (views_->currentBadge().isEmpty())
        return;
    ToolSteps steps;
    // Settings are not saved before File Clearing opens.
    steps.saveSettingsFirst = false;
    runToolWindow(Cmd::FileClearing, steps, [this] {
        return std::make_unique<RecordClearingDialog>(views_->index(), views_->incidents(), ui_, this);
    });
}

void MainWindow::massUpdates()
{
    ToolSteps steps;
    steps.manualIncidentEntry = true;
    runToolWindow(Cmd::MassUpdates, steps, [this] {
        return std::make_unique<MassUpdateDialog>(views_->index(), views_->incidents(),
                                                  store_.settings().departmentName(), ui_, this);
    });
}

void MainWindow::anniversaryUpdates()
{
    ToolSteps steps;
    steps.manualIncidentEntry = true;
    steps.rereadAfter = true;
    runToolWindow(Cmd::AnniversaryUpdates, steps,
                  [this] {
                      auto window = std::make_unique<AnniversaryUpdatesWindow>(views_->database(), ui_, this);
                      // Printing from the anniversary window goes through the main window's
                      // printing setup.
                      window->setPrintHandler([this](Dataset& view, const QString& type) {
                          printStatusConfiguration(printing(), view, type);
                      });
                      return window;
                  });
}

LatestRecordsWindow* MainWindow::latestRecords()
{
    // Built once as a child of the main window; later calls reuse the same window.
    if (!latestRecords_) {
        latestRecords_ = new LatestRecordsWindow(
            views_->index(), [this] { return store_.settings().departmentName(); }, ui_, this);
        latestRecords_->setPrintHandler([this] {
            printLatestRecords(printing(), latestRecords_->records(), store_.settings().departmentName());
        });
    }
    return latestRecords_;
}

void MainWindow::showLatestRecords()
{
    LatestRecordsWindow* window = latestRecords();
    // The window is refilled each time it is shown, not only when it is created.
    window->fill();
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace quorva
