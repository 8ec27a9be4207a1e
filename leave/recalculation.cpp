/*
 * Rebuilds one employee's running balances after a Yes. It reads the first row's balances and
 * every later row's hours and category. It then walks those rows in order, derives each row's
 * balances from the previous ones and posts them inside one transaction. All reads come before the
 * first write.
 */
#include "leave/recalculation.h"

#include "leave/ledger.h"
#include "leave/ledger_rules.h"
#include "leave/leave_text.h"

#include <vector>

namespace quorva {

namespace {

struct Step {
    int row;
    double hours;
    QString code;
};

}  // namespace

RecalcOutcome recalculateLedger(Dataset& incidents, const QString& badge, Interaction& ui)
{
    if (!ui.confirmYesNo(QStringLiteral("Recalculate All Incident Entries for ") + badge + QStringLiteral("?")))
        return RecalcOutcome::Declined;

    try {
        BusyScope busy(ui);
        ControlsSuspended quiet(incidents);
        incidents.checkBrowseMode();
        incidents.first();
        // With fewer than two rows there is no row after the first to derive.
        if (incidents.rowCount() < 2) {
            ui.information(QStringLiteral("Insufficient number of records to recalculate!"));
            return RecalcOutcome::TooFewRows;
        }
        // The view is reread from the table before the rebuild reads it.
        incidents.refresh();
        incidents.first();

        // Read everything the rebuild depends on before writing anything, so that a value
        // typed by hand stops it with nothing changed.
        Balances previous;
        std::vector<Step> steps;
        const int badgeColumn = incidents.fieldIndex(col::Badge);
        const int catColumn = incidents.fieldIndex(col::LeaveCat);
        const int hoursColumn = incidents.fieldIndex(col::LeaveHours);
        if (hoursColumn < 0)
            throw EngineError(QStringLiteral("Column \"%1\" not found in table %2.")
                                  .arg(col::LeaveHours, incidents.tableName()));
        try {
            previous = balancesAt(incidents, 0, recordName(0, badge));
            steps.reserve(size_t(incidents.rowCount()));
            for (int row = 1; row < incidents.rowCount(); ++row) {
                if (incidents.valueAt(row, badgeColumn).toString() != badge)
                    continue;  // a row of another employee keeps its values
                // The row's name is only spelled out for a message.
                const QVariant hours = incidents.valueAt(row, hoursColumn);
                const std::optional<double> number = leavetext::storedNumber(hours);
                if (!number)
                    throw BadInput(leavetext::notANumberMessage(recordName(row, badge), col::LeaveHours,
                                                                hours.toString()));
                steps.push_back({row, *number, comparableCode(incidents.valueAt(row, catColumn).toString())});
            }
        } catch (const BadInput& bad) {
            ui.error(bad.message());
            return RecalcOutcome::BadInput;
        }

        WalkTransaction walk(incidents.tableFile());
        // previous carries each row's new balances to the next step, so a skipped row of another
        // employee does not break the chain: the row after it derives from the last rewritten row
        // of this badge.
        for (const Step& step : steps) {
            incidents.moveTo(step.row);
            const Balances next =
                deriveLedgerRow(LedgerOperation::Recalculation, previous, step.hours, step.code).balances;
            incidents.edit();
            writeBalances(incidents, next);
            incidents.post();
            previous = next;
        }
        // The commit is reached only when every post succeeded; an engine error jumps to the catch
        // first.
        walk.commit();
        return RecalcOutcome::Done;
    } catch (const EngineError& e) {
        // A failing post can leave the view in edit, so its pending change is dropped before the
        // message.
        dropPendingChange(incidents);
        ui.error(e.message());
        return RecalcOutcome::Failed;
    }
}

}  // namespace quorva
