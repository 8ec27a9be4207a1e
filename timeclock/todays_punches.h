#pragma once
// Today's punches of every employee, ordered by employee and time: the list of the current
// punches window and of the timeclock's supervisor view, and what their Print prints.

#include "data/dataset.h"

#include <QDate>
#include <functional>

class QWidget;

namespace quorva::timeclock {

// The punches stored with today's date (bound as the table stores dates), ordered by
// Badge/ID# and Time. Read-only.
QueryDef todaysPunchesQuery(const QDate& today);

// A column of the current punches grid and its width in characters.
struct PunchesColumn {
    const QString* name;
    int chars;
};
// Badge/ID# 12, Date 10, Time 11, Occurrence 10, Category 8, Amount 10, Imported 8,
// Notified 7, Comment Stored 14.
const std::vector<PunchesColumn>& currentPunchesColumns();

// Prints today's punches of an open today's-punches dataset: the program gives the windows
// its print engine's printout of them. A window without one has Print disabled.
using TodaysPunchesPrinter = std::function<void(Dataset& punches)>;

}  // namespace quorva::timeclock
