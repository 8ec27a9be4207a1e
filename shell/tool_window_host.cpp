/*
 * Opens the tool windows and tracks which of them are open. Modal tools go through runToolWindow,
 * which keeps one open flag per command in toolOpen_ and applies the ToolSteps: saving settings
 * first, switching incident entry to "manual" for the window's life, and refreshing the views
 * afterwards. The department list, password dialog, latest records, current punches and calendar
 * windows are created on first request, parented to the main window and reused. The timeclock runs
 * through runTimeclock, which pauses the alarm timer and minimises the main window. alarmTick
 * polls the alarm monitor and offers to show the calendar.
 */
#include "shell/tool_window_host.h"

#include "calendar/calendar_window.h"
#include "employees/department_list_dialog.h"
#include "employees/new_employee_dialog.h"
#include "leave/anniversary_updates_window.h"
#include "leave/latest_records_window.h"
#include "leave/mass_update_dialog.h"
#include "leave/new_incident_dialog.h"
#include "leave/recalculation.h"
#include "leave/record_clearing_dialog.h"
#include "reports/printing_window.h"
#include "reports/query_window.h"
#include "reports/printouts.h"
#include "reports/report_layouts.h"
#include "reports/window_printouts.h"
#include "shell/command_table.h"
#include "shell/hint_filter.h"
#include "shell/main_window.h"
#include "shell/password_dialogs.h"
#include "timeclock/current_punches_window.h"
#include "timeclock/timeclock_window.h"
#include "timeproc/time_processing_window.h"
#include "tools/raw_data_window.h"

