#include "shell/main_window.h"

#include "data/data_grid_widget.h"
#include "data/database.h"
#include "data/navigator_widget.h"
#include "employees/department_list_dialog.h"
#include "shell/comment_page.h"
#include "shell/help_window.h"
#include "shell/password_dialogs.h"
#include "shell/personal_page.h"
#include "shell/text_page.h"
#include "shell/time_page.h"
#include "shell/toolbar_icons.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace quorva {

namespace {

// Hints for the whole program follow Show Hints: while it is off, no tooltip is shown.
// While the internal timeclock is open, every hint the pointer finds is also written into its
// status line.
class HintFilter : public QObject {
public:
    explicit HintFilter(QObject* parent) : QObject(parent) {}
    bool enabled = false;
    std::function<void(const QString&)> forward;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip) {
            if (forward)
                if (auto* w = qobject_cast<QWidget*>(watched))
                    forward(w->toolTip());
            if (!enabled)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

HintFilter* hintFilter()
{
    static QPointer<HintFilter> filter;
    if (!filter && qApp) {
        filter = new HintFilter(qApp);
        qApp->installEventFilter(filter);
    }
    return filter;
}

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

QList<GridColumn> indexColumns()
{
    return {{col::Badge, {}, -1, 8},
            {col::LastName, {}, -1, 10},
            {col::FirstName, {}, -1, 9},
            {col::MI, {}, -1, 2},
            {col::Department, {}, -1, 10}};
}

QList<GridColumn> incidentColumns()
{
    return {{col::Badge, {}, -1, 12}, {col::VacTaken, {}, 2, 9},
            {col::VacAvail, {}, 2, 9}, {col::SickTaken, {}, 2, 9},
            {col::SickAvail, {}, 2, 9}, {col::LeaveHours, {}, 2, 10},
            {col::LeaveCat, {}, -1, 8}, {col::LeaveTotal, {}, 2, 9},
            {col::Update, {}, -1, 10}, {col::Excuse, {}, -1, 20}};
}

QLabel* panelCaption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

}  // namespace

MainWindow::MainWindow(Interaction& ui, SettingsStore& store, QWidget* parent)
    : QMainWindow(parent), ui_(ui), store_(store), views_(std::make_unique<MainViews>(store, ui))
{
    setWindowTitle(QStringLiteral("Quorva"));
    setWindowIcon(toolIcon(ToolIcon::App));
    printingFont_ = QFont(QStringLiteral("MS Sans Serif"));
    printingFont_.setPixelSize(13);
    quit_ = [] { QCoreApplication::exit(0); };
    views_->setDeletionHooks({[this](const QString& caption) { setWindowTitle(caption); },
                              [this] { alarmTimer_.stop(); }, [this] { startAlarmTimer(); }});
    createActions();
    createPanels();
    createMenus();
    createToolbar();
    wireCommands();
    hintFilter();
}

MainWindow::~MainWindow()
{
    store_.setAlarmIntervalSource({});
}

QAction* MainWindow::action(Cmd cmd) const
{
    const auto it = actions_.find(cmd);
    return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::trigger(Cmd cmd)
{
    if (QAction* a = action(cmd); a && a->isEnabled())
        a->trigger();
}

void MainWindow::createActions()
{
    for (const ActionDef& d : ActionDefs) {
        auto* a = new QAction(tr(d.text), this);
        if (*d.shortcut)
            a->setShortcut(QKeySequence(QString::fromLatin1(d.shortcut)));
        a->setToolTip(tr(d.hint));
        a->setStatusTip(tr(d.hint));
        a->setCheckable(d.checkable);
        // Until wireCommands() gives it a handler, a command is shown but cannot be given.
        a->setEnabled(false);
        actions_[d.cmd] = a;
    }
    // Exactly one item of each group is checked.
    auto group = [this](std::initializer_list<Cmd> cmds) {
        auto* g = new QActionGroup(this);
        g->setExclusive(true);
        for (Cmd c : cmds)
            g->addAction(action(c));
    };
    group({Cmd::UseLocalFiles, Cmd::UseAlias, Cmd::SpecifyPath});
    group({Cmd::DisplayByDepartment, Cmd::DisplayAll});
    group({Cmd::SortUnsorted, Cmd::SortBadgeId, Cmd::SortLastName});
    group({Cmd::DeletionAutomatic, Cmd::DeletionManual});
    group({Cmd::IndexFormEntry, Cmd::IndexManualEdit});
    group({Cmd::IncidentFormEntry, Cmd::IncidentManualEdit});
    group({Cmd::TimeDatabasesOpen, Cmd::TimeDatabasesClose});
    group({Cmd::ExternalFilesetLocal, Cmd::ExternalFilesetAlias});
    action(Cmd::UseLocalFiles)->setChecked(true);
    action(Cmd::SortUnsorted)->setChecked(true);
}

void MainWindow::createMenus()
{
    QMenuBar* bar = menuBar();
    auto add = [this](QMenu* menu, std::initializer_list<Cmd> cmds) {
        for (Cmd c : cmds)
            menu->addAction(action(c));
    };
    QMenu* file = bar->addMenu(tr("&File"));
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
    for (QMenu* m : bar->findChildren<QMenu*>())
        m->setToolTipsVisible(true);
}

void MainWindow::createToolbar()
{
    toolbar_ = addToolBar(tr("Toolbar"));
    toolbar_->setObjectName(QStringLiteral("toolbar"));
    toolbar_->setMovable(false);
    toolbar_->setIconSize(QSize(16, 16));
    toolbar_->setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; } QToolButton { padding: 1px; margin: 0px; }"));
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
        Q_ASSERT(a->toolTip() == tr(b.hint));
        toolbar_->addAction(a);
        if (QWidget* w = toolbar_->widgetForAction(a))
            w->setObjectName(QString::fromLatin1(b.hint));
        if (b.separatorAfter)
            toolbar_->addSeparator();
    }
}

