#pragma once
// The alarm check behind the main window's alarm timer. Each check looks through its view of
// the calendar (every entry, or today's only) for the first entry whose alarm is set and whose
// moment has come, sounds the configured sound, optionally switches that alarm off and keeps a
// mark of the entry, which the calendar window follows when it is shown.

#include "calendar/calendar_entries.h"
#include "data/settings.h"

#include <optional>

namespace quorva {

// The date and time of the entry whose alarm went off last.
struct AlarmMark {
    QDate date;
    QTime time;
    friend bool operator==(const AlarmMark&, const AlarmMark&) = default;
};

// An alarm set for date and time is due when its day is past, or it is today and its time
// (to the second) is not after now.
bool alarmDue(const QDate& date, const QTime& time, const QDate& today, const QTime& now);

// The entries of a view whose alarm is set ("Y" in any case) and due, in view order.
std::vector<CalendarEntry> dueAlarms(Dataset& view, const QDate& today, const QTime& now);

// The settings of the alarm page.
struct AlarmConfig {
    bool on = false;
    int seconds = 60;            // checking frequency, 1 to 60
    QString sound;               // alarmsound text: "MB_ICONASTERISK" ... "-1"
    bool allDates = false;
    bool disableOnActivate = true;
};
// The page as the settings and the timer's interval hold it.
AlarmConfig alarmConfigOf(const Settings& settings, int intervalMs);
// Stores the page into the settings: the interval as seconds x 1000, the sound by its text.
void storeAlarmConfig(Settings& settings, const AlarmConfig& config);

class AlarmMonitor {
public:
    AlarmMonitor(Settings& settings, Interaction& ui);

    void setDatabase(const Database& calendar) { calendar_ = calendar; }

    // Builds the view as `checkalldates` says (today's entries are today's of the interaction)
    // and opens it.
    void rebuildView();
    Dataset& view() { return view_; }
    // The day a today-only view was built for; invalid for the all-dates view.
    QDate viewDay() const { return viewDay_; }

    // One timer tick: clears the mark, then fires at most one alarm, the first due entry in
    // view order. A today-only view built on an earlier day is rebuilt first, so a program
    // left running past midnight sees the new day's entries.
    std::optional<AlarmMark> check();

    std::optional<AlarmMark> mark() const { return mark_; }
    void clearMark() { mark_.reset(); }

    // Plays the sound of an alarmsound text.
    static void playSound(Interaction& ui, const QString& alarmSound);

private:
    Settings& settings_;
    Interaction& ui_;
    Database calendar_;
    Dataset view_;
    QDate viewDay_;
    std::optional<AlarmMark> mark_;
};

}  // namespace quorva
