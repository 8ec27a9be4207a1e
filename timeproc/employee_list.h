#pragma once
// The employee list of the time processing: the Employee Index, all of it or one department,
// in stored order, walked one employee at a time.

#include <QString>
#include <functional>
#include <optional>

namespace quorva {
class Database;
}

namespace quorva::timeproc {

// "All Departments" or the department's name, as the reports and status lines show it.
QString departmentText(const std::optional<QString>& department);

// Calls visit with the Badge/ID# of each Employee Index row (of the department, when one is
// given), in stored order.
void forEachEmployee(const Database& db, const std::optional<QString>& department,
                     const std::function<void(const QString& badge)>& visit);

// Whether the Employee Index holds a row with this Badge/ID#.
bool employeeExists(const Database& db, const QString& badge);

// The number of Employee Index rows.
int employeeCount(const Database& db);

}  // namespace quorva::timeproc
