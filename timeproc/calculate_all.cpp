#include "timeproc/calculate_all.h"

#include "data/dataset.h"
#include "shell/interaction.h"
#include "timeproc/employee_list.h"
#include "timeproc/punch_evaluation.h"

namespace quorva::timeproc {

RunStatus calculateAll(const Database& db, const CalcAllOptions& options, Interaction& ui, CalcAllResult& result)
{
    if (!ui.confirmYesNo(QStringLiteral("Start Calculate All function?")))
        return RunStatus::Declined;
    BusyScope busy(ui);
    if (!options.start.isValid()) {
        ui.error(QStringLiteral("Invalid Start Date!"));
        return RunStatus::Failed;
    }
    if (!options.end.isValid()) {
        ui.error(QStringLiteral("Invalid End Date!"));
        return RunStatus::Failed;
    }

    CalcOptions calc{options.mode, options.mode == ScheduleMode::Set ? Rounding::None : options.rounding};
    result.info = {departmentText(options.department), options.start, options.end, calc.mode, calc.rounding};
    result.grid = CalcGrid(true);
    result.skipped = 0;

    const DateFormat dates = ui.shortDateFormat();
    const PunchSelection range{options.start, options.end};
    forEachEmployee(db, options.department, [&](const QString& badge) {
        ui.progress(QStringLiteral("Calculating ") + badge);
        const WorkSchedule schedule = loadSchedule(db, badge);

        // Every punch of the employee is evaluated, whatever its date; the range is then read
        // with the new amounts.
        Dataset all;
        all.setDatabase(db);
        all.setDateFormat(dates);
        all.setQuery({tables::ClockPunches, {Condition::equals(QStringLiteral("Badge/ID#"), badge)}, {}, true});
        all.open();
        evaluatePunchRows(all, schedule, ui);
        all.close();

        Dataset punches;
        openPunchSelection(punches, db, badge, range, dates);
        result.skipped += calculateRows(punches, schedule, calc, range, result.grid, dates).skipped;
    });
    if (const QString warning = skippedPunchesText(result.skipped); !warning.isEmpty())
        ui.information(warning);
    return RunStatus::Done;
}

}  // namespace quorva::timeproc
