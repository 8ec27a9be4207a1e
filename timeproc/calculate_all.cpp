#include "timeproc/calculate_all.h"

#include "data/dataset.h"
#include "data/table_file.h"
#include "shell/interaction.h"
#include "timeproc/employee_list.h"
#include "timeproc/punch_evaluation.h"

#include <optional>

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

    // Every employee's walk reaches the same two tables: they stay open for the whole run, and
    // the posts of all the walks go into one transaction, committed when the run ends or
    // stops on an error. Closing the punch table after each employee would write its log
    // back into the table every time, and a commit per employee would write the pages that
    // employees share (the clock stores everyone's punches of a day side by side) once per
    // employee instead of once. Opened at the first employee, as the walks opened them.
    std::shared_ptr<TableFile> punchFile, scheduleFile;
    std::optional<WalkTransaction> walk;
    forEachEmployee(db, options.department, [&](const QString& badge) {
        if (!walk) {
            scheduleFile = db.table(tables::WorkSchedule);
            punchFile = db.table(tables::ClockPunches);
            walk.emplace(punchFile);
        }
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

        // The range in date order: the rows just read and posted need not be read again, nor
        // ordered by another query.
        Dataset punches;
        openPunchSelection(punches, db, badge, range, dates, &all);
        all.close();
        result.skipped += calculateRows(punches, schedule, calc, range, result.grid, dates).skipped;
    });
    walk.reset();  // commits; a failed commit throws here, before the run reports
    if (const QString warning = skippedPunchesText(result.skipped); !warning.isEmpty())
        ui.information(warning);
    return RunStatus::Done;
}

}  // namespace quorva::timeproc
