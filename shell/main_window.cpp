/*
 * Builds the main window and starts the program. The constructor creates the views first, then the
 * command table, the tool-window host and the settings toggles, each of which takes references to
 * what was made before it. It then lays out the panels and binds each command to its handler.
 * setUp runs after construction and does the start-up work in order: it loads the stored settings,
 * opens the dataset, mirrors the settings into menu checks and panels, starts the alarm timer and
 * asks for the start-up password. The alarm timer is shared state: its timeout drives the tool
 * windows' alarm tick, and the settings store reads its interval while the window lives.
 */
#include "shell/main_window.h"

#include "calendar/alarm_monitor.h"

#include "data/data_grid_widget.h"
#include "data/database.h"
#include "data/navigator_widget.h"
#include "reports/printing_window.h"
#include "reports/window_printouts.h"
#include "shell/command_table.h"
#include "shell/comment_page.h"
#include "shell/help_window.h"
#include "shell/hint_filter.h"
#include "shell/personal_page.h"
#include "shell/settings_toggles.h"
#include "shell/text_page.h"
#include "shell/time_page.h"
#include "shell/tool_window_host.h"
#include "shell/toolbar_icons.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace quorva {

namespace {

// Columns of the Employee Index grid, left to right: badge, the three name parts and department.
QList<GridColumn> indexColumns()
{
    return {{col::Badge, {}, -1, 8},
            {col::LastName, {}, -1, 10},
            {col::FirstName, {}, -1, 9},
            {col::MI, {}, -1, 2},
            {col::Department, {}, -1, 10}};
}

// Columns of the Attendance Incidents grid, left to right; the hour and total columns carry 2 in
// the third field, while the text columns (badge, category, update, excuse) carry -1.
QList<GridColumn> incidentColumns()
{
    return {{col::Badge, {}, -1, 12}, {col::VacTaken, {}, 2, 9},
            {col::VacAvail, {}, 2, 9}, {col::SickTaken, {}, 2, 9},
            {col::SickAvail, {}, 2, 9}, {col::LeaveHours, {}, 2, 10},
            {col::LeaveCat, {}, -1, 8}, {col::LeaveTotal, {}, 2, 9},
            {col::Update, {}, -1, 10}, {col::Excuse, {}, -1, 20}};
}

// Copies the label's own font and changes only its weight, so the caption keeps the style's family
// and size.
QLabel* panelCaption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

}  // namespace

// views_ is built in the initializer list because the command table, tool host and toggles below
// take references to it, and each of those takes references to the ones made before it, so the
// order of these lines cannot change.
MainWindow::MainWindow(Interaction& ui, SettingsStore& store, QWidget* parent)
    : QMainWindow(parent), ui_(ui), store_(store), views_(std::make_unique<MainViews>(store, ui))
{
    setWindowTitle(QStringLiteral("Quorva"));
    setWindowIcon(toolIcon(ToolIcon::App));
    // The default way to end the program; setQuitHandler replaces it, for example in tests.
    quit_ = [] { QCoreApplication::exit(0); };
    // The views get three callbacks: one sets the window title, one stops the alarm timer, and one
    // restarts it with the stored interval through startAlarmTimer.
    views_->setDeletionHooks({[this](const QString& caption) { setWindowTitle(caption); },
                              [this] { alarmTimer_.stop(); }, [this] { startAlarmTimer(); }});
    commands_ = std::make_unique<CommandTable>(*this, ui_, store_, *views_);
    tools_ = std::make_unique<ToolWindowHost>(*this, *commands_);
    toggles_ = std::make_unique<SettingsToggles>(*this, *commands_, *tools_);
    alarmMonitor_ = std::make_unique<AlarmMonitor>(store_.settings(), ui_);
    // Each timeout goes to the tool-window host; the timer itself only runs once setUp,
    // startAlarmTimer or setAlarmTimer starts it.
    connect(&alarmTimer_, &QTimer::timeout, this, [this] { tools_->alarmTick(); });
    createPanels();
    commands_->createMenus();
    toolbar_ = commands_->createToolbar();
    wireCommands();
    hintFilter();
}

// setUp hands the store a callback that captures this window and reads its timer; the empty one
// set here keeps the store from calling into the window once it is destroyed.
MainWindow::~MainWindow()
{
    store_.setAlarmIntervalSource({});
}

