#include "timeproc/schedule_report.h"

#include "data/dataset.h"

namespace quorva::timeproc {

QStringList scheduleConfigReport(Dataset&, const ReportStamp&)
{
    return {};
}

}  // namespace quorva::timeproc
