/*
 * Builds the Punches page around two datasets owned by the page, punches_ and comments_. Both are
 * filtered by the Badge/ID# parameter and have the employee list as their master. The page
 * switches between a field view of the current punch row and a grid of all rows, and also holds
 * manual-entry buttons and incident and report buttons. Dataset signals drive followState, which
 * enables the entry buttons, and showAmount, which fills the amount box and the code list.
 * Commands that read rows call settle first so any pending entry is posted, and run turns engine
 * errors into an error message. The datasets close when the window closes and reopen when it is
 * next shown.
 */
#include "timeproc/punches_page.h"

#include "data/data_grid_widget.h"
#include "data/engine_error.h"
#include "data/navigator_widget.h"
#include "data/number_format.h"
#include "data/schema.h"
#include "reports/report_layouts.h"
#include "shell/field_edits.h"
#include "timeclock/punch_codes.h"
#include "timeclock/todays_punches.h"
#include "timeproc/incident_actions.h"
#include "timeproc/punch_reports.h"
#include "timeproc/time_operations.h"
#include "timeproc/time_window_state.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace quorva {

namespace {

// The stacked widget indices of the two views. The views are inserted at these indices, and
// inFieldView compares the current index against FieldViewIndex.
constexpr int FieldViewIndex = 0;
constexpr int GridViewIndex = 1;

// The hint is used as both the tooltip and the status-bar tip.
QPushButton* button(const QString& caption, const QString& hint, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setToolTip(hint);
    b->setStatusTip(hint);
    return b;
}

}  // namespace

PunchesPage::PunchesPage(TimeWindowState& state, QWidget* parent) : QWidget(parent), state_(state)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);

    // The two views, as grouped buttons, and the navigator of the punch rows.
    auto* top = new QHBoxLayout;
    gridView_ = new QToolButton(this);
    gridView_->setText(QStringLiteral("Punches, Grid View"));
    fieldView_ = new QToolButton(this);
    fieldView_->setText(QStringLiteral("Punches, Field View and Manual Data Entry"));
    // QButtonGroup is exclusive by default, so checking one view button unchecks the other.
    auto* views = new QButtonGroup(this);
    for (QToolButton* b : {fieldView_, gridView_}) {
        b->setCheckable(true);
        b->setToolTip(b->text());
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        views->addButton(b);
        top->addWidget(b);
    }
    top->addStretch(1);
    navigator_ = new NavigatorWidget(this);
    navigator_->setDataset(&punches_);
    navigator_->setErrorHandler([this](const QString& m) { state_.ui().error(m); });
    top->addWidget(navigator_);
    layout->addLayout(top);

    views_ = new QStackedWidget(this);
    views_->insertWidget(FieldViewIndex, createFieldView());
    grid_ = new DataGridWidget(this);
    grid_->setToolTip(QStringLiteral("Clock Punch Records"));
    grid_->setErrorHandler([this](const QString& m) { state_.ui().error(m); });
    views_->insertWidget(GridViewIndex, grid_);
    layout->addWidget(views_, 1);
    layout->addWidget(createActions());

    connect(gridView_, &QToolButton::clicked, this, &PunchesPage::showGridView);
    connect(fieldView_, &QToolButton::clicked, this, &PunchesPage::showFieldView);
    // stateChanged reaches both followState and showAmount. showAmount also follows resets, moves,
    // row changes and field edits, so the amount box and code list keep up with every change to
    // the current row.
    connect(&punches_, &Dataset::stateChanged, this, &PunchesPage::followState);
    connect(&punches_, &Dataset::rowsReset, this, &PunchesPage::showAmount);
    connect(&punches_, &Dataset::stateChanged, this, &PunchesPage::showAmount);
    connect(&punches_, &Dataset::currentChanged, this, &PunchesPage::showAmount);
    connect(&punches_, &Dataset::rowChanged, this, &PunchesPage::showAmount);
    connect(&punches_, &Dataset::fieldChanged, this, &PunchesPage::showAmount);

    // followState runs after openPunches so the entry buttons match the state of the opened
    // dataset. If opening failed, the buttons are still set, all disabled.
    openPunches();
    showFieldView();
    followState();
    // The views close with the window, a pending entry posted first, and open when it shows.
    connect(&state_, &TimeWindowState::windowClosing, this, [this] {
        // settle's result is not checked, so both datasets close even when the pending entry could
        // not be posted.
        settle();
        punches_.close();
        comments_.close();
    });
    connect(&state_, &TimeWindowState::windowOpened, this, [this] {
        // Only an inactive dataset is reopened, so a failed open at construction is retried the
        // next time the window opens.
        if (!punches_.isActive())
            openPunches();
    });
}

