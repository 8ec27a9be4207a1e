#pragma once
// The plain-text reports of an employee's punch rows: the punch query of the "Calculate One"
// page and the raw punches of the "Punches" page. Built as lines, like the other time reports.

#include "timeproc/time_reports.h"

#include <QStringList>

namespace quorva {
class Dataset;
}

namespace quorva::timeproc {

// The punch query report: the rows of `punches` from the first, under the head of the query
// (`badge`: the Badge/ID# of the query's current row; `selection`: the date range shown, or
// none for all records).
QStringList punchQueryReport(Dataset& punches, const QString& badge, const PunchSelection& selection,
                             const ReportStamp& stamp);

// The raw punches report: every row of `punches` from the first.
QStringList rawPunchesReport(Dataset& punches, const QString& badge, const ReportStamp& stamp);

}  // namespace quorva::timeproc
