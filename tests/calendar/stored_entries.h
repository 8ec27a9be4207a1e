#pragma once
// Every stored calendar entry as "YYYY-MM-DD HH:MM:SS ALARM MEMO", in stored order.

#include "calendar/calendar_entries.h"

#include <QStringList>

namespace quorva::test {

inline QStringList storedEntries(const QString& programDirectory)
{
    Dataset all;
    all.setDatabase(calendarDatabase(Connections(programDirectory, programDirectory)));
    all.setQuery(calendarQuery(std::nullopt));
    all.open();
    QStringList out;
    for (all.first(); !all.eof(); all.next()) {
        const CalendarEntry e = *currentEntry(all);
        out << e.date.toString(Qt::ISODate) + " " + e.time.toString("HH:mm:ss") + " " + e.alarm + " " + e.memo;
    }
    return out;
}

}  // namespace quorva::test
