#include "leave/record_clearing.h"

#include "leave/ledger.h"

namespace quorva {

const QStringList& clearOptionCaptions()
{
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
    for (int left = incidents.rowCount(); left >= 2; --left) {
        incidents.last();
        incidents.prior();
        incidents.deleteRow();
        ++deleted;
    }
    return deleted;
}

}  // namespace

ClearResult clearRecords(Dataset& index, Dataset& incidents, ClearOption option, Interaction& ui)
{
    ClearResult result;
    const int badgeColumn = index.fieldIndex(ledgercol::Badge);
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
        dropPendingChange(incidents);
        ControlsSuspended quiet(incidents);
        WalkTransaction walk(incidents.tableFile());
        auto clearOne = [&](const QString& badge) {
            ui.progress(QStringLiteral("Clearing Records for ") + badge);
            result.deleted += keepLatest ? deleteAllButLatest(incidents) : deleteAll(incidents);
        };
        if (everyone) {
            ui.progress(QStringLiteral("Clearing Records, Please Wait..."));
            index.checkBrowseMode();
            for (int row = 0; row < index.rowCount(); ++row) {
                index.moveTo(row);
                clearOne(index.valueAt(row, badgeColumn).toString());
            }
        } else {
            clearOne(selected);
        }
        ui.progress(QStringLiteral("Done!"));
        result.outcome = ClearOutcome::Done;
    } catch (const EngineError& e) {
        ui.error(e.message());
        result.outcome = ClearOutcome::Failed;
    }
    return result;
}

}  // namespace quorva
