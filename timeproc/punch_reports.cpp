#include "timeproc/punch_reports.h"

#include "data/dataset.h"

namespace quorva::timeproc {

QStringList punchQueryReport(Dataset&, const QString&, const PunchSelection&, const ReportStamp&)
{
    return {};
}

QStringList rawPunchesReport(Dataset&, const QString&, const ReportStamp&)
{
    return {};
}

}  // namespace quorva::timeproc
