/*
 * Builds the read-only query for punches dated today, ordered by badge and then time, and the
 * fixed column list, with widths in characters, that the current punches grid shows.
 */
#include "timeclock/todays_punches.h"

namespace quorva::timeclock {

QueryDef todaysPunchesQuery(const QDate& today)
{
    return {tables::ClockPunches, {Condition::equals(col::Date, today)}, {col::Badge, col::Time}, false};
}

const std::vector<PunchesColumn>& currentPunchesColumns()
{
    static const std::vector<PunchesColumn> columns{
        {&col::Badge, 12},    {&col::Date, 10},     {&col::Time, 11},     {&col::Occurrence, 10},
        {&col::Category, 8},  {&col::Amount, 10},   {&col::Imported, 8},  {&col::Notified, 7},
        {&col::CommentStored, 14}};
    return columns;
}

}  // namespace quorva::timeclock
