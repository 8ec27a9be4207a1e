#pragma once
// The calendar window: a month calendar over the dated memos of the calendar table, the
// entries of the selected day (or all entries) with their memo, copying entries to other days,
// and the alarm monitor's settings. Created once and shown, not modally, on top.

#include "calendar/alarm_monitor.h"

#include <QMainWindow>
#include <functional>
#include <map>

class QAction;
class QButtonGroup;
class QCalendarWidget;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace quorva {

class DataGridWidget;
class FieldMemo;
class NavigatorWidget;

class CalendarWindow : public QMainWindow {
    Q_OBJECT
public:
    // What the window asks of the main window: save the settings, and run the alarm timer
    // (on or off, with an interval in milliseconds) and tell its interval.
    struct Host {
        std::function<void()> saveSettings;
        std::function<void(bool on, int intervalMs)> setAlarmTimer;
        std::function<int()> alarmInterval;
        std::function<void(const CalendarEntry& entry)> printMemo;  // asks "Print Memo?" first
    };

    CalendarWindow(Settings& settings, AlarmMonitor& monitor, const Database& calendar, Interaction& ui, Host host,
                   QWidget* parent = nullptr);

    // Shows the window on today (or on the entry whose alarm went off) and brings it forward.
    void showCalendar();

    enum class Command {
        LoadMemo, SaveMemo, PrintMemo, Exit, Copy, Paste, AppendNewRecord, ShowDataByDate, ShowAllData,
        ActivateAllAlarms, ClearAllAlarms,
    };
    QAction* action(Command command) const;

    // The controls, for the window's users and tests.
    Dataset& view() { return view_; }
    QDate selectedDate() const { return selected_; }
    QSpinBox* monthBox() const { return month_; }
    QSpinBox* yearBox() const { return year_; }
    QCalendarWidget* monthCalendar() const { return calendar_; }
    QTabWidget* pages() const { return pages_; }
    DataGridWidget* grid() const { return grid_; }
    FieldMemo* memo() const { return memo_; }
    QLineEdit* copyFromBox() const { return copyFrom_; }
    QLineEdit* specifyDateBox() const { return specifyDate_; }
    QRadioButton* highlightedSelection() const { return highlighted_; }
    QRadioButton* allEntriesForDay() const { return allForDay_; }
    QRadioButton* markAlarmsActive() const { return markYes_; }
    QRadioButton* markAlarmsInactive() const { return markNo_; }
    QRadioButton* specifiedDate() const { return specified_; }
    QRadioButton* remainingDays() const { return remaining_; }
    QPushButton* copyDataButton() const { return copyButton_; }
    QButtonGroup* soundChoice() const { return sounds_; }
    QSpinBox* frequencyBox() const { return frequency_; }
    QRadioButton* alarmsOnButton() const { return alarmsOn_; }
    QRadioButton* allDatesButton() const { return allDates_; }
    QRadioButton* disableYesButton() const { return disableYes_; }
    QPushButton* testButton() const { return testButton_; }
    QPushButton* saveButton() const { return saveButton_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* createDataPage();
    QWidget* createCopyPage();
    QWidget* createAlarmPage();
    void createMenus();
    template <typename F>
    void guarded(F&& f);

    void monthOrYearChanged();
    void dateSelected();
    void selectDate(const QDate& date, bool reopen);
    void moveToEntry(const AlarmMark& mark);
    void reopenView();
    void setShowByDate(bool byDate);
    void loadAlarmPage();
    void saveAlarmPage();
    QString chosenSound() const;
    void testSound();
    void appendNewRecord();
    void setDaysAlarms(bool on);
    void copyData();
    void loadMemo();
    void saveMemo();
    void printMemo();
    void copy();
    void paste();
    void exitWindow();

    Settings& settings_;
    AlarmMonitor& monitor_;
    Database calendarDb_;
    Interaction& ui_;
    Host host_;
    Dataset view_;
    QDate selected_;
    bool byDate_ = true;
    bool settingDate_ = false;

    QSpinBox* month_ = nullptr;
    QSpinBox* year_ = nullptr;
    QCalendarWidget* calendar_ = nullptr;
    QTabWidget* pages_ = nullptr;
    NavigatorWidget* navigator_ = nullptr;
    DataGridWidget* grid_ = nullptr;
    FieldMemo* memo_ = nullptr;
    QLineEdit* copyFrom_ = nullptr;
    QLineEdit* specifyDate_ = nullptr;
    QRadioButton* highlighted_ = nullptr;
    QRadioButton* allForDay_ = nullptr;
    QRadioButton* markYes_ = nullptr;
    QRadioButton* markNo_ = nullptr;
    QRadioButton* specified_ = nullptr;
    QRadioButton* remaining_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QRadioButton* alarmsOn_ = nullptr;
    QRadioButton* alarmsOff_ = nullptr;
    QButtonGroup* sounds_ = nullptr;
    QSpinBox* frequency_ = nullptr;
    QRadioButton* allDates_ = nullptr;
    QRadioButton* todayOnly_ = nullptr;
    QRadioButton* disableYes_ = nullptr;
    QRadioButton* disableNo_ = nullptr;
    QPushButton* testButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    std::map<Command, QAction*> actions_;
};

}  // namespace quorva
