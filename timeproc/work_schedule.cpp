/*
 * Reads Work Schedule rows into WorkSchedule values and derives seconds and hours from their
 * times. fromCurrentRow copies one dataset row. loadSchedule opens a query filtered to one badge
 * and reads its first row. loadSchedules scans the whole table once, matches rows to the requested
 * badges by the raw bytes of the stored badge, and falls back to loadSchedule for any badge the
 * scan left unmatched.
 */
#include "timeproc/work_schedule.h"

#include "data/dataset.h"


#include <string>
#include <unordered_map>

namespace quorva::timeproc {

using punch::ScheduleTime;

// Milliseconds are dropped: 08:30:15.900 gives 8 * 3600 + 30 * 60 + 15 = 30615. A missing or
// invalid time gives 0, the same as midnight.
int secondsOfDay(const std::optional<QTime>& time)
{
    if (!time || !time->isValid())
        return 0;
    return time->hour() * 3600 + time->minute() * 60 + time->second();
}

int WorkSchedule::seconds(ScheduleTime which) const { return secondsOfDay(time(which)); }

// Clock in 08:00, out 17:00, lunch out 12:00, lunch in 12:30 gives (61200 - 28800) - (45000 -
// 43200) = 30600 s = 8.5 hours. Unset lunch times read 0 and subtract nothing. A clock out before
// clock in gives negative hours.
double WorkSchedule::scheduledHours() const
{
    const int span = (seconds(ScheduleTime::ClockOut) - seconds(ScheduleTime::ClockIn)) -
                     (seconds(ScheduleTime::LunchIn) - seconds(ScheduleTime::LunchOut));
    return span / 3600.0;
}

// Leading or trailing spaces and lower case are accepted, so " s" is salaried. Any other value,
// including empty, is false.
bool WorkSchedule::isSalaried() const { return type.trimmed().toUpper() == QLatin1String("S"); }
bool WorkSchedule::isExempt() const { return exempt.trimmed().toUpper() == QLatin1String("Y"); }

WorkSchedule WorkSchedule::fromCurrentRow(Dataset& ds)
{
    WorkSchedule s;
    // found is set before any field is read. If a read throws, the partly filled value is never
    // returned.
    s.found = true;
    s.badge = ds.field(col::Badge).asString();
    // Indices 0 to 7 are cast to ScheduleTime. A null column leaves the slot empty, which keeps
    // blank apart from 00:00:00.
    for (int i = 0; i < 8; ++i) {
        const auto which = static_cast<ScheduleTime>(i);
        Field f = ds.field(punch::scheduleColumn(which));
        if (!f.isNull())
            s.setTime(which, f.asTime());
    }
    s.type = ds.field(col::Type).asString();
    s.exempt = ds.field(col::Exempt).asString();
    s.payRate = ds.field(col::PayRate).asFloat();
    s.salary = ds.field(col::Salary).asFloat();
    s.overPct = ds.field(col::OverPct).asFloat();
    s.doublePct = ds.field(col::DoublePct).asFloat();
    return s;
}

WorkSchedule loadSchedule(const Database& db, const QString& badge)
{
    Dataset ds;
    ds.setDatabase(db);
    ds.setQuery({tables::WorkSchedule, {Condition::equals(col::Badge, badge)}, {}, false});
    ds.open();
    // No row for the badge yields a default schedule with found false.
    if (ds.isEmpty())
        return {};
    ds.first();
    return WorkSchedule::fromCurrentRow(ds);
}

std::vector<WorkSchedule> loadSchedules(const Database& db, const QStringList& badges)
{
    // Each badge by its bytes as the query for one employee compares them, to its first place.
    std::unordered_map<std::string, size_t> wanted;
    // emplace keeps the first index of a duplicated badge, so every copy of it shares one result
    // slot.
    for (qsizetype i = 0; i < badges.size(); ++i)
        wanted.emplace(badges[i].toStdString(), size_t(i));
    std::vector<std::optional<WorkSchedule>> found(size_t(badges.size()));
    std::vector<std::optional<EngineError>> failed(size_t(badges.size()));

    Dataset ds;
    ds.setDatabase(db);
    ds.setQuery({tables::WorkSchedule, {}, {}, false});
    ds.open();
    const int badgeColumn = ds.fieldIndex(col::Badge);
    for (ds.first(); !ds.eof(); ds.next()) {
        // A badge stored as other than text equals no badge asked for.
        const std::optional<StoredRow::Cell> cell = ds.storedCell(badgeColumn);
        if (!cell || !cell->isText())
            continue;
        const auto it = wanted.find(std::string(cell->bytes.data(), size_t(cell->bytes.size())));
        // A badge whose first row failed to read is not replaced by a later row of the same badge.
        if (it == wanted.end() || found[it->second] || failed[it->second])
            continue;  // the first row of a badge is its schedule
        try {
            // The error is stored instead of thrown so the scan can finish for the other badges.
            found[it->second] = WorkSchedule::fromCurrentRow(ds);
        } catch (const EngineError& error) {
            failed[it->second] = error;
        }
    }

    std::vector<WorkSchedule> schedules;
    schedules.reserve(size_t(badges.size()));
    for (const QString& badge : badges) {
        // The result has one entry per element of badges in the same order; duplicates receive the
        // same schedule.
        const size_t i = wanted.at(badge.toStdString());
        // Errors are thrown in list order. Fallback queries for badges earlier in the list have
        // already run by then.
        if (failed[i])
            throw *failed[i];
        // A badge the scan did not match is looked up with its own query, which returns an empty
        // schedule when no row matches.
        schedules.push_back(found[i] ? *found[i] : loadSchedule(db, badge));
    }
    return schedules;
}

}  // namespace quorva::timeproc
