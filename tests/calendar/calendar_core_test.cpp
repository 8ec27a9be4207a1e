// Calendar entries, copying, a day's alarms and the alarm check, over a real calendar table.

#include "calendar/alarm_monitor.h"
#include "data/schema.h"
#include "tests/support/scripted_interaction.h"
#include "tests/support/temp_dataset.h"
#include "tests/calendar/stored_entries.h"

#include <gtest/gtest.h>

using namespace quorva;
using quorva::test::ScriptedInteraction;
using quorva::test::TempHome;
using quorva::test::storedEntries;

namespace {

// Tests the calendar functions directly against a real calendar table in a temporary home, without
// any window. The fixture makes sure the calendar exists and opens `view` over the undated
// calendarQuery, which add appends through. It also holds a ScriptedInteraction and Settings for
// the AlarmMonitor tests. stored reads the table back as "date time alarm memo" strings. Free
// tests cover remainingDaysInMonth and alarmDue through case tables; fixture tests cover day
// queries, copying, switching a day's alarms and the monitor's per-tick behaviour.
class CalendarCoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The calendar must exist before the view is opened on it.
        ensureCalendar(home.path());
        view.setDatabase(calendar());
        // With no date the query holds entries of every date, which is why later tests can move to
        // and check rows from several days through this one view.
        view.setQuery(calendarQuery(std::nullopt));
        view.open();
    }

    Database calendar() const { return calendarDatabase(Connections(home.path(), home.path())); }

    void add(QDate date, QTime time, const QString& alarm, const QString& memo = QStringLiteral("memo"))
    {
        appendEntry(view, {date, time, alarm, memo});
    }

    QStringList stored() { return storedEntries(home.path()); }

    TempHome home;
    Dataset view;
    ScriptedInteraction ui;
    Settings settings;
};

TEST(RemainingDays, RunToTheEndOfTheSourceMonth)
{
    struct Case {
        QDate source;
        std::vector<QDate> expected;
    };
    // The result starts the day after the source: a month's last day gives nothing. 1996 and 2000
    // are leap years (29 February present), and 1900, a century not divisible by 400, is not.
    const Case cases[] = {
        {QDate(2026, 4, 30), {}},
        {QDate(1996, 2, 27), {QDate(1996, 2, 28), QDate(1996, 2, 29)}},
        {QDate(1900, 2, 27), {QDate(1900, 2, 28)}},
        {QDate(2000, 2, 28), {QDate(2000, 2, 29)}},
        {QDate(2026, 1, 29), {QDate(2026, 1, 30), QDate(2026, 1, 31)}},
        {QDate(2026, 12, 31), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(remainingDaysInMonth(c.source), c.expected) << c.source.toString(Qt::ISODate).toStdString();
}

TEST_F(CalendarCoreTest, ByDateViewHoldsOnlyThatDaysEntries)
{
    add(QDate(2026, 3, 17), QTime(9, 0), "N", "a");
    add(QDate(2026, 3, 18), QTime(9, 0), "N", "b");
    add(QDate(2026, 3, 17), QTime(10, 0), "Y", "c");
    Dataset day;
    day.setDatabase(calendar());
    day.setQuery(calendarQuery(QDate(2026, 3, 17)));
    day.open();
    // Only the two 17 March entries match; the 10:00 one was added last, so last() lands on memo
    // "c".
    ASSERT_EQ(day.rowCount(), 2);
    day.last();
    EXPECT_EQ(currentEntry(day)->memo, "c");
    const auto entries = entriesOn(calendar(), QDate(2026, 3, 18));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].memo, "b");
}

TEST_F(CalendarCoreTest, ThreeEntriesToTheRestOfA31DayMonthFromThe29thAppendSix)
{
    const QDate source(2026, 3, 29);
    add(source, QTime(8, 0), "N", "one");
    add(QDate(2026, 3, 1), QTime(7, 0), "N", "other day");
    add(source, QTime(9, 0), "N", "two");
    add(source, QTime(10, 0), "Y", "three\nsecond line");
    // Three entries on 29 March times the remaining days 30 and 31 gives 3 × 2 = 6 copies, so 4
    // stored rows become 10. With the last argument true, every copy is stored with alarm Y, even
    // those from N sources.
    const int appended = copyEntries(view, entriesOn(calendar(), source), remainingDaysInMonth(source), true);
    EXPECT_EQ(appended, 6);
    const QStringList rows = stored();
    ASSERT_EQ(rows.size(), 10);
    // Copies are grouped by source entry and then by target date, and the two-line memo is copied
    // intact.
    EXPECT_EQ(rows.mid(4), (QStringList{"2026-03-30 08:00:00 Y one", "2026-03-31 08:00:00 Y one",
                                        "2026-03-30 09:00:00 Y two", "2026-03-31 09:00:00 Y two",
                                        "2026-03-30 10:00:00 Y three\nsecond line",
                                        "2026-03-31 10:00:00 Y three\nsecond line"}));
}