void MainWindow::createPanels()
{
    vertical_ = new QSplitter(Qt::Vertical, this);
    horizontal_ = new QSplitter(Qt::Horizontal, vertical_);
    horizontal_->setChildrenCollapsible(false);
    vertical_->setChildrenCollapsible(false);

    // Employee Index panel.
    indexPanel_ = new QWidget(horizontal_);
    auto* il = new QVBoxLayout(indexPanel_);
    il->setContentsMargins(4, 4, 2, 2);
    il->setSpacing(2);
    auto* ihead = new QHBoxLayout;
    ihead->addWidget(panelCaption(tr("Employee Index "), indexPanel_));
    indexNav_ = new NavigatorWidget(indexPanel_);
    indexNav_->setDataset(&views_->index());
    ihead->addWidget(indexNav_);
    ihead->addStretch();
    il->addLayout(ihead);
    indexGrid_ = new DataGridWidget(indexPanel_);
    indexGrid_->setDataset(&views_->index());
    indexGrid_->setColumns(indexColumns());
    indexGrid_->setToolTip(tr("Employee Index Data Grid"));
    indexGrid_->setObjectName(QStringLiteral("indexGrid"));
    il->addWidget(indexGrid_, 1);

    // Notebook panel.
    notebook_ = new QTabWidget(horizontal_);
    personalPage_ = new PersonalPage(*views_, ui_, notebook_);
    commentPage_ = new CommentPage(*views_, ui_, notebook_);
    timePage_ = new TimePage(*views_, ui_, notebook_);
    textPage_ = new TextPage(ui_, notebook_);
    notebook_->addTab(personalPage_, tr("Personal"));
    notebook_->addTab(commentPage_, tr("Comment"));
    notebook_->addTab(timePage_, tr("Time"));
    notebook_->addTab(textPage_, tr("Text"));
    horizontal_->addWidget(indexPanel_);
    horizontal_->addWidget(notebook_);
    horizontal_->setStretchFactor(0, 1);
    horizontal_->setStretchFactor(1, 1);

    // Attendance Incidents panel.
    incidentsPanel_ = new QWidget(vertical_);
    auto* al = new QVBoxLayout(incidentsPanel_);
    al->setContentsMargins(4, 2, 4, 4);
    al->setSpacing(2);
    auto* ahead = new QHBoxLayout;
    ahead->addWidget(panelCaption(tr("Attendance Incidents  "), incidentsPanel_));
    incidentNav_ = new NavigatorWidget(incidentsPanel_);
    incidentNav_->setDataset(&views_->incidents());
    ahead->addWidget(incidentNav_);
    ahead->addStretch();
    recalcButton_ = new QPushButton(incidentsPanel_);
    recalcButton_->setText(tr("&Recalculate"));
    recalcButton_->setToolTip(tr("Recalculates 2nd Record to Last Record"));
    recalcButton_->setEnabled(false);
    connect(recalcButton_, &QPushButton::clicked, this, [this] { trigger(Cmd::Recalculate); });
    connect(action(Cmd::Recalculate), &QAction::enabledChanged, recalcButton_, &QPushButton::setEnabled);
    ahead->addWidget(recalcButton_);
    al->addLayout(ahead);
    incidentGrid_ = new DataGridWidget(incidentsPanel_);
    incidentGrid_->setDataset(&views_->incidents());
    incidentGrid_->setColumns(incidentColumns());
    incidentGrid_->setToolTip(tr("Attendance Incident Data Grid"));
    incidentGrid_->setObjectName(QStringLiteral("incidentGrid"));
    al->addWidget(incidentGrid_, 1);
    vertical_->addWidget(horizontal_);
    vertical_->addWidget(incidentsPanel_);
    vertical_->setStretchFactor(0, 3);
    vertical_->setStretchFactor(1, 2);
    // The incidents get a fair share of the height, the index and the notebook about half the
    // width each; the splitter scales these to the window.
    vertical_->setSizes({550, 450});
    horizontal_->setSizes({450, 550});
    for (DataGridWidget* g : {indexGrid_, incidentGrid_}) {
        g->setMinimumHeight(60);
        // The current row shows by its highlight; row numbers would only take room.
        g->verticalHeader()->hide();
        // The last column takes the room left, so a wide panel shows whole department names
        // and excuses.
        g->horizontalHeader()->setStretchLastSection(true);
    }
    notebook_->setMinimumSize(120, 80);
    setCentralWidget(vertical_);

    auto report = [this](const QString& m) { reportError(m); };
    for (DataGridWidget* g : {indexGrid_, incidentGrid_})
        g->setErrorHandler(report);
    for (NavigatorWidget* n : {indexNav_, incidentNav_})
        n->setErrorHandler(report);
    indexNav_->setBeforeAction([this](NavButton b) {
        if (b == NavButton::Insert)
            return indexInsert();
        if (b == NavButton::Delete)
            return confirmDelete();
        return true;
    });
    incidentNav_->setBeforeAction([this](NavButton b) { return b == NavButton::Insert ? incidentInsert() : true; });
}

