#pragma once
// An employee's Work Schedule row as the time processing reads it: the eight scheduled
// times and the pay configuration. A time of 00:00:00 is "not configured"; a blank time
// counts as 00:00:00 except for advance punches, which tell the two apart.

#include "timeclock/punch_codes.h"

#include <QString>
#include <QStringList>
#include <QTime>
#include <array>
#include <optional>
#include <vector>

namespace quorva {
class Database;
class Dataset;
}

namespace quorva::timeproc {

struct WorkSchedule {
    bool found = false;   // false: the employee has no Work Schedule row
    QString badge;        // the row's Badge/ID#; empty when there is none

    // The eight times, blank when unset, by punch::ScheduleTime.
    std::array<std::optional<QTime>, 8> times{};

    QString type;         // "H", "S" (compared in upper case)
    QString exempt;       // "Y", "N"
    double payRate = 0;
    double salary = 0;
    double overPct = 0;
    double doublePct = 0;

    std::optional<QTime> time(punch::ScheduleTime which) const { return times[static_cast<size_t>(which)]; }
    void setTime(punch::ScheduleTime which, std::optional<QTime> t) { times[static_cast<size_t>(which)] = t; }
    // Whole seconds of the day of a time; blank reads 0, fractions of a second are dropped.
    int seconds(punch::ScheduleTime which) const;
    // A time is configured when its hours, minutes and seconds are not all zero.
    bool isConfigured(punch::ScheduleTime which) const { return seconds(which) != 0; }

    // (Clock Out - Clock In) - (Lunch In - Lunch Out), in hours.
    double scheduledHours() const;
    bool isSalaried() const;
    bool isExempt() const;

    // Reads the current row of a Work Schedule dataset. Numbers that are not numbers raise
    // the engine's error.
    static WorkSchedule fromCurrentRow(Dataset& schedule);
};

// Whole seconds of the day of a time; blank (or invalid) reads 0.
int secondsOfDay(const std::optional<QTime>& time);

// The employee's first Work Schedule row, or an empty schedule when there is none.
WorkSchedule loadSchedule(const Database& db, const QString& badge);
// The schedules of many employees, as loadSchedule reads each, in one pass over the table;
// the error of the first badge in the list whose row does not read is thrown.
std::vector<WorkSchedule> loadSchedules(const Database& db, const QStringList& badges);

}  // namespace quorva::timeproc
