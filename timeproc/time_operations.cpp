#include "timeproc/time_operations.h"

#include "data/dataset.h"
#include "interaction/interaction.h"
#include "shell/guarded_run.h"
#include "timeproc/incident_actions.h"
#include "timeproc/punch_evaluation.h"
#include "timeproc/report_text.h"

namespace quorva::timeproc::command {

namespace {

int status(RunStatus s) { return s == RunStatus::Failed ? 1 : 0; }

int status(ActionStatus s) { return s == ActionStatus::Refused ? 1 : 0; }

// Opens the employee's punches (stored order, live) on their N-th row.
bool openPunchRow(Dataset& punches, const Database& db, const QString& badge, int number, Interaction& ui)
{
    punches.setDatabase(db);
    punches.setDateFormat(ui.shortDateFormat());
    punches.setQuery({tables::ClockPunches, {Condition::equals(col::Badge, badge)}, {}, true});
    punches.open();
    if (number < 1 || number > punches.rowCount()) {
        ui.error(QStringLiteral("No punch record %1 for %2!").arg(number).arg(badge));
        return false;
    }
    punches.moveTo(number - 1);
    return true;
}

}  // namespace

int evaluate(const Database& db, const QString& badge, Interaction& ui)
{
    return guarded(ui, [&] {
        if (!ui.confirmYesNo(QStringLiteral("Calculate all incidents for Employee?")))
            return 0;
        {
            BusyScope busy(ui);
            evaluateEmployee(db, badge, ui);
        }
        ui.information(QStringLiteral("Calculation Done."));
        return 0;
    });
}

int calcOne(const Database& db, const QString& badge, std::optional<QDate> from, std::optional<QDate> to,
            bool floating, bool round15, const QString& outPath, Interaction& ui)
{
    return guarded(ui, [&] {
        PunchSelection selection;
        if (from || to) {
            if (!from || !from->isValid()) {
                ui.error(QStringLiteral("Invalid \"From\" Date!"));
                return 1;
            }
            if (!to || !to->isValid()) {
                ui.error(QStringLiteral("Invalid \"To\" Date!"));
                return 1;
            }
            selection = {from, to};
        }
        const CalcOptions options{floating ? ScheduleMode::Floating : ScheduleMode::Set,
                                  round15 ? Rounding::QuarterHour : Rounding::None};
        CalcGrid grid;
        {
            BusyScope busy(ui);
            calculateEmployee(db, badge, selection, options, grid, ui);
        }
        if (outPath.isEmpty())
            return 0;
        return saveCalcGridReport(grid, badge, selection, outPath, ui) ? 0 : 1;
    });
}

int calcAll(const Database& db, const QDate& start, const QDate& end, const std::optional<QString>& department,
            bool floating, bool round15, const QString& outPath, Interaction& ui)
{
    return guarded(ui, [&] {
        const CalcAllOptions options{start, end, department, floating ? ScheduleMode::Floating : ScheduleMode::Set,
                                     round15 ? Rounding::QuarterHour : Rounding::None, std::nullopt};
        CalcAllResult result;
        const RunStatus run = calculateAll(db, options, ui, result);
        if (run != RunStatus::Done || outPath.isEmpty())
            return status(run);
        return saveCalculateAllReport(result.grid, result.info, outPath, ui) ? 0 : 1;
    });
}

int importPunch(const Database& db, const QString& badge, int punchNumber, Interaction& ui)
{
    return guarded(ui, [&] {
        Dataset punches;
        if (!openPunchRow(punches, db, badge, punchNumber, ui))
            return 1;
        return status(importIncident(punches, db, ui));
    });
}

int notifyPunch(const Database& db, const QString& badge, int punchNumber, Interaction& ui)
{
    return guarded(ui, [&] {
        Dataset punches;
        if (!openPunchRow(punches, db, badge, punchNumber, ui))
            return 1;
        return status(markNotified(punches, ui));
    });
}

int commentPunch(const Database& db, const QString& badge, int punchNumber, Interaction& ui)
{
    return guarded(ui, [&] {
        Dataset punches;
        if (!openPunchRow(punches, db, badge, punchNumber, ui))
            return 1;
        // The employee's comment record that the Comments page shows first.
        Dataset comments;
        comments.setDatabase(db);
        comments.setDateFormat(ui.shortDateFormat());
        comments.setQuery({tables::Comments, {Condition::equals(col::Badge, badge)}, {}, true});
        comments.open();
        return status(addIncidentComment(punches, comments, ui));
    });
}

int advance(const Database& db, const AdvanceOptions& options, Interaction& ui)
{
    return guarded(ui, [&] { return status(createAdvancePunches(db, options, ui)); });
}

int statistics(const Database& db, const StatisticsOptions& options, Interaction& ui)
{
    return guarded(ui, [&] {
        StatisticsRun run;
        return status(runStatistics(db, options, ui, run));
    });
}

}  // namespace quorva::timeproc::command
