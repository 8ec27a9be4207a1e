#pragma once
// Calculate All: for every employee of the index or of one department, evaluate all punches
// and calculate the hours of a date range, collecting every day row in one grid.

#include "interaction/interaction.h"
#include "interaction/run_progress.h"
#include "timeproc/hours_calculation.h"
#include "timeproc/time_reports.h"

#include "data/date_check.h"

#include <QDate>
#include <functional>
#include <optional>

namespace quorva {
class Database;
class Interaction;
}

namespace quorva::timeproc {

struct CalcAllOptions {
    DateEntry start;                      // checked after the question
    DateEntry end;
    std::optional<QString> department;    // nullopt: all departments
    ScheduleMode mode = ScheduleMode::Set;
    Rounding rounding = Rounding::None;   // the set schedule always runs unrounded
    // How the punches are gone through: employee by employee (false) or the whole table once
    // (true); both give the same results. Unset, the share of the index the run covers decides.
    std::optional<bool> onePass;
    // Told of each employee; asked between employees whether to stop. Null: runs to its end.
    RunProgress* progress = nullptr;
    // Called once the question is answered and the dates are checked, before anything
    // changes: a window asks here for the report file and empties its grids.
    std::function<void()> beforeRun = nullptr;
};

struct CalcAllResult {
    CalcGrid grid{true};
    CalcAllReportInfo info;               // what the report says about the run
    int skipped = 0;                      // punches whose Occurrence is no punch code
};

// Asks "Start Calculate All function?", checks the dates and, on Yes, replaces the result by a
// new run. Declined or failed, the result is left as it was. Stopped through the progress, it
// says "Calculate All cancelled." and answers Cancelled: the result holds the rows of the
// employees before the stop, whose punches are evaluated; the punches of the others are as
// they were.
RunStatus calculateAll(const Database& db, const CalcAllOptions& options, Interaction& ui, CalcAllResult& result);

}  // namespace quorva::timeproc
