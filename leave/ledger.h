#pragma once
// An employee's leave ledger as a dataset of Attendance Incidents: reading the running
// balances of its rows and appending a row at its end.

#include "data/dataset.h"
#include "data/engine_error.h"
#include "leave/ledger_rules.h"

#include <QDate>
#include <QString>

namespace quorva {

// Stored input that an operation cannot work from: text typed by hand into a number or date
// column, a status outside the ten types. The operation reports the message and changes
// nothing.
class BadInput : public EngineError {
public:
    using EngineError::EngineError;
};

// A number column of a row (blank reads 0). Throws BadInput naming `where` for stored text.
double storedNumberAt(const Dataset& ds, int row, const QString& column, const QString& where);
// A date column of a row (blank reads as an invalid date). Throws BadInput for stored text.
QDate storedDateAt(const Dataset& ds, int row, const QString& column, const QString& where);
// The five balance columns of a row; throws BadInput naming `where`.
Balances balancesAt(const Dataset& ledger, int row, const QString& where);
// "Latest incident record of 1001", "Incident record 3 of 1001"
QString latestRecordName(const QString& badge);
QString recordName(int row, const QString& badge);

// Writes the five balance columns into the row being edited or appended.
void writeBalances(Dataset& ledger, const Balances& balances);

struct LedgerEntry {
    QString badge;
    double hours = 0;
    QString code;
    QDate date;
    QString comment;
    Balances balances;
};

// Appends the row at the end of the ledger and posts it; it becomes the latest row. Names
// are left empty. When the post fails the new row is dropped and the engine error raised.
void appendLedgerRow(Dataset& ledger, const LedgerEntry& entry);

// Drops an edit or a new row that a failed post left behind, so that no later move posts it.
void dropPendingChange(Dataset& ds);

}  // namespace quorva
