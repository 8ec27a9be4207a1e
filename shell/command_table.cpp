/*
 * Turns the static ActionDefs table into one QAction per command, places those same actions in the
 * menu bar and on the toolbar, and keeps their check marks matched to the settings. The
 * constructor makes every action disabled; createMenus and createToolbar then only place the
 * existing actions from actions_, so they must run after it. wire() attaches a handler and enables
 * its command, and each triggered command goes through run(), which reports engine errors and then
 * calls syncChecks so that checks follow the settings store and the views rather than the click. A
 * menu item and its toolbar button are one action and so share their check, group and enabled
 * state.
 */
#include "shell/command_table.h"

#include "data/settings_store.h"
#include "interaction/interaction.h"
#include "shell/main_views.h"
#include "shell/toolbar_icons.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

namespace quorva {

namespace {

// Texts keep the translation context they have always had.
QString tr(const char* text)
{
    // Every text is looked up under the fixed context "quorva::MainWindow", so translations stored
    // under that context keep matching even though this code lives in CommandTable.
    return QCoreApplication::translate("quorva::MainWindow", text);
}

// One row of the command table. An empty shortcut means no key, the hint is used as both tooltip
// and status tip, and checkable decides whether the item shows a check mark.
struct ActionDef {
    Cmd cmd;
    const char* text;
    const char* shortcut;
    const char* hint;
    bool checkable;
};

// The menu texts, accelerators and hints of every command.
const ActionDef ActionDefs[] = {
    {Cmd::UseLocalFiles, "Use &Local Files", "", "Use the tables in the program's directory", true},
    {Cmd::UseAlias, "Use &BDE Alias 'Quorva1'", "", "Use the tables of the alias Quorva1 (connections.ini)", true},
    {Cmd::SpecifyPath, "Specify Dataset &Path", "", "Choose the directory that holds the tables", true},
    {Cmd::RefreshData, "&Refresh Data", "F5", "Re-read all views", false},
    {Cmd::SaveChanges, "&Save Changes", "Ctrl+S", "Save the settings and re-read all views", false},
    {Cmd::OpenTextFile, "&Open Text File...", "", "Open a text file on the Text page", false},
    {Cmd::SaveTextFile, "&Save Text File...", "", "Save the Text page to a file", false},
    {Cmd::CloseTextFile, "&Close Text File", "", "Empty the Text page without saving", false},
    {Cmd::PrintAttendance, "&Attendance Records", "", "Print the attendance incidents", false},
    {Cmd::PrintComments, "&Comment Records", "", "Print the comment records", false},
    {Cmd::PrintIndex, "&Employee Index", "", "Print the Employee Index", false},
    {Cmd::PrintPersonal, "&Personal Data", "", "Print the personal data", false},
    {Cmd::PrintTextFile, "&Text File", "", "Print the Text page", false},
    {Cmd::SetPrintingFont, "Set Printing &Font...", "", "Choose the font of printed reports", false},
    {Cmd::VerticalPrintSpacing, "&Vertical Print Spacing...", "", "Set the line spacing of printed reports", false},
    {Cmd::PrinterSetup, "P&rinter Setup...", "", "Choose and set up the printer", false},
    {Cmd::Exit, "E&xit", "Alt+X", "Exit Quorva", false},
    {Cmd::Copy, "&Copy", "Ctrl+C", "Copy the value under the focus", false},
    {Cmd::Paste, "&Paste", "Ctrl+V", "Paste into the value under the focus", false},
    {Cmd::ChangeDepartment, "Change &Department", "", "Assign a department to the selected employee", false},
    {Cmd::ChangeBadgeId, "Change &Badge/ID#", "", "Give the selected employee a new Badge/ID#", false},
    {Cmd::ClearDate, "C&lear Date (Personal)", "", "Blank the date box that has the focus", false},
    {Cmd::FindIndexBadge, "Index &Badge/ID#...", "Ctrl+F", "Find an employee by Badge/ID#", false},
    {Cmd::FindIndexLastName, "Index &Last Name...", "", "Find an employee by last name", false},
    {Cmd::FindIncidentCategory, "Incident &Category...", "", "Find the next incident of a category", false},
    {Cmd::FindIncidentDate, "Incident &Date...", "", "Find the next incident of a date", false},
    {Cmd::FindIncidentExcuse, "Incident &Excuse...", "", "Find the next incident whose excuse holds a text", false},
    {Cmd::NewEmployee, "New &Employee", "Ctrl+E", "Add a new employee", false},
    {Cmd::NewIncident, "New &Incident", "Ctrl+I", "Add an attendance incident", false},
    {Cmd::DisplayByDepartment, "Display by &Department...", "", "Show one department's employees", true},
    {Cmd::DisplayAll, "Display &All Employees", "", "Show every employee", true},
    {Cmd::SortUnsorted, "&Unsorted (Editable)", "", "Stored order; the index can be edited", true},
    {Cmd::SortBadgeId, "Sorted on &Badge/ID#", "", "Sorted by Badge/ID#; read-only", true},
    {Cmd::SortLastName, "Sorted on &Last Name", "", "Sorted by last name; read-only", true},
    {Cmd::ChangePassword, "Change &Password...", "", "Change the program's passwords", false},
    {Cmd::PasswordUsage, "Password &Usage", "", "Ask for a password at start-up", true},
    {Cmd::DeletionAutomatic, "&Automatic", "", "Automatic Deletion", true},
    {Cmd::DeletionManual, "&Manual", "", "Manual Deletion", true},
    {Cmd::IndexFormEntry, "Index &Form Entry", "", "Form Index Entry", true},
    {Cmd::IndexManualEdit, "Index &Manual Edit", "", "Manual Index Entry", true},
    {Cmd::IncidentFormEntry, "&Incident Form Entry", "", "Form Incident Entry", true},
    {Cmd::IncidentManualEdit, "In&cident Manual Edit", "", "Manual Incident Entry", true},
    {Cmd::CalendarAlarms, "Calendar &Alarms", "", "Check the calendar for alarms", true},
    {Cmd::ShowHints, "Show &Hints", "", "Show Hints", true},
    {Cmd::TimeDatabasesOpen, "&Open", "", "Open the work schedule, timeclock and punch views", true},
    {Cmd::TimeDatabasesClose, "&Close", "", "Close the work schedule, timeclock and punch views", true},
    {Cmd::LockTimeclockWindow, "&Lock Timeclock Window", "", "Keep the timeclock window in front", true},
    {Cmd::EnableEmployeePasswords, "&Enable Employee Passwords", "", "Ask employees for their password at the timeclock", true},
    {Cmd::MaskEmployeePasswords, "&Mask Employee Passwords", "", "Hide the employee passwords as they are typed", true},
    {Cmd::SelectMessageFile, "&Select Message File...", "", "Choose the timeclock message text file", false},
    {Cmd::MessageActive, "Message &Active", "", "Show the message file on the timeclock", true},
    {Cmd::ExternalFilesetLocal, "&Local Files", "", "The external timeclock uses the local files", true},
    {Cmd::ExternalFilesetAlias, "&BDE Alias 'Quorva1'", "", "The external timeclock uses the alias Quorva1", true},
    {Cmd::ViewIncidents, "&Attendance Incidents", "", "Show Attendance Incidents", true},
    {Cmd::ViewIndex, "&Employee Index", "", "Show Employee Index", true},
    {Cmd::ViewPersonal, "&Personal Data, Comments", "", "Show Personal Data, Comments", true},
    {Cmd::ViewToolbar, "&Toolbar", "", "Show the toolbar", true},
    {Cmd::ImportUtility, "&Import Utility", "", "Import Utility", false},
    {Cmd::QueryChart, "&Query && Chart", "", "Query & Chart", false},
    {Cmd::AnniversaryUpdates, "&Anniversary Updates", "", "Anniversary Updates & Config.", false},
    {Cmd::DepartmentList, "&Department List", "", "Maintain the department list", false},
    {Cmd::FileClearing, "&File Clearing", "", "File Clearing", false},
    {Cmd::MassUpdates, "&Mass Updates", "", "Mass Updates", false},
    {Cmd::LatestRecords, "&Latest Records", "", "Latest Records", false},
    {Cmd::CalendarWindow, "&Calendar && Alarms", "", "Calendar & Alarms", false},
    {Cmd::CurrentClockPunches, "Current Clock &Punches", "", "Current Clock Punches", false},
    {Cmd::InternalTimeclock, "&Internal Timeclock", "", "Starts Internal Timeclock", false},
    {Cmd::ExternalTimeclock, "&External Timeclock", "", "Starts the external timeclock program", false},
    {Cmd::RawDataViewer, "&Raw Data Viewer/Editor", "", "Raw Data Viewer", false},
    {Cmd::HelpContents, "&Contents", "F1", "Help", false},
    {Cmd::ToolFindEmployee, "Find Employee", "", "Find Employee", false},
    {Cmd::ToolFindIncidentDate, "Find Incident by Date", "", "Find Incident by Date", false},
    {Cmd::ToolHelp, "Help", "", "Help", false},
    {Cmd::Recalculate, "&Recalculate", "", "Recalculates 2nd Record to Last Record", false},
};

}  // namespace

// Only the actions are made here; menus and toolbar come from separate calls, which rely on every
// action already existing.
CommandTable::CommandTable(QMainWindow& window, Interaction& ui, SettingsStore& store, MainViews& views)
    : window_(window), ui_(ui), store_(store), views_(views)
{
    createActions();
}

QAction* CommandTable::action(Cmd cmd) const
{
    // A Cmd that has no row in ActionDefs has no action and gives nullptr.
    const auto it = actions_.find(cmd);
    return it == actions_.end() ? nullptr : it->second;
}

void CommandTable::trigger(Cmd cmd)
{
    // A command with no action, or one still disabled because no handler has been wired, is
    // ignored, so a call from code obeys the same rule as the menu.
    if (QAction* a = action(cmd); a && a->isEnabled())
        a->trigger();
}

void CommandTable::createActions()
{
    for (const ActionDef& d : ActionDefs) {
        // The window is each action's QObject parent and so deletes it; actions_ holds pointers it
        // does not own.
        auto* a = new QAction(tr(d.text), &window_);
        // An empty shortcut text has '\0' as its first character, so no shortcut is set for it.
        if (*d.shortcut)
            a->setShortcut(QKeySequence(QString::fromLatin1(d.shortcut)));
        // The same hint serves as the toolbar button's tooltip and as the status bar text while
        // the menu item is highlighted; createToolbar asserts against this tooltip.
        a->setToolTip(tr(d.hint));
        a->setStatusTip(tr(d.hint));
        a->setCheckable(d.checkable);
        // Until a handler is wired to it, a command is shown but cannot be given.
        a->setEnabled(false);
        actions_[d.cmd] = a;
    }
    // Exactly one item of each group is checked.
    auto group = [this](std::initializer_list<Cmd> cmds) {
        // An exclusive group unchecks its other members whenever one is checked. It does not force
        // a check at the start, so a group has none checked until one is set here or by
        // syncChecks.
        auto* g = new QActionGroup(&window_);
        g->setExclusive(true);
        for (Cmd c : cmds)
            g->addAction(action(c));
    };
    // The connection group's checked item is later taken from connectionItem_ in syncChecks, not
    // from a settings value.
    group({Cmd::UseLocalFiles, Cmd::UseAlias, Cmd::SpecifyPath});
    group({Cmd::DisplayByDepartment, Cmd::DisplayAll});
    group({Cmd::SortUnsorted, Cmd::SortBadgeId, Cmd::SortLastName});
    group({Cmd::DeletionAutomatic, Cmd::DeletionManual});
    group({Cmd::IndexFormEntry, Cmd::IndexManualEdit});
    group({Cmd::IncidentFormEntry, Cmd::IncidentManualEdit});
    group({Cmd::TimeDatabasesOpen, Cmd::TimeDatabasesClose});
    group({Cmd::ExternalFilesetLocal, Cmd::ExternalFilesetAlias});
    // Start-up defaults before any settings are applied: local files and the unsorted index. The
    // other groups stay unchecked until syncChecks runs.
    action(Cmd::UseLocalFiles)->setChecked(true);
    action(Cmd::SortUnsorted)->setChecked(true);
}

void CommandTable::createMenus()
{
    QMenuBar* bar = window_.menuBar();
    // Menus get the very QAction objects of actions_, so an item that also sits on the toolbar
    // shares its state with the button.
    auto add = [this](QMenu* menu, std::initializer_list<Cmd> cmds) {
        for (Cmd c : cmds)
            menu->addAction(action(c));
    };
    QMenu* file = bar->addMenu(tr("&File"));
    // Submenu titles made by addMenu are not commands and have no entry in actions_.
    add(file->addMenu(tr("&Dataset Connection...")), {Cmd::UseLocalFiles, Cmd::UseAlias, Cmd::SpecifyPath});
    add(file, {Cmd::RefreshData, Cmd::SaveChanges});
    file->addSeparator();
    add(file->addMenu(tr("&Text File...")), {Cmd::OpenTextFile, Cmd::SaveTextFile, Cmd::CloseTextFile});
    add(file->addMenu(tr("&Print...")),
        {Cmd::PrintAttendance, Cmd::PrintComments, Cmd::PrintIndex, Cmd::PrintPersonal, Cmd::PrintTextFile});
    add(file, {Cmd::SetPrintingFont, Cmd::VerticalPrintSpacing, Cmd::PrinterSetup});
    file->addSeparator();
    add(file, {Cmd::Exit});

    QMenu* edit = bar->addMenu(tr("&Edit"));
    add(edit, {Cmd::Copy, Cmd::Paste});
    edit->addSeparator();
    add(edit, {Cmd::ChangeDepartment, Cmd::ChangeBadgeId});
    edit->addSeparator();
    add(edit, {Cmd::ClearDate});

    add(bar->addMenu(tr("F&ind")), {Cmd::FindIndexBadge, Cmd::FindIndexLastName, Cmd::FindIncidentCategory,
                                    Cmd::FindIncidentDate, Cmd::FindIncidentExcuse});
    add(bar->addMenu(tr("&New Entry")), {Cmd::NewEmployee, Cmd::NewIncident});

    QMenu* options = bar->addMenu(tr("&Options"));
    QMenu* index = options->addMenu(tr("&Employee Index..."));
    add(index, {Cmd::DisplayByDepartment, Cmd::DisplayAll});
    index->addSeparator();
    add(index, {Cmd::SortUnsorted, Cmd::SortBadgeId, Cmd::SortLastName});
    add(options, {Cmd::ChangePassword, Cmd::PasswordUsage});
    add(options->addMenu(tr("Employee &Deletion...")), {Cmd::DeletionAutomatic, Cmd::DeletionManual});
    QMenu* entries = options->addMenu(tr("&New Entries..."));
    add(entries, {Cmd::IndexFormEntry, Cmd::IndexManualEdit});
    entries->addSeparator();
    add(entries, {Cmd::IncidentFormEntry, Cmd::IncidentManualEdit});
    add(options, {Cmd::CalendarAlarms, Cmd::ShowHints});
    add(options->addMenu(tr("&Time Databases...")), {Cmd::TimeDatabasesOpen, Cmd::TimeDatabasesClose});
    QMenu* clock = options->addMenu(tr("T&imeclock..."));
    add(clock, {Cmd::LockTimeclockWindow, Cmd::EnableEmployeePasswords, Cmd::MaskEmployeePasswords});
    clock->addSeparator();
    add(clock, {Cmd::SelectMessageFile, Cmd::MessageActive});
    clock->addSeparator();
    add(clock->addMenu(tr("E&xternal Timeclock Fileset...")), {Cmd::ExternalFilesetLocal, Cmd::ExternalFilesetAlias});
    add(options->addMenu(tr("&View...")), {Cmd::ViewIncidents, Cmd::ViewIndex, Cmd::ViewPersonal, Cmd::ViewToolbar});

    QMenu* tools = bar->addMenu(tr("&Tools"));
    add(tools, {Cmd::ImportUtility, Cmd::QueryChart, Cmd::AnniversaryUpdates, Cmd::DepartmentList, Cmd::FileClearing,
                Cmd::MassUpdates, Cmd::LatestRecords, Cmd::CalendarWindow, Cmd::CurrentClockPunches});
    add(tools->addMenu(tr("&Timeclocks...")), {Cmd::InternalTimeclock, Cmd::ExternalTimeclock});
    add(tools, {Cmd::RawDataViewer});
    add(bar->addMenu(tr("&Help")), {Cmd::HelpContents});
    // findChildren searches recursively, and each submenu is a child of the menu or bar it was
    // added to, so every menu at every depth shows its items' hints as tooltips.
    for (QMenu* m : bar->findChildren<QMenu*>())
        m->setToolTipsVisible(true);
}

QToolBar* CommandTable::createToolbar()
{
    // QMainWindow::saveState and restoreState identify tool bars by object name, which is why this
    // bar gets a fixed name.
    QToolBar* toolbar = window_.addToolBar(tr("Toolbar"));
    toolbar->setObjectName(QStringLiteral("toolbar"));
    toolbar->setMovable(false);
    toolbar->setIconSize(QSize(16, 16));
    // Zero spacing and one pixel of padding pack the 16×16 buttons tightly into one row.
    toolbar->setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; } QToolButton { padding: 1px; margin: 0px; }"));
    // The hint column must repeat each action's tooltip from ActionDefs. For example, Cmd::Exit
    // reads "Exit Quorva" in both, and the assertion below compares them.
    const struct {
        Cmd cmd;
        ToolIcon icon;
        const char* hint;
        bool separatorAfter;
    } buttons[] = {
        {Cmd::Exit, ToolIcon::Exit, "Exit Quorva", false},
        {Cmd::ShowHints, ToolIcon::Hints, "Show Hints", true},
        {Cmd::DeletionAutomatic, ToolIcon::AutoDelete, "Automatic Deletion", false},
        {Cmd::DeletionManual, ToolIcon::ManualDelete, "Manual Deletion", true},
        {Cmd::ViewIndex, ToolIcon::ShowIndex, "Show Employee Index", false},
        {Cmd::ToolFindEmployee, ToolIcon::FindEmployee, "Find Employee", false},
        {Cmd::IndexFormEntry, ToolIcon::FormEntry, "Form Index Entry", false},
        {Cmd::IndexManualEdit, ToolIcon::ManualEntry, "Manual Index Entry", true},
        {Cmd::ViewIncidents, ToolIcon::ShowIncidents, "Show Attendance Incidents", false},
        {Cmd::ToolFindIncidentDate, ToolIcon::FindDate, "Find Incident by Date", false},
        {Cmd::IncidentFormEntry, ToolIcon::FormEntry, "Form Incident Entry", false},
        {Cmd::IncidentManualEdit, ToolIcon::ManualEntry, "Manual Incident Entry", true},
        {Cmd::ViewPersonal, ToolIcon::ShowPersonal, "Show Personal Data, Comments", true},
        {Cmd::FileClearing, ToolIcon::FileClearing, "File Clearing", false},
        {Cmd::ImportUtility, ToolIcon::Import, "Import Utility", false},
        {Cmd::MassUpdates, ToolIcon::MassUpdates, "Mass Updates", false},
        {Cmd::QueryChart, ToolIcon::QueryChart, "Query & Chart", false},
        {Cmd::InternalTimeclock, ToolIcon::Timeclock, "Starts Internal Timeclock", false},
        {Cmd::LatestRecords, ToolIcon::LatestRecords, "Latest Records", false},
        {Cmd::CalendarWindow, ToolIcon::Calendar, "Calendar & Alarms", false},
        {Cmd::AnniversaryUpdates, ToolIcon::Anniversary, "Anniversary Updates & Config.", false},
        {Cmd::RawDataViewer, ToolIcon::RawData, "Raw Data Viewer", false},
        {Cmd::CurrentClockPunches, ToolIcon::Punches, "Current Clock Punches", true},
        {Cmd::ToolHelp, ToolIcon::Help, "Help", false},
    };
    for (const auto& b : buttons) {
        // A toolbar button shares its menu item's action, and so its check, its group and its
        // hint; the picture shows in the menu as well.
        QAction* a = action(b.cmd);
        a->setIcon(toolIcon(b.icon));
        // In debug builds this stops on any mismatch between the two tables' hints; release builds
        // skip it, and the button then shows the action's tooltip, not b.hint.
        Q_ASSERT(a->toolTip() == tr(b.hint));
        toolbar->addAction(a);
        // The button widget is named after its hint, so it can be found by that name through
        // findChild; the hint text is its only key.
        if (QWidget* w = toolbar->widgetForAction(a))
            w->setObjectName(QString::fromLatin1(b.hint));
        if (b.separatorAfter)
            toolbar->addSeparator();
    }
    return toolbar;
}

