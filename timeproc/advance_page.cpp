/*
 * Builds the Advance page and turns its controls into one advance punch run. The date range,
 * weekday boxes, code-set boxes and employee scope group fill an AdvanceOptions, which
 * createPunches hands to the advance command. The page shares TimeWindowState with the window's
 * other pages. It reads the current badge, department and program directory from that state, and
 * its department label follows the state's departmentChanged signal. After each run it asks the
 * state to refresh the employees. The progress bar goes to the command only when the scope covers
 * more than the selected employee.
 */
#include "timeproc/advance_page.h"

#include "timeproc/advance_punches.h"
#include "timeproc/date_range_group.h"
#include "timeproc/employee_list.h"
#include "timeproc/employee_scope_group.h"
#include "timeproc/page_buttons.h"
#include "timeproc/run_progress_bar.h"
#include "timeproc/time_operations.h"
#include "timeproc/time_window_state.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorva {

namespace {

QString departmentCaption(const std::optional<QString>& department)
{
    return QStringLiteral("Current Department: ") + timeproc::departmentText(department);
}

}  // namespace

AdvancePage::AdvancePage(TimeWindowState& state, QWidget* parent) : QWidget(parent), state_(state)
{
    // Both dates start as today, written in the short date format of the state's Interaction.
    auto* dates = new DateRangeGroup(state_.ui().shortDateFormat().format(state_.ui().today()), this);
    start_ = dates->start();
    start_->setToolTip(QStringLiteral("Enter Starting Date for Punch Entries"));
    end_ = dates->end();
    end_->setToolTip(QStringLiteral("Enter Ending Date for Punch Entries"));

    // The scope starts on the selected employee, the same default that AdvanceOptions uses.
    scope_ = new EmployeeScopeGroup(state_, timeproc::EmployeeScope::SelectedEmployee, this);
    departmentLabel_ = new QLabel(departmentCaption(state_.department()), this);
    departmentLabel_->setFrameShape(QFrame::StyledPanel);
    departmentLabel_->setFrameShadow(QFrame::Sunken);
    departmentLabel_->setWordWrap(true);
    // Each departmentChanged rewrites the caption, so the label never has to be read back or
    // polled.
    connect(&state_, &TimeWindowState::departmentChanged, this, [this](const std::optional<QString>& department) {
        departmentLabel_->setText(departmentCaption(department));
    });

    auto* days = new QGroupBox(QStringLiteral("Days of Week"), this);
    auto* dayLayout = new QVBoxLayout(days);
    const char* const dayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    for (size_t d = 0; d < days_.size(); ++d) {
        days_[d] = new QCheckBox(QString::fromLatin1(dayNames[d]), days);
        // Index 0 is Sunday, so indices 1 to 5 check Monday to Friday, matching the default days
        // of AdvanceOptions.
        days_[d]->setChecked(d >= 1 && d <= 5);
        dayLayout->addWidget(days_[d]);
    }
    dayLayout->addStretch();

    auto* sets = new QGroupBox(QStringLiteral("Clock Punch Categories"), this);
    auto* setLayout = new QVBoxLayout(sets);
    // "&&" shows a single "&" in a check box's caption.
    const char* const setNames[] = {"Clock In and Out (Codes 1 && 2)", "Break 1 Out and In (Codes 3 && 4)",
                                    "Lunch Out and In (Codes 5 && 6)", "Break 2 Out and In (Codes 7 && 8)"};
    for (size_t s = 0; s < sets_.size(); ++s) {
        sets_[s] = new QCheckBox(QString::fromLatin1(setNames[s]), sets);
        // Only the first set, codes 1 and 2, starts checked, as in the defaults of AdvanceOptions.
        sets_[s]->setChecked(s == 0);
        setLayout->addWidget(sets_[s]);
    }
    setLayout->addStretch();

    create_ = hintedButton(QStringLiteral("Create Advance Punch Entries"),
                           QStringLiteral("Create punches on schedule for the checked days and code sets"), this);
    connect(create_, &QPushButton::clicked, this, &AdvancePage::createPunches);
    progress_ = new RunProgressBar(this);

    auto* left = new QVBoxLayout;
    left->addWidget(dates);
    left->addWidget(scope_);
    left->addWidget(departmentLabel_);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(sets);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 3);
    columns->addWidget(days, 2);
    columns->addLayout(right, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(create_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
    layout->addWidget(progress_);
    layout->addStretch();
}

void AdvancePage::createPunches()
{
    timeproc::AdvanceOptions options;
    // The dates go in as raw text; the run reads and checks them itself and refuses bad or
    // reversed dates.
    options.start = DateEntry(start_->text());
    options.end = DateEntry(end_->text());
    // days_ and options.days share the Sunday-first index, so each box copies to the same
    // position.
    for (size_t d = 0; d < days_.size(); ++d)
        options.days[d] = days_[d]->isChecked();
    for (size_t s = 0; s < sets_.size(); ++s)
        options.sets[s] = sets_[s]->isChecked();
    options.scope = scope_->scope();
    options.badge = state_.currentBadge();
    options.department = state_.department();
    options.programDirectory = state_.programDirectory();
    // A single employee gets no progress, so that run cannot be asked to stop between employees.
    const bool many = options.scope != timeproc::EmployeeScope::SelectedEmployee;
    if (many)
        options.progress = progress_;

    // The bar lets the window paint and take clicks while the run goes: nothing may start it
    // again meanwhile.
    create_->setEnabled(false);
    scope_->setEnabled(false);
    if (many)
        progress_->start(QStringLiteral("Creating punches for"));
    // The run happens inside this call; the button and scope stay disabled until it returns.
    timeproc::command::advance(state_.database(), options, state_.ui());
    progress_->finish();
    scope_->setEnabled(true);
    create_->setEnabled(true);
    // The pages that show the employee's punches read them again.
    state_.refreshEmployees();
}

}  // namespace quorva
