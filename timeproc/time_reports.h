#pragma once
// The plain-text reports of the time processing: the calculation grid of one employee, the
// Calculate All results and the attendance statistics. Each is built as lines (without line
// breaks) so that a file, a preview or a test can take them alike.

#include "timeproc/hours_calculation.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

namespace quorva {
class Interaction;
}

namespace quorva::timeproc {

// When and in which date format a report is saved.
struct ReportStamp {
    QDate date;
    QTime time;
    DateFormat dates;

    // "Saved on: " + date + " at " + time
    QString savedOn() const;
};

// "Start Date: FROM, End Date: TO" for a date range, else `allDatesText`.
QString rangeLine(const PunchSelection& selection, const DateFormat& dates, const QString& allDatesText);

// The calculation grid report of one employee. badge: the Badge/ID# of the punch query's
// current row.
QStringList calcGridReport(const CalcGrid& grid, const QString& badge, const PunchSelection& selection,
                           const ReportStamp& stamp);

// What a Calculate All run remembers for its report.
struct CalcAllReportInfo {
    QString department;  // "All Departments" or the department
    QDate start, end;
    ScheduleMode mode = ScheduleMode::Set;
    Rounding rounding = Rounding::None;
};

QStringList calculateAllReport(const CalcGrid& grid, const CalcAllReportInfo& info, const ReportStamp& stamp);

// "Save Calculation Grid to Text File": refuses a grid without data ("Calculation Grid
// contains no data!"), else writes the report stamped with today and now. False after an
// error message.
bool saveCalcGridReport(const CalcGrid& grid, const QString& badge, const PunchSelection& selection,
                        const QString& path, Interaction& ui);
// Writes the Calculate All report of a run, stamped with today and now.
bool saveCalculateAllReport(const CalcGrid& grid, const CalcAllReportInfo& info, const QString& path,
                            Interaction& ui);

// Field widths of the report lines, column by column.
inline constexpr std::array<int, 10> calcGridWidths{10, 9, 11, 10, 12, 11, 13, 13, 18, 16};
inline constexpr std::array<int, 11> calculateAllWidths{12, 11, 9, 11, 10, 12, 11, 13, 13, 18, 16};
inline constexpr std::array<int, 8> statisticsWidths{11, 17, 12, 10, 11, 12, 11, 13};

}  // namespace quorva::timeproc