// Every wired handler runs through here. An EngineError is shown to the user and an Abort ends the
// command silently; any other exception leaves run before syncChecks is reached.
void CommandTable::run(const std::function<void()>& command)
{
    try {
        command();
    } catch (const EngineError& e) {
        ui_.error(e.message());
    } catch (const Abort&) {
    }
    // A refused or cancelled command leaves every check as the state really is.
    syncChecks();
}

// The handler is moved into the slot, and the window as context object ends the connection when
// the window is destroyed. Wiring the same command twice adds a second connection, and both
// handlers run on each trigger.
void CommandTable::wire(Cmd cmd, std::function<void()> handler)
{
    QAction* a = action(cmd);
    QObject::connect(a, &QAction::triggered, &window_, [this, handler = std::move(handler)] { run(handler); });
    a->setEnabled(true);
}

void CommandTable::setCheck(Cmd cmd, bool on)
{
    // For a member of an exclusive group, passing true also unchecks the group's other members.
    // Here that is the only way group items are set.
    action(cmd)->setChecked(on);
}

// Each check is set from stored state and never from the last click. For each exclusive pair only
// the item that should be on is set true, and its group unchecks the other one.
void CommandTable::syncChecks()
{
    const Settings& s = store_.settings();
    setCheck(connectionItem_, true);
    setCheck(Cmd::ShowHints, s.showHints());
    setCheck(Cmd::ViewIndex, s.showIndexPanel());
    setCheck(Cmd::ViewIncidents, s.showIncidentsPanel());
    setCheck(Cmd::ViewPersonal, s.showPersonalPanel());
    setCheck(Cmd::ViewToolbar, s.showToolbar());
    setCheck(s.indexFormEntry() ? Cmd::IndexFormEntry : Cmd::IndexManualEdit, true);
    setCheck(s.incidentFormEntry() ? Cmd::IncidentFormEntry : Cmd::IncidentManualEdit, true);
    setCheck(s.deletionAutomatic() ? Cmd::DeletionAutomatic : Cmd::DeletionManual, true);
    setCheck(s.allDepartments() ? Cmd::DisplayAll : Cmd::DisplayByDepartment, true);
    // The index sort has three choices, so a nested choice maps IndexSort::Unsorted, BadgeId or
    // anything else onto the three sort items.
    setCheck(views_.sort() == IndexSort::Unsorted ? Cmd::SortUnsorted
             : views_.sort() == IndexSort::BadgeId ? Cmd::SortBadgeId
                                                    : Cmd::SortLastName,
             true);
    // Whether the time views are open comes from the views themselves, not from a setting.
    setCheck(views_.timeViewsOpen() ? Cmd::TimeDatabasesOpen : Cmd::TimeDatabasesClose, true);
    setCheck(s.timeclockFileSetLocal() ? Cmd::ExternalFilesetLocal : Cmd::ExternalFilesetAlias, true);
    setCheck(Cmd::LockTimeclockWindow, s.lockTimeclockWindow());
    setCheck(Cmd::EnableEmployeePasswords, s.employeePasswordsEnabled());
    setCheck(Cmd::MaskEmployeePasswords, s.maskEmployeePasswords());
    setCheck(Cmd::CalendarAlarms, s.alarmsOn());
    setCheck(Cmd::MessageActive, s.timeclockMessage());
    // Password Usage shows checked when either the public or the master password is switched on,
    // and unchecked only when both are off.
    setCheck(Cmd::PasswordUsage, store_.passwords().publicOn || store_.passwords().masterOn);
}

}  // namespace quorva
