#pragma once
// The windows the main window opens: the modal tool windows with the steps the main window
// owes each (saved settings, the incident entry mode, re-reading the views, one copy at a
// time), the internal timeclock, and the long-lived windows created at start-up. Each window
// gets its command's handler here.

#include "shell/command_ids.h"

#include <QPointer>
#include <functional>
#include <map>
#include <memory>

class QDialog;
class QString;

namespace quorva {

class CalendarWindow;
class CommandTable;
class CurrentPunchesWindow;
class DepartmentListDialog;
class Interaction;
class LatestRecordsWindow;
class MainViews;
class MainWindow;
class PasswordRequiredDialog;
class TimeclockWindow;
class SettingsStore;

class ToolWindowHost {
public:
    ToolWindowHost(MainWindow& window, CommandTable& commands);

    // Gives the commands of the tool windows their handlers.
    void wireCommands();

    // Long-lived windows, created once.
    DepartmentListDialog* departmentList();
    PasswordRequiredDialog* passwordDialog();
    LatestRecordsWindow* latestRecords();
    CurrentPunchesWindow* currentPunches();
    CalendarWindow* calendarWindow();
    // Shows the calendar window (on the entry whose alarm went off, when one did).
    void showCalendar();
    // One tick of the alarm timer: the alarm check, then, when an alarm went off and the
    // calendar window is hidden, the offer to show it.
    void alarmTick();
    void createPasswordDialog() { passwordDialog(); }
    // Asks for the required password; false when it was refused.
    bool passwordGate();

    // The steps the main window takes around a modal tool window.
    struct ToolSteps {
        bool saveSettingsFirst = true;     // the settings are saved before the window opens
        bool manualIncidentEntry = false;  // incident entry is "manual" while it is open
        bool rereadAfter = false;          // all views are re-read after it closes
    };
    // Runs the window create() makes, modally, unless the command's window is already open;
    // the hourglass shows while it is created.
    void runToolWindow(Cmd cmd, const ToolSteps& steps, const std::function<std::unique_ptr<QDialog>()>& create);

    // True while the window of a command is open; its command then does nothing.
    bool isOpen(Cmd cmd) const;
    // Runs dialog modally as the window of cmd.
    void execAs(Cmd cmd, QDialog& dialog);

    // The internal timeclock's steps around its window: save the settings, stop the alarm
    // timer, mark the timeclock open (hints then go to its status line through
    // hintForwarder), run showModal, restore the main window, mark it closed and restart the
    // alarm timer if it had been running. Does nothing while the timeclock is already open.
    void runTimeclock(const std::function<void()>& showModal, std::function<void(const QString&)> hintForwarder = {});
    bool timeclockOpen() const { return timeclockOpen_; }
    // The internal timeclock window, run through runTimeclock. `prepare` is given the window
    // before it is shown (tests script its password prompt there).
    void internalTimeclock();
    void setTimeclockPreparer(std::function<void(TimeclockWindow&)> prepare)
    {
        prepareTimeclock_ = std::move(prepare);
    }

    // New Employee, refused while the index is sorted.
    void newEmployee();

private:
    void newIncident();
    void recalculate();
    void fileClearing();
    void massUpdates();
    void queryChart();
    void importUtility();
    void anniversaryUpdates();
    void showLatestRecords();
    void departmentListWindow();
    void showCurrentPunches();
    void rawDataEditor();

    MainWindow& window_;
    CommandTable& commands_;
    Interaction& ui_;
    SettingsStore& store_;
    MainViews& views_;
    QPointer<DepartmentListDialog> departmentList_;
    QPointer<PasswordRequiredDialog> passwordDialog_;
    QPointer<LatestRecordsWindow> latestRecords_;
    QPointer<CurrentPunchesWindow> currentPunches_;
    std::function<void(TimeclockWindow&)> prepareTimeclock_;
    QPointer<CalendarWindow> calendar_;
    std::map<Cmd, bool> toolOpen_;
    bool timeclockOpen_ = false;
    bool alarmQuestionUp_ = false;
};

}  // namespace quorva
