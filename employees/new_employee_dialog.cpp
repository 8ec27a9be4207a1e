/*
 * Builds the Add New Employee form, reads it into a NewEmployee and hands that to checkNewEmployee
 * and addNewEmployee. Each text box is registered in boxes_ under its caption, and later lookups,
 * value reads and date checks reach it through box() with that caption. Leaving one of the four
 * date boxes runs a single date check, and checking_ keeps that check quiet while a whole-form
 * check is showing its messages. The department comes from the shared DepartmentListDialog, and a
 * failed post keeps what was typed so the user can retry or cancel.
 */
#include "employees/new_employee_dialog.h"

#include "data/date_check.h"
#include "data/schema.h"
#include "employees/department_list_dialog.h"

#include "shell/help_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quorva {

namespace {
// The second message of a failed date box, by its label.
const std::map<QString, QString> DateMessages = {
    {QStringLiteral("Anniversary"), QStringLiteral("Incorrect Anniversary Date!")},
    {QStringLiteral("Info Updated"), QStringLiteral("Incorrect Info Updated Date!")},
    {QStringLiteral("Birth Date"), QStringLiteral("Incorrect Birthdate Date!")},
    {QStringLiteral("Probation End"), QStringLiteral("Incorrect Probation End Date!")},
};
}  // namespace