void MainWindow::reportError(const QString& message)
{
    ui_.error(message);
}

void MainWindow::run(const std::function<void()>& command)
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

void MainWindow::wire(Cmd cmd, std::function<void()> handler)
{
    QAction* a = action(cmd);
    connect(a, &QAction::triggered, this, [this, handler = std::move(handler)] { run(handler); });
    a->setEnabled(true);
}

void MainWindow::wireCommands()
{
    // The one place where commands get their handlers. A window of a later subsystem is
    // enabled by adding its line here; until then its menu item and button stay disabled:
    //   ImportUtility, QueryChart, CalendarWindow, CurrentClockPunches, InternalTimeclock,
    //   RawDataViewer and the five Print items.
    wire(Cmd::UseLocalFiles, [this] { useLocalFiles(); });
    wire(Cmd::UseAlias, [this] { useAlias(); });
    wire(Cmd::SpecifyPath, [this] { specifyPath(); });
    wire(Cmd::RefreshData, [this] { views_->refresh(); });
    wire(Cmd::SaveChanges, [this] { views_->saveAndRefresh(); });
    wire(Cmd::OpenTextFile, [this] { textPage_->openFile(); });
    wire(Cmd::SaveTextFile, [this] { textPage_->saveFile(); });
    wire(Cmd::CloseTextFile, [this] { textPage_->closeFile(); });
    wire(Cmd::SetPrintingFont, [this] { setPrintingFont(); });
    wire(Cmd::VerticalPrintSpacing, [this] { verticalPrintSpacing(); });
    wire(Cmd::PrinterSetup, [this] { printerSetup(); });
    wire(Cmd::Exit, [this] { exitProgram(); });
    wire(Cmd::Copy, [this] { copy(); });
    wire(Cmd::Paste, [this] { paste(); });
    wire(Cmd::ChangeDepartment, [this] { changeDepartment(); });
    wire(Cmd::ChangeBadgeId, [this] { changeBadgeId(); });
    wire(Cmd::ClearDate, [this] { clearDate(); });
    wire(Cmd::FindIndexBadge, [this] { findEmployee(true, true); });
    wire(Cmd::FindIndexLastName, [this] { findEmployee(false, true); });
    wire(Cmd::FindIncidentCategory, [this] { findIncident(IncidentFind::Category, true); });
    wire(Cmd::FindIncidentDate, [this] { findIncident(IncidentFind::Date, true); });
    wire(Cmd::FindIncidentExcuse, [this] { findIncident(IncidentFind::Excuse, true); });
    wire(Cmd::ToolFindEmployee, [this] { findEmployee(true, false); });
    wire(Cmd::ToolFindIncidentDate, [this] { findIncident(IncidentFind::Date, false); });
    wire(Cmd::NewEmployee, [this] { newEmployee(); });
    wire(Cmd::DisplayByDepartment, [this] { displayByDepartment(); });
    wire(Cmd::DisplayAll, [this] { displayAll(); });
    wire(Cmd::SortUnsorted, [this] { setSort(IndexSort::Unsorted, Cmd::SortUnsorted); });
    wire(Cmd::SortBadgeId, [this] { setSort(IndexSort::BadgeId, Cmd::SortBadgeId); });
    wire(Cmd::SortLastName, [this] { setSort(IndexSort::LastName, Cmd::SortLastName); });
    wire(Cmd::ChangePassword, [this] { changePassword(); });
    wire(Cmd::PasswordUsage, [this] { passwordUsage(); });
    wire(Cmd::DeletionAutomatic, [this] { setMode(Key::Deletion, QStringLiteral("automatic"), Cmd::DeletionAutomatic); });
    wire(Cmd::DeletionManual, [this] { setMode(Key::Deletion, QStringLiteral("manual"), Cmd::DeletionManual); });
    wire(Cmd::IndexFormEntry, [this] { setMode(Key::EmpIndex, QStringLiteral("form"), Cmd::IndexFormEntry); });
    wire(Cmd::IndexManualEdit, [this] { setMode(Key::EmpIndex, QStringLiteral("manual"), Cmd::IndexManualEdit); });
    wire(Cmd::IncidentFormEntry,
         [this] { setMode(Key::QuorvaIncidents, QStringLiteral("form"), Cmd::IncidentFormEntry); });
    wire(Cmd::IncidentManualEdit,
         [this] { setMode(Key::QuorvaIncidents, QStringLiteral("manual"), Cmd::IncidentManualEdit); });
    wire(Cmd::CalendarAlarms, [this] { toggleCalendarAlarms(); });
    wire(Cmd::ShowHints, [this] { toggleShowHints(); });
    wire(Cmd::TimeDatabasesOpen, [this] { timeDatabases(true); });
    wire(Cmd::TimeDatabasesClose, [this] { timeDatabases(false); });
    wire(Cmd::LockTimeclockWindow, [this] { toggleSetting(Cmd::LockTimeclockWindow, Key::Ltcw); });
    wire(Cmd::EnableEmployeePasswords, [this] { toggleSetting(Cmd::EnableEmployeePasswords, Key::Eep); });
    wire(Cmd::MaskEmployeePasswords, [this] { toggleSetting(Cmd::MaskEmployeePasswords, Key::Mep); });
    wire(Cmd::SelectMessageFile, [this] { selectMessageFile(); });
    wire(Cmd::MessageActive, [this] { messageActive(); });
    wire(Cmd::ExternalFilesetLocal, [this] { externalFileset(true); });
    wire(Cmd::ExternalFilesetAlias, [this] { externalFileset(false); });
    wire(Cmd::ViewIncidents, [this] { toggleView(Cmd::ViewIncidents, Key::ViewAtndDb); });
    wire(Cmd::ViewIndex, [this] { toggleView(Cmd::ViewIndex, Key::ViewIndex); });
    wire(Cmd::ViewPersonal, [this] { toggleView(Cmd::ViewPersonal, Key::ViewPersonal); });
    wire(Cmd::ViewToolbar, [this] { toggleView(Cmd::ViewToolbar, Key::ViewToolbar); });
    wire(Cmd::DepartmentList, [this] { departmentListWindow(); });
    wire(Cmd::NewIncident, [this] { newIncident(); });
    wire(Cmd::Recalculate, [this] { recalculate(); });
    wire(Cmd::FileClearing, [this] { fileClearing(); });
    wire(Cmd::MassUpdates, [this] { massUpdates(); });
    wire(Cmd::AnniversaryUpdates, [this] { anniversaryUpdates(); });
    wire(Cmd::LatestRecords, [this] { showLatestRecords(); });
    wire(Cmd::ExternalTimeclock, [this] { externalTimeclock(); });
    wire(Cmd::HelpContents, [this] { helpContents(); });
    wire(Cmd::ToolHelp, [this] {
        views_->saveSettings();
        helpContents();
    });
}

