#pragma once
// Attendance statistics: per employee, the sums of the day rows of the hours-worked results
// and the actual hours as a percentage of the scheduled hours, as a grid, chart points and a
// text report.

#include "timeproc/calculate_all.h"
#include "timeproc/hours_calculation.h"
#include "timeproc/time_reports.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace quorva {
class Database;
class Interaction;
}

namespace quorva::timeproc {

enum class StatisticsScope { SelectedEmployee, Department, AllEmployees };

// One employee's line of the statistics.
struct StatisticsRow {
    QString badge;
    bool valid = true;                   // false: a summed cell was not a number
    std::optional<double> percent;       // nullopt when the scheduled sum is 0
    // Scheduled, Actual, Excused, Unexcused, Overtime, Doubletime.
    std::array<double, 6> sums{};

    // The eight cells: Badge/ID#, "Overall Time %", then the six sums. Invalid: "Invalid" and
    // empty sums; no scheduled hours: "n/a" and the sums.
    QStringList cells() const;
    // The chart value: the percentage, 0 when invalid or undefined.
    double chartValue() const { return valid && percent ? *percent : 0.0; }
};

struct StatisticsResult {
    std::vector<StatisticsRow> rows;
    bool invalidFound = false;

    static QStringList header();
    // The chart's maximum scale: the largest valid percentage + 1, nullopt when there is none.
    std::optional<double> chartMaximum;
    // The grid holds data when its first cell is not empty; with no rows it shows one empty row.
    bool hasData() const { return !rows.empty() && !rows.front().badge.isEmpty(); }
};

// Sums the six hour columns of the Calculate All grid, one row per run of consecutive rows
// with the same Badge/ID#.
StatisticsResult statisticsOfCalculateAll(const CalcGrid& grid);
// Sums the six hour columns of the one-employee grid for that employee. A grid without result
// rows shows one empty data row, which is not a number.
StatisticsResult statisticsOfEmployee(const CalcGrid& grid, const QString& badge);

// The text of the statistics report.
struct StatisticsReportInfo {
    StatisticsScope scope = StatisticsScope::AllEmployees;
    QString badge;          // SelectedEmployee
    QString department;     // Department: the department text of the last Calculate All
    QDate start, end;
};
QStringList statisticsReport(const StatisticsResult& result, const StatisticsReportInfo& info,
                             const ReportStamp& stamp);

struct StatisticsOptions {
    DateEntry start;                    // checked where the run reaches them
    DateEntry end;
    StatisticsScope scope = StatisticsScope::AllEmployees;
    QString badge;                      // SelectedEmployee
    std::optional<QString> department;  // Department
    // Calculate All page options; for one employee the mode is asked and the rounding
    // applies to the floating schedule.
    ScheduleMode mode = ScheduleMode::Set;
    Rounding rounding = Rounding::None;
    bool saveToFile = false;
    QString fileName;                   // empty: no file specified
    RunProgress* progress = nullptr;    // told of each employee; null: runs to its end
};

// Everything the statistics leave for the window: the statistics, and the grid they came from.
struct StatisticsRun {
    StatisticsResult result;
    CalcAllResult calculateAll;         // the Calculate All grid (all-employee scopes)
    CalcGrid employeeGrid;              // the one-employee grid (selected employee)
};

// Runs the statistics: produces the day rows, sums them, and writes the report when asked.
// Returns Failed when it ended on an error message, Cancelled when the Calculate All it runs
// was stopped (nothing is summed or written then).
RunStatus runStatistics(const Database& db, const StatisticsOptions& options, Interaction& ui, StatisticsRun& run);

}  // namespace quorva::timeproc
