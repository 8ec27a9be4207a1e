/*
 * Builds the time processing dialog: a panel with a navigator and a read-only grid over the shared
 * employee dataset, set in a splitter beside ten tab pages, plus File, Edit and Find menus whose
 * actions are kept in a map by command. The TimeWindowState is made first and parented to the
 * window, so the list and every page work on one dataset and one interaction. Views open on the
 * first show and close in done(). done() refuses to close while any run progress bar is visible
 * and asks those runs to cancel instead. Copy and Paste pick their behaviour from the kind of
 * widget that has the focus.
 */
#include "timeproc/time_processing_window.h"

#include "data/data_grid_widget.h"
#include "data/engine_error.h"
#include "data/navigator_widget.h"
#include "data/schema.h"
#include "shell/field_edits.h"
#include "timeproc/advance_page.h"
#include "timeproc/calc_all_page.h"
#include "timeproc/calc_one_page.h"
#include "timeproc/comments_page.h"
#include "timeproc/config_page.h"
#include "timeproc/other_table_page.h"
#include "timeproc/punches_page.h"
#include "timeproc/run_progress_bar.h"
#include "timeproc/statistics_page.h"
#include "timeproc/text_editor_page.h"
#include "timeproc/timeclock_page.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace quorva {

namespace {

// The table view (not a dataset grid) a widget belongs to: the view itself or its cell editor.
QAbstractItemView* tableContaining(QWidget* widget)
{
    // Walks up the parent chain, so a cell editor inside the table's viewport still finds its
    // table. The first QTableView met wins; with none among the ancestors the result is null.
    for (; widget; widget = widget->parentWidget())
        if (auto* table = qobject_cast<QTableView*>(widget))
            return table;
    return nullptr;
}

// A line edit whose whole text Copy and Paste take: the boxes marked with the property.
QLineEdit* wholeTextBox(QWidget* widget)
{
    auto* box = qobject_cast<QLineEdit*>(widget);
    // The property must be true; an unset property converts to false, so an ordinary line edit
    // gives null.
    return box && box->property("quorvaWholeTextCopy").toBool() ? box : nullptr;
}

}  // namespace

// state_ is created in the initializer list because every page constructor below takes *state_. As
// a child of this window it is deleted with the window.
TimeProcessingWindow::TimeProcessingWindow(const Database& database, Interaction& ui, QWidget* parent)
    : QDialog(parent), state_(new TimeWindowState(database, ui, this))
{
    setWindowTitle(TimeWindowState::caption());
    setWindowFlag(Qt::WindowMinMaxButtonsHint);
    // Lets writeReport show its progress caption in the title bar and put the normal caption back
    // afterwards.
    connect(state_, &TimeWindowState::captionChanged, this, &QWidget::setWindowTitle);

    auto* layout = new QVBoxLayout(this);
    // Must follow the layout's creation: createMenus installs the bar through
    // layout()->setMenuBar.
    createMenus();

    auto* splitter = new QSplitter(this);
    splitter->setChildrenCollapsible(false);
    // The list panel goes in first, so it is splitter index 0; the stretch factors below give
    // added width to the pages and none to the list.
    splitter->addWidget(createEmployeeList());
    pages_ = new QTabWidget(splitter);
    // Each page pointer is kept as its tab is added, for the accessors; the tabs show in this
    // order.
    pages_->addTab(calcAll_ = new CalcAllPage(*state_), QStringLiteral("Calculate All"));
    pages_->addTab(punches_ = new PunchesPage(*state_), QStringLiteral("Punches"));
    pages_->addTab(calcOne_ = new CalcOnePage(*state_), QStringLiteral("Calculate One"));
    pages_->addTab(advance_ = new AdvancePage(*state_), QStringLiteral("Advance"));
    pages_->addTab(statistics_ = new StatisticsPage(*state_), QStringLiteral("Statistics"));
    pages_->addTab(config_ = new ScheduleConfigPage(*state_), QStringLiteral("Config."));
    pages_->addTab(comments_ = new TimeCommentsPage(*state_), QStringLiteral("Comments"));
    pages_->addTab(timeclock_ = new TimeclockConfigPage(*state_), QStringLiteral("Timeclock"));
    pages_->addTab(text_ = new TimeTextPage(*state_), QStringLiteral("Text"));
    pages_->addTab(other_ = new OtherTablePage(*state_), QStringLiteral("Other"));
    splitter->addWidget(pages_);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter);

    // Room for the list's five columns beside pages of up to 800 pixels.
    resize(1260, 720);
    // Splits the window's 1260-pixel width into 430 for the list and 830 for the pages.
    splitter->setSizes({430, 830});
}

TimeProcessingWindow::~TimeProcessingWindow() = default;