namespace quorva {

namespace {
// Marks a modal window open for the life of the scope.
struct Guard {
    // Being an RAII object, the guard clears the flag even when an exception leaves the scope.
    explicit Guard(bool& flag) : flag_(flag) { flag_ = true; }
    ~Guard() { flag_ = false; }
    bool& flag_;
};
}  // namespace

ToolWindowHost::ToolWindowHost(MainWindow& window, CommandTable& commands)
    : window_(window), commands_(commands), ui_(window.ui()), store_(window.store()), views_(window.views())
{
}

void ToolWindowHost::wireCommands()
{
    CommandTable& c = commands_;
    c.wire(Cmd::NewEmployee, [this] { newEmployee(); });
    c.wire(Cmd::DepartmentList, [this] { departmentListWindow(); });
    c.wire(Cmd::NewIncident, [this] { newIncident(); });
    c.wire(Cmd::Recalculate, [this] { recalculate(); });
    c.wire(Cmd::FileClearing, [this] { fileClearing(); });
    c.wire(Cmd::MassUpdates, [this] { massUpdates(); });
    c.wire(Cmd::AnniversaryUpdates, [this] { anniversaryUpdates(); });
    c.wire(Cmd::LatestRecords, [this] { showLatestRecords(); });
    c.wire(Cmd::QueryChart, [this] { queryChart(); });
    c.wire(Cmd::ImportUtility, [this] { importUtility(); });
    c.wire(Cmd::InternalTimeclock, [this] { internalTimeclock(); });
    c.wire(Cmd::CurrentClockPunches, [this] { showCurrentPunches(); });
    c.wire(Cmd::CalendarWindow, [this] { showCalendar(); });
    c.wire(Cmd::RawDataViewer, [this] { rawDataEditor(); });
}

bool ToolWindowHost::isOpen(Cmd cmd) const
{
    // find doesn't insert, so a command that was never run counts as closed.
    const auto it = toolOpen_.find(cmd);
    return it != toolOpen_.end() && it->second;
}

void ToolWindowHost::execAs(Cmd cmd, QDialog& dialog)
{
    // operator[] adds a false entry for a new command before the guard sets it to true. This
    // function doesn't check the flag itself, so newEmployee checks isOpen before calling it.
    Guard guard(toolOpen_[cmd]);
    dialog.exec();
}

void ToolWindowHost::runToolWindow(Cmd cmd, const ToolSteps& steps,
                               const std::function<std::unique_ptr<QDialog>()>& create)
{
    bool& open = toolOpen_[cmd];
    if (open)
        return;  // the guard: one copy at a time
    Settings& s = store_.settings();
    if (steps.saveSettingsFirst)
        views_.saveSettings();
    // The old value is read even when it won't be changed, so finish can put back exactly what was
    // there.
    const QString previous = s.value(Key::QuorvaIncidents);
    if (steps.manualIncidentEntry) {
        s.set(Key::QuorvaIncidents, QStringLiteral("manual"));
        commands_.syncChecks();
    }
    // finish runs on both the normal and the exception path. It restores the incident setting
    // before saving, so the stored value is the restored one.
    auto finish = [&] {
        if (steps.manualIncidentEntry) {
            s.set(Key::QuorvaIncidents, previous);
            views_.saveSettings();
            commands_.syncChecks();
        }
        if (steps.rereadAfter)
            views_.refresh();
    };
    try {
        std::unique_ptr<QDialog> window;
        {
            // The busy state covers only building the window and ends before exec, so the user
            // isn't shown as waiting while the window is open.
            BusyScope busy(ui_);
            window = create();
        }
        // If create returns null, no window opens, but finish still restores the settings and
        // refreshes the views.
        if (window) {
            // The flag is true only while exec runs, so a second request during that time returns
            // at once.
            Guard guard(open);
            window->exec();
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void ToolWindowHost::newIncident()
{
    if (views_.currentBadge().isEmpty())
        return;
    runToolWindow(Cmd::NewIncident, {}, [this]() -> std::unique_ptr<QDialog> {
        Dataset& incidents = views_.incidents();
        // A pending insert is dropped and the dataset is moved to its last record before the
        // dialog opens on it.
        if (incidents.state() == DatasetState::Insert)
            incidents.cancel();
        if (incidents.isActive() && !incidents.isEmpty())
            incidents.last();
        return std::make_unique<NewIncidentDialog>(incidents, views_.currentBadge(), ui_, &window_);
    });
}

void ToolWindowHost::recalculate()
{
    const QString badge = views_.currentBadge();
    if (badge.isEmpty())
        return;
    // Recalculation runs directly rather than through runToolWindow, so it has no open flag and no
    // ToolSteps.
    recalculateLedger(views_.incidents(), badge, ui_);
}

void ToolWindowHost::fileClearing()
{
    if (views_.currentBadge().isEmpty())
        return;
    ToolSteps steps;
    steps.saveSettingsFirst = false;
    runToolWindow(Cmd::FileClearing, steps, [this] {
        return std::make_unique<RecordClearingDialog>(views_.index(), views_.incidents(), ui_, &window_);
    });
}

void ToolWindowHost::queryChart()
{
    runToolWindow(Cmd::QueryChart, {}, [this] {
        return std::make_unique<QueryWindow>(views_.database(), ui_,
                                             [this](print::Printout p) { window_.printing().print(std::move(p)); }, &window_);
    });
}

void ToolWindowHost::importUtility()
{
    ToolSteps steps;
    steps.saveSettingsFirst = true;
    steps.rereadAfter = true;
    runToolWindow(Cmd::ImportUtility, steps, [this] {
        auto window = std::make_unique<TimeProcessingWindow>(views_.database(), ui_, &window_);
        TimeWindowState& state = window->state();
        state.print = [this](print::Printout p) { window_.printing().print(std::move(p)); };
        state.printerSetup = [this] { window_.printing().printerSetup(); };
        state.chooseFont = [this] { window_.printing().chooseFont(); };
        // The department question reuses the shared department list, creating it if it doesn't
        // exist yet.
        state.askDepartment = [this] { return departmentList()->choose(); };
        return window;
    });
}

void ToolWindowHost::massUpdates()
{
    ToolSteps steps;
    steps.manualIncidentEntry = true;
    runToolWindow(Cmd::MassUpdates, steps, [this] {
        return std::make_unique<MassUpdateDialog>(views_.index(), views_.incidents(),
                                                  store_.settings().departmentName(), ui_, &window_);
    });
}

void ToolWindowHost::anniversaryUpdates()
{
    ToolSteps steps;
    steps.manualIncidentEntry = true;
    steps.rereadAfter = true;
    runToolWindow(Cmd::AnniversaryUpdates, steps,
                  [this] {
                      auto window = std::make_unique<AnniversaryUpdatesWindow>(views_.database(), ui_, &window_);
                      window->setPrintHandler([this](Dataset& view, const QString& type) {
                          printStatusConfiguration(window_.printing(), view, type);
                      });
                      return window;
                  });
}

LatestRecordsWindow* ToolWindowHost::latestRecords()
{
    if (!latestRecords_) {
        latestRecords_ = new LatestRecordsWindow(
            views_.index(), [this] { return store_.settings().departmentName(); }, ui_, &window_);
        latestRecords_->setPrintHandler([this] {
            printLatestRecords(window_.printing(), latestRecords_->records(), store_.settings().departmentName());
        });
    }
    return latestRecords_;
}

void ToolWindowHost::showLatestRecords()
{
    LatestRecordsWindow* window = latestRecords();
    // The records are refilled each time the window is shown, not only when it is created.
    window->fill();
    window->show();
    window->raise();
    window->activateWindow();
}

CurrentPunchesWindow* ToolWindowHost::currentPunches()
{
    if (!currentPunches_)
    {
        currentPunches_ = new CurrentPunchesWindow([this] { return views_.database(); }, ui_, &window_);
        currentPunches_->setPrinter([this](Dataset& punches) { printTodaysPunches(window_.printing(), punches); });
    }
    return currentPunches_;
}

void ToolWindowHost::showCurrentPunches()
{
    CurrentPunchesWindow* window = currentPunches();
    // A window that is already visible reloads its punches. One that is hidden is shown without a
    // reload.
    if (window->isVisible())
        window->reload();
    window->show();
    window->raise();
    window->activateWindow();
}

void ToolWindowHost::internalTimeclock()
{
    // The timeclock lives on the stack inside the lambda, so the QPointer turns null once it is
    // destroyed. The hint forwarder checks it before each use, and skips empty hints as well.
    QPointer<TimeclockWindow> shown;
    runTimeclock(
        [&] {
            // A window of its own rather than a child of the main window, which is minimised
            // behind it.
            TimeclockWindow timeclock(views_.database(), store_.settings(), store_.passwords(), ui_);
            shown = &timeclock;
            timeclock.setPrinter([this](Dataset& punches) { printTodaysPunches(window_.printing(), punches); });
            if (prepareTimeclock_)
                prepareTimeclock_(timeclock);
            // The main window is minimised before the modal exec, and runTimeclock's restore shows
            // it normally again.
            window_.showMinimized();
            timeclock.exec();
        },
        [&shown](const QString& hint) {
            if (shown && !hint.isEmpty())
                shown->setStatusText(hint);
        });
}

void ToolWindowHost::rawDataEditor()
{
    ToolSteps steps;
    steps.saveSettingsFirst = false;
    steps.rereadAfter = true;
    runToolWindow(Cmd::RawDataViewer, steps,
                  [this] { return std::make_unique<RawDataWindow>(views_.database(), ui_, &window_); });
}

CalendarWindow* ToolWindowHost::calendarWindow()
{
    if (!calendar_) {
        CalendarWindow::Host host;
        host.saveSettings = [this] { views_.saveSettings(); };
        host.setAlarmTimer = [this](bool on, int intervalMs) { window_.setAlarmTimer(on, intervalMs); };
        // The interval is read from the timer each time it is asked for, so it follows any change
        // made through setAlarmTimer.
        host.alarmInterval = [this] { return window_.alarmTimer().interval(); };
        host.printMemo = [this](const CalendarEntry& entry) {
            PrintService& printing = window_.printing();
            const print::PrintStamp stamp = printing.stamp();
            // An entry with an invalid time prints an empty time field.
            const QString time = entry.time.isValid() ? entry.time.toString(QStringLiteral("hh:mm:ss")) : QString();
            printing.print(print::printoutOf(
                print::calendarMemoPrintout(stamp.dates.format(entry.date), time, entry.alarm, entry.memo, stamp)));
        };
        calendar_ = new CalendarWindow(store_.settings(), window_.alarmMonitor(),
                                       calendarDatabase(Connections(store_.paths().home, store_.paths().configDir)),
                                       ui_, std::move(host), &window_);
    }
    return calendar_;
}

void ToolWindowHost::showCalendar()
{
    calendarWindow()->showCalendar();
}

void ToolWindowHost::alarmTick()
{
    // A tick that comes while the question of an earlier one is up waits for its answer.
    if (alarmQuestionUp_)
        return;
    std::optional<AlarmMark> fired;
    try {
        // If the check throws, the error is shown and this tick ends without a question.
        fired = window_.alarmMonitor().check();
    } catch (const EngineError& e) {
        ui_.error(e.message());
        return;
    }
    // No question is asked when nothing fired or when the calendar is already on screen.
    if (!fired || (calendar_ && calendar_->isVisible()))
        return;
    bool show = false;
    {
        // The flag stays set only while the question is open, and the early return above relies on
        // it.
        Guard guard(alarmQuestionUp_);
        show = ui_.confirmYesNo(QStringLiteral("Alarm Activated! Show Calendar?"));
    }
    if (show)
        showCalendar();
}

DepartmentListDialog* ToolWindowHost::departmentList()
{
    if (!departmentList_)
        departmentList_ = new DepartmentListDialog(store_, ui_, &window_);
    return departmentList_;
}

void ToolWindowHost::departmentListWindow()
{
    departmentList()->choose();
}

PasswordRequiredDialog* ToolWindowHost::passwordDialog()
{
    if (!passwordDialog_)
        passwordDialog_ = new PasswordRequiredDialog(store_.passwords(), ui_, &window_);
    return passwordDialog_;
}

bool ToolWindowHost::passwordGate()
{
    PasswordRequiredDialog* dialog = passwordDialog();
    // The reused dialog is given the current passwords before every use, so a change made since
    // its creation is taken into account.
    dialog->setPasswords(store_.passwords());
    return dialog->exec() == QDialog::Accepted;
}

void ToolWindowHost::newEmployee()
{
    if (isOpen(Cmd::NewEmployee))
        return;
    // A new employee is refused while the index is sorted, before anything is saved or moved.
    if (views_.sort() != IndexSort::Unsorted) {
        ui_.error(QStringLiteral("Can't add new Employee when Index is Sorted!"));
        return;
    }
    views_.saveSettings();
    Dataset& index = views_.index();
    {
        BusyScope busy(ui_);
        // As with incidents, a pending insert is dropped and the index is moved to its last record
        // before the dialog opens.
        if (index.state() == DatasetState::Insert)
            index.cancel();
        if (index.isActive() && !index.isEmpty())
            index.last();
    }
    NewEmployeeDialog dialog(views_, ui_, departmentList(), &window_);
    execAs(Cmd::NewEmployee, dialog);
}

void ToolWindowHost::runTimeclock(const std::function<void()>& showModal,
                                  std::function<void(const QString&)> hintForwarder)
{
    // The timeclock has its own flag, separate from toolOpen_, which keeps a second timeclock from
    // opening.
    if (timeclockOpen_)
        return;
    views_.saveSettings();
    QTimer& alarmTimer = window_.alarmTimer();
    // The timer's state is recorded so restore restarts it only if it was running before.
    const bool alarmsWereRunning = alarmTimer.isActive();
    alarmTimer.stop();
    timeclockOpen_ = true;
    // The hint filter forwards hints to the timeclock only while it is up, and restore clears the
    // forwarder.
    hintFilter()->forward = std::move(hintForwarder);
    // restore clears the forwarder, brings back the minimised main window, clears the open flag
    // and restarts the alarms. It runs on both the normal and the exception path.
    auto restore = [&] {
        hintFilter()->forward = {};
        if (window_.isMinimized())
            window_.showNormal();
        timeclockOpen_ = false;
        if (alarmsWereRunning)
            alarmTimer.start();
    };
    try {
        showModal();
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

}  // namespace quorva
