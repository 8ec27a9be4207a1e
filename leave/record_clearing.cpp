/*
 * Deletes ledger rows after an OK. For one employee it deletes through the linked ledger view. For
 * everyone it walks a separate view of the whole incidents table and deletes the rows of each
 * badge listed in the index. Both modes can keep each employee's latest row, taken to be the last
 * row in view order. The deletions run inside a transaction that is committed only when the run
 * ends without an engine error.
 */
#include "leave/record_clearing.h"

#include "data/schema.h"
#include "leave/ledger.h"

#include <QSet>

namespace quorva {

const QStringList& clearOptionCaptions()
{
    // The order matches ClearOption, because the dialog turns the chosen index into the option.
    static const QStringList captions = {
        QStringLiteral("Clear all attendance records for employee"),
        QStringLiteral("Clear all attendance records for employee, leaving last record first"),
        QStringLiteral("Clear all attendance records for all employees"),
        QStringLiteral("Clear all attendance records for all employees, leaving last records first")};
    return captions;
}

namespace {

int deleteAll(Dataset& incidents)
{
    int deleted = 0;
    // The last row is always the one deleted, so the view shrinks from the end until it is empty.
    while (incidents.rowCount() > 0) {
        incidents.last();
        incidents.deleteRow();
        ++deleted;
    }
    return deleted;
}

int deleteAllButLatest(Dataset& incidents)
{
    int deleted = 0;
    // The loop counts down from the starting size rather than rereading it, so it runs rowCount -
    // 1 times: with rows A, B, C, D it deletes C, B and A and leaves D, the latest.
    for (int left = incidents.rowCount(); left >= 2; --left) {
        incidents.last();
        // The row just before the last is deleted, which keeps the last row in place each time.
        incidents.prior();
        incidents.deleteRow();
        ++deleted;
    }
    return deleted;
}

// Clears the ledgers of many employees in one pass over the whole table, from its last row
// to its first: a deletion never moves a row still to be visited, and the first row met of
// each employee is the latest.
int clearListed(const Database& db, const QSet<QString>& listed, bool keepLatest)
{
    Dataset all;
    all.setDatabase(db);
    // A view of its own over the Incidents table, opened here rather than taken from the caller.
    all.setQuery(QueryDef{tables::Incidents, {}, {}, true});
    all.open();
    WalkTransaction walk(all.tableFile());
    const int badgeColumn = all.fieldIndex(col::Badge);
    QSet<QString> latestKept;
    int deleted = 0;
    for (int row = all.rowCount() - 1; row >= 0; --row) {
        const QString badge = all.valueAt(row, badgeColumn).toString();
        if (!listed.contains(badge))
            continue;
        // Example with keepLatest and rows 0 to 3 of badges 7, 8, 7, 7: row 3 is kept as the
        // latest of 7, row 2 is deleted, row 1 is kept for 8 and row 0 is deleted, giving 2.
        if (keepLatest && !latestKept.contains(badge)) {
            latestKept.insert(badge);
            continue;
        }
        all.moveTo(row);
        all.deleteRow();
        ++deleted;
    }
    walk.commit();
    return deleted;
}

}  // namespace

ClearResult clearRecords(Dataset& index, Dataset& incidents, ClearOption option, Interaction& ui)
{
    ClearResult result;
    const int badgeColumn = index.fieldIndex(col::Badge);
    const QString selected = index.isEmpty() ? QString() : index.valueAt(index.currentRow(), badgeColumn).toString();
    const bool keepLatest = option == ClearOption::EmployeeKeepLatest || option == ClearOption::AllEmployeesKeepLatest;
    const bool everyone = option == ClearOption::AllEmployees || option == ClearOption::AllEmployeesKeepLatest;

    QString question;
    switch (option) {
    case ClearOption::Employee:
        question = QStringLiteral("Clear All Attendance Records for ") + selected + QStringLiteral("?");
        break;
    case ClearOption::EmployeeKeepLatest:
        question = QStringLiteral("Clear All But Last Attendance Record for ") + selected + QStringLiteral("?");
        break;
    case ClearOption::AllEmployees:
        question = QStringLiteral("Clear All Records for All Employees?");
        break;
    case ClearOption::AllEmployeesKeepLatest:
        question = QStringLiteral("Clear All But Last Records for All Employees?");
        break;
    }
    if (!ui.confirmOkCancel(question))
        return result;

    try {
        BusyScope busy(ui);
        // Any pending edit of the ledger view is dropped before rows are deleted from it.
        dropPendingChange(incidents);
        ControlsSuspended quiet(incidents);
        WalkTransaction walk(incidents.tableFile());
        auto clearOne = [&](const QString& badge) {
            ui.progress(QStringLiteral("Clearing Records for ") + badge);
            // clearOne deletes from the linked view as it stands, without filtering by badge.
            result.deleted += keepLatest ? deleteAllButLatest(incidents) : deleteAll(incidents);
        };
        if (everyone) {
            ui.progress(QStringLiteral("Clearing Records, Please Wait..."));
            index.checkBrowseMode();
            QSet<QString> listed;
            // Only the badges of the index's rows are cleared; ledger rows of badges not listed
            // there stay.
            for (int row = 0; row < index.rowCount(); ++row) {
                const QString badge = index.valueAt(row, badgeColumn).toString();
                ui.progress(QStringLiteral("Clearing Records for ") + badge);
                listed.insert(badge);
            }
            result.deleted = clearListed(index.database(), listed, keepLatest);
            // The linked view is reread because clearListed deleted through another view.
            incidents.refresh();
        } else {
            clearOne(selected);
        }
        ui.progress(QStringLiteral("Done!"));
        result.outcome = RunStatus::Done;
        // An engine error thrown by the commit itself lands in the catch, which turns Done into
        // Failed.
        walk.commit();
    } catch (const EngineError& e) {
        ui.error(e.message());
        result.outcome = RunStatus::Failed;
    }
    return result;
}

}  // namespace quorva