QWidget* TimeProcessingWindow::createEmployeeList()
{
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    // Navigator and grid share this reporter, so their dataset errors reach the interaction as
    // messages.
    auto reportError = [this](const QString& message) { state_->ui().error(message); };

    navigator_ = new NavigatorWidget(panel);
    // Only the four move buttons are shown, and together with NoEditTriggers below the list can be
    // browsed but not edited from here.
    navigator_->setVisibleButtons({NavButton::First, NavButton::Prior, NavButton::Next, NavButton::Last});
    navigator_->setDataset(&state_->employees());
    navigator_->setErrorHandler(reportError);
    auto* navigatorRow = new QHBoxLayout;
    navigatorRow->addWidget(navigator_);
    navigatorRow->addStretch(1);
    layout->addLayout(navigatorRow);

    employeeGrid_ = new DataGridWidget(panel);
    employeeGrid_->setObjectName(QStringLiteral("employeeList"));
    employeeGrid_->setDataset(&state_->employees());
    employeeGrid_->setColumns({{col::Badge, QStringLiteral("Badge/ID#"), -1, 8},
                               {col::LastName, QStringLiteral("Last Name"), -1, 10},
                               {col::FirstName, QStringLiteral("First Name"), -1, 8},
                               {col::MI, QStringLiteral("MI"), -1, 2},
                               {col::Department, QStringLiteral("Department"), -1, 12}});
    employeeGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    employeeGrid_->verticalHeader()->hide();
    employeeGrid_->horizontalHeader()->setStretchLastSection(true);
    employeeGrid_->setErrorHandler(reportError);
    // The tooltip and status tip carry the department hint. The lambda runs once now for the
    // starting selection and again on every departmentChanged.
    auto showHint = [this] {
        employeeGrid_->setToolTip(state_->employeeListHint());
        employeeGrid_->setStatusTip(state_->employeeListHint());
    };
    showHint();
    connect(state_, &TimeWindowState::departmentChanged, this, showHint);
    layout->addWidget(employeeGrid_, 1);
    return panel;
}

void TimeProcessingWindow::createMenus()
{
    auto* bar = new QMenuBar(this);
    // Records every action in actions_ under its command, so action() and tests can reach it; the
    // handler is a generic lambda connected to triggered.
    auto add = [this](QMenu* menu, Command command, const QString& caption, auto handler) {
        QAction* a = menu->addAction(caption);
        connect(a, &QAction::triggered, this, handler);
        actions_[command] = a;
    };
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    add(file, Command::Refresh, QStringLiteral("&Refresh Data"), [this] { refreshData(); });
    add(file, Command::PrinterSetup, QStringLiteral("Printer S&etup..."), [this] {
        // printerSetup and chooseFont are optional callbacks; left empty, the menu item does
        // nothing.
        if (state_->printerSetup)
            state_->printerSetup();
    });
    add(file, Command::PrintingFont, QStringLiteral("Set Printing &Font..."), [this] {
        if (state_->chooseFont)
            state_->chooseFont();
    });
    file->addSeparator();
    // reject() ends in done(), so Exit is held back by a running page just as a close from the
    // frame is.
    add(file, Command::Exit, QStringLiteral("E&xit"), [this] { reject(); });
    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    add(edit, Command::Copy, QStringLiteral("&Copy"), [this] { copy(); });
    add(edit, Command::Paste, QStringLiteral("&Paste"), [this] { paste(); });
    QMenu* find = bar->addMenu(QStringLiteral("Fi&nd"));
    add(find, Command::FindBadge, QStringLiteral("&Badge/ID#..."), [this] { findEmployee(true); });
    add(find, Command::FindLastName, QStringLiteral("&Last Name..."), [this] { findEmployee(false); });
    layout()->setMenuBar(bar);
}

QAction* TimeProcessingWindow::action(Command command) const
{
    const auto it = actions_.find(command);
    // Every Command is added in createMenus, which the constructor calls, so null only comes from
    // a value outside the enum.
    return it == actions_.end() ? nullptr : it->second;
}

void TimeProcessingWindow::refreshData()
{
    try {
        // An EngineError from the refresh becomes an error message instead of leaving the menu
        // slot.
        state_->refreshEmployees();
    } catch (const EngineError& e) {
        state_->ui().error(e.message());
    }
}

