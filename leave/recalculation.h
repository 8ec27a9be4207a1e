#pragma once
// Rebuilding the running balances of one employee's leave ledger: the first row stays as it
// is and every later row is derived again, in ledger order, from the row before it.

#include "data/dataset.h"
#include "interaction/interaction.h"

namespace quorva {

enum class RecalcOutcome {
    Declined,    // the question was not answered Yes
    TooFewRows,  // fewer than two rows: nothing to rebuild
    BadInput,    // a value the rebuild reads is no number: reported, nothing changed
    Failed,      // an engine error ended the walk; rows posted before it keep their values
    Done,
};

// Asks first, then rewrites the five balance columns of every row after the first of
// `incidents` (the employee's ledger view). The attached views are not updated during the
// walk, and the walk's posts share one transaction.
RecalcOutcome recalculateLedger(Dataset& incidents, const QString& badge, Interaction& ui);

}  // namespace quorva