TEST_F(CalendarCoreTest, DaysAlarmsSwitchWhereverTheirEntriesLie)
{
    const QDate day(2026, 5, 4);
    add(day, QTime(8, 0), "Y", "a");
    add(QDate(2026, 5, 5), QTime(8, 0), "Y", "b");
    add(day, QTime(9, 0), "y", "c");
    add(QDate(2026, 5, 3), QTime(8, 0), "N", "d");
    add(day, QTime(10, 0), "", "e");
    // The cursor is put on a 4 May row, but setAlarmsForDate changes every row of the given date,
    // wherever it lies in the view.
    view.moveTo(2);
    // Returns 3 for the 4 May rows whose alarms were "Y", lowercase "y" and empty; all are stored
    // as N, while 5 May and 3 May keep theirs.
    EXPECT_EQ(setAlarmsForDate(view, day, false), 3);
    EXPECT_EQ(stored(), (QStringList{"2026-05-04 08:00:00 N a", "2026-05-05 08:00:00 Y b", "2026-05-04 09:00:00 N c",
                                     "2026-05-03 08:00:00 N d", "2026-05-04 10:00:00 N e"}));
    EXPECT_EQ(setAlarmsForDate(view, QDate(2026, 5, 3), true), 1);
    EXPECT_TRUE(stored()[3].startsWith("2026-05-03 08:00:00 Y"));
}

