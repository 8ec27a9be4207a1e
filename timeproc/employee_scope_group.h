#pragma once
// The option group "Employees To Include" of the Advance and Statistics pages: the selected
// employee, the employees of a department or everyone. Picking the department option asks
// for the department and limits the window's employee list to it; the group follows the
// department selection made on any page.

#include "timeproc/advance_punches.h"

#include <QGroupBox>

class QRadioButton;

namespace quorva {

class TimeWindowState;

class EmployeeScopeGroup : public QGroupBox {
    Q_OBJECT
public:
    EmployeeScopeGroup(TimeWindowState& state, timeproc::EmployeeScope initial, QWidget* parent = nullptr);

    timeproc::EmployeeScope scope() const;

    QRadioButton* selectedEmployee() const { return selected_; }
    QRadioButton* department() const { return department_; }
    QRadioButton* allEmployees() const { return all_; }

private:
    TimeWindowState& state_;
    QRadioButton* selected_ = nullptr;
    QRadioButton* department_ = nullptr;
    QRadioButton* all_ = nullptr;
};

}  // namespace quorva