PunchesPage::~PunchesPage() = default;

QWidget* PunchesPage::createFieldView()
{
    auto* w = new QWidget(this);
    auto* outer = new QVBoxLayout(w);
    outer->setContentsMargins(0, 0, 0, 0);

    auto* boxes = new QGroupBox(QStringLiteral("Clock Punch Record"), w);
    auto* form = new QGridLayout(boxes);
    // Creates the box, binds it to a punches_ column, sends binding errors to the error message,
    // and sets it read-only or editable. It also stores the box in the member passed by reference
    // and returns it, so a single call both fills the member and feeds row().
    const auto bound = [&](FieldLineEdit*& box, const QString& field, bool readOnly) {
        box = new FieldLineEdit(boxes);
        box->bind(&punches_, field);
        box->binding().setErrorHandler([this](const QString& m) { state_.ui().error(m); });
        box->setReadOnly(readOnly);
        return box;
    };
    // Puts the label in column c and the box in column c + 1. The buddy lets the label's shortcut
    // move focus to its box.
    const auto row = [&](int r, int c, const QString& label, QWidget* box) {
        auto* l = new QLabel(label, boxes);
        l->setBuddy(box);
        form->addWidget(l, r, c);
        form->addWidget(box, r, c + 1);
    };
    row(0, 0, QStringLiteral("Badge/ID#:"), bound(badge_, col::Badge, false));
    row(1, 0, QStringLiteral("Date:"), bound(date_, col::Date, false));
    // The Occurrence box with the list of the codes beside it.
    auto* occurrence = new QWidget(boxes);
    auto* occurrenceRow = new QHBoxLayout(occurrence);
    occurrenceRow->setContentsMargins(0, 0, 0, 0);
    occurrenceRow->addWidget(bound(occurrence_, col::Occurrence, false), 1);
    occurrenceList_ = new QComboBox(occurrence);
    occurrenceList_->setToolTip(QStringLiteral("Choose the Clock Punch Code"));
    // Each item shows the code's comment label and carries the code text as its data, which is
    // what chooseOccurrence writes into the Occurrence field.
    for (const punch::PunchCode& code : punch::punchCodes())
        occurrenceList_->addItem(QString::fromLatin1(code.commentLabel), code.text());
    occurrenceList_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    occurrenceList_->setMinimumContentsLength(18);
    occurrenceRow->addWidget(occurrenceList_, 2);
    row(2, 0, QStringLiteral("Occurrence:"), occurrence);
    row(3, 0, QStringLiteral("Time:"), bound(time_, col::Time, false));

    // Not bound to the dataset: showAmount fills this box with the formatted amount.
    amount_ = new QLineEdit(boxes);
    amount_->setReadOnly(true);
    amount_->setAlignment(Qt::AlignRight);
    amount_->setToolTip(QStringLiteral("Incident Amount; click Calculate button to find amount"));
    row(0, 2, QStringLiteral("Amount:"), amount_);
    // Category and the three flag boxes are read-only here; their values come from Calculate and
    // the incident commands.
    row(1, 2, QStringLiteral("Category:"), bound(category_, col::Category, true));
    category_->setToolTip(QStringLiteral("Incident Category; click Calculate button to find category"));
    row(2, 2, QStringLiteral("Notified:"), bound(notified_, col::Notified, true));
    row(3, 2, QStringLiteral("Imported:"), bound(imported_, col::Imported, true));
    row(4, 2, QStringLiteral("Comment Stored:"), bound(commentStored_, col::CommentStored, true));
    // Grid columns 0 and 2 hold labels and columns 1 and 3 hold boxes, so the left boxes stretch
    // three times as much as the right ones.
    form->setColumnStretch(1, 3);
    form->setColumnStretch(3, 1);
    form->setColumnMinimumWidth(2, 12);
    outer->addWidget(boxes);

    auto* entry = new QGridLayout;
    newRecord_ = button(QStringLiteral("New Record"), QStringLiteral("Append New Punch Record"), w);
    saveRecord_ = button(QStringLiteral("Save Record"), QStringLiteral("Saves the New Record"), w);
    cancelEntry_ = button(QStringLiteral("Cancel Entry"), QStringLiteral("Cancel the New Record"), w);
    insertBadge_ = button(QStringLiteral("Insert Employee Badge/ID#"),
                          QStringLiteral("Insert the Badge/ID# of the selected employee"), w);
    insertDate_ = button(QStringLiteral("Insert Today's Date"), QStringLiteral("Insert Today's Date"), w);
    insertTime_ = button(QStringLiteral("Insert Current Time"), QStringLiteral("Insert Current Time"), w);
    entry->addWidget(newRecord_, 0, 0);
    entry->addWidget(saveRecord_, 0, 1);
    entry->addWidget(cancelEntry_, 0, 2);
    entry->addWidget(insertBadge_, 1, 0);
    entry->addWidget(insertDate_, 1, 1);
    entry->addWidget(insertTime_, 1, 2);
    outer->addLayout(entry);
    outer->addStretch(1);

    connect(newRecord_, &QPushButton::clicked, this, &PunchesPage::newRecord);
    connect(saveRecord_, &QPushButton::clicked, this, &PunchesPage::saveRecord);
    connect(cancelEntry_, &QPushButton::clicked, this, &PunchesPage::cancelEntry);
    connect(insertBadge_, &QPushButton::clicked, this, &PunchesPage::insertBadge);
    connect(insertDate_, &QPushButton::clicked, this, &PunchesPage::insertToday);
    connect(insertTime_, &QPushButton::clicked, this, &PunchesPage::insertTime);
    connect(occurrenceList_, &QComboBox::activated, this, &PunchesPage::chooseOccurrence);
    return w;
}

