/*
 * Reads and writes the balance columns of ledger rows. storedNumberAt and storedDateAt raise
 * EngineError when a column is missing from the table. They raise BadInput, naming the place
 * passed in as where, when a stored value cannot be used. appendLedgerRow fills and posts a whole
 * new row and cancels the pending change if any step throws.
 */
#include "leave/ledger.h"

#include "leave/leave_text.h"

namespace quorva {

double storedNumberAt(const Dataset& ds, int row, const QString& column, const QString& where)
{
    const int index = ds.fieldIndex(column);
    if (index < 0)
        throw EngineError(QStringLiteral("Column \"%1\" not found in table %2.").arg(column, ds.tableName()));
    const QVariant value = ds.valueAt(row, index);
    const std::optional<double> number = leavetext::storedNumber(value);
    if (!number)
        throw BadInput(leavetext::notANumberMessage(where, column, value.toString()));
    return *number;
}

QDate storedDateAt(const Dataset& ds, int row, const QString& column, const QString& where)
{
    const int index = ds.fieldIndex(column);
    if (index < 0)
        throw EngineError(QStringLiteral("Column \"%1\" not found in table %2.").arg(column, ds.tableName()));
    const QVariant value = ds.valueAt(row, index);
    // An empty date cell reads as a null QDate, while any value not stored as a date, text
    // included, is refused.
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    throw BadInput(leavetext::notADateMessage(where, column, value.toString()));
}

Balances balancesAt(const Dataset& ledger, int row, const QString& where)
{
    Balances b;
    b.vacTaken = storedNumberAt(ledger, row, col::VacTaken, where);
    b.vacAvail = storedNumberAt(ledger, row, col::VacAvail, where);
    b.sickTaken = storedNumberAt(ledger, row, col::SickTaken, where);
    b.sickAvail = storedNumberAt(ledger, row, col::SickAvail, where);
    b.leaveTotal = storedNumberAt(ledger, row, col::LeaveTotal, where);
    return b;
}

QString latestRecordName(const QString& badge)
{
    return QStringLiteral("Latest incident record of ") + badge;
}

QString recordName(int row, const QString& badge)
{
    // Rows are counted from 1 in the message, so row 0 of 1001 reads "Incident record 1 of 1001".
    return QStringLiteral("Incident record %1 of %2").arg(row + 1).arg(badge);
}

void writeBalances(Dataset& ledger, const Balances& b)
{
    ledger.field(col::VacTaken).setFloat(b.vacTaken);
    ledger.field(col::VacAvail).setFloat(b.vacAvail);
    ledger.field(col::SickTaken).setFloat(b.sickTaken);
    ledger.field(col::SickAvail).setFloat(b.sickAvail);
    ledger.field(col::LeaveTotal).setFloat(b.leaveTotal);
}

void appendLedgerRow(Dataset& ledger, const LedgerEntry& e)
{
    // The fields set after append fill the new row until post stores it.
    ledger.append();
    try {
        ledger.field(col::Badge).setString(e.badge);
        writeBalances(ledger, e.balances);
        ledger.field(col::LeaveHours).setFloat(e.hours);
        ledger.field(col::LeaveCat).setString(e.code);
        ledger.field(col::Update).setDate(e.date);
        ledger.field(col::Excuse).setString(e.comment);
        ledger.post();
    } catch (...) {
        // Any failure, whether a field write or post itself, cancels the half-filled row before
        // rethrowing, so the ledger is not left holding it.
        dropPendingChange(ledger);
        throw;
    }
}

void dropPendingChange(Dataset& ds)
{
    // Only a dataset in edit or insert has a change to cancel; in any other state this does
    // nothing, so it can be called after any error.
    if (ds.state() == DatasetState::Edit || ds.state() == DatasetState::Insert)
        ds.cancel();
}

}  // namespace quorva
