/*
 * Decides which calendar alarms are due and fires them, one per timer tick. alarmDue compares an
 * entry's date and time, to the second, with today and now. dueAlarms and AlarmMonitor::check both
 * walk a view and test the Alarm field before that comparison. The monitor owns its own view of
 * the calendar: it rebuilds the view when inactive or on a new day, and refreshes it on other
 * ticks. It keeps the mark of the last fired entry for the calendar window. alarmConfigOf and
 * storeAlarmConfig convert between the settings and the alarm page, clamping the frequency to 1 to
 * 60 seconds.
 */
#include "calendar/alarm_monitor.h"

#include "data/schema.h"

#include <algorithm>

namespace quorva {

namespace {

int secondsOfDay(const QTime& time)
{
    // An invalid time counts as 0 seconds, midnight, so an entry with no time is due from the
    // start of its own day.
    return time.isValid() ? time.hour() * 3600 + time.minute() * 60 + time.second() : 0;
}

bool alarmSet(Dataset& view)
{
    // toUpper makes "y" and "Y" both count as set; any other text, empty included, counts as off.
    return view.field(col::Alarm).asString().toUpper() == QStringLiteral("Y");
}

}  // namespace

bool alarmDue(const QDate& date, const QTime& time, const QDate& today, const QTime& now)
{
    if (!date.isValid())
        return false;
    // Any earlier day is due whatever its time.
    if (date < today)
        return true;
    return date == today && secondsOfDay(time) <= secondsOfDay(now);
}

std::vector<CalendarEntry> dueAlarms(Dataset& view, const QDate& today, const QTime& now)
{
    std::vector<CalendarEntry> out;
    for (view.first(); !view.eof(); view.next()) {
        if (!alarmSet(view))
            continue;
        const CalendarEntry entry = *currentEntry(view);
        if (alarmDue(entry.date, entry.time, today, now))
            out.push_back(entry);
    }
    return out;
}

AlarmConfig alarmConfigOf(const Settings& settings, int intervalMs)
{
    AlarmConfig c;
    c.on = settings.alarmsOn();
    // Milliseconds are cut to whole seconds, then clamped: 90000 gives 60, and 500 gives 0, raised
    // to 1.
    c.seconds = std::clamp(intervalMs / 1000, 1, 60);
    c.sound = Settings::alarmSoundName(settings.alarmSound());
    c.allDates = settings.checkAllDates();
    c.disableOnActivate = settings.disableOnActivate();
    return c;
}

void storeAlarmConfig(Settings& settings, const AlarmConfig& config)
{
    settings.setBool(Key::CheckAllDates, config.allDates);
    settings.setBool(Key::AlarmsOn, config.on);
    // Clamped again before storing, so a page value outside 1 to 60 is stored at its nearest
    // bound: 0 stores 1000 ms.
    settings.setAlarmCheckFreq(std::clamp(config.seconds, 1, 60) * 1000);
    // The sound is stored as the name alarmSoundName gives for what alarmSoundFor reads from the
    // text, not as the text itself.
    settings.set(Key::AlarmSound, Settings::alarmSoundName(Settings::alarmSoundFor(config.sound)));
    settings.setBool(Key::DisableOnActivate, config.disableOnActivate);
}

AlarmMonitor::AlarmMonitor(Settings& settings, Interaction& ui) : settings_(settings), ui_(ui) {}

void AlarmMonitor::rebuildView()
{
    view_.close();
    view_.setDatabase(calendar_);
    if (settings_.checkAllDates()) {
        viewDay_ = QDate();
        view_.setQuery(calendarQuery(std::nullopt));
    } else {
        viewDay_ = ui_.today();
        view_.setQuery(calendarQuery(viewDay_));
    }
    view_.open();
}

std::optional<AlarmMark> AlarmMonitor::check()
{
    // Cleared first, so a tick with nothing due answers nullopt even when an earlier tick fired.
    mark_.reset();
    BusyScope busy(ui_);
    const QDate today = ui_.today();
    const QTime now = ui_.now();
    // An all-dates view has an invalid viewDay_ and is never rebuilt by date; a today-only view
    // built on another day is.
    if (!view_.isActive() || (viewDay_.isValid() && viewDay_ != today))
        rebuildView();
    else
        view_.refresh();  // entries the calendar window added or changed since the last tick
    for (view_.first(); !view_.eof(); view_.next()) {
        if (!alarmSet(view_))
            continue;
        const QDate date = view_.field(col::Date).asDate();
        const QTime time = view_.field(col::Time).asTime();
        if (!alarmDue(date, time, today, now))
            continue;
        playSound(ui_, settings_.value(Key::AlarmSound));
        // With disable on, the fired entry is posted as "N", so the next tick passes over it to
        // the next due entry instead of firing it again.
        if (settings_.disableOnActivate()) {
            view_.edit();
            view_.field(col::Alarm).setString(QStringLiteral("N"));
            view_.post();
        }
        mark_ = AlarmMark{date, time};
        // Only the first due entry fires; any later due entries wait for later ticks.
        break;
    }
    return mark_;
}

void AlarmMonitor::playSound(Interaction& ui, const QString& alarmSound)
{
    ui.beep(Settings::alarmSoundFor(alarmSound));
}

}  // namespace quorva
