#pragma once
// Record clearing: deleting ledger rows, all of them or all but the latest, for the selected
// employee or for every listed employee.

#include "data/dataset.h"
#include "interaction/interaction.h"

#include <QStringList>

namespace quorva {

enum class ClearOption { Employee, EmployeeKeepLatest, AllEmployees, AllEmployeesKeepLatest };

const QStringList& clearOptionCaptions();  // the four options, index 0 to 3

struct ClearResult {
    RunStatus outcome = RunStatus::Declined;
    int deleted = 0;  // rows deleted
};

// Clears with `index` the listed employees (its current row the selected employee) and
// `incidents` the ledger view linked to it. Status lines go to the interaction's progress.
ClearResult clearRecords(Dataset& index, Dataset& incidents, ClearOption option, Interaction& ui);

}  // namespace quorva
