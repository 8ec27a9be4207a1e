// The calendar window and the alarm monitor, driven through the main window with scripted
// answers and a set today and now.

#include "calendar/calendar_window.h"
#include "data/data_grid_widget.h"
#include "reports/printing_window.h"
#include "shell/field_edits.h"
#include "shell/tool_window_host.h"
#include "tests/calendar/stored_entries.h"
#include "tests/shell/shell_fixture.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest/QTest>

using namespace quorva;
using namespace quorva::test;
using C = CalendarWindow::Command;

namespace {

// Drives the calendar window through the shell's MainWindow built by ShellFixture, with today
// fixed at 17 March 2026 and now at 14:30:00. ScriptedInteraction supplies confirm answers and
// file names, and records messages, confirmations and beeps in ui.log. entry writes rows straight
// into the calendar table before or between commands, and stored reads the table back to show what
// each command wrote. Tests cover date navigation and the two view modes, copying and its
// refusals, a day's alarms, memo load, save and print, the alarm settings page, the timer's
// start-up interval, the alarm tick's offer to show the calendar, and page sizes.
class CalendarWindowTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        ui.todayValue = QDate(2026, 3, 17);
        ui.nowValue = QTime(14, 30, 0);
    }

    void entry(QDate date, QTime time, const QString& alarm, const QString& memo)
    {
        add(tables::Calendar, {{"Date", date}, {"Time", time}, {"Alarm", alarm}, {"Memo", memo}});
    }

    CalendarWindow* open()
    {
        // The main window is held by the fixture because the returned CalendarWindow is reached
        // through its tools and must not outlive it.
        window = openWindow();
        window->trigger(Cmd::CalendarWindow);
        CalendarWindow* c = window->tools().calendarWindow();
        EXPECT_TRUE(c->isVisible());
        return c;
    }

    // The memos of the entry view, in its order.
    static QStringList memos(Dataset& view)
    {
        QStringList out;
        // Walks the view's cursor, so a caller's current row is left on the last row afterwards.
        for (int r = 0; r < view.rowCount(); ++r) {
            view.moveTo(r);
            out << view.field(col::Memo).asString();
        }
        return out;
    }

    QStringList stored() { return storedEntries(home.path()); }

    std::unique_ptr<MainWindow> window;
};