QAction* MainWindow::action(Cmd cmd) const
{
    return commands_->action(cmd);
}

void MainWindow::trigger(Cmd cmd)
{
    commands_->trigger(cmd);
}

void MainWindow::createPanels()
{
    // A vertical splitter holds two panes. The upper pane is a horizontal splitter with the index
    // panel on the left and the notebook on the right, and the lower pane is the incidents panel.
    // Neither splitter lets a pane collapse to nothing.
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
    // Equal stretch factors split any extra width on resize evenly between the index and the
    // notebook.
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
    // The button starts disabled; from then on it follows each change of the Recalculate action's
    // enabled state, so it stays in step with the menu item.
    recalcButton_->setEnabled(false);
    // The button runs the same command as the menu item rather than having a handler of its own.
    connect(recalcButton_, &QPushButton::clicked, this, [this] { commands_->trigger(Cmd::Recalculate); });
    connect(commands_->action(Cmd::Recalculate), &QAction::enabledChanged, recalcButton_, &QPushButton::setEnabled);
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
    // With a 3:2 stretch, three fifths of any extra height on resize goes to the upper splitter
    // and two fifths to the incidents panel.
    vertical_->setStretchFactor(0, 3);
    vertical_->setStretchFactor(1, 2);
    // The incidents get a fair share of the height, the index and the notebook about half the
    // width each; the splitter scales these to the window.
    vertical_->setSizes({550, 450});
    horizontal_->setSizes({450, 550});
    for (DataGridWidget* g : {indexGrid_, incidentGrid_}) {
        // Together with setChildrenCollapsible(false), this minimum keeps a grid's pane from being
        // dragged out of sight.
        g->setMinimumHeight(60);
        // The current row shows by its highlight; row numbers would only take room.
        g->verticalHeader()->hide();
        // The last column takes the room left, so a wide panel shows whole department names
        // and excuses.
        g->horizontalHeader()->setStretchLastSection(true);
    }
    // The notebook gets its own minimum, so the horizontal splitter cannot squeeze it out of view.
    notebook_->setMinimumSize(120, 80);
    setCentralWidget(vertical_);

    // Errors raised by the two grids and both navigators all reach the user through reportError.
    auto report = [this](const QString& m) { reportError(m); };
    for (DataGridWidget* g : {indexGrid_, incidentGrid_})
        g->setErrorHandler(report);
    for (NavigatorWidget* n : {indexNav_, incidentNav_})
        n->setErrorHandler(report);
    // Runs before an index navigator button acts. Insert goes through indexInsert and Delete
    // through confirmDelete; a true result lets the action go ahead, as it does for every other
    // button.
    indexNav_->setBeforeAction([this](NavButton b) {
        if (b == NavButton::Insert)
            return indexInsert();
        if (b == NavButton::Delete)
            return confirmDelete();
        return true;
    });
    // The incidents navigator checks only Insert; a Delete there gets no confirmation from this
    // window.
    incidentNav_->setBeforeAction([this](NavButton b) { return b == NavButton::Insert ? incidentInsert() : true; });
}

void MainWindow::reportError(const QString& message)
{
    ui_.error(message);
}

