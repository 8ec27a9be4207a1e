#include "timeproc/work_schedule.h"

#include "data/dataset.h"

namespace quorva::timeproc {

using punch::ScheduleTime;

int secondsOfDay(const std::optional<QTime>& time)
{
    if (!time || !time->isValid())
        return 0;
    return time->hour() * 3600 + time->minute() * 60 + time->second();
}

int WorkSchedule::seconds(ScheduleTime which) const { return secondsOfDay(time(which)); }

double WorkSchedule::scheduledHours() const
{
    const int span = (seconds(ScheduleTime::ClockOut) - seconds(ScheduleTime::ClockIn)) -
                     (seconds(ScheduleTime::LunchIn) - seconds(ScheduleTime::LunchOut));
    return span / 3600.0;
}

bool WorkSchedule::isSalaried() const { return type.trimmed().toUpper() == QLatin1String("S"); }
bool WorkSchedule::isExempt() const { return exempt.trimmed().toUpper() == QLatin1String("Y"); }

WorkSchedule WorkSchedule::fromCurrentRow(Dataset& ds)
{
    WorkSchedule s;
    s.found = true;
    s.badge = ds.field(QStringLiteral("Badge/ID#")).asString();
    for (int i = 0; i < 8; ++i) {
        const auto which = static_cast<ScheduleTime>(i);
        Field f = ds.field(punch::scheduleColumn(which));
        if (!f.isNull())
            s.setTime(which, f.asTime());
    }
    s.type = ds.field(QStringLiteral("Type")).asString();
    s.exempt = ds.field(QStringLiteral("Exempt")).asString();
    s.payRate = ds.field(QStringLiteral("Pay Rate")).asFloat();
    s.salary = ds.field(QStringLiteral("Salary")).asFloat();
    s.overPct = ds.field(QStringLiteral("Over Pct")).asFloat();
    s.doublePct = ds.field(QStringLiteral("Double Pct")).asFloat();
    return s;
}

WorkSchedule loadSchedule(const Database& db, const QString& badge)
{
    Dataset ds;
    ds.setDatabase(db);
    ds.setQuery({tables::WorkSchedule, {Condition::equals(QStringLiteral("Badge/ID#"), badge)}, {}, false});
    ds.open();
    if (ds.isEmpty())
        return {};
    ds.first();
    return WorkSchedule::fromCurrentRow(ds);
}

}  // namespace quorva::timeproc