TEST_F(CalendarWindowTest, OpensOnTodayAndFollowsTheSelectedDate)
{
    entry(QDate(2026, 3, 17), QTime(9, 0), "N", "today's");
    entry(QDate(2026, 4, 1), QTime(9, 0), "N", "april fool");
    entry(QDate(2026, 3, 17), QTime(10, 0), "Y", "today's second");
    CalendarWindow* c = open();
    // The window stays on top, titles itself with month and year, starts weeks on Sunday and shows
    // the copy-from date in M/d/yyyy.
    EXPECT_TRUE(c->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(c->windowTitle(), "March 2026");
    EXPECT_EQ(c->monthBox()->value(), 3);
    EXPECT_EQ(c->yearBox()->value(), 2026);
    EXPECT_EQ(c->monthCalendar()->firstDayOfWeek(), Qt::Sunday);
    EXPECT_EQ(c->copyFromBox()->text(), "3/17/2026");
    EXPECT_TRUE(c->action(C::ShowDataByDate)->isChecked());
    EXPECT_EQ(memos(c->view()), (QStringList{"today's", "today's second"}));

    // The month spin goes to day 1 of the new month.
    c->monthBox()->stepUp();
    EXPECT_EQ(c->selectedDate(), QDate(2026, 4, 1));
    EXPECT_EQ(c->windowTitle(), "April 2026");
    EXPECT_EQ(c->copyFromBox()->text(), "4/1/2026");
    EXPECT_EQ(memos(c->view()), QStringList{"april fool"});
    // The year spin keeps month and day, and 1 April 2025 has no entries.
    c->yearBox()->stepDown();
    EXPECT_EQ(c->selectedDate(), QDate(2025, 4, 1));
    EXPECT_TRUE(c->view().isEmpty());

    // All data: another day changes the title and the copy date, not the grid.
    c->action(C::ShowAllData)->trigger();
    // The mode is written to the ini at once, as showdatabydate=false.
    EXPECT_TRUE(iniText().contains("showdatabydate=false"));
    EXPECT_EQ(c->view().rowCount(), 3);
    c->monthCalendar()->setSelectedDate(QDate(2025, 7, 9));
    EXPECT_EQ(c->windowTitle(), "July 2025");
    EXPECT_EQ(c->monthBox()->value(), 7);
    EXPECT_EQ(c->copyFromBox()->text(), "7/9/2025");
    EXPECT_EQ(c->view().rowCount(), 3);

    // Exit hides the window and closes its view; showing it again starts from today.
    c->action(C::Exit)->trigger();
    EXPECT_FALSE(c->isVisible());
    EXPECT_FALSE(c->view().isActive());
    window->trigger(Cmd::CalendarWindow);
    // Reopening resets the selected date to today but keeps the all-data mode, so all three rows
    // show.
    EXPECT_EQ(c->selectedDate(), QDate(2026, 3, 17));
    EXPECT_TRUE(c->action(C::ShowAllData)->isChecked());
    EXPECT_EQ(c->view().rowCount(), 3);
}

TEST_F(CalendarWindowTest, CopyDataToTargetsAndItsRefusals)
{
    CalendarWindow* c = open();
    // Nothing is stored yet, so the copy refuses with an information message and writes nothing.
    c->copyDataButton()->click();
    EXPECT_EQ(ui.messages("information"), QStringList{"No Data for this Date!"});

    // Three entries of 29 March to the rest of the month: six copies, alarms as asked.
    entry(QDate(2026, 3, 29), QTime(8, 0), "N", "a");
    entry(QDate(2026, 3, 29), QTime(9, 0), "N", "b");
    entry(QDate(2026, 3, 29), QTime(10, 0), "N", "c");
    c->monthCalendar()->setSelectedDate(QDate(2026, 3, 29));
    // All entries of the day, copied to the remaining days; markAlarmsInactive is unchecked here,
    // so the copies are stored with Y.
    c->allEntriesForDay()->setChecked(true);
    c->remainingDays()->setChecked(true);
    ui.clear();
    c->copyDataButton()->click();
    EXPECT_EQ(ui.log, QStringList{"information: Done!"});
    EXPECT_EQ(stored().mid(3), (QStringList{"2026-03-30 08:00:00 Y a", "2026-03-31 08:00:00 Y a",
                                            "2026-03-30 09:00:00 Y b", "2026-03-31 09:00:00 Y b",
                                            "2026-03-30 10:00:00 Y c", "2026-03-31 10:00:00 Y c"}));
    EXPECT_EQ(c->view().rowCount(), 3);  // still the 29th's entries

    // From the last day of a month nothing is copied.
    entry(QDate(2026, 4, 30), QTime(7, 0), "N", "last day");
    c->monthCalendar()->setSelectedDate(QDate(2026, 4, 30));
    ui.clear();
    c->copyDataButton()->click();
    EXPECT_EQ(ui.log, QStringList{"information: Done!"});
    // 30 April is a month's last day, so nothing is copied, yet "Done!" still appears; 3 originals
    // plus 6 copies plus the new entry make 10 rows.
    EXPECT_EQ(stored().size(), 10);

    // The highlighted entry to a specified date, alarm off.
    c->highlightedSelection()->setChecked(true);
    c->specifiedDate()->setChecked(true);
    c->markAlarmsInactive()->setChecked(true);
    c->specifyDateBox()->setText("5/2/2026");
    ui.clear();
    c->copyDataButton()->click();
    EXPECT_EQ(ui.log, QStringList{"information: Done!"});
    EXPECT_EQ(stored().last(), "2026-05-02 07:00:00 N last day");

    // A specified date that is no date: the check's message, then the refusal; nothing copied.
    c->specifyDateBox()->setText("2/30/2026");
    ui.clear();
    c->copyDataButton()->click();
    // Two messages are expected: the field check's error, then the copy's refusal.
    ASSERT_EQ(ui.log.size(), 2);
    EXPECT_TRUE(ui.log[0].startsWith("error: Incorrect Day Entry!")) << ui.log[0].toStdString();
    EXPECT_EQ(ui.log[1], "error: 2/30/2026 is not a valid date!");
    EXPECT_EQ(stored().size(), 11);
}

TEST_F(CalendarWindowTest, ActivateAndClearADaysAlarmsInTheAllEntriesView)
{
    // Set before opening so the view holds all three rows; row 2 is the 20 March 9:00 entry.
    setSetting(Key::ShowDataByDate, "false");
    entry(QDate(2026, 3, 20), QTime(8, 0), "Y", "a");
    entry(QDate(2026, 3, 21), QTime(8, 0), "Y", "b");
    entry(QDate(2026, 3, 20), QTime(9, 0), "Y", "c");
    CalendarWindow* c = open();
    c->view().moveTo(2);
    // The first confirm is declined and leaves the table untouched; the second clears every 20
    // March alarm but leaves 21 March alone.
    ui.confirmAnswers = {false, true};
    c->action(C::ClearAllAlarms)->trigger();
    EXPECT_EQ(stored()[0], "2026-03-20 08:00:00 Y a");
    c->action(C::ClearAllAlarms)->trigger();
    EXPECT_EQ(ui.log, (QStringList{"confirm: Clear All Alarms for Date? -> No", "confirm: Clear All Alarms for Date? -> Yes",
                                   "information: Done!"}));
    EXPECT_EQ(stored(), (QStringList{"2026-03-20 08:00:00 N a", "2026-03-21 08:00:00 Y b", "2026-03-20 09:00:00 N c"}));
    // The cursor stays on the row it was on before the command.
    EXPECT_EQ(c->view().currentRow(), 2);

    c->view().moveTo(1);
    ui.confirmAnswers = {true};
    c->action(C::ActivateAllAlarms)->trigger();
    EXPECT_EQ(stored()[1], "2026-03-21 08:00:00 Y b");
}

TEST_F(CalendarWindowTest, AppendLoadAndSaveMemos)
{
    CalendarWindow* c = open();
    // 5 March has no entries, so loading a memo must create one.
    c->monthCalendar()->setSelectedDate(QDate(2026, 3, 5));
    // Loading into an empty view creates the entry.
    QFile in(home.file("note.txt"));
    ASSERT_TRUE(in.open(QIODevice::WriteOnly));
    in.write("Order paper\nand toner\n");
    in.close();
    ui.fileAnswers = {home.file("note.txt")};
    c->action(C::LoadMemo)->trigger();
    EXPECT_TRUE(ui.log.contains("open: Load Memo from Text File"));
    // The new entry takes the scripted now (14:30:00) and alarm N, and keeps the file's text
    // exactly, trailing newline included.
    EXPECT_EQ(stored(), QStringList{"2026-03-05 14:30:00 N Order paper\nand toner\n"});
    EXPECT_EQ(c->memo()->toPlainText(), "Order paper\nand toner\n");

    ui.nowValue = QTime(16, 45, 10);
    c->action(C::AppendNewRecord)->trigger();
    // An appended record takes the current scripted time and an empty memo, and joins the same
    // day's view.
    EXPECT_EQ(stored().last(), "2026-03-05 16:45:10 N ");
    EXPECT_EQ(c->view().rowCount(), 2);

    c->view().first();
    ui.fileAnswers = {home.file("out.txt")};
    // After first(), SaveMemo writes the loaded entry's memo, not the empty one appended after it.
    c->action(C::SaveMemo)->trigger();
    QFile out(home.file("out.txt"));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(out.readAll(), "Order paper\nand toner\n");
}

TEST_F(CalendarWindowTest, PrintMemoPrintsTheEntryAndItsLines)
{
    entry(QDate(2026, 3, 17), QTime(9, 5), "Y", "Call the bank\nabout the loan");
    CalendarWindow* c = open();
    const QString pdf = home.file("memo.pdf");
    // The chooser sends printing to a PDF file, so no dialog opens.
    window->printing().setDestinationChooser(
        [pdf](const QString&) { return std::optional<PrintDestination>(PrintDestination{PrintDestination::PdfFile, pdf}); });
    ui.confirmAnswers = {false};
    c->action(C::PrintMemo)->trigger();
    EXPECT_EQ(ui.log, QStringList{"confirm: Print Memo? -> No"});
    EXPECT_FALSE(QFile::exists(pdf));

    ui.confirmAnswers = {true};
    c->action(C::PrintMemo)->trigger();
    // Printing finishes after the trigger returns, so the test waits up to 20 seconds for a
    // non-empty file and a hidden status window.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pdf).size() > 0 && !window->printing().statusWindow()->isVisible(), 20000);
    QProcess p;
    // The text check relies on the pdftotext program being runnable; -layout keeps each printed
    // line intact.
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(30000);
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains("Quorva Calendar Memo Printout")) << text.toStdString();
    EXPECT_TRUE(text.contains("Printed on: 3/17/2026 at 14:30:00")) << text.toStdString();
    EXPECT_TRUE(text.contains("Calendar Date: 3/17/2026, Time: 09:05:00, Alarm: Y")) << text.toStdString();
    EXPECT_TRUE(text.contains("about the loan")) << text.toStdString();
}