NewEmployeeDialog::NewEmployeeDialog(MainViews& views, Interaction& ui, DepartmentListDialog* departments,
                                     QWidget* parent)
    : QDialog(parent), views_(views), ui_(ui), departments_(departments)
{
    // Two caption-and-box column pairs share one grid: columns 0 and 1 hold name, address and
    // phone, while columns 2 and 3 hold SSN, dates, status, union, password and department.
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(tr("Please Enter the following Employee Information:"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    // New Hire? choice.
    auto* hireLabel = new QLabel(tr("New Hire?"), this);
    yes_ = new QRadioButton(tr("Yes"), this);
    no_ = new QRadioButton(tr("No"), this);
    // The button group makes Yes and No exclusive; prepare checks Yes.
    auto* hireGroup = new QButtonGroup(this);
    hireGroup->addButton(yes_);
    hireGroup->addButton(no_);
    for (QRadioButton* b : {yes_, no_})
        b->setToolTip(tr("Click Yes for New Hire, No for Current Employee"));
    auto* hire = new QHBoxLayout;
    hire->addWidget(yes_);
    hire->addWidget(no_);
    hire->addStretch();
    grid->addWidget(hireLabel, 0, 0);
    grid->addLayout(hire, 0, 1);

    addBox(grid, 1, 0, tr("Badge/ID#"), 12, tr("Enter Badge/ID#"));
    addBox(grid, 2, 0, tr("Last Name"), 20, tr("Enter Last Name"));
    addBox(grid, 3, 0, tr("First Name"), 20, tr("Enter First Name"));
    addBox(grid, 4, 0, tr("Middle Initial"), 2, tr("Enter Middle Initial"));
    addBox(grid, 5, 0, tr("Street"), 25, tr("Enter Street Address"));
    addBox(grid, 6, 0, tr("Apt"), 5, tr("Enter Apartment"));
    addBox(grid, 7, 0, tr("City"), 20, tr("Enter City"));
    addBox(grid, 8, 0, tr("State"), 2, tr("Enter State"));
    addBox(grid, 9, 0, tr("Zip"), 10, tr("Enter Zip Code"));
    addBox(grid, 10, 0, tr("Phone"), 14, tr("Enter Telephone Number"));

    addBox(grid, 0, 2, tr("Social Sec."), 11, tr("Enter Social Security #"));
    addBox(grid, 1, 2, tr("Anniversary"), 10, tr("Enter Anniversary (Hire) date"));
    addBox(grid, 2, 2, tr("Years Employed"), 3, tr("Enter Years Employed on job"));
    addBox(grid, 3, 2, tr("Info Updated"), 10, tr("Enter Entry Date if different from today"));
    // Read-only, so the status is set by the list below or by prepare and cannot be typed.
    QLineEdit* status = addBox(grid, 4, 2, tr("Status Type"), 2, tr("Displays Status Type"));
    status->setReadOnly(true);
    auto* changeLabel = new QLabel(tr("Change Status"), this);
    statusList_ = new QComboBox(this);
    statusList_->addItems(statusTypes());
    statusList_->setToolTip(tr("Select Status Type from list"));
    changeLabel->setBuddy(statusList_);
    grid->addWidget(changeLabel, 5, 2);
    grid->addWidget(statusList_, 5, 3, Qt::AlignLeft);
    addBox(grid, 6, 2, tr("Union"), 10, tr("Enter Union if applicable"));
    addBox(grid, 7, 2, tr("Birth Date"), 10, tr("Enter Birth Date"));
    addBox(grid, 8, 2, tr("Probation End"), 10, tr("Enter Probation End Date"));
    addBox(grid, 9, 2, tr("Timeclock Password"), 10, tr("Enter a Timeclock Password"));
    deptButton_ = new QPushButton(tr("&Department"), this);
    deptButton_->setToolTip(tr("Choose the employee's department from the Department List"));
    department_ = new QLineEdit(this);
    department_->setReadOnly(true);
    // No maximum length is set on this box, so its width is fixed at twelve 'W' advances instead.
    department_->setMinimumWidth(department_->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 12);
    grid->addWidget(deptButton_, 10, 2);
    grid->addWidget(department_, 10, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnMinimumWidth(2, 0);
    layout->addLayout(grid);

    auto* row = new QHBoxLayout;
    check_ = new QPushButton(tr("&Check Data"), this);
    check_->setToolTip(tr("Checks required fields for correct entries"));
    add_ = new QPushButton(tr("&Add"), this);
    add_->setToolTip(tr("Adds new employee to database"));
    cancel_ = new QPushButton(tr("Ca&ncel"), this);
    cancel_->setToolTip(tr("Cancel New Entry"));
    row->addStretch();
    row->addWidget(check_);
    row->addWidget(add_);
    row->addWidget(cancel_);
    layout->addLayout(row);

    connect(check_, &QPushButton::clicked, this, &NewEmployeeDialog::checkData);
    connect(add_, &QPushButton::clicked, this, &NewEmployeeDialog::addEmployee);
    connect(cancel_, &QPushButton::clicked, this, &NewEmployeeDialog::cancelEntry);
    connect(deptButton_, &QPushButton::clicked, this, &NewEmployeeDialog::chooseDepartment);
    // activated fires only on a user's choice, not on setCurrentIndex, which is why prepare writes
    // E1 into the box itself.
    connect(statusList_, &QComboBox::activated, this,
            [this](int i) { box(QStringLiteral("Status Type"))->setText(statusList_->itemText(i)); });
    // The date boxes are found through the keys of DateMessages, so each key must match an addBox
    // caption exactly or box() answers nullptr.
    for (const auto& [label, message] : DateMessages) {
        QLineEdit* b = box(label);
        // editingFinished fires on Return or on losing focus, so each date box checks itself when
        // left.
        connect(b, &QLineEdit::editingFinished, this, [this, label = label] { checkDateBox(label); });
    }
    // Defaults are filled in once every widget and connection exists.
    prepare();
    addHelpKey(this, QStringLiteral("new-employee"));
}

QLineEdit* NewEmployeeDialog::addBox(QGridLayout* grid, int row, int col, const QString& label, int maxLength,
                                     const QString& hint)
{
    auto* caption = new QLabel(label, this);
    auto* edit = new QLineEdit(this);
    edit->setMaxLength(maxLength);
    edit->setToolTip(hint);
    edit->setObjectName(label);
    // Width is the '0' advance times the length clamped to 4..16, plus 14: Middle Initial (2) gets
    // 4 digits, a date box (10) 10, Street (25) 16.
    const int chars = std::max(maxLength, 4);
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * std::min(chars, 16) + 14);
    caption->setBuddy(edit);
    grid->addWidget(caption, row, col);
    grid->addWidget(edit, row, col + 1);
    // The caption is the key, so a repeated caption would replace the earlier box in the map.
    boxes_[label] = edit;
    return edit;
}

QLineEdit* NewEmployeeDialog::box(const QString& label) const
{
    const auto it = boxes_.find(label);
    // Answers nullptr for an unknown caption; the callers here dereference the result, so they
    // must pass a registered caption.
    return it == boxes_.end() ? nullptr : it->second;
}

void NewEmployeeDialog::prepare()
{
    setWindowTitle(tr("Add New Employee"));
    // Clears every box, then restores the defaults: Yes, status E1 in both box and list, and today
    // in all four date boxes, written in the same short format the date check reads.
    for (auto& [label, edit] : boxes_)
        edit->clear();
    department_->clear();
    yes_->setChecked(true);
    box(QStringLiteral("Status Type"))->setText(QStringLiteral("E1"));
    statusList_->setCurrentIndex(statusList_->findText(QStringLiteral("E1")));
    const QString today = ui_.shortDateFormat().format(ui_.today());
    for (const char* label : {"Anniversary", "Info Updated", "Birth Date", "Probation End"})
        box(QString::fromLatin1(label))->setText(today);
    box(QStringLiteral("Badge/ID#"))->setFocus();
}

NewEmployee NewEmployeeDialog::values() const
{
    NewEmployee e;
    e.newHire = yes_->isChecked();
    // Texts are taken untrimmed, so the check and the store see them exactly as typed.
    auto text = [this](const char* label) { return box(QString::fromLatin1(label))->text(); };
    e.badge = text("Badge/ID#");
    e.lastName = text("Last Name");
    e.firstName = text("First Name");
    e.mi = text("Middle Initial");
    e.street = text("Street");
    e.apt = text("Apt");
    e.city = text("City");
    e.state = text("State");
    e.zip = text("Zip");
    e.phone = text("Phone");
    e.ssn = text("Social Sec.");
    e.anniversary = text("Anniversary");
    e.yearsEmployed = text("Years Employed");
    e.infoUpdated = text("Info Updated");
    e.status = text("Status Type");
    e.unionName = text("Union");
    e.birthDate = text("Birth Date");
    e.probationEnd = text("Probation End");
    e.timeclockPassword = text("Timeclock Password");
    e.department = department_->text();
    return e;
}

bool NewEmployeeDialog::checkDateBox(const QString& label)
{
    // The messages take the focus away from the box, which would run the check again.
    if (checking_)
        return true;
    checking_ = true;
    // The check runs on the box's current text; a failure is followed by this box's second message
    // from DateMessages, whose at() would throw for a caption not in the map.
    const bool ok = checkDateEntry(box(label)->text(), ui_.shortDateFormat(), ui_);
    if (!ok)
        ui_.error(DateMessages.at(label));
    checking_ = false;
    return ok;
}

void NewEmployeeDialog::checkData()
{
    // checking_ is held for the whole check so that the focus moves caused by its message boxes do
    // not start checkDateBox and repeat a date message.
    checking_ = true;
    const bool ok = checkNewEmployee(values(), ui_.shortDateFormat(), ui_);
    checking_ = false;
    // A summary message follows in either case, after any per-field errors.
    if (ok)
        ui_.information(QStringLiteral("Required Fields Check Ok!"));
    else
        ui_.information(QStringLiteral("Please correct entries and try again, or cancel to exit."));
}

void NewEmployeeDialog::addEmployee()
{
    checking_ = true;
    // The form is checked again here, so Add works without pressing Check Data first.
    const bool ok = checkNewEmployee(values(), ui_.shortDateFormat(), ui_);
    checking_ = false;
    if (!ok) {
        ui_.error(QStringLiteral("Add Employee Cancelled, Check Data Entered!"));
        return;
    }
    setWindowTitle(tr("Please Wait, Posting Data..."));
    // Only EngineError is handled; any other exception leaves addEmployee with the title still
    // showing the wait text.
    try {
        // The busy scope lives inside the try, so the cursor is restored before the error message
        // appears.
        BusyScope busy(ui_);
        addNewEmployee(views_, values(), ui_);
    } catch (const EngineError& e) {
        // The rows posted so far stay; what was typed stays in the dialog.
        setWindowTitle(tr("Add New Employee"));
        ui_.error(e.message());
        return;
    }
    setWindowTitle(tr("Done!"));
    // Closing with accept only after every row was posted lets the caller tell a finished add from
    // a cancel.
    accept();
}

void NewEmployeeDialog::cancelEntry()
{
    // An index row left in Insert, as when an earlier attempt stopped between append and post, is
    // dropped before closing; an inactive index is not touched.
    if (views_.index().isActive() && views_.index().state() == DatasetState::Insert)
        views_.index().cancel();
    reject();
}

void NewEmployeeDialog::chooseDepartment()
{
    // Without a department list the button does nothing, and cancelling the list leaves the box as
    // it was.
    if (!departments_)
        return;
    if (const auto name = departments_->choose())
        department_->setText(*name);
}

}  // namespace quorva