QWidget* PunchesPage::createActions()
{
    auto* box = new QGroupBox(QStringLiteral("Incidents and Reports"), this);
    auto* grid = new QGridLayout(box);
    calculate_ = button(QStringLiteral("Calculate Incident Amount"), QStringLiteral("Calculate Incident Amount"), box);
    notify_ = button(QStringLiteral("Mark Employee Notified"), QStringLiteral("Mark Employee Notified"), box);
    import_ = button(QStringLiteral("Import to Attendance Records"), QStringLiteral("Import to Attendance Records"), box);
    comment_ = button(QStringLiteral("Add Incident to Comment File"), QStringLiteral("Add Incident to Comment File"), box);
    saveText_ = button(QStringLiteral("Save Punches to Text File"), QStringLiteral("Save Punches to Text File"), box);
    print_ = button(QStringLiteral("Print Timeclock Punches"), QStringLiteral("Print Timeclock Punches"), box);
    QPushButton* const order[] = {calculate_, notify_, import_, comment_, saveText_, print_};
    for (int i = 0; i < 6; ++i)
        grid->addWidget(order[i], i / 3, i % 3);
    connect(calculate_, &QPushButton::clicked, this, &PunchesPage::calculate);
    connect(notify_, &QPushButton::clicked, this, &PunchesPage::markNotified);
    connect(import_, &QPushButton::clicked, this, &PunchesPage::importIncident);
    connect(comment_, &QPushButton::clicked, this, &PunchesPage::addComment);
    connect(saveText_, &QPushButton::clicked, this, &PunchesPage::savePunches);
    connect(print_, &QPushButton::clicked, this, &PunchesPage::printPunches);
    return box;
}

