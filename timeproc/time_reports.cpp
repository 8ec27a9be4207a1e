/*
 * Builds the text lines of the calculation reports and writes them through writeTextFile. Each
 * report has a header (title, subject, save stamp, then a date range or an all-dates text) and a
 * dashed column caption between blank lines. After that comes one line per grid row, laid out by
 * fieldsLine with the width table that fits the caption, and a final blank line. The save
 * functions stamp a report with the interaction's today, now and short date format. The builders
 * therefore read no clock and give the same lines for the same stamp.
 */
#include "timeproc/time_reports.h"

#include "interaction/interaction.h"
#include "timeproc/report_text.h"

namespace quorva::timeproc {

namespace {
// Separator lines hold a single space rather than nothing.
const QString blankLine = QStringLiteral(" ");
}

QString ReportStamp::savedOn() const
{
    // hh:mm:ss gives zero-padded 24-hour time: five past three in the afternoon, three seconds in,
    // reads "15:05:03".
    return QStringLiteral("Saved on: ") + dates.format(date) + QStringLiteral(" at ") +
           time.toString(QStringLiteral("hh:mm:ss"));
}

QString rangeLine(const PunchSelection& selection, const DateFormat& dates, const QString& allDatesText)
{
    // When the selection is not a range, the caller's text stands in for the whole line.
    if (!selection.isRange())
        return allDatesText;
    return QStringLiteral("Start Date: ") + dates.format(*selection.from) + QStringLiteral(", End Date: ") +
           dates.format(*selection.to);
}

QStringList calcGridReport(const CalcGrid& grid, const QString& badge, const PunchSelection& selection,
                           const ReportStamp& stamp)
{
    QStringList lines;
    lines << QStringLiteral("Quorva Timeclock Punch Calculation Results");
    lines << QStringLiteral("For Employee Badge/ID#: ") + badge;
    lines << stamp.savedOn();
    // The one-employee report puts the range line right after the stamp. Calculate All puts a
    // blank line before it and lists its options after it.
    lines << rangeLine(selection, stamp.dates, QStringLiteral("All data for all dates."));
    lines << blankLine;
    lines << QStringLiteral("|-----Date-|--Sched-|---Actual-|-Excused-|-Unexcused-|-Overtime-|-") +
                 QStringLiteral("Doubletime-|-Unadj. Pay-|---------Punches-|-------Missing-|");
    lines << blankLine;
    // Ten widths for the ten caption columns, from Date through Missing.
    for (int r = 0; r < grid.rowCount(); ++r)
        lines << fieldsLine(grid.rowTexts(r), calcGridWidths);
    lines << blankLine;
    return lines;
}

QStringList calculateAllReport(const CalcGrid& grid, const CalcAllReportInfo& info, const ReportStamp& stamp)
{
    QStringList lines;
    lines << QStringLiteral("Quorva Timeclock Punch Calculation Results");
    lines << QStringLiteral("For Department: ") + info.department;
    lines << stamp.savedOn();
    lines << blankLine;
    // Start and end are wrapped in a PunchSelection, so the same range or all-dates choice applies
    // as in the one-employee report.
    lines << rangeLine(PunchSelection{info.start, info.end}, stamp.dates,
                       QStringLiteral("Calculating all data for all dates."));
    lines << QStringLiteral("\"Calculate All\" Options selected:");
    // Only QuarterHour prints the 15-minute line; every other rounding, None included, prints the
    // default text.
    lines << (info.rounding == Rounding::QuarterHour ? QStringLiteral("* Rounding: 15 minute increments.")
                                                     : QStringLiteral("* Rounding: Default (\u00B16 minutes)."));
    // Only Floating prints the floating line; any other mode reports the set schedule.
    lines << (info.mode == ScheduleMode::Floating ? QStringLiteral("* Schedule: Assume Floating Schedule.")
                                                  : QStringLiteral("* Schedule: Used Set Schedule."));
    lines << blankLine;
    lines << QStringLiteral("|-Badge/ID#-|-----Date-|--Sched-|---Actual-|-Excused-|-Unexcused-|-Overtime-|-") +
                 QStringLiteral("Doubletime-|-Unadj. Pay-|---------Punches-|-------Missing-|");
    lines << blankLine;
    for (int r = 0; r < grid.rowCount(); ++r)
        lines << fieldsLine(grid.rowTexts(r), calculateAllWidths);
    lines << blankLine;
    return lines;
}

bool saveCalcGridReport(const CalcGrid& grid, const QString& badge, const PunchSelection& selection,
                        const QString& path, Interaction& ui)
{
    // An empty grid is refused before any stamp is taken or any file is touched.
    if (!grid.hasData()) {
        ui.error(QStringLiteral("Calculation Grid contains no data!"));
        return false;
    }
    const ReportStamp stamp{ui.today(), ui.now(), ui.shortDateFormat()};
    return writeTextFile(path, calcGridReport(grid, badge, selection, stamp), ui);
}

bool saveCalculateAllReport(const CalcGrid& grid, const CalcAllReportInfo& info, const QString& path,
                            Interaction& ui)
{
    // Unlike saveCalcGridReport there is no data check, so a run with an empty grid still writes
    // its header and captions.
    const ReportStamp stamp{ui.today(), ui.now(), ui.shortDateFormat()};
    return writeTextFile(path, calculateAllReport(grid, info, stamp), ui);
}

}  // namespace quorva::timeproc
