/*
 * Implements the command functions. Each runs its body inside guarded, which shows an engine error
 * as a message and ends the command, checks the Badge/ID#, report path and dates in the window's
 * order, and then calls the engine routine. The helpers map RunStatus and ActionStatus to exit
 * codes, open a punch row by its 1-based number, and write stamped reports. Every check returns 1
 * after its own error message, so no later step runs on refused input.
 */
#include "timeproc/time_operations.h"

#include "data/dataset.h"
#include "data/write_guard.h"
#include "interaction/interaction.h"
#include "shell/guarded_run.h"
#include "timeproc/employee_list.h"
#include "timeproc/incident_actions.h"
#include "timeproc/punch_evaluation.h"
#include "timeproc/punch_reports.h"
#include "timeproc/report_text.h"
#include "timeproc/schedule_report.h"

namespace quorva::timeproc::command {

namespace {

// Only Failed gives 1; every other status, Cancelled included, gives 0.
int status(RunStatus s) { return s == RunStatus::Failed ? 1 : 0; }

// Only Refused gives 1.
int status(ActionStatus s) { return s == ActionStatus::Refused ? 1 : 0; }

// Opens the employee's punches (stored order, live) on their N-th row.
bool openPunchRow(Dataset& punches, const Database& db, const QString& badge, int number, Interaction& ui)
{
    punches.setDatabase(db);
    punches.setDateFormat(ui.shortDateFormat());
    punches.setQuery({tables::ClockPunches, {Condition::equals(col::Badge, badge)}, {}, true});
    punches.open();
    // number is 1-based: with 5 rows, 1 to 5 are accepted and moveTo gets 0 to 4, while 0,
    // negatives and 6 are refused with the message.
    if (number < 1 || number > punches.rowCount()) {
        ui.error(QStringLiteral("No punch record %1 for %2!").arg(number).arg(badge));
        return false;
    }
    punches.moveTo(number - 1);
    return true;
}

// A report path that would replace a table or settings file is refused before the run.
bool writableReport(const QString& path, Interaction& ui)
{
    // An empty path means no report will be written, so there is nothing to refuse.
    if (path.isEmpty())
        return true;
    const QString refused = protectedFileError(path);
    // protectedFileError is empty for an allowed path; otherwise its text is shown and the command
    // is refused.
    if (!refused.isEmpty())
        ui.error(refused);
    return refused.isEmpty();
}

// "Employee not found!" for a Badge/ID# that is not in the index.
bool knownEmployee(const Database& db, const QString& badge, Interaction& ui)
{
    if (employeeExists(db, badge))
        return true;
    ui.error(QStringLiteral("Employee not found!"));
    return false;
}

// The From and To dates of a punch selection through the date check: all records when
// neither is given; nullopt after the messages of a date that fails.
std::optional<PunchSelection> readSelection(const std::optional<DateEntry>& from, const std::optional<DateEntry>& to,
                                            Interaction& ui)
{
    // With neither date given, every record is selected. With only one given, the check fails on
    // the missing one: a From alone ends on the "To" message.
    if (!from && !to)
        return PunchSelection{};
    const DateFormat format = ui.shortDateFormat();
    // read may show its own messages first; To is not read after a bad From.
    const std::optional<QDate> first = from ? from->read(format, ui) : std::nullopt;
    if (!first) {
        ui.error(QStringLiteral("Invalid \"From\" Date!"));
        return std::nullopt;
    }
    const std::optional<QDate> last = to ? to->read(format, ui) : std::nullopt;
    if (!last) {
        ui.error(QStringLiteral("Invalid \"To\" Date!"));
        return std::nullopt;
    }
    return PunchSelection{first, last};
}

// Writes a report stamped with today and now; a protected path is refused by the writing.
int writeStamped(const QString& path, Interaction& ui, const std::function<QStringList(const ReportStamp&)>& lines)
{
    // The stamp is taken once, before the lines are built, so the whole report carries one today
    // and one now.
    const ReportStamp stamp{ui.today(), ui.now(), ui.shortDateFormat()};
    // A false from writeTextFile becomes exit status 1.
    return writeTextFile(path, lines(stamp), ui) ? 0 : 1;
}

}  // namespace

int evaluate(const Database& db, const QString& badge, Interaction& ui)
{
    return guarded(ui, [&] {
        if (!knownEmployee(db, badge, ui))
            return 1;
        if (!ui.confirmYesNo(QStringLiteral("Calculate all incidents for Employee?")))
            return 0;
        {
            // The busy scope covers only the evaluation and ends before "Calculation Done." is
            // shown.
            BusyScope busy(ui);
            evaluateEmployee(db, badge, ui);
        }
        ui.information(QStringLiteral("Calculation Done."));
        return 0;
    });
}

int calcOne(const Database& db, const QString& badge, const std::optional<DateEntry>& from,
            const std::optional<DateEntry>& to, bool floating, bool round15, const QString& outPath,
            Interaction& ui)
{
    return guarded(ui, [&] {
        // The report path is checked before the dates; this command does not look the badge up in
        // the index.
        if (!writableReport(outPath, ui))
            return 1;
        const std::optional<PunchSelection> selection = readSelection(from, to, ui);
        if (!selection)
            return 1;
        const CalcOptions options{floating ? ScheduleMode::Floating : ScheduleMode::Set,
                                  round15 ? Rounding::QuarterHour : Rounding::None};
        CalcGrid grid;
        {
            BusyScope busy(ui);
            calculateEmployee(db, badge, *selection, options, grid, ui);
        }
        // With no output path, the grid is computed and dropped, and the command ends with 0.
        if (outPath.isEmpty())
            return 0;
        return saveCalcGridReport(grid, badge, *selection, outPath, ui) ? 0 : 1;
    });
}

int savePunchQuery(const Database& db, const QString& badge, const std::optional<DateEntry>& from,
                   const std::optional<DateEntry>& to, const QString& outPath, Interaction& ui)
{
    return guarded(ui, [&] {
        if (!knownEmployee(db, badge, ui) || !writableReport(outPath, ui))
            return 1;
        const std::optional<PunchSelection> selection = readSelection(from, to, ui);
        if (!selection)
            return 1;
        Dataset punches;
        openPunchSelection(punches, db, badge, *selection, ui.shortDateFormat());
        return writeStamped(outPath, ui, [&](const ReportStamp& stamp) {
            return punchQueryReport(punches, badge, *selection, stamp);
        });
    });
}

int saveRawPunches(const Database& db, const QString& badge, const QString& outPath, Interaction& ui)
{
    return guarded(ui, [&] {
        if (!knownEmployee(db, badge, ui) || !writableReport(outPath, ui))
            return 1;
        Dataset punches;
        // An empty PunchSelection opens every punch of the employee.
        openPunchSelection(punches, db, badge, PunchSelection{}, ui.shortDateFormat());
        return writeStamped(outPath, ui,
                            [&](const ReportStamp& stamp) { return rawPunchesReport(punches, badge, stamp); });
    });
}

int saveScheduleConfig(const Database& db, const QString& badge, const QString& outPath, Interaction& ui)
{
    return guarded(ui, [&] {
        if (!knownEmployee(db, badge, ui) || !writableReport(outPath, ui))
            return 1;
        Dataset schedule;
        schedule.setDatabase(db);
        schedule.setDateFormat(ui.shortDateFormat());
        schedule.setQuery({tables::WorkSchedule, {Condition::equals(col::Badge, badge)}, {}, false});
        schedule.open();
        return writeStamped(outPath, ui,
                            [&](const ReportStamp& stamp) { return scheduleConfigReport(schedule, stamp); });
    });
}

int calcAll(const Database& db, const DateEntry& start, const DateEntry& end, const std::optional<QString>& department,
            bool floating, bool round15, const QString& outPath, Interaction& ui)
{
    return guarded(ui, [&] {
        if (!writableReport(outPath, ui))
            return 1;
        const CalcAllOptions options{start, end, department, floating ? ScheduleMode::Floating : ScheduleMode::Set,
                                     round15 ? Rounding::QuarterHour : Rounding::None, std::nullopt};
        CalcAllResult result;
        const RunStatus run = calculateAll(db, options, ui, result);
        // Failed gives 1 and Cancelled 0, both without a report; only a Done run with a path
        // writes the report.
        if (run != RunStatus::Done || outPath.isEmpty())
            return status(run);
        return saveCalculateAllReport(result.grid, result.info, outPath, ui) ? 0 : 1;
    });
}

int importPunch(const Database& db, const QString& badge, int punchNumber, Interaction& ui)
{
    return guarded(ui, [&] {
        Dataset punches;
        // An out-of-range punch number has already shown its message, so the command ends with 1.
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
    return guarded(ui, [&] {
        // Only the one-employee scope is checked against the index; the other scopes go straight
        // to the engine.
        if (options.scope == EmployeeScope::SelectedEmployee && !knownEmployee(db, options.badge, ui))
            return 1;
        return status(createAdvancePunches(db, options, ui));
    });
}

int statistics(const Database& db, const StatisticsOptions& options, Interaction& ui)
{
    return guarded(ui, [&] {
        StatisticsRun run;
        // For example, a one-employee run that returns Done with invalidFound set ends with 1,
        // while the same flag under Department scope ends with 0.
        const int result = status(runStatistics(db, options, ui, run));
        // The one-employee run reports invalid day rows with an error message and still
        // writes its report: a run that showed an error ends with status 1.
        return result == 0 && options.scope == StatisticsScope::SelectedEmployee && run.result.invalidFound ? 1
                                                                                                              : result;
    });
}

}  // namespace quorva::timeproc::command
