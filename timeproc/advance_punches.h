#pragma once
// Advance punch creation: punches on schedule, created ahead of time (or after the fact) for
// chosen employees, weekdays and code pairs, with a framed log in ADVANCE.LOG.

#include "timeproc/calculate_all.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>

namespace quorva {
class Database;
class Interaction;
}

namespace quorva::timeproc {

// The four code sets, in creation order: 1 & 2, 3 & 4, 5 & 6, 7 & 8.
enum class PunchSet { ClockInOut = 0, Break1 = 1, Lunch = 2, Break2 = 3 };

enum class EmployeeScope { SelectedEmployee, Department, AllEmployees };

struct AdvanceOptions {
    DateEntry start;                        // checked when the run starts
    DateEntry end;
    std::array<bool, 7> days{false, true, true, true, true, true, false};  // Sunday first
    std::array<bool, 4> sets{true, false, false, false};                   // by PunchSet
    EmployeeScope scope = EmployeeScope::SelectedEmployee;
    QString badge;                          // SelectedEmployee
    std::optional<QString> department;      // Department
    QString programDirectory;               // where ADVANCE.LOG lies
    RunProgress* progress = nullptr;        // told of each employee; null: runs to its end
};

inline const QString AdvanceLogName = QStringLiteral("ADVANCE.LOG");
// The frame line of the log: 69 "=".
QString advanceLogRule();

// Creates the punches and appends the run's block to ADVANCE.LOG. Returns Failed when a
// check refused the run (nothing written) or the log could not be written, Cancelled when the
// progress asked to stop (the employees finished before it keep their punches).
RunStatus createAdvancePunches(const Database& db, const AdvanceOptions& options, Interaction& ui);

}  // namespace quorva::timeproc
