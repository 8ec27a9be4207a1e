/*
 * Connects menu commands to changes in the stored settings. Each handler changes the settings, and
 * some also change the main window's controls, the open views or the alarm timer, before
 * views_.saveSettings persists the result. Every connection change runs through useConnection,
 * which closes all views, switches the database name and connection menu item, clears the data
 * override, records the dataset and its path, saves, and only then reopens the views. The
 * references are all taken from the window at construction.
 */
#include "shell/settings_toggles.h"

#include "data/settings_store.h"
#include "shell/command_table.h"
#include "shell/main_views.h"
#include "shell/main_window.h"
#include "shell/path_dialog.h"
#include "shell/tool_window_host.h"

#include <QFileInfo>

namespace quorva {

SettingsToggles::SettingsToggles(MainWindow& window, CommandTable& commands, ToolWindowHost& tools)
    : window_(window), commands_(commands), tools_(tools), ui_(window.ui()), store_(window.store()),
      views_(window.views())
{
}

void SettingsToggles::wireCommands()
{
    // Each lambda captures this, so the commands call into this object for as long as they stay
    // wired.
    CommandTable& c = commands_;
    c.wire(Cmd::UseLocalFiles, [this] { useLocalFiles(); });
    c.wire(Cmd::UseAlias, [this] { useAlias(); });
    c.wire(Cmd::SpecifyPath, [this] { specifyPath(); });
    // The deletion, index and incident modes each store a string value under one key. setMode
    // ignores its Cmd argument.
    c.wire(Cmd::DeletionAutomatic, [this] { setMode(Key::Deletion, QStringLiteral("automatic"), Cmd::DeletionAutomatic); });
    c.wire(Cmd::DeletionManual, [this] { setMode(Key::Deletion, QStringLiteral("manual"), Cmd::DeletionManual); });
    c.wire(Cmd::IndexFormEntry, [this] { setMode(Key::EmpIndex, QStringLiteral("form"), Cmd::IndexFormEntry); });
    c.wire(Cmd::IndexManualEdit, [this] { setMode(Key::EmpIndex, QStringLiteral("manual"), Cmd::IndexManualEdit); });
    c.wire(Cmd::IncidentFormEntry,
           [this] { setMode(Key::QuorvaIncidents, QStringLiteral("form"), Cmd::IncidentFormEntry); });
    c.wire(Cmd::IncidentManualEdit,
           [this] { setMode(Key::QuorvaIncidents, QStringLiteral("manual"), Cmd::IncidentManualEdit); });
    c.wire(Cmd::CalendarAlarms, [this] { toggleCalendarAlarms(); });
    c.wire(Cmd::ShowHints, [this] { toggleShowHints(); });
    c.wire(Cmd::TimeDatabasesOpen, [this] { timeDatabases(true); });
    c.wire(Cmd::TimeDatabasesClose, [this] { timeDatabases(false); });
    c.wire(Cmd::LockTimeclockWindow, [this] { toggleSetting(Cmd::LockTimeclockWindow, Key::Ltcw); });
    c.wire(Cmd::EnableEmployeePasswords, [this] { toggleSetting(Cmd::EnableEmployeePasswords, Key::Eep); });
    c.wire(Cmd::MaskEmployeePasswords, [this] { toggleSetting(Cmd::MaskEmployeePasswords, Key::Mep); });
    c.wire(Cmd::SelectMessageFile, [this] { selectMessageFile(); });
    c.wire(Cmd::MessageActive, [this] { messageActive(); });
    c.wire(Cmd::ExternalFilesetLocal, [this] { externalFileset(true); });
    c.wire(Cmd::ExternalFilesetAlias, [this] { externalFileset(false); });
    c.wire(Cmd::ViewIncidents, [this] { toggleView(Cmd::ViewIncidents, Key::ViewAtndDb); });
    c.wire(Cmd::ViewIndex, [this] { toggleView(Cmd::ViewIndex, Key::ViewIndex); });
    c.wire(Cmd::ViewPersonal, [this] { toggleView(Cmd::ViewPersonal, Key::ViewPersonal); });
    c.wire(Cmd::ViewToolbar, [this] { toggleView(Cmd::ViewToolbar, Key::ViewToolbar); });
}

// --- Dataset connection ---

void SettingsToggles::useConnection(const QString& name, Cmd item, const QString& dataSet, const QString& dataSetPath)
{
    BusyScope busy(ui_);
    // The views close before the name changes and reopen only after the settings are saved, so
    // they open against the new connection.
    views_.closeAll();
    views_.setDatabaseName(name);
    commands_.setConnectionItem(item);
    window_.setDataOverride(QString());
    store_.settings().set(Key::DataSet, dataSet);
    store_.settings().set(Key::DataSetPath, dataSetPath);
    views_.saveSettings();
    views_.openAll();
}

void SettingsToggles::useLocalFiles()
{
    if (!ui_.confirmYesNo(QStringLiteral("Use Local (Working Directory) Files?")))
        return;
    // The local connection stores the home path as the dataset path.
    useConnection(LocalConnection, Cmd::UseLocalFiles, QStringLiteral("QRXLocal"), store_.paths().home);
}

void SettingsToggles::useAlias()
{
    if (!ui_.confirmYesNo(QStringLiteral("Use File Set Defined in BDE Alias Quorva1?\n"
                                         "(NOTE: You MUST have defined this alias\n"
                                         "and it's PATH parameter before attempting\n"
                                         "this change, or an Error will occur! See\n"
                                         "your documentation for details.)")))
        return;
    // The alias connection stores an empty dataset path.
    useConnection(AliasConnection, Cmd::UseAlias, QStringLiteral("Quorva1"), QString());
}

void SettingsToggles::specifyPath()
{
    // A second request while the path dialog is already open does nothing.
    if (tools_.isOpen(Cmd::SpecifyPath))
        return;
    // The dialog starts at the stored dataset path, or at the home path when none is stored.
    QString start = store_.settings().dataSetPath();
    if (start.isEmpty())
        start = store_.paths().home;
    PathDialog dialog(ui_, start, &window_);
    tools_.execAs(Cmd::SpecifyPath, dialog);
    // Any close other than "Use Path", Cancel included, shows this error and leaves the connection
    // unchanged.
    if (!dialog.succeeded()) {
        ui_.error(QStringLiteral("Can't assign new path!"));
        return;
    }
    // The chosen path serves as both the database name and the stored path, under the dataset
    // "SPECIFY".
    useConnection(dialog.chosenPath(), Cmd::SpecifyPath, QStringLiteral("SPECIFY"), dialog.chosenPath());
}

// --- Modes and toggles ---

void SettingsToggles::setMode(Key key, const QString& value, Cmd)
{
    store_.settings().set(key, value);
    views_.saveSettings();
}

void SettingsToggles::toggleSetting(Cmd, Key key)
{
    Settings& s = store_.settings();
    // Flips the flag; toggleSetting leaves the window's controls as they are.
    s.setBool(key, !s.isOn(key));
    views_.saveSettings();
}

void SettingsToggles::toggleView(Cmd, Key key)
{
    Settings& s = store_.settings();
    s.setBool(key, !s.isOn(key));
    // Unlike toggleSetting, this reapplies the settings to the window's controls before saving, so
    // the shown panes follow the new flag.
    window_.applySettingsToControls();
    views_.saveSettings();
}

void SettingsToggles::toggleShowHints()
{
    Settings& s = store_.settings();
    s.setBool(Key::ShowHints, !s.showHints());
    window_.applySettingsToControls();
    views_.saveSettings();
}

void SettingsToggles::toggleCalendarAlarms()
{
    Settings& s = store_.settings();
    s.setBool(Key::AlarmsOn, !s.alarmsOn());
    // The flag is read back after it is set, so the timer follows the new value.
    if (s.alarmsOn())
        window_.startAlarmTimer();
    else
        window_.alarmTimer().stop();
    views_.saveSettings();
}

void SettingsToggles::timeDatabases(bool open)
{
    // When the time views are already in the requested state, nothing changes, not even the stored
    // flag.
    if (open == views_.timeViewsOpen())
        return;
    if (open)
        views_.openTimeViews();
    else
        views_.closeTimeViews();
    store_.settings().setBool(Key::TimeDataOpen, open);
    views_.saveSettings();
}

// --- Timeclock options ---

void SettingsToggles::timeclockMessageWarnings(bool fromSetUp)
{
    const QString file = store_.settings().timeclockMessageFile();
    // An empty name also fails the exists test below, so both the note and the warning appear.
    if (file.isEmpty())
        ui_.information(fromSetUp ? QStringLiteral("Note: You should select a Text File to be used for the Timeclock Message!")
                                  : QStringLiteral("Note: You should select a Text File to be used for the message!"));
    if (!QFileInfo::exists(file))
        ui_.information(QStringLiteral("Warning: The currently selected Timeclock Message file does not exist!"));
}

void SettingsToggles::selectMessageFile()
{
    FileDialogRequest request;
    request.title = QStringLiteral("Specify Timeclock Message File");
    request.filters = {QStringLiteral("Text Files (*.txt)"), QStringLiteral("All Files (*)")};
    request.initialName = store_.settings().timeclockMessageFile();
    if (const auto file = ui_.openFileName(request)) {
        // An accepted dialog with an empty name is refused. A cancelled dialog changes nothing,
        // and the settings are saved in every case.
        if (file->isEmpty()) {
            ui_.error(QStringLiteral("Invalid file name specified! Try again!"));
        } else {
            store_.settings().set(Key::TcMessageFile, *file);
            ui_.information(*file + QStringLiteral(" will be used for the Timeclock Message."));
        }
    }
    views_.saveSettings();
}

void SettingsToggles::messageActive()
{
    Settings& s = store_.settings();
    // Only turning the message on checks the message file and warns; turning it off does not.
    if (!s.timeclockMessage()) {
        s.setBool(Key::TcMessage, true);
        timeclockMessageWarnings(false);
    } else {
        s.setBool(Key::TcMessage, false);
    }
    views_.saveSettings();
}

void SettingsToggles::externalFileset(bool local)
{
    // Stores the connection constant itself as the timeclock file set.
    store_.settings().set(Key::TcFileSet, local ? LocalConnection : AliasConnection);
    views_.saveSettings();
}

}  // namespace quorva
