/*
 * Runs each leave command of the command-line tool. Each command first checks its arguments
 * against the allowed choices and answers 2 without touching the database when one is outside
 * them. It then does its work inside guarded, which receives ui and the lambda's exit status. Five
 * of the six commands open an EmployeeViews on db, locate the named badge where there is one, and
 * hand the views' index or incidents to the shared operation, mapping its outcome to 0 or 1. The
 * latest command also refuses a protected output path before any work begins.
 */
#include "leave/leave_operations.h"

#include "data/schema.h"
#include "data/write_guard.h"
#include "leave/anniversary_updates.h"
#include "leave/employee_views.h"
#include "leave/latest_records.h"
#include "leave/mass_update.h"
#include "leave/new_incident.h"
#include "leave/recalculation.h"
#include "leave/record_clearing.h"
#include "shell/guarded_run.h"

namespace quorva {

namespace {

constexpr int Ok = 0;
constexpr int Failed = 1;
// Usage is returned only from checks made before guarded runs, so no database work has started
// when it is answered.
constexpr int Usage = 2;

// The one message for a badge that cannot be located, shared by every command that names a badge.
const QString NotFound = QStringLiteral("Employee not found!");

}  // namespace

int runIncidentCommand(const Database& db, const QString& badge, const QString& type, const QString& hours,
                       const QString& date, const QString& comment, Interaction& ui)
{
    const std::optional<IncidentType> incidentType = incidentTypeFromCaption(type);
    // An unknown type caption answers 2, and the error lists every accepted caption.
    if (!incidentType) {
        ui.error(type + QStringLiteral(" is not an incident type! Use one of: ") +
                 incidentTypeCaptions().join(QStringLiteral(", ")));
        return Usage;
    }
    return guarded(ui, [&] {
        EmployeeViews views(db);
        // The badge must be located before views.incidents is handed on, and a miss answers 1.
        if (!views.locate(badge)) {
            ui.error(NotFound);
            return Failed;
        }
        NewIncidentEntry entry(views.incidents, badge, ui);
        // The setters are called in the form's order, type first; appendIncident then checks and
        // writes the entry, and its bool gives the status.
        entry.selectType(*incidentType);
        entry.setHoursText(hours);
        // The date is typed: an empty text goes through the date check like any other.
        entry.setDateText(date);
        entry.setComment(comment);
        return entry.appendIncident() ? Ok : Failed;
    });
}

int runRecalcCommand(const Database& db, const QString& badge, Interaction& ui)
{
    return guarded(ui, [&] {
        EmployeeViews views(db);
        if (!views.locate(badge)) {
            ui.error(NotFound);
            return Failed;
        }
        switch (recalculateLedger(views.incidents, badge, ui)) {
        // BadInput and Failed both answer 1, and every other outcome counts as done and answers 0.
        case RecalcOutcome::BadInput:
        case RecalcOutcome::Failed:
            return Failed;
        default:
            return Ok;
        }
    });
}

int runMassUpdateCommand(const Database& db, const QString& department, const QString& category,
                         const QString& status, const QString& hours,
                         const std::optional<std::pair<QString, QString>>& range, Interaction& ui)
{
    const std::optional<MassCategory> chosen = massCategoryFromCaption(category);
    if (!chosen) {
        ui.error(category + QStringLiteral(" is not a category! Use one of: ") +
                 massCategoryCaptions().join(QStringLiteral(", ")));
        return Usage;
    }
    // Beyond the known status types, the exact word "All" is also accepted.
    if (!isStatusType(status) && status != QLatin1String("All")) {
        ui.error(status + QStringLiteral(" is not a status type! Use one of: ") +
                 statusTypes().join(QStringLiteral(", ")) + QStringLiteral(", All"));
        return Usage;
    }
    MassUpdateRequest request;
    request.category = *chosen;
    request.status = status;
    request.hoursText = hours;
    // Only a given range sets specifyRange and the two texts; without one the request keeps
    // MassUpdateRequest's defaults.
    if (range) {
        request.specifyRange = true;
        request.fromText = range->first;
        request.toText = range->second;
    }
    return guarded(ui, [&] {
        EmployeeViews views(db, department);
        const MassUpdateResult result = performMassUpdate(views.index, views.incidents, request, ui);
        // A Declined outcome, a question answered No, still answers 0, and every outcome other
        // than Done and Declined answers 1.
        return result.outcome == MassUpdateOutcome::Done || result.outcome == MassUpdateOutcome::Declined ? Ok
                                                                                                          : Failed;
    });
}

int runClearCommand(const Database& db, const QString& department, int option, const QString& badge,
                    Interaction& ui)
{
    // The range is checked before the cast, so ClearOption only ever holds 0 to 3.
    if (option < 0 || option > 3) {
        ui.error(QStringLiteral("%1 is not a record clearing option! Use 0 to 3.").arg(option));
        return Usage;
    }
    const ClearOption chosen = ClearOption(option);
    const bool oneEmployee = chosen == ClearOption::Employee || chosen == ClearOption::EmployeeKeepLatest;
    // The two single-employee options need a badge, and a missing one answers 2 before any
    // database work.
    if (oneEmployee && badge.isEmpty()) {
        ui.error(QStringLiteral("Record clearing option %1 needs the Badge/ID# of the employee.").arg(option));
        return Usage;
    }
    return guarded(ui, [&] {
        // A single-employee clear opens the views over all departments, so the badge is found even
        // outside the department setting; the other options walk only the department's listed
        // employees.
        EmployeeViews views(db, oneEmployee ? QStringLiteral("all") : department);
        if (oneEmployee && !views.locate(badge)) {
            ui.error(NotFound);
            return Failed;
        }
        // Only a Failed run status answers 1, and any other status answers 0.
        return clearRecords(views.index, views.incidents, chosen, ui).outcome == RunStatus::Failed ? Failed : Ok;
    });
}

int runLatestCommand(const Database& db, const QString& department, const QString& outPath, Interaction& ui)
{
    // The output path is checked before the database is read, and a non-empty refusal text is
    // shown and answers 1.
    if (const QString refused = protectedFileError(outPath); !refused.isEmpty()) {
        ui.error(refused);
        return Failed;
    }
    return guarded(ui, [&] {
        EmployeeViews views(db, department);
        // Progress is reported before and after the walk, the second time with the list's title,
        // matching the captions the window shows.
        ui.progress(QStringLiteral("Searching Records..."));
        // The same department drives the views' filter and is passed on for the title and the
        // saved file.
        const LatestRecords records = collectLatestRecords(views.index, department, ui.shortDateFormat());
        ui.progress(records.title);
        return saveLatestRecords(outPath, records, department, ui) ? Ok : Failed;
    });
}

int runAnniversaryCommand(const Database& db, bool perform, bool all, const QString& badge, Interaction& ui)
{
    // Evaluate or perform is chosen once and used either for one employee or for all of them.
    const auto mode = perform ? AnniversaryUpdates::Mode::Perform : AnniversaryUpdates::Mode::Evaluate;
    return guarded(ui, [&] {
        AnniversaryUpdates updates(db, ui);
        if (all)
            return updates.evaluateAll(mode).errors > 0 ? Failed : Ok;
        if (!updates.locate(badge)) {
            ui.error(NotFound);
            return Failed;
        }
        return updates.evaluateEmployee(mode).error ? Failed : Ok;
    });
}

}  // namespace quorva