TEST_F(CalendarWindowTest, AlarmPageSavesTheMonitorsSettings)
{
    CalendarWindow* c = open();
    // Defaults before any save: alarms off, a frequency of 60, the Asterisk sound, and disabling
    // an alarm when it fires.
    EXPECT_FALSE(c->alarmsOnButton()->isChecked());
    EXPECT_EQ(c->frequencyBox()->value(), 60);
    EXPECT_EQ(c->soundChoice()->checkedButton()->text(), "Asterisk");
    EXPECT_TRUE(c->disableYesButton()->isChecked());

    c->alarmsOnButton()->setChecked(true);
    c->allDatesButton()->setChecked(true);
    // The box is in seconds and is saved in milliseconds: 1 becomes a timer interval of 1000 and
    // alarmcheckfreq=1000.
    c->frequencyBox()->setValue(1);
    c->soundChoice()->button(5)->setChecked(true);  // Speaker Beep
    c->saveButton()->click();
    EXPECT_TRUE(window->alarmTimer().isActive());
    EXPECT_EQ(window->alarmTimer().interval(), 1000);
    EXPECT_TRUE(window->action(Cmd::CalendarAlarms)->isChecked());
    const QString ini = iniText();
    for (const char* line : {"alarmson=true", "alarmcheckfreq=1000", "alarmsound=-1", "checkalldates=true"})
        EXPECT_TRUE(ini.contains(line)) << line;
    // Saving rebuilds the monitor's view; with all dates chosen it has no single view day.
    EXPECT_FALSE(window->alarmMonitor().viewDay().isValid());  // rebuilt over all dates

    ui.clear();
    // The test button beeps with the sound chosen at that moment: Speaker Beep logs -1, and button
    // 1 logs 48.
    c->testButton()->click();
    c->soundChoice()->button(1)->setChecked(true);
    c->testButton()->click();
    EXPECT_EQ(ui.log, (QStringList{"beep: -1", "beep: 48"}));
}

