#pragma once
// Mass updates: the same hours added to one balance column of every listed employee of a
// status type and employment-length range, one new ledger row each.

#include "data/dataset.h"
#include "interaction/interaction.h"

#include <QStringList>
#include <optional>

namespace quorva {

enum class MassCategory { VacationTaken, VacationAvailable, SickTaken, SickAvailable };

const QStringList& massCategoryCaptions();        // "Vacation Taken" ... "Sick Available"
QString massCategoryLabel(MassCategory category); // "Vac. Taken" as the question names it
QString massCategoryCode(MassCategory category);  // "Vac-" ...
std::optional<MassCategory> massCategoryFromCaption(const QString& caption);  // any letter case

// The status choices "E1 (Exempt 1)" ... "All (All Types)" and the status text of each.
const QStringList& massStatusChoices();
QString massStatusText(int choice);  // "E1" ... "T2", "All"

struct MassUpdateRequest {
    MassCategory category = MassCategory::VacationTaken;
    QString status = QStringLiteral("E1");  // a status type, or "All"
    bool specifyRange = false;              // false: all employment lengths
    QString hoursText = QStringLiteral("0");
    QString fromText = QStringLiteral("0");
    QString toText = QStringLiteral("0");
};

enum class MassUpdateOutcome {
    Refused,   // a box held a bad value: reported, nothing updated
    Declined,  // the question was not answered Yes
    BadInput,  // a stored value of a listed employee is unreadable: reported, nothing updated
    Failed,    // an engine error ended the walk; rows already posted stay
    Done,
};

struct MassUpdateResult {
    MassUpdateOutcome outcome = MassUpdateOutcome::Refused;
    int updated = 0;  // rows appended
};

// Walks `index` (the listed employees, already limited to the department shown) and appends
// one row to the ledger of each employee that qualifies; `incidents`, the ledger view linked
// to the index, is re-read afterwards. Status lines go to the interaction's progress.
MassUpdateResult performMassUpdate(Dataset& index, Dataset& incidents, const MassUpdateRequest& request,
                                   Interaction& ui);

}  // namespace quorva