void MainWindow::wireCommands()
{
    // The main window's own commands; the settings toggles and the tool windows wire theirs.
    // A command nothing wires stays disabled, its menu item and button shown greyed.
    CommandTable& c = *commands_;
    toggles_->wireCommands();
    tools_->wireCommands();
    c.wire(Cmd::RefreshData, [this] { views_->refresh(); });
    c.wire(Cmd::SaveChanges, [this] { views_->saveAndRefresh(); });
    c.wire(Cmd::OpenTextFile, [this] { textPage_->openFile(); });
    c.wire(Cmd::SaveTextFile, [this] { textPage_->saveFile(); });
    c.wire(Cmd::CloseTextFile, [this] { textPage_->closeFile(); });
    c.wire(Cmd::PrintIndex, [this] { printFromMainWindow(*this, 1); });
    c.wire(Cmd::PrintPersonal, [this] { printFromMainWindow(*this, 2); });
    c.wire(Cmd::PrintComments, [this] { printFromMainWindow(*this, 3); });
    c.wire(Cmd::PrintAttendance, [this] { printFromMainWindow(*this, 4); });
    c.wire(Cmd::PrintTextFile, [this] { printFromMainWindow(*this, 5); });
    c.wire(Cmd::SetPrintingFont, [this] { printing().chooseFont(); });
    c.wire(Cmd::VerticalPrintSpacing, [this] { verticalPrintSpacing(); });
    c.wire(Cmd::PrinterSetup, [this] { printing().printerSetup(); });
    c.wire(Cmd::Exit, [this] { exitProgram(); });
    c.wire(Cmd::Copy, [this] { copy(); });
    c.wire(Cmd::Paste, [this] { paste(); });
    c.wire(Cmd::ChangeDepartment, [this] { changeDepartment(); });
    c.wire(Cmd::ChangeBadgeId, [this] { changeBadgeId(); });
    c.wire(Cmd::ClearDate, [this] { clearDate(); });
    // The menu finds pass true as the second argument. The toolbar finds pass false and search
    // only by badge or by incident date.
    c.wire(Cmd::FindIndexBadge, [this] { findEmployee(true, true); });
    c.wire(Cmd::FindIndexLastName, [this] { findEmployee(false, true); });
    c.wire(Cmd::FindIncidentCategory, [this] { findIncident(IncidentFind::Category, true); });
    c.wire(Cmd::FindIncidentDate, [this] { findIncident(IncidentFind::Date, true); });
    c.wire(Cmd::FindIncidentExcuse, [this] { findIncident(IncidentFind::Excuse, true); });
    c.wire(Cmd::ToolFindEmployee, [this] { findEmployee(true, false); });
    c.wire(Cmd::ToolFindIncidentDate, [this] { findIncident(IncidentFind::Date, false); });
    c.wire(Cmd::DisplayByDepartment, [this] { displayByDepartment(); });
    c.wire(Cmd::DisplayAll, [this] { displayAll(); });
    // Each sort also passes its own menu item, so setSort can check the item that matches the
    // chosen order.
    c.wire(Cmd::SortUnsorted, [this] { setSort(IndexSort::Unsorted, Cmd::SortUnsorted); });
    c.wire(Cmd::SortBadgeId, [this] { setSort(IndexSort::BadgeId, Cmd::SortBadgeId); });
    c.wire(Cmd::SortLastName, [this] { setSort(IndexSort::LastName, Cmd::SortLastName); });
    c.wire(Cmd::ChangePassword, [this] { changePassword(); });
    c.wire(Cmd::PasswordUsage, [this] { passwordUsage(); });
    c.wire(Cmd::ExternalTimeclock, [this] { externalTimeclock(); });
    c.wire(Cmd::HelpContents, [this] { helpContents(); });
    // The toolbar help saves the view settings before opening help; the menu's HelpContents does
    // not save them.
    c.wire(Cmd::ToolHelp, [this] {
        views_->saveSettings();
        helpContents();
    });
}

// Reads the interval from the settings on every call, so a changed check frequency is used at the
// next start.
void MainWindow::startAlarmTimer()
{
    alarmTimer_.setInterval(store_.settings().alarmCheckFreq());
    alarmTimer_.start();
}

// Sets the interval even when stopping, so a later start() uses it. For example,
// setAlarmTimer(false, 60000) stops the timer, leaves it at 60000 ms and clears the CalendarAlarms
// check.
void MainWindow::setAlarmTimer(bool on, int intervalMs)
{
    alarmTimer_.setInterval(intervalMs);
    if (on)
        alarmTimer_.start();
    else
        alarmTimer_.stop();
    commands_->setCheck(Cmd::CalendarAlarms, on);
}