void MainWindow::setCheck(Cmd cmd, bool on)
{
    action(cmd)->setChecked(on);
}

DepartmentListDialog* MainWindow::departmentList()
{
    if (!departmentList_)
        departmentList_ = new DepartmentListDialog(store_, ui_, this);
    return departmentList_;
}

PasswordRequiredDialog* MainWindow::passwordDialog()
{
    if (!passwordDialog_)
        passwordDialog_ = new PasswordRequiredDialog(store_.passwords(), ui_, this);
    return passwordDialog_;
}

void MainWindow::startAlarmTimer()
{
    alarmTimer_.setInterval(store_.settings().alarmCheckFreq());
    alarmTimer_.start();
}

bool MainWindow::setUp()
{
    // 1-2: the hint forwarder belongs to the timeclock window; the modal guards start clear.
    newEmployeeOpen_ = changePasswordOpen_ = pathDialogOpen_ = false;
    // 3-4: the program's directory and the local connection.
    const QString home = store_.paths().home;
    views_->setConnections(Connections(home, store_.paths().configDir));
    // 5-6: QRX.CFG, then QRX.INI.
    store_.load(ui_);
    Settings& s = store_.settings();
    // A first start creates the calendar there, and an empty dataset when the run uses the
    // local files (not when it is pointed at another dataset).
    try {
        ensureCalendar(home);
        if (dataOverride_.isEmpty() && s.dataSet() == DataSetKind::Local)
            createDatasetIfEmpty(home);
    } catch (const EngineError& e) {
        ui_.error(e.message());
    }
    // 7: the stored connection (or this run's --data directory).
    const QString name = dataOverride_.isEmpty() ? views_->storedDatabaseName() : dataOverride_;
    views_->setDatabaseName(name);
    connectionItem_ = !dataOverride_.isEmpty()                  ? Cmd::SpecifyPath
                      : s.dataSet() == DataSetKind::Alias       ? Cmd::UseAlias
                      : s.dataSet() == DataSetKind::Specified   ? Cmd::SpecifyPath
                                                                : Cmd::UseLocalFiles;
    // 8, 10: the index with the stored filter, the linked views and, when stored open, the
    // time views.
    views_->openAll();
    updateIndexHint();
    setCheck(s.allDepartments() ? Cmd::DisplayAll : Cmd::DisplayByDepartment, true);
    setCheck(s.timeDataOpen() ? Cmd::TimeDatabasesOpen : Cmd::TimeDatabasesClose, true);
    // 9: the timeclock options.
    setCheck(s.timeclockFileSetLocal() ? Cmd::ExternalFilesetLocal : Cmd::ExternalFilesetAlias, true);
    setCheck(Cmd::LockTimeclockWindow, s.lockTimeclockWindow());
    setCheck(Cmd::EnableEmployeePasswords, s.employeePasswordsEnabled());
    setCheck(Cmd::MaskEmployeePasswords, s.maskEmployeePasswords());
    // 11: the alarm timer; saves take its interval.
    alarmTimer_.setInterval(s.alarmCheckFreq());
    store_.setAlarmIntervalSource([this] { return alarmTimer_.interval(); });
    if (s.alarmsOn())
        alarmTimer_.start();
    setCheck(Cmd::CalendarAlarms, s.alarmsOn());
    // 12: the timeclock message warnings.
    setCheck(Cmd::MessageActive, s.timeclockMessage());
    if (s.timeclockMessage())
        timeclockMessageWarnings(true);
    // 13-14: checks and panels as stored.
    setCheck(Cmd::PasswordUsage, store_.passwords().publicOn || store_.passwords().masterOn);
    applySettingsToControls();
    // 15: the password, once per start, before the window is shown.
    if (!passwordChecked_ && (store_.passwords().publicOn || store_.passwords().masterOn)) {
        passwordChecked_ = true;
        if (!passwordGate())
            return false;
    }
    passwordChecked_ = true;
    return true;
}