void TimeProcessingWindow::findEmployee(bool byBadge)
{
    Interaction& ui = state_->ui();
    const auto text = ui.input(QStringLiteral("Find Employee"),
                               byBadge ? QStringLiteral("Enter Badge/ID# of Employee:")
                                       : QStringLiteral("Enter Last Name of Employee:"),
                               QString());
    // An empty optional means the input was cancelled, so the method returns with no message.
    if (!text)
        return;
    Dataset& list = state_->employees();
    try {
        // With the list closed or empty, nothing is searched and the method falls through to
        // "Employee not found!".
        if (list.isActive() && !list.isEmpty()) {
            // The rows are compared where they stand; the list moves once, to the row found
            // (or, as a walk through it would, to the last row), so the pages re-read once.
            const int column = list.fieldIndex(byBadge ? col::Badge : col::LastName);
            // Both sides are upper-cased and must match exactly: "smith" finds "Smith" or "SMITH"
            // but not "Smithson".
            const QString wanted = text->toUpper();
            const int count = list.rowCount();
            // The first matching row in row order wins; later duplicates are never reached.
            for (int row = 0; row < count; ++row) {
                if (list.valueAt(row, column).toString().toUpper() == wanted) {
                    list.moveTo(row);
                    employeeGrid_->setFocus();
                    return;
                }
            }
            // With no match, the list is left on its last row and the not-found message follows.
            list.last();
        }
    } catch (const EngineError& e) {
        ui.error(e.message());
        // After an error the method returns here, so the not-found message is not shown on top of
        // it.
        return;
    }
    ui.information(QStringLiteral("Employee not found!"));
}

void TimeProcessingWindow::copy()
{
    QWidget* focus = QApplication::focusWidget();
    // A focus in another top-level window is ignored, so the command never reads a control outside
    // this dialog.
    if (!focus || !isAncestorOf(focus))
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The dataset grid is tested first, so only a focus outside any dataset grid reaches the
    // plain-table branch.
    if (DataGridWidget* grid = DataGridWidget::containing(focus)) {
        clipboard->setText(grid->currentText());
    } else if (QAbstractItemView* table = tableContaining(focus)) {
        const QModelIndex current = table->currentIndex();
        // With no current cell, nothing is copied and the clipboard keeps its text.
        if (current.isValid())
            clipboard->setText(current.data(Qt::DisplayRole).toString());
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(focus)) {
        // A memo copies only its own selection. A marked box copies its whole text whatever is
        // selected, and an unmarked line edit copies nothing.
        memo->copy();
    } else if (auto* rich = qobject_cast<QTextEdit*>(focus)) {
        rich->copy();
    } else if (QLineEdit* box = wholeTextBox(focus)) {
        clipboard->setText(box->text());
    }
}

void TimeProcessingWindow::paste()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !isAncestorOf(focus))
        return;
    // The clipboard text is read once, before the target is chosen.
    const QString text = QGuiApplication::clipboard()->text();
    try {
        // Storing through the grid or a bound box can throw an EngineError; the catch below shows
        // its message.
        if (DataGridWidget* grid = DataGridWidget::containing(focus)) {
            grid->setCurrentText(text);
        } else if (QAbstractItemView* table = tableContaining(focus)) {
            const QModelIndex current = table->currentIndex();
            if (current.isValid())
                table->model()->setData(current, text, Qt::EditRole);
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(focus)) {
            memo->paste();
        } else if (auto* rich = qobject_cast<QTextEdit*>(focus)) {
            rich->paste();
        } else if (QLineEdit* box = wholeTextBox(focus); box && !box->isReadOnly()) {
            // A bound box puts its row into edit first and stores the text, as typing would.
            if (auto* field = qobject_cast<FieldLineEdit*>(box))
                field->setTextAndCommit(text);
            else
                box->setText(text);
        }
    } catch (const EngineError& e) {
        state_->ui().error(e.message());
    }
}

void TimeProcessingWindow::showEvent(QShowEvent* event)
{
    // The base handler runs first, so the dialog is shown before its views open.
    QDialog::showEvent(event);
    // Any later show, such as a restore after minimising, skips the setup; only done() clears the
    // flag.
    if (viewsOpen_)
        return;
    viewsOpen_ = true;
    // Return in an edit box must not press a page's button: this is a window of many
    // buttons, none of them the default.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    // Reopens the employee list if done() had closed it, then tells the pages to open their views.
    state_->openViews();
}

void TimeProcessingWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape cancels what it cancels in a box or grid and never closes the window: the window
    // closes by its Exit command or its frame.
    if (event->key() == Qt::Key_Escape) {
        // Accepting and returning skips QDialog::keyPressEvent, which would call reject() for
        // Escape.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TimeProcessingWindow::done(int result)
{
    // A long run of a page is under way (its progress bar shows): the window stays open, and
    // the run is asked to stop after the employee it is on. Closed now, the views the run's
    // page goes back to when it ends would be gone.
    bool running = false;
    // Every RunProgressBar under the window is checked, on any tab. Each visible one is asked to
    // cancel, not only the first found.
    for (RunProgressBar* bar : findChildren<RunProgressBar*>()) {
        if (!bar->isHidden()) {
            running = true;
            bar->requestCancel();
        }
    }
    // For example, Exit during a Calculate All run returns here with the window still open. A
    // later close, once no bar is visible, goes on.
    if (running)
        return;
    // The flag keeps closeViews to one call per show. Clearing it lets the next showEvent open the
    // views again.
    if (viewsOpen_) {
        viewsOpen_ = false;
        state_->closeViews();
    }
    // The base done hides the dialog and sets the result only after the views are closed.
    QDialog::done(result);
}

}  // namespace quorva