TEST(AlarmDue, PastDaysAndTodayUpToNow)
{
    const QDate today(2026, 12, 12);
    const QTime at(14, 30, 0);
    struct Case {
        QDate date;
        QTime now;
        bool due;
    };
    // Due means an earlier date, or today with now at or after the alarm time: 14:29:59 is not due
    // and 14:30:00 is. Later dates and an invalid QDate are never due.
    const Case cases[] = {
        {today, QTime(14, 29, 59), false}, {today, QTime(14, 30, 0), true}, {today, QTime(14, 31, 5), true},
        {today.addDays(-1), QTime(0, 0, 1), true}, {today.addDays(1), QTime(23, 59, 59), false},
        {today.addMonths(1), QTime(23, 0), false}, {today.addYears(1), QTime(23, 0), false},
        {QDate(), QTime(23, 0), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(alarmDue(c.date, at, today, c.now), c.due)
            << c.date.toString(Qt::ISODate).toStdString() << " at " << c.now.toString().toStdString();
}

TEST_F(CalendarCoreTest, OneAlarmPerTickInViewOrderSwitchedOffWhenItFires)
{
    // Each check fires at most one alarm, the first due entry in view order. That is "now" and
    // then "yesterday", while "later today" (one second ahead), "tomorrow" and the N entry are
    // skipped.
    settings.set(Key::CheckAllDates, "true");
    settings.set(Key::AlarmSound, "MB_ICONHAND");
    const QDate today = ui.todayValue;
    ui.nowValue = QTime(14, 30, 0);
    add(today, QTime(14, 30, 0), "Y", "now");
    add(today, QTime(14, 30, 1), "Y", "later today");
    add(today.addDays(-1), QTime(23, 0), "Y", "yesterday");
    add(today.addDays(1), QTime(1, 0), "Y", "tomorrow");
    add(today.addDays(-2), QTime(1, 0), "N", "off");

    AlarmMonitor monitor(settings, ui);
    monitor.setDatabase(calendar());
    monitor.rebuildView();
    // check returns the fired entry's date and time, and mark keeps it until the next tick.
    EXPECT_EQ(monitor.check(), (AlarmMark{today, QTime(14, 30, 0)}));
    EXPECT_EQ(monitor.mark(), (AlarmMark{today, QTime(14, 30, 0)}));
    EXPECT_EQ(monitor.check(), (AlarmMark{today.addDays(-1), QTime(23, 0)}));
    EXPECT_EQ(monitor.check(), std::nullopt);
    EXPECT_EQ(monitor.mark(), std::nullopt);  // a tick without an alarm clears the mark
    // Two alarms fired, each logging the beep number for the "MB_ICONHAND" setting, and every busy
    // state entered during the checks was left.
    EXPECT_EQ(ui.log, (QStringList{"beep: 16", "beep: 16"}));
    EXPECT_EQ(ui.busyDepth, 0);
    const QStringList rows = stored();
    EXPECT_TRUE(rows[0].contains(" N now"));
    EXPECT_TRUE(rows[1].contains(" Y later"));
    EXPECT_TRUE(rows[2].contains(" N yesterday"));
    EXPECT_TRUE(rows[3].contains(" Y tomorrow"));
}

TEST_F(CalendarCoreTest, WithoutDisablingTheSameAlarmFiresEveryTick)
{
    // The uppercase "TRUE" still counts as on, since an entry three days back fires.
    settings.set(Key::CheckAllDates, "TRUE");
    settings.set(Key::DisableOnActivate, "false");
    settings.set(Key::AlarmSound, "-1");
    add(ui.todayValue.addDays(-3), QTime(8, 0), "Y", "first");
    add(ui.todayValue.addDays(-1), QTime(8, 0), "Y", "second");
    AlarmMonitor monitor(settings, ui);
    monitor.setDatabase(calendar());
    monitor.rebuildView();
    // With DisableOnActivate false the oldest entry stays Y, so it is found first on every tick
    // and the second entry never gets a turn.
    for (int tick = 0; tick < 3; ++tick)
        EXPECT_EQ(monitor.check(), (AlarmMark{ui.todayValue.addDays(-3), QTime(8, 0)}));
    EXPECT_EQ(ui.log, (QStringList{"beep: -1", "beep: -1", "beep: -1"}));
    EXPECT_TRUE(stored()[0].contains(" Y first"));
}

TEST_F(CalendarCoreTest, TodayOnlyViewFollowsTheDateAcrossMidnight)
{
    // With CheckAllDates false the view holds only viewDay, so yesterday's entry is not checked
    // even though alarmDue would call it due.
    settings.set(Key::CheckAllDates, "false");
    const QDate today = ui.todayValue;
    add(today.addDays(-1), QTime(8, 0), "Y", "yesterday: not in today's view");
    add(today.addDays(1), QTime(0, 0, 30), "Y", "just after midnight");
    AlarmMonitor monitor(settings, ui);
    monitor.setDatabase(calendar());
    ui.nowValue = QTime(23, 59, 0);
    monitor.rebuildView();
    EXPECT_EQ(monitor.viewDay(), today);
    EXPECT_EQ(monitor.check(), std::nullopt);

    // Moving the scripted date past midnight makes the next check rebuild the view for the new
    // day, where the 00:00:30 entry is already due at 00:01.
    ui.todayValue = today.addDays(1);
    ui.nowValue = QTime(0, 1, 0);
    EXPECT_EQ(monitor.check(), (AlarmMark{today.addDays(1), QTime(0, 0, 30)}));
    EXPECT_EQ(monitor.viewDay(), today.addDays(1));
}

TEST_F(CalendarCoreTest, EntriesAddedAfterTheViewWasBuiltAreChecked)
{
    settings.set(Key::CheckAllDates, "false");
    AlarmMonitor monitor(settings, ui);
    monitor.setDatabase(calendar());
    monitor.rebuildView();
    EXPECT_EQ(monitor.check(), std::nullopt);
    // The entry goes into the table after rebuildView, and the next check still finds it without a
    // rebuild.
    add(ui.todayValue, QTime(8, 0), "Y", "added by the calendar window");
    EXPECT_EQ(monitor.check(), (AlarmMark{ui.todayValue, QTime(8, 0)}));
}

TEST_F(CalendarCoreTest, DueAlarmsListsEveryDueEntryInViewOrder)
{
    const QDate today = ui.todayValue;
    add(today, QTime(9, 0), "Y", "b");
    add(today.addDays(-5), QTime(9, 0), "Y", "a");
    add(today, QTime(9, 0), "N", "off");
    add(today, QTime(9, 0, 1), "Y", "not yet");
    // The 9:00:01 entry is a second ahead of now and the N entry is off, leaving two due entries.
    // They come in insertion order, so today's "b" precedes the older "a".
    const auto due = dueAlarms(view, today, QTime(9, 0));
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].memo, "b");
    EXPECT_EQ(due[1].memo, "a");
}

}  // namespace