void MainWindow::applySettingsToControls()
{
    const Settings& s = store_.settings();
    hintFilter()->enabled = s.showHints();
    indexPanel_->setVisible(s.showIndexPanel());
    incidentsPanel_->setVisible(s.showIncidentsPanel());
    notebook_->setVisible(s.showPersonalPanel());
    horizontal_->setVisible(s.showIndexPanel() || s.showPersonalPanel());
    toolbar_->setVisible(s.showToolbar());
    syncChecks();
}

void MainWindow::syncChecks()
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
    setCheck(views_->sort() == IndexSort::Unsorted ? Cmd::SortUnsorted
             : views_->sort() == IndexSort::BadgeId ? Cmd::SortBadgeId
                                                    : Cmd::SortLastName,
             true);
    setCheck(views_->timeViewsOpen() ? Cmd::TimeDatabasesOpen : Cmd::TimeDatabasesClose, true);
    setCheck(s.timeclockFileSetLocal() ? Cmd::ExternalFilesetLocal : Cmd::ExternalFilesetAlias, true);
    setCheck(Cmd::LockTimeclockWindow, s.lockTimeclockWindow());
    setCheck(Cmd::EnableEmployeePasswords, s.employeePasswordsEnabled());
    setCheck(Cmd::MaskEmployeePasswords, s.maskEmployeePasswords());
    setCheck(Cmd::CalendarAlarms, s.alarmsOn());
    setCheck(Cmd::MessageActive, s.timeclockMessage());
    setCheck(Cmd::PasswordUsage, store_.passwords().publicOn || store_.passwords().masterOn);
}