bool MainWindow::setUp()
{
    // The program's directory holds the local dataset and the connection files.
    const QString home = store_.paths().home;
    // Connections are set before the settings load, so storedDatabaseName below can use them.
    views_->setConnections(Connections(home, store_.paths().configDir));
    // The passwords (QRX.CFG), then every option and view setting (QRX.INI).
    store_.load(ui_);
    Settings& s = store_.settings();
    // A first start creates the calendar there, and an empty dataset when the run uses the
    // local files (not when it is pointed at another dataset).
    try {
        // A failure while creating the calendar or the dataset is reported and set-up carries on,
        // so the program still starts.
        ensureCalendar(home);
        if (dataOverride_.isEmpty() && s.dataSet() == DataSetKind::Local)
            createDatasetIfEmpty(home);
    } catch (const EngineError& e) {
        ui_.error(e.message());
    }
    // The dataset of the run: this run's --data directory, else the stored connection.
    const QString name = dataOverride_.isEmpty() ? views_->storedDatabaseName() : dataOverride_;
    views_->setDatabaseName(name);
    // With --data given, SpecifyPath is checked whatever dataSet() holds. Without it, Alias checks
    // UseAlias, Specified checks SpecifyPath and any other value checks UseLocalFiles.
    commands_->setConnectionItem(!dataOverride_.isEmpty()                ? Cmd::SpecifyPath
                                 : s.dataSet() == DataSetKind::Alias     ? Cmd::UseAlias
                                 : s.dataSet() == DataSetKind::Specified ? Cmd::SpecifyPath
                                                                         : Cmd::UseLocalFiles);
    // The index with the stored filter, the linked views and, when stored open, the time views.
    views_->openAll();
    updateIndexHint();
    commands_->setCheck(s.allDepartments() ? Cmd::DisplayAll : Cmd::DisplayByDepartment, true);
    commands_->setCheck(s.timeDataOpen() ? Cmd::TimeDatabasesOpen : Cmd::TimeDatabasesClose, true);
    // The timeclock options.
    commands_->setCheck(s.timeclockFileSetLocal() ? Cmd::ExternalFilesetLocal : Cmd::ExternalFilesetAlias, true);
    commands_->setCheck(Cmd::LockTimeclockWindow, s.lockTimeclockWindow());
    commands_->setCheck(Cmd::EnableEmployeePasswords, s.employeePasswordsEnabled());
    commands_->setCheck(Cmd::MaskEmployeePasswords, s.maskEmployeePasswords());
    // The alarm view and timer; saves take the timer's interval.
    alarmMonitor_->setDatabase(calendarDatabase(Connections(home, store_.paths().configDir)));
    try {
        alarmMonitor_->rebuildView();
    } catch (const EngineError& e) {
        ui_.error(e.message());
    }
    // The interval is set even when alarms are off, so a later plain start() uses the stored rate.
    alarmTimer_.setInterval(s.alarmCheckFreq());
    store_.setAlarmIntervalSource([this] { return alarmTimer_.interval(); });
    if (s.alarmsOn())
        alarmTimer_.start();
    commands_->setCheck(Cmd::CalendarAlarms, s.alarmsOn());
    // The timeclock message warnings.
    commands_->setCheck(Cmd::MessageActive, s.timeclockMessage());
    if (s.timeclockMessage())
        toggles_->timeclockMessageWarnings(true);
    // Checks and panels as stored.
    commands_->setCheck(Cmd::PasswordUsage, store_.passwords().publicOn || store_.passwords().masterOn);
    applySettingsToControls();
    // The password, once per start, before the window is shown.
    if (!passwordChecked_ && (store_.passwords().publicOn || store_.passwords().masterOn)) {
        passwordChecked_ = true;
        if (!tools_->passwordGate())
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
    // The upper splitter hides when both of its panes are hidden, so the incidents panel can take
    // the whole height.
    horizontal_->setVisible(s.showIndexPanel() || s.showPersonalPanel());
    toolbar_->setVisible(s.showToolbar());
    commands_->syncChecks();
}

void MainWindow::updateIndexHint()
{
    const QString dept = views_->departmentFilter();
    // An empty filter names all departments; a filter of "Sales", for example, gives "Employee
    // Index Data Grid, Department: Sales".
    indexGrid_->setToolTip(dept.isEmpty() ? tr("Employee Index Data Grid, All Departments")
                                          : tr("Employee Index Data Grid, Department: ") + dept);
}

// Sizes the window to 640x480, or smaller on a smaller screen, and places it at the top-left of
// the free area. For example, a 600x400 free area gives a 600x400 window. With no screen at all, a
// 640x480 area at the origin is used.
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
    // Only the first show places the window and emits firstShown; a later show after a hide keeps
    // the user's size and position.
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
    // The event is accepted unconditionally, so nothing in this handler can stop the window from
    // closing.
    event->accept();
}

// Created on first use and kept from then on. As its Qt parent, the window deletes it.
PrintService& MainWindow::printing()
{
    if (!printing_)
        printing_ = new PrintService(ui_, store_.settings(), this);
    return *printing_;
}

}  // namespace quorva
