/*
 * Builds a modal window split in two halves. The left half lists employees from the
 * AnniversaryUpdates views, shows the selected employee's Personal Data, the results of the last
 * evaluation and the ledger, and runs Evaluate or Perform for one employee or for all of them. The
 * right half edits one status type's configuration rows through StatusConfigEditor. Dataset
 * signals drive the screen: moving in the employee list calls employeeMoved, changes to Personal
 * Data refill the detail boxes, and any change in the editor's view calls showConfigRow, which
 * copies the current row into the controls. Edits made in those controls go back through
 * writeConfig, and a pending configuration edit must post before the window closes or the status
 * type changes.
 */
#include "leave/anniversary_updates_window.h"

#include "data/data_grid_widget.h"
#include "data/navigator_widget.h"
#include "leave/leave_text.h"
#include "leave/ledger.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace quorva {

namespace {
// Put back after each run and each copy, because ui_ shows its progress text by rewriting the
// window title.
const QString WindowTitle = QStringLiteral("Anniversary Updates");

// Describes one detail box: the Personal Data column it shows, its label caption and its tooltip.
// A null caption marks the Sick Update row, whose label text showEmployee sets according to
// probation.
struct EmployeeField {
    const char* column;
    const char* caption;
    const char* hint;
};
// The order here is the order of the boxes down the detail grid and of employeeBoxes_.
const EmployeeField EmployeeFields[] = {
    {"Status", "Status:", "Currently Assigned Status"},
    {"Anniversary", "Anniversary:", "Anniversary (Hire) Date."},
    {"New Emp", "New Emp:", "Y if on Probation, N if probation complete."},
    {"Years On Job", "Years On Job:", "Years Employed"},
    {"Sick Update", nullptr, "If New = Y, Probation end; if New = N, last update date."},
};

// A sunken, mouse-selectable frame that holds one line of evaluation results, so the user can copy
// its text.
QLabel* statusFrameLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Maps a stored flag to a Yes/No choice index: " y" gives 0, "N" gives 1, and blank or any other
// text gives -1.
int yesNoIndex(const QString& flag)
{
    const QString f = flag.trimmed().toUpper();
    return f == QLatin1String("Y") ? 0 : f == QLatin1String("N") ? 1 : -1;
}
}  // namespace