void PunchesPage::openPunches()
{
    // The date format is read when the datasets are set up.
    const DateFormat dates = state_.ui().shortDateFormat();
    const auto detail = [&](Dataset& ds, const QString& table) {
        ds.setDatabase(state_.database());
        ds.setDateFormat(dates);
        // Both datasets use the same setup: filtered by the Badge/ID# parameter, with the employee
        // list as master.
        ds.setQuery({table, {Condition::byParam(col::Badge, col::Badge)}, {}, true});
        ds.setMaster(&state_.employees());
    };
    detail(punches_, tables::ClockPunches);
    detail(comments_, tables::Comments);
    // If either open throws, the error is shown and the grid is left without a dataset or columns.
    // punches_ may already be open when comments_ fails.
    try {
        punches_.open();
        comments_.open();
    } catch (const EngineError& e) {
        state_.ui().error(e.message());
        return;
    }
    grid_->setDataset(&punches_);
    // The table's columns in stored order, as wide as the current punches list shows them.
    QList<GridColumn> columns;
    for (const ColumnDef& c : punches_.columns()) {
        int chars = 0;
        // The width is looked up by column name. A name that is not in the list keeps 0, and if a
        // name is listed twice, the last match wins.
        for (const timeclock::PunchesColumn& known : timeclock::currentPunchesColumns())
            if (*known.name == c.name)
                chars = known.chars;
        columns.append({c.name, {}, c.name == col::Amount ? 2 : -1, chars});
    }
    grid_->setColumns(columns);
}

bool PunchesPage::inFieldView() const
{
    return views_->currentIndex() == FieldViewIndex;
}

void PunchesPage::showGridView()
{
    views_->setCurrentIndex(GridViewIndex);
    gridView_->setChecked(true);
}

void PunchesPage::showFieldView()
{
    views_->setCurrentIndex(FieldViewIndex);
    fieldView_->setChecked(true);
}

// Browsing enables "New Record" alone; editing or inserting enables "Save Record" and
// "Cancel Entry" alone.
void PunchesPage::followState()
{
    // Any state other than Browse, Edit or Insert disables all three buttons.
    const DatasetState s = punches_.state();
    const bool entering = s == DatasetState::Edit || s == DatasetState::Insert;
    newRecord_->setEnabled(s == DatasetState::Browse);
    saveRecord_->setEnabled(entering);
    cancelEntry_->setEnabled(entering);
}

// The amount as "0.00", and the code list on the row's code.
void PunchesPage::showAmount()
{
    QString text;
    int code = 0;
    // With an inactive dataset or no current row, the text stays empty and code stays 0, so
    // setCurrentIndex(-1) leaves no item selected.
    if (punches_.isActive() && punches_.currentRow() >= 0) {
        try {
            text = formatFixed(punches_.field(col::Amount).asFloat(), 2);
        } catch (const EngineError&) {
            // When the amount cannot be read as a number, its stored value is shown as text
            // instead.
            text = punches_.field(col::Amount).value().toString();
        }
        code = punch::punchCodeIndex(punches_.field(col::Occurrence).asString());
    }
    amount_->setText(text);
    // Code indices are taken as counting from 1: a code index of 3 selects item 2.
    occurrenceList_->setCurrentIndex(code - 1);
}

// Only EngineError is caught; any other exception passes on to the caller.
template <typename Fn>
void PunchesPage::run(Fn fn)
{
    try {
        fn();
    } catch (const EngineError& e) {
        state_.ui().error(e.message());
    }
}

// Returns true when nothing is pending as well as when a pending entry is posted.
bool PunchesPage::settle()
{
    try {
        punches_.checkBrowseMode();
        return true;
    } catch (const EngineError& e) {
        state_.ui().error(e.message());
        return false;
    }
}

// --- Manual entry ---

void PunchesPage::newRecord()
{
    run([this] {
        punches_.last();
        punches_.append();
    });
}

void PunchesPage::saveRecord()
{
    // Outside Edit and Insert there is nothing to save. The state is read before post(), so the
    // Insert check below sees the state the entry was started in.
    const DatasetState s = punches_.state();
    if (s != DatasetState::Edit && s != DatasetState::Insert)
        return;
    run([&] {
        // A new punch starts with its incident not yet notified, imported or commented. An
        // existing row keeps its flags: resetting them would let an incident that was
        // already imported be imported a second time.
        if (s == DatasetState::Insert)
            for (const QString& flag : {col::Imported, col::Notified, col::CommentStored})
                punches_.field(flag).setString(QStringLiteral("N"));
        punches_.post();
    });
}