TEST_F(CalendarWindowTest, StartUpReplacesAnIntervalOutOfRange)
{
    // Both stored intervals, 500 and 90000, are rejected at start-up and replaced by 60000 while
    // the timer still starts.
    for (const char* stored : {"500", "90000"}) {
        setSetting(Key::AlarmCheckFreq, stored);
        setSetting(Key::AlarmsOn, "TRUE");
        auto w = openWindow();
        EXPECT_EQ(w->alarmTimer().interval(), 60000) << stored;
        EXPECT_TRUE(w->alarmTimer().isActive());
        // After the alarms command runs, the ini holds the replaced 60000 rather than the stored
        // value.
        w->trigger(Cmd::CalendarAlarms);
        EXPECT_TRUE(iniText().contains("alarmcheckfreq=60000")) << stored;
    }
}

TEST_F(CalendarWindowTest, AFiredAlarmOffersTheCalendarOnItsEntry)
{
    entry(QDate(2026, 3, 17), QTime(8, 0), "N", "earlier");
    entry(QDate(2026, 3, 17), QTime(9, 0), "N", "other");
    entry(QDate(2026, 3, 17), QTime(14, 30), "Y", "due now");
    entry(QDate(2026, 3, 17), QTime(14, 31), "Y", "not yet");
    window = openWindow();
    ui.confirmAnswers = {true};
    // At 14:30 only the 14:30 entry is due; the 14:31 one is a minute ahead.
    window->tools().alarmTick();
    EXPECT_EQ(ui.log, (QStringList{"beep: 64", "confirm: Alarm Activated! Show Calendar? -> Yes"}));
    CalendarWindow* c = window->tools().calendarWindow();
    ASSERT_TRUE(c->isVisible());
    EXPECT_EQ(c->view().field(col::Memo).asString(), "due now");
    EXPECT_EQ(c->view().field(col::Alarm).asString(), "N");
    // Once the calendar opens on the fired entry, its alarm is stored as N and the monitor's mark
    // is cleared.
    EXPECT_FALSE(window->alarmMonitor().mark());

    // With the window showing, the next alarm sounds and is marked, and nothing is asked.
    ui.clear();
    ui.nowValue = QTime(14, 31, 0);
    window->tools().alarmTick();
    EXPECT_EQ(ui.log, QStringList{"beep: 64"});
    // With the window already showing, no question is asked and the mark stays set.
    EXPECT_TRUE(window->alarmMonitor().mark());
    EXPECT_EQ(stored()[3], "2026-03-17 14:31:00 N not yet");

    // Declined: the calendar stays hidden.
    c->action(C::Exit)->trigger();
    entry(QDate(2026, 3, 16), QTime(8, 0), "Y", "yesterday");
    setSetting(Key::CheckAllDates, "true");
    // The view is rebuilt so the 16 March entry, outside today's view, is checked.
    window->alarmMonitor().rebuildView();
    ui.clear();
    window->tools().alarmTick();
    EXPECT_EQ(ui.log, (QStringList{"beep: 64", "confirm: Alarm Activated! Show Calendar? -> No"}));
    EXPECT_FALSE(c->isVisible());
}

}  // namespace

namespace {

// Each page of the window fits its contents; pictures go to $QUORVA_SCREENSHOT_DIR when set.
TEST_F(CalendarWindowTest, EveryPageFitsTheWindow)
{
    entry(QDate(2026, 3, 17), QTime(8, 15), "Y", "Staff meeting in the back office\nBring the schedules");
    entry(QDate(2026, 3, 17), QTime(12, 0), "N", "Lunch with the accountant");
    entry(QDate(2026, 3, 17), QTime(16, 45), "Y", "Payroll export");
    CalendarWindow* c = open();
    const QString dir = qEnvironmentVariable("QUORVA_SCREENSHOT_DIR");
    // Each tab is shown and events processed so its layout settles before its size hint is
    // compared with the window size.
    for (int page = 0; page < c->pages()->count(); ++page) {
        c->pages()->setCurrentIndex(page);
        QApplication::processEvents();
        const QSize need = c->minimumSizeHint();
        EXPECT_GE(c->width(), need.width()) << page;
        EXPECT_GE(c->height(), need.height()) << page;
        if (!dir.isEmpty())
            c->grab().save(QDir(dir).filePath(QStringLiteral("calendar-page%1.png").arg(page)));
    }
}

}  // namespace
