#pragma once
// The calendar table's dated memos: the entry views (one day's entries or all of them), the
// copying of entries to other days and the switching of a day's alarms. The calendar window
// and the alarm monitor both work through these.

#include "data/database.h"
#include "data/dataset.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>
#include <vector>

namespace quorva {

// One entry of the calendar table.
struct CalendarEntry {
    QDate date;
    QTime time;
    QString alarm;  // "Y" set, "N" not set
    QString memo;
};

// The calendar table always lies in the program's directory, whatever dataset is in use.
Database calendarDatabase(const Connections& connections);

// The entry view: the entries of one day (the date bound as a value), or every entry; live,
// in stored order.
QueryDef calendarQuery(const std::optional<QDate>& day);

// The current entry of an open view; nullopt when the view has none.
std::optional<CalendarEntry> currentEntry(Dataset& view);
// Every entry of a day, in stored order, read once from the table.
std::vector<CalendarEntry> entriesOn(const Database& calendar, const QDate& day);

// Appends an entry to a live calendar view and posts it.
void appendEntry(Dataset& view, const CalendarEntry& entry);

// The days after source up to the last day of its month; none for the month's last day.
std::vector<QDate> remainingDaysInMonth(const QDate& source);

// Appends a copy of every source entry to every target day (sources outer, targets inner),
// each with the source's time and memo and the alarm "Y" or "N"; answers the count appended.
int copyEntries(Dataset& view, const std::vector<CalendarEntry>& sources, const std::vector<QDate>& targets,
                bool alarmsActive);

// Walks the whole view and sets the alarm of every entry dated `day` on ("Y") or off ("N"),
// posting each; answers the count changed.
int setAlarmsForDate(Dataset& view, const QDate& day, bool on);

}  // namespace quorva
