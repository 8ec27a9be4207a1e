/*
 * Builds three radio options sharing one parent, so Qt keeps them mutually exclusive, and ties
 * them to the shared window state in both directions. A user's click on the department or all
 * option is reported to the state only while the state is not switching groups. While it is
 * switching, a departmentChanged signal checks the department option for a named department and
 * the all option for none. scope() reads the checked option back.
 */
#include "timeproc/employee_scope_group.h"

#include "timeproc/time_window_state.h"

#include <QRadioButton>
#include <QVBoxLayout>

namespace quorva {

EmployeeScopeGroup::EmployeeScopeGroup(TimeWindowState& state, timeproc::EmployeeScope initial, QWidget* parent)
    : QGroupBox(QStringLiteral("Employees To Include"), parent), state_(state)
{
    selected_ = new QRadioButton(QStringLiteral("Selected Employee"), this);
    department_ = new QRadioButton(QStringLiteral("All in this Department"), this);
    all_ = new QRadioButton(QStringLiteral("All Employees"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selected_);
    layout->addWidget(department_);
    layout->addWidget(all_);

    // The switch has no default, so a value outside the three leaves every option unchecked and
    // scope() then answers SelectedEmployee.
    switch (initial) {
    case timeproc::EmployeeScope::SelectedEmployee: selected_->setChecked(true); break;
    case timeproc::EmployeeScope::Department: department_->setChecked(true); break;
    case timeproc::EmployeeScope::AllEmployees: all_->setChecked(true); break;
    }

    // Only a pick by the user selects (picking the department option again chooses another
    // department); while the groups follow a change they do nothing.
    connect(department_, &QRadioButton::clicked, this, [this] {
        if (!state_.switchingGroups())
            state_.departmentOptionChosen();
    });
    connect(all_, &QRadioButton::clicked, this, [this] {
        if (!state_.switchingGroups())
            state_.allOptionChosen();
    });
    connect(&state_, &TimeWindowState::departmentChanged, this, [this](const std::optional<QString>& dept) {
        // Only state-driven switching moves the check here, so a click by the user is not
        // overwritten; this signal never checks the selected-employee option.
        if (state_.switchingGroups())
            (dept ? department_ : all_)->setChecked(true);
    });
}

timeproc::EmployeeScope EmployeeScopeGroup::scope() const
{
    if (department_->isChecked())
        return timeproc::EmployeeScope::Department;
    if (all_->isChecked())
        return timeproc::EmployeeScope::AllEmployees;
    // Also the answer when no option is checked.
    return timeproc::EmployeeScope::SelectedEmployee;
}

}  // namespace quorva
