#pragma once
// The schedule configuration report: the employee's Work Schedule row, one item per line.

#include "timeproc/time_reports.h"

#include <QStringList>

namespace quorva {
class Dataset;
}

namespace quorva::timeproc {

// The report of the current row of `schedule` (a Work Schedule dataset).
QStringList scheduleConfigReport(Dataset& schedule, const ReportStamp& stamp);

}  // namespace quorva::timeproc