void MainWindow::updateIndexHint()
{
    const QString dept = views_->departmentFilter();
    indexGrid_->setToolTip(dept.isEmpty() ? tr("Employee Index Data Grid, All Departments")
                                          : tr("Employee Index Data Grid, Department: ") + dept);
}

bool MainWindow::passwordGate()
{
    PasswordRequiredDialog* dialog = passwordDialog();
    dialog->setPasswords(store_.passwords());
    return dialog->exec() == QDialog::Accepted;
}

void MainWindow::placeOnScreen()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
    resize(std::min(640, area.width()), std::min(480, area.height()));
    move(area.topLeft());

}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        placeOnScreen();
        emit firstShown();
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Closed from the window's own close button: no question and no further save; every
    // command has already saved its settings. The help window goes with it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<HelpWindow*>(w))
            w->close();
    event->accept();
}

void MainWindow::runTimeclock(const std::function<void()>& showModal, std::function<void(const QString&)> hintForwarder)
{
    if (timeclockOpen_)
        return;
    views_->saveSettings();
    const bool alarmsWereRunning = alarmTimer_.isActive();
    alarmTimer_.stop();
    timeclockOpen_ = true;
    hintFilter()->forward = std::move(hintForwarder);
    auto restore = [&] {
        hintFilter()->forward = {};
        if (isMinimized())
            showNormal();
        timeclockOpen_ = false;
        if (alarmsWereRunning)
            alarmTimer_.start();
    };
    try {
        showModal();
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

QPrinter* MainWindow::printer()
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return printer_.get();
}

}  // namespace quorva