void PunchesPage::cancelEntry()
{
    run([this] { punches_.cancel(); });
}

namespace {

// Puts the current punch row into edit (a new row in an empty list) unless it is already.
void startEntry(Dataset& punches)
{
    if (punches.state() == DatasetState::Browse) {
        if (punches.isEmpty())
            punches.append();
        else
            punches.edit();
    }
}

}  // namespace

// Each insert button writes into the pending entry, starting one if needed, so badge, date, time
// and code can be filled in any order before Save Record.
void PunchesPage::insertBadge()
{
    run([this] {
        startEntry(punches_);
        punches_.field(col::Badge).setString(state_.currentBadge());
    });
}

void PunchesPage::insertToday()
{
    run([this] {
        startEntry(punches_);
        punches_.field(col::Date).setDate(state_.ui().today());
    });
}

void PunchesPage::insertTime()
{
    run([this] {
        startEntry(punches_);
        punches_.field(col::Time).setTime(state_.ui().now());
    });
}

void PunchesPage::chooseOccurrence(int index)
{
    const QString code = occurrenceList_->itemData(index).toString();
    // An item with no code text starts no entry.
    if (code.isEmpty())
        return;
    run([&] {
        startEntry(punches_);
        punches_.field(col::Occurrence).setString(code);
    });
}

// --- Incidents ---

void PunchesPage::calculate()
{
    // The pending entry is posted first so the evaluation sees it. The evaluation works on the
    // database, so the refresh reloads the rows to show the new amount and category.
    if (!settle())
        return;
    timeproc::command::evaluate(state_.database(), state_.currentBadge(), state_.ui());
    run([this] { punches_.refresh(); });
}

void PunchesPage::markNotified()
{
    if (settle())
        run([this] { timeproc::markNotified(punches_, state_.ui()); });
}

void PunchesPage::importIncident()
{
    if (settle())
        run([this] { timeproc::importIncident(punches_, state_.database(), state_.ui()); });
}

void PunchesPage::addComment()
{
    if (settle())
        run([this] {
            // Reloaded right before the call so addIncidentComment works on the comment table's
            // current rows rather than those read at open.
            comments_.refresh();
            timeproc::addIncidentComment(punches_, comments_, state_.ui());
        });
}

// --- Reports ---

void PunchesPage::savePunches()
{
    if (!settle())
        return;
    const std::optional<QString> path = state_.askReportFile();
    // No path means the user cancelled, and nothing is written.
    if (!path)
        return;
    state_.writeReport(*path, QStringLiteral("Saving Punches..."), [this] {
        // The badge in the head comes from the current punch row, or is empty when there is none.
        // The report itself lists every row.
        const QString badge =
            punches_.isActive() && punches_.currentRow() >= 0 ? punches_.field(col::Badge).asString() : QString();
        Interaction& ui = state_.ui();
        return timeproc::rawPunchesReport(punches_, badge, {ui.today(), ui.now(), ui.shortDateFormat()});
    });
}

void PunchesPage::printPunches()
{
    // Printing needs a print handler on the state, a posted entry and an open punch list.
    if (!state_.print || !settle() || !punches_.isActive())
        return;
    run([this] {
        const print::PrintStamp stamp = state_.printStamp();
        print::PrintoutContext context;
        context.dates = stamp.dates;
        context.badge = state_.currentBadge();
        Dataset& employees = state_.employees();
        // The department is filled only when the employee list is open and has rows; otherwise the
        // context keeps its default.
        if (employees.isActive() && !employees.isEmpty())
            context.employeeDepartment = employees.field(col::Department).asString();
        const auto paged = print::pagedPrintout(9, context);
        state_.print(print::printoutOf(*paged, std::make_shared<print::DatasetSource>(punches_), stamp));
    });
}

}  // namespace quorva