// ui_ wraps the caller's Interaction and sends its progress text to the window title. repaint()
// paints at once instead of waiting for the event loop, so the text shows while a run is still
// busy. The members are built in declaration order, so updates_ receives the wrapped ui_ after it
// is complete.
AnniversaryUpdatesWindow::AnniversaryUpdatesWindow(const Database& db, Interaction& ui, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      ui_(ui, [this](const QString& text) {
          setWindowTitle(text);
          repaint();
      }),
      updates_(db, ui_),
      editor_(db)
{
    setModal(true);
    setWindowTitle(WindowTitle);
    // Dates in the window read as the user types them elsewhere.
    for (Dataset* view : {&updates_.employees(), &updates_.personal(), &updates_.ledger()})
        view->setDateFormat(ui_.shortDateFormat());

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setChildrenCollapsible(false);
    // buildUpdatesHalf must run before setMenuBar below, because it is what creates toolbar_.
    splitter->addWidget(buildUpdatesHalf());
    splitter->addWidget(buildConfigurationHalf());
    // The two halves stretch equally, and neither can be collapsed to zero width.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(toolbar_);
    layout->addWidget(splitter);

    // Fills the boxes, results and first configuration by hand for the state the views are in now,
    // because the signal connections only react to later changes.
    showEmployee();
    showDisplay();
    showStatusType(QStringLiteral("E1"));
    employeeGrid_->setMinimumHeight(120);
    ledgerGrid_->setMinimumHeight(100);
    configGrid_->setMinimumHeight(140);
    // Starts at 1040 by 680 pixels but never smaller than the layouts need.
    resize(QSize(1040, 680).expandedTo(minimumSizeHint()));
    // Runs last, so the ledger opens on the latest row of the employee shown.
    showLatestIncident();
}

AnniversaryUpdatesWindow::~AnniversaryUpdatesWindow() = default;

// Creates the toolbar, which the constructor installs as the menu bar, and then the left half: the
// date banner, the employee list, the detail box with its results, and the ledger grid. Finally it
// wires the employee and Personal Data signals.
QWidget* AnniversaryUpdatesWindow::buildUpdatesHalf()
{
    toolbar_ = new QToolBar(this);
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Each hint serves as both tooltip and status tip. Each handler is connected with this window
    // as its context, so it stops firing once the window is gone.
    auto add = [this](const char* text, const char* hint, auto handler) {
        QAction* a = toolbar_->addAction(QString::fromLatin1(text));
        a->setToolTip(QString::fromLatin1(hint));
        a->setStatusTip(QString::fromLatin1(hint));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    // accept() goes through done(), which keeps the window open when a pending configuration edit
    // fails to post.
    exitAction_ = add("E&xit", "Exit Update Form", [this] { accept(); });
    toolbar_->addSeparator();
    // The bool argument of run picks the selected employee (false) or every employee (true).
    evaluateAction_ = add("&Evaluate", "Evaluate Selected Employee for Updates Due",
                          [this] { run(AnniversaryUpdates::Mode::Evaluate, false); });
    performAction_ = add("&Perform", "Perform Update on Selected Employee",
                         [this] { run(AnniversaryUpdates::Mode::Perform, false); });
    toolbar_->addSeparator();
    evaluateAllAction_ = add("Evaluate &All", "Evaluate All Employees for Updates Due",
                             [this] { run(AnniversaryUpdates::Mode::Evaluate, true); });
    performAllAction_ = add("Perform A&ll", "Perform Updates on All Employees",
                            [this] { run(AnniversaryUpdates::Mode::Perform, true); });

    auto* half = new QWidget(this);
    auto* layout = new QVBoxLayout(half);
    layout->setContentsMargins(0, 0, 6, 0);

    dateLabel_ = new QLabel(half);
    dateLabel_->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    dateLabel_->setAlignment(Qt::AlignCenter);
    dateLabel_->setMargin(4);
    QFont bold = dateLabel_->font();
    bold.setBold(true);
    dateLabel_->setFont(bold);
    // Uses ui_.today() rather than reading the clock here, and uses a fixed long format whatever
    // the user's short date format is.
    dateLabel_->setText(QStringLiteral("Current Date is ") + ui_.today().toString(QStringLiteral("dddd, MMMM d, yyyy.")));
    layout->addWidget(dateLabel_);

    // The employee list with its navigator.
    employeeGrid_ = new DataGridWidget(half);
    employeeGrid_->setDataset(&updates_.employees());
    employeeGrid_->setColumns({{col::Badge, {}, -1, 9},
                               {col::LastName, {}, -1, 12},
                               {col::FirstName, {}, -1, 10},
                               {col::Department, {}, -1, 10}});
    // The list is read-only and selects whole rows; moving through it only changes the current
    // employee.
    employeeGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    employeeGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    employeeGrid_->horizontalHeader()->setStretchLastSection(true);
    employeeNav_ = new NavigatorWidget(half);
    employeeNav_->setDataset(&updates_.employees());
    employeeNav_->setVisibleButtons({NavButton::First, NavButton::Prior, NavButton::Next, NavButton::Last});
    employeeNav_->setErrorHandler([this](const QString& m) { ui_.error(m); });
    auto* listBox = new QGroupBox(QStringLiteral("Employees"), half);
    auto* listLayout = new QVBoxLayout(listBox);
    listLayout->addWidget(employeeGrid_, 1);
    listLayout->addWidget(employeeNav_, 0, Qt::AlignLeft);
    layout->addWidget(listBox, 1);

    // The selected employee's dates and status, and what the evaluation found.
    auto* detail = new QGroupBox(QStringLiteral("Selected Employee"), half);
    auto* grid = new QGridLayout(detail);
    grid->setHorizontalSpacing(8);
    int row = 0;
    // Builds one label and read-only box per EmployeeFields entry, one grid row each, in column 0
    // and column 1.
    for (const EmployeeField& f : EmployeeFields) {
        QLineEdit* box = readOnlyBox(detail, 10);
        box->setToolTip(QString::fromLatin1(f.hint));
        box->setFixedWidth(charWidth(box, 11));
        QLabel* label = f.caption ? new QLabel(QString::fromLatin1(f.caption), detail) : new QLabel(detail);
        if (!f.caption)
            sickUpdateLabel_ = label;
        label->setBuddy(box);
        // Keyed by column name: showEmployee fills the boxes by this key and employeeBox looks
        // them up with it.
        employeeBoxes_.emplace_back(QString::fromLatin1(f.column), box);
        grid->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(box, row, 1);
        ++row;
    }
    // Keep the Sick Update label's column wide enough for its longer caption.
    sickUpdateLabel_->setMinimumWidth(sickUpdateLabel_->fontMetrics().horizontalAdvance(QStringLiteral("Probation End:")));

    auto* results = new QVBoxLayout;
    auto* dueRow = new QHBoxLayout;
    dueRow->setSpacing(8);
    dueRow->addWidget(new QLabel(QStringLiteral("Update Due:"), detail));
    dueMark_ = new QLabel(QString(QChar(0x2714)), detail);  // a check mark
    QFont markFont = dueMark_->font();
    markFont.setBold(true);
    markFont.setPointSizeF(markFont.pointSizeF() * 1.3);
    dueMark_->setFont(markFont);
    dueMark_->setStyleSheet(QStringLiteral("color: #1a7f37;"));
    dueName_ = new QLabel(detail);
    dueName_->setFont(bold);
    dueRow->addWidget(dueMark_);
    dueRow->addWidget(dueName_, 1);
    results->addLayout(dueRow);
    // Four labels, each showing one entry of the display's resultLines (see showDisplay).
    for (QLabel*& line : resultLines_) {
        line = statusFrameLabel(detail);
        // Room for the longest line with a five-digit count.
        line->setMinimumWidth(line->fontMetrics().horizontalAdvance(QStringLiteral("Days to Probation Update: 99999")) + 12);
        line->setMinimumHeight(line->fontMetrics().height() + 6);
        line->setIndent(4);
        results->addWidget(line);
    }
    results->addStretch(1);
    // The results column spans every field row, in grid column 2, which takes all the spare width.
    grid->addLayout(results, 0, 2, row, 1);
    grid->setColumnStretch(2, 1);
    layout->addWidget(detail);

    // The selected employee's ledger, so a performed update shows its rows at once.
    ledgerGrid_ = new DataGridWidget(half);
    ledgerGrid_->setDataset(&updates_.ledger());
    ledgerGrid_->setColumns({{col::Update, {}, -1, 9},
                             {col::LeaveCat, QStringLiteral("Cat"), -1, 4},
                             {col::LeaveHours, QStringLiteral("Hours"), 2, 6},
                             {col::VacAvail, {}, 2, 7},
                             {col::SickAvail, {}, 2, 7},
                             {col::Excuse, {}, -1, 12}});
    ledgerGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ledgerGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    ledgerGrid_->horizontalHeader()->setStretchLastSection(true);
    ledgerGrid_->setFocusPolicy(Qt::NoFocus);
    auto* ledgerBox = new QGroupBox(QStringLiteral("Attendance Incidents"), half);
    auto* ledgerLayout = new QVBoxLayout(ledgerBox);
    ledgerLayout->addWidget(ledgerGrid_);
    layout->addWidget(ledgerBox, 1);

    // Both a move and a full reset of the employee list reselect the employee, so the old
    // evaluation is cleared either way.
    Dataset& employees = updates_.employees();
    connect(&employees, &Dataset::currentChanged, this, [this] { employeeMoved(); });
    connect(&employees, &Dataset::rowsReset, this, [this] { employeeMoved(); });
    Dataset& personal = updates_.personal();
    // Personal Data follows the selected employee and can change during a Perform, so each of
    // these signals refills the detail boxes.
    for (auto signal : {&Dataset::rowsReset, &Dataset::stateChanged})
        connect(&personal, signal, this, [this] { showEmployee(); });
    connect(&personal, &Dataset::rowChanged, this, [this] { showEmployee(); });
    return half;
}

// Storing an empty handler disables Print again.
void AnniversaryUpdatesWindow::setPrintHandler(std::function<void(Dataset&, const QString&)> handler)
{
    print_ = std::move(handler);
    printButton_->setEnabled(bool(print_));
}

// Builds the right half: the status type picker with Save and Print, the configuration grid, the
// controls for the selected row, and the Copy range. It then wires the editor view's signals to
// showConfigRow.
QWidget* AnniversaryUpdatesWindow::buildConfigurationHalf()
{
    auto* half = new QWidget(this);
    auto* layout = new QVBoxLayout(half);
    layout->setContentsMargins(6, 0, 0, 0);

    // Status type, Save and Print.
    auto* typeBox = new QGroupBox(QStringLiteral("Select Status Type"), half);
    typeBox->setToolTip(QStringLiteral("Selects Status Type to Configure"));
    typeList_ = new QComboBox(typeBox);
    QStringList types = statusTypes();
    // The status types are listed in sorted order.
    types.sort();
    typeList_->addItems(types);
    typeList_->setToolTip(typeBox->toolTip());
    typeList_->setMinimumContentsLength(4);
    auto* typeLayout = new QHBoxLayout(typeBox);
    typeLayout->addWidget(typeList_);
    // textActivated fires only on a user's choice, so the setCurrentIndex call inside
    // showStatusType does not call it again.
    connect(typeList_, &QComboBox::textActivated, this, &AnniversaryUpdatesWindow::showStatusType);

    saveButton_ = new QPushButton(QStringLiteral("Save"), half);
    saveButton_->setToolTip(QStringLiteral("Saves Configuration File"));
    printButton_ = new QPushButton(QStringLiteral("Print"), half);
    printButton_->setToolTip(QStringLiteral("Prints Selected Configuration"));
    printButton_->setEnabled(false);
    connect(saveButton_, &QPushButton::clicked, this, &AnniversaryUpdatesWindow::save);
    connect(printButton_, &QPushButton::clicked, this, [this] {
        // Print does nothing without a handler or while the editor's view is closed.
        if (print_ && editor_.view().isActive())
            print_(editor_.view(), editor_.type());
    });
    // Without autoDefault, pressing Enter in a limit or year box does not click Save or Print.
    for (QPushButton* b : {saveButton_, printButton_})
        b->setAutoDefault(false);

    auto* top = new QHBoxLayout;
    top->addWidget(typeBox);
    top->addStretch(1);
    auto* saveColumn = new QVBoxLayout;
    saveColumn->addStretch(1);
    auto* saveRow = new QHBoxLayout;
    saveRow->addWidget(saveButton_);
    saveRow->addWidget(printButton_);
    saveColumn->addLayout(saveRow);
    top->addLayout(saveColumn);
    layout->addLayout(top);

    // The rows of the chosen type.
    auto* hoursBox = new QGroupBox(QStringLiteral("Configure Update Hours"), half);
    hoursBox->setToolTip(QStringLiteral("Enter Hours to Grant for Years of Employment"));
    auto* hoursLayout = new QVBoxLayout(hoursBox);
    hoursLayout->addWidget(new QLabel(QStringLiteral("Hours Per Year by Category"), hoursBox));
    configGrid_ = new DataGridWidget(hoursBox);
    configGrid_->setDataset(&editor_.view());
    configGrid_->setColumns({{col::Year, {}, -1, 6}, {col::Vac, {}, 2, 10}, {col::Sic, {}, 2, 10}});
    configGrid_->setErrorHandler([this](const QString& m) { ui_.error(m); });
    configGrid_->horizontalHeader()->setStretchLastSection(true);
    configNav_ = new NavigatorWidget(hoursBox);
    configNav_->setDataset(&editor_.view());
    configNav_->setErrorHandler([this](const QString& m) { ui_.error(m); });
    hoursLayout->addWidget(configGrid_, 1);
    hoursLayout->addWidget(configNav_, 0, Qt::AlignLeft);
    layout->addWidget(hoursBox, 1);

    // The selected row's period, accumulation and limits.
    auto* rowBox = new QGroupBox(half);
    auto* rowLayout = new QVBoxLayout(rowBox);
    auto* yearRow = new QHBoxLayout;
    yearRow->addWidget(new QLabel(QStringLiteral("Year:"), rowBox));
    yearValue_ = new QLabel(rowBox);
    QFont bold = yearValue_->font();
    bold.setBold(true);
    yearValue_->setFont(bold);
    yearRow->addWidget(yearValue_, 1);
    rowLayout->addLayout(yearRow);

    QStringList periodNames;
    for (const UpdatePeriod& p : updatePeriods())
        periodNames << p.name;
    // Choice i stands for updatePeriods()[i], so choosing it writes that period's code into the
    // row.
    periodGroup_ = new ChoiceGroup(QStringLiteral("Update Period for Type"), periodNames, 3, rowBox);
    periodGroup_->setToolTip(QStringLiteral("Selects Update Period"));
    connect(periodGroup_, &ChoiceGroup::chosen, this,
            [this](int i) { writeConfig(col::Period, updatePeriods()[size_t(i)].code); });
    rowLayout->addWidget(periodGroup_);

    // Builds one leave kind's Yes/No group and limit box. It stores them through the group and
    // limit references into the member pointers. A choice writes "Y" or "N" into flagColumn, and
    // finishing an edit hands the limit text to limitEdited.
    auto accumulation = [&](const char* title, const char* hint, const char* limitHint, ChoiceGroup*& group,
                            QLineEdit*& limit, const QString& flagColumn, const QString& limitColumn) {
        auto* box = new QWidget(rowBox);
        auto* l = new QHBoxLayout(box);
        l->setContentsMargins(0, 0, 0, 0);
        group = new ChoiceGroup(QString::fromLatin1(title), {QStringLiteral("Yes"), QStringLiteral("No")}, 2, box);
        group->setToolTip(QString::fromLatin1(hint));
        limit = new QLineEdit(box);
        limit->setToolTip(QString::fromLatin1(limitHint));
        limit->setAlignment(Qt::AlignRight);
        limit->setFixedWidth(charWidth(limit, 9));
        auto* limitLabel = new QLabel(QStringLiteral("Limit:"), box);
        limitLabel->setBuddy(limit);
        l->addWidget(group, 1);
        l->addWidget(limitLabel);
        l->addWidget(limit);
        connect(group, &ChoiceGroup::chosen, this, [this, flagColumn](int i) {
            writeConfig(flagColumn, i == 0 ? QStringLiteral("Y") : QStringLiteral("N"));
        });
        QLineEdit* edit = limit;
        connect(limit, &QLineEdit::editingFinished, this, [this, edit, limitColumn] { limitEdited(edit, limitColumn); });
        rowLayout->addWidget(box);
    };
    accumulation("Accumulate Vacation", "Sets Vacation Accumulation", "Enter Limit Hours for Vacation", vAccGroup_,
                 vLimit_, col::VAcc, col::VAccTo);
    accumulation("Accumulate Sick", "Sets Sick Leave Accumulation", "Enter Limit Hours for Sick", sAccGroup_, sLimit_,
                 col::SAcc, col::SAccTo);
    layout->addWidget(rowBox);

    // Copying the selected row over a range of years.
    auto* copyBox = new QGroupBox(QStringLiteral("Copy"), half);
    auto* copyLayout = new QHBoxLayout(copyBox);
    fromYear_ = new QLineEdit(copyBox);
    fromYear_->setToolTip(QStringLiteral("Copy range starts in this year"));
    toYear_ = new QLineEdit(copyBox);
    toYear_->setToolTip(QStringLiteral("Copy range ends in this year"));
    for (QLineEdit* box : {fromYear_, toYear_}) {
        box->setAlignment(Qt::AlignRight);
        box->setFixedWidth(charWidth(box, 5));
    }
    copyButton_ = new QPushButton(QStringLiteral("Copy"), copyBox);
    copyButton_->setToolTip(QStringLiteral("Copy Configuration Data from selected year (grid) to range of years above"));
    copyButton_->setAutoDefault(false);
    connect(copyButton_, &QPushButton::clicked, this, &AnniversaryUpdatesWindow::copy);
    auto* fromLabel = new QLabel(QStringLiteral("From Year:"), copyBox);
    fromLabel->setBuddy(fromYear_);
    auto* toLabel = new QLabel(QStringLiteral("To Year:"), copyBox);
    toLabel->setBuddy(toYear_);
    copyLayout->addWidget(fromLabel);
    copyLayout->addWidget(fromYear_);
    copyLayout->addSpacing(8);
    copyLayout->addWidget(toLabel);
    copyLayout->addWidget(toYear_);
    copyLayout->addStretch(1);
    copyLayout->addWidget(copyButton_);
    layout->addWidget(copyBox);

    // Any reset, state change, move or row change in the editor's view redraws the row controls.
    Dataset& view = editor_.view();
    for (auto signal : {&Dataset::rowsReset, &Dataset::stateChanged})
        connect(&view, signal, this, [this] { showConfigRow(); });
    connect(&view, &Dataset::currentChanged, this, [this] { showConfigRow(); });
    connect(&view, &Dataset::rowChanged, this, [this] { showConfigRow(); });
    return half;
}

// A linear search over the detail boxes; returns null when no box shows that column.
QLineEdit* AnniversaryUpdatesWindow::employeeBox(const QString& column) const
{
    for (const auto& [name, box] : employeeBoxes_)
        if (name == column)
            return box;
    return nullptr;
}

void AnniversaryUpdatesWindow::employeeMoved()
{
    // Selecting another employee clears what the last evaluation showed.
    updates_.selectEmployee(updates_.employees().currentRow());
    // Then redraws the boxes and results, and positions the ledger for the newly selected
    // employee.
    showEmployee();
    showDisplay();
    showLatestIncident();
}

void AnniversaryUpdatesWindow::showLatestIncident()
{
    // The ledger opens on its latest row: the balances an update continues from.
    Dataset& ledger = updates_.ledger();
    // Skipped when the ledger is closed or empty, and while a row is being edited, so a pending
    // change is not moved away from.
    if (ledger.isActive() && !ledger.isEmpty() && ledger.state() == DatasetState::Browse)
        ledger.last();
}

// Shows row 0 of Personal Data, or blanks every box when the view is closed or empty. The Sick
// Update caption then follows the New Emp box: " y" reads as on probation, and anything else means
// probation is complete.
void AnniversaryUpdatesWindow::showEmployee()
{
    Dataset& personal = updates_.personal();
    const DateFormat format = ui_.shortDateFormat();
    for (const auto& [column, box] : employeeBoxes_) {
        const QVariant value =
            personal.isActive() && !personal.isEmpty() ? personal.valueAt(0, personal.fieldIndex(column)) : QVariant();
        box->setText(leavetext::valueText(value, format));
    }
    const bool probation = employeeBox(col::NewEmp)->text().trimmed().toUpper() == QLatin1String("Y");
    sickUpdateLabel_->setText(probation ? QStringLiteral("Probation End:") : QStringLiteral("Last Updated:"));
}

// Fills the result labels from the display in order. When the display has only two lines, labels 0
// and 1 are filled and labels 2 and 3 are cleared. Lines beyond the fourth are not shown.
void AnniversaryUpdatesWindow::showDisplay()
{
    const AnniversaryUpdates::Display& d = updates_.display();
    dueMark_->setVisible(d.dueMark);
    dueName_->setText(d.dueName);
    for (size_t i = 0; i < resultLines_.size(); ++i) {
        const QString text = i < size_t(d.resultLines.size()) ? d.resultLines[int(i)] : QString();
        resultLines_[i]->setText(text);
    }
}

void AnniversaryUpdatesWindow::run(AnniversaryUpdates::Mode mode, bool all)
{
    if (all) {
        // A run over all employees does not move the current employee's linked views, so it is
        // followed by the refreshes below.
        updates_.evaluateAll(mode);
        if (mode == AnniversaryUpdates::Mode::Perform) {
            // The run wrote through its own views of the whole tables: show what it wrote.
            updates_.personal().refresh();
            updates_.ledger().refresh();
        }
    } else {
        updates_.evaluateEmployee(mode);
    }
    // Progress messages from the run replaced the title, so it is put back before the screen is
    // redrawn.
    setWindowTitle(WindowTitle);
    showEmployee();
    showDisplay();
    showLatestIncident();
}

bool AnniversaryUpdatesWindow::postPendingConfiguration()
{
    // A change typed into the configuration is kept when the user moves on, as when the
    // grid leaves a row.
    try {
        editor_.view().checkBrowseMode();
        return true;
    } catch (const EngineError& e) {
        ui_.error(e.message());
        return false;
    }
}

// Exit and reject both arrive here. If a configuration edit fails to post, the window stays open
// with its error shown.
void AnniversaryUpdatesWindow::done(int result)
{
    if (!postPendingConfiguration())
        return;
    QDialog::done(result);
}

void AnniversaryUpdatesWindow::showStatusType(const QString& type)
{
    // If the shown type's pending edit fails to post, the combo goes back to that type and nothing
    // changes.
    if (editor_.view().isActive() && !postPendingConfiguration()) {
        typeList_->setCurrentText(editor_.type());
        return;
    }
    // A type that is not in the list leaves the combo as it is, but the editor still shows that
    // type.
    const int at = typeList_->findText(type);
    if (at >= 0 && typeList_->currentIndex() != at)
        typeList_->setCurrentIndex(at);
    editor_.showType(type, ui_);
    showConfigRow();
}

// showingRow_ blocks re-entry while the controls are being set. limitEdited checks it too, so a
// limit box that loses focus during the refresh writes nothing.
void AnniversaryUpdatesWindow::showConfigRow()
{
    if (showingRow_)
        return;
    showingRow_ = true;
    Dataset& view = editor_.view();
    // Every control shows blank and is disabled unless the view is open, non-empty and has a
    // current row.
    const bool hasRow = view.isActive() && !view.isEmpty() && view.currentRow() >= 0;
    auto text = [&](const QString& column) {
        // Values are formatted with a default DateFormat, not the user's short format.
        return hasRow ? leavetext::valueText(view.field(column).value(), DateFormat()) : QString();
    };
    yearValue_->setText(text(col::Year));
    int period = -1;
    const QString code = text(col::Period).trimmed().toUpper();
    // The period is found by matching its code in upper case. No match leaves -1, and when several
    // codes match, the last one wins.
    for (size_t i = 0; i < updatePeriods().size(); ++i)
        if (updatePeriods()[i].code == code)
            period = int(i);
    periodGroup_->setCurrentIndex(period);
    vAccGroup_->setCurrentIndex(yesNoIndex(text(col::VAcc)));
    sAccGroup_->setCurrentIndex(yesNoIndex(text(col::SAcc)));
    // A limit box that has focus keeps the text the user is typing.
    if (!vLimit_->hasFocus())
        vLimit_->setText(text(col::VAccTo));
    if (!sLimit_->hasFocus())
        sLimit_->setText(text(col::SAccTo));
    // Copy needs a selected row to copy from, so it is enabled together with the row controls.
    for (QWidget* w : std::initializer_list<QWidget*>{periodGroup_, vAccGroup_, sAccGroup_, vLimit_, sLimit_, copyButton_})
        w->setEnabled(hasRow);
    showingRow_ = false;
}

// Does nothing while the view is closed or empty. From Browse it starts an edit first; in other
// states it sets the field directly. Any error is reported, and the redraw after it shows what the
// row actually holds.
void AnniversaryUpdatesWindow::writeConfig(const QString& column, const QString& text)
{
    Dataset& view = editor_.view();
    if (!view.isActive() || view.isEmpty())
        return;
    try {
        if (view.state() == DatasetState::Browse)
            view.edit();
        view.field(column).setString(text);
    } catch (const EngineError& e) {
        ui_.error(e.message());
    }
    showConfigRow();
}

void AnniversaryUpdatesWindow::limitEdited(QLineEdit* box, const QString& column)
{
    Dataset& view = editor_.view();
    if (showingRow_ || !view.isActive() || view.isEmpty())
        return;
    // Text equal to the stored value writes nothing, so merely leaving the box does not put the
    // row into edit mode.
    const QString stored = leavetext::valueText(view.field(column).value(), DateFormat());
    if (box->text().trimmed() == stored)
        return;
    writeConfig(column, box->text().trimmed());
    // The box then shows the field's value, whether the write was accepted or refused.
    box->setText(leavetext::valueText(view.field(column).value(), DateFormat()));
}

void AnniversaryUpdatesWindow::save()
{
    try {
        // Errors from saving are reported, and the row is redrawn either way.
        editor_.save(&updates_.configuration());
    } catch (const EngineError& e) {
        ui_.error(e.message());
    }
    showConfigRow();
}

void AnniversaryUpdatesWindow::copy()
{
    // copyRange reads both year boxes as typed and reports any problems through ui_, which may
    // also change the title.
    const StatusConfigEditor::CopyOutcome outcome = editor_.copyRange(fromYear_->text(), toYear_->text(), ui_);
    setWindowTitle(WindowTitle);
    if (outcome == StatusConfigEditor::CopyOutcome::Done) {
        fromYear_->clear();
        toYear_->clear();
        // After a completed copy, the year boxes are cleared and the configuration used by
        // updates_ is refreshed so it shows the copied rows.
        updates_.configuration().refresh();
    }
    showConfigRow();
}

}  // namespace quorva
