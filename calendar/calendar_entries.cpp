/*
 * Reads and writes calendar entries through datasets. calendarQuery builds the live entry query,
 * optionally filtered to one date. currentEntry turns the current row into a CalendarEntry value,
 * and entriesOn uses it to read one day through a private, non-live dataset. appendEntry,
 * copyEntries and setAlarmsForDate write through a view the caller owns, posting after each row.
 */
#include "calendar/calendar_entries.h"

#include "data/schema.h"

namespace quorva {

Database calendarDatabase(const Connections& connections)
{
    return Database(connections, LocalConnection);
}

QueryDef calendarQuery(const std::optional<QDate>& day)
{
    QueryDef query;
    query.table = tables::Calendar;
    if (day)
        query.where.push_back(Condition::equals(col::Date, *day));
    query.live = true;
    return query;
}

std::optional<CalendarEntry> currentEntry(Dataset& view)
{
    // An empty view in Insert state still has the row being typed, so that row is answered.
    if (!view.isActive() || (view.isEmpty() && view.state() != DatasetState::Insert))
        return std::nullopt;
    return CalendarEntry{view.field(col::Date).asDate(), view.field(col::Time).asTime(),
                         view.field(col::Alarm).asString(), view.field(col::Memo).asString()};
}

std::vector<CalendarEntry> entriesOn(const Database& calendar, const QDate& day)
{
    Dataset ds;
    ds.setDatabase(calendar);
    QueryDef query = calendarQuery(day);
    // The query is made non-live, as this dataset lives only for the length of the call.
    query.live = false;
    ds.setQuery(query);
    ds.open();
    std::vector<CalendarEntry> out;
    for (ds.first(); !ds.eof(); ds.next())
        out.push_back(*currentEntry(ds));
    return out;
}

void appendEntry(Dataset& view, const CalendarEntry& entry)
{
    view.append();
    view.field(col::Date).setDate(entry.date);
    view.field(col::Time).setTime(entry.time);
    view.field(col::Alarm).setString(entry.alarm);
    view.field(col::Memo).setString(entry.memo);
    view.post();
}

std::vector<QDate> remainingDaysInMonth(const QDate& source)
{
    std::vector<QDate> days;
    // For the 27th of a 28-day month the loop yields only the 28th; for the 28th it yields none.
    for (int d = source.day() + 1; d <= source.daysInMonth(); ++d)
        days.emplace_back(source.year(), source.month(), d);
    return days;
}

int copyEntries(Dataset& view, const std::vector<CalendarEntry>& sources, const std::vector<QDate>& targets,
                bool alarmsActive)
{
    int appended = 0;
    for (const CalendarEntry& source : sources) {
        for (const QDate& target : targets) {
            // The count is sources times targets: 3 entries copied to 4 days append 12 rows.
            appendEntry(view, {target, source.time, alarmsActive ? QStringLiteral("Y") : QStringLiteral("N"),
                               source.memo});
            ++appended;
        }
    }
    return appended;
}

int setAlarmsForDate(Dataset& view, const QDate& day, bool on)
{
    view.checkBrowseMode();
    const QString flag = on ? QStringLiteral("Y") : QStringLiteral("N");
    int changed = 0;
    for (view.first(); !view.eof(); view.next()) {
        // Every row of the view is visited and matched by its own date; rows of other days are
        // left untouched.
        if (view.field(col::Date).asDate() != day)
            continue;
        view.edit();
        view.field(col::Alarm).setString(flag);
        view.post();
        ++changed;
    }
    return changed;
}

}  // namespace quorva
