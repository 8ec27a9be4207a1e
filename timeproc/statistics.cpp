/*
 * Computes punch statistics from Calculate grids. For each employee it sums six hour columns,
 * takes Actual as a percentage of Scheduled and raises a chart maximum. statisticsOfCalculateAll
 * treats each run of rows with the same badge as one employee, and statisticsOfEmployee treats the
 * whole grid as one employee. runStatistics checks the file options, fills a StatisticsRun through
 * calculateEmployee or calculateAll, and takes the statistics from the grid that run holds. It
 * then writes statisticsReport to the text file when saving was asked for.
 */
#include "timeproc/statistics.h"

#include "data/date_check.h"
#include "data/write_guard.h"
#include "interaction/interaction.h"
#include "timeproc/report_text.h"

#include <algorithm>

namespace quorva::timeproc {

namespace {

// The order sets the index in StatisticsRow::sums. finishRow reads sums[0] as Scheduled and
// sums[1] as Actual, and cells lists the sums in this order under the header's headings.
const QStringList summedHeads = {QStringLiteral("Scheduled"), QStringLiteral("Actual"),   QStringLiteral("Excused"),
                                 QStringLiteral("Unexcused"), QStringLiteral("Overtime"), QStringLiteral("Doubletime")};



// The columns of the six summed heads in a grid.
std::array<size_t, 6> summedColumns(const CalcGrid& grid)
{
    // The heads are looked up by their heading text, once per grid, and these column positions are
    // then used for every row.
    std::array<size_t, 6> columns{};
    for (size_t i = 0; i < columns.size(); ++i)
        columns[i] = static_cast<size_t>(grid.column(summedHeads[qsizetype(i)]));
    return columns;
}

// Adds the six hour cells of a grid row to an employee's sums; false when one is no number.
// The cell's exact number is summed, so the sums do not carry the grid's rounding.
bool addRow(const CalcGrid& grid, const std::array<size_t, 6>& columns, int r, StatisticsRow& row)
{
    // A cell that is not number text marks the result invalid, but the loop goes on, so the row's
    // other cells are still added.
    bool valid = true;
    for (size_t i = 0; i < columns.size(); ++i) {
        const GridCell& cell = grid.row(r).at(columns[i]);
        if (!isNumberText(cell.text)) {
            valid = false;
            continue;
        }
        // A cell with a stored value adds that value, and otherwise its text is parsed. For
        // example, text "7.5" with no value adds 7.5.
        row.sums[i] += cell.value ? *cell.value : cell.text.toDouble();
    }
    return valid;
}

void finishRow(StatisticsRow& row, StatisticsResult& result)
{
    // An invalid row gets no percentage but is still listed, and cells shows it as "Invalid".
    if (!row.valid) {
        result.invalidFound = true;
    } else if (row.sums[0] != 0) {
        // A Scheduled sum of 0 leaves percent unset, and cells then shows "n/a". For example,
        // Scheduled 40 and Actual 38 give 95, and the chart maximum becomes at least 96.
        row.percent = row.sums[1] / row.sums[0] * 100;
        // The scale reaches the largest percentage, so that no bar runs off the chart.
        result.chartMaximum = std::max(result.chartMaximum.value_or(*row.percent + 1), *row.percent + 1);
    }
    result.rows.push_back(row);
}

}  // namespace

QStringList StatisticsRow::cells() const
{
    QStringList cells{badge};
    // An invalid row gives the badge, "Invalid" and six blanks. That is eight cells, the same
    // count as header.
    if (!valid) {
        cells << QStringLiteral("Invalid");
        for (int i = 0; i < 6; ++i)
            cells << QString();
        return cells;
    }
    cells << (percent ? statisticsText(*percent) + QLatin1Char('%') : QStringLiteral("n/a"));
    for (double sum : sums)
        cells << statisticsText(sum);
    return cells;
}

QStringList StatisticsResult::header()
{
    return {QStringLiteral("Badge/ID#"), QStringLiteral("Overall Time %"), QStringLiteral("Scheduled"),
            QStringLiteral("Actual"),    QStringLiteral("Excused"),        QStringLiteral("Unexcused"),
            QStringLiteral("OT"),        QStringLiteral("DT")};
}

StatisticsResult statisticsOfCalculateAll(const CalcGrid& grid)
{
    StatisticsResult result;
    // A grid without a Badge/ID# column gives an empty result: no rows, invalidFound false and no
    // chart maximum.
    const int badgeColumn = grid.column(QStringLiteral("Badge/ID#"));
    if (badgeColumn < 0)
        return result;
    const auto columns = summedColumns(grid);
    int r = 0;
    // Rows are grouped by consecutive equal badge text. A badge that appears again after another
    // badge gives a second statistics row. The inner loop always takes at least row r, so r
    // advances on each pass.
    while (r < grid.rowCount()) {
        StatisticsRow row;
        row.badge = grid.text(r, badgeColumn);
        for (; r < grid.rowCount() && grid.text(r, badgeColumn) == row.badge; ++r)
            if (!addRow(grid, columns, r, row))
                row.valid = false;
        finishRow(row, result);
    }
    return result;
}

StatisticsResult statisticsOfEmployee(const CalcGrid& grid, const QString& badge)
{
    StatisticsResult result;
    StatisticsRow row;
    row.badge = badge;
    // An employee with no grid rows ends Invalid. This sets invalidFound, which makes
    // runStatistics show its error message.
    if (grid.rowCount() == 0)
        row.valid = false;  // the grid's one empty data row
    const auto columns = summedColumns(grid);
    for (int r = 0; r < grid.rowCount(); ++r)
        if (!addRow(grid, columns, r, row))
            row.valid = false;
    finishRow(row, result);
    return result;
}

QStringList statisticsReport(const StatisticsResult& result, const StatisticsReportInfo& info,
                             const ReportStamp& stamp)
{
    QStringList lines;
    lines << QStringLiteral("Quorva Timeclock Punch Statistics Calculation Results");
    lines << stamp.savedOn();
    lines << QStringLiteral(" ");
    switch (info.scope) {
    case StatisticsScope::SelectedEmployee: lines << QStringLiteral("For Employee: ") + info.badge; break;
    case StatisticsScope::Department: lines << QStringLiteral("For Department: ") + info.department; break;
    case StatisticsScope::AllEmployees: lines << QStringLiteral("For All Employees"); break;
    }
    lines << QStringLiteral("Start Date: ") + stamp.dates.format(info.start) + QStringLiteral(", End Date: ") +
                 stamp.dates.format(info.end);
    lines << QStringLiteral(" ");
    lines << QStringLiteral("|-Badge/ID#-|-Overall Time %-|-Scheduled-|--Actual--|-Excused-|-Unexcused-|-Overtime-|-"
                            "Doubletime-|");
    lines << QStringLiteral(" ");
    for (const StatisticsRow& row : result.rows)
        lines << fieldsLine(row.cells(), statisticsWidths);
    lines << QStringLiteral(" ");
    return lines;
}

RunStatus runStatistics(const Database& db, const StatisticsOptions& options, Interaction& ui, StatisticsRun& run)
{
    // Both file checks come before any calculation, so a missing or refused file name fails
    // without running Calculate One or Calculate All.
    if (options.saveToFile && options.fileName.isEmpty()) {
        ui.error(QStringLiteral("No Text File Specified! Please specify one and try again."));
        return RunStatus::Failed;
    }
    if (options.saveToFile) {
        if (const QString refused = protectedFileError(options.fileName); !refused.isEmpty()) {
            ui.error(refused);
            return RunStatus::Failed;
        }
    }

    const DateFormat format = ui.shortDateFormat();
    // peek reads the dates without messages, giving an invalid QDate when they do not read, and
    // these dates serve only the report's date line. The single-employee path reads them again
    // with read and fails on an unreadable one.
    StatisticsReportInfo info{options.scope, options.badge, {}, options.start.peek(format).value_or(QDate()),
                              options.end.peek(format).value_or(QDate())};
    if (options.scope == StatisticsScope::SelectedEmployee) {
        const std::optional<QDate> from = options.start.read(format, ui);
        if (!from) {
            ui.error(QStringLiteral("Invalid \"From\" Date!"));
            return RunStatus::Failed;
        }
        const std::optional<QDate> to = options.end.read(format, ui);
        if (!to) {
            ui.error(QStringLiteral("Invalid \"To\" Date!"));
            return RunStatus::Failed;
        }
        // The Set/Floating question is asked only for a single employee. The other scopes take the
        // mode from options.mode.
        const bool set = ui.confirmYesNo(QStringLiteral("Do you want to use Set Schedule Calculation?\n"
                                                        "(Click Yes for Set Schedule, No for Floating Schedule)"));
        const CalcOptions calc{set ? ScheduleMode::Set : ScheduleMode::Floating, options.rounding};
        calculateEmployee(db, options.badge, PunchSelection{*from, *to}, calc, run.employeeGrid, ui);
        // The statistics come from run.employeeGrid as calculateEmployee leaves it. Invalid data
        // shows the error, but the run still saves the report and answers Done.
        run.result = statisticsOfEmployee(run.employeeGrid, options.badge);
        if (run.result.invalidFound)
            ui.error(QStringLiteral("Invalid data found during calculation.\nCheck data on Calculate One page and retry."));
    } else {
        // A department is passed only for the Department scope. The dates go to calculateAll as
        // entered, and calculateAll reads them itself.
        const CalcAllOptions all{options.start, options.end,
                                 options.scope == StatisticsScope::Department ? options.department : std::nullopt,
                                 options.mode, options.rounding, std::nullopt, options.progress};
        // Declining Calculate All leaves its grid as it was; the statistics are taken from it.
        // A stopped Calculate All has no whole result to sum: the statistics stop with it,
        // after its own message that it was stopped.
        const RunStatus calculated = calculateAll(db, all, ui, run.calculateAll);
        if (calculated == RunStatus::Failed || calculated == RunStatus::Cancelled)
            return calculated;
        run.result = statisticsOfCalculateAll(run.calculateAll.grid);
        // The report names the department that Calculate All reports it used, not the option as
        // given.
        info.department = run.calculateAll.info.department;
    }

    // Without saveToFile, the result stays only in run for the caller. The stamp is taken when the
    // file is written.
    if (options.saveToFile) {
        const ReportStamp stamp{ui.today(), ui.now(), ui.shortDateFormat()};
        if (!writeTextFile(options.fileName, statisticsReport(run.result, info, stamp), ui))
            return RunStatus::Failed;
    }
    return RunStatus::Done;
}

}  // namespace quorva::timeproc
