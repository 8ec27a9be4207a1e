#pragma once
// The time processing window ("Import to Quorva"): the employee list on the left, the pages
// that keep schedules and passwords and turn punches into hours, incidents and reports, and
// the window's File, Edit and Find menus.

#include "timeproc/time_window_state.h"

#include <QDialog>
#include <map>

class QAction;
class QTabWidget;

namespace quorva {

class AdvancePage;
class CalcAllPage;
class CalcOnePage;
class DataGridWidget;
class NavigatorWidget;
class OtherTablePage;
class PunchesPage;
class ScheduleConfigPage;
class StatisticsPage;
class TimeclockConfigPage;
class TimeCommentsPage;
class TimeTextPage;

class TimeProcessingWindow : public QDialog {
    Q_OBJECT
public:
    TimeProcessingWindow(const Database& database, Interaction& ui, QWidget* parent = nullptr);
    ~TimeProcessingWindow() override;

    TimeWindowState& state() { return *state_; }
    QTabWidget* pages() const { return pages_; }
    DataGridWidget* employeeGrid() const { return employeeGrid_; }
    NavigatorWidget* employeeNavigator() const { return navigator_; }

    CalcAllPage* calcAllPage() const { return calcAll_; }
    PunchesPage* punchesPage() const { return punches_; }
    CalcOnePage* calcOnePage() const { return calcOne_; }
    AdvancePage* advancePage() const { return advance_; }
    StatisticsPage* statisticsPage() const { return statistics_; }
    ScheduleConfigPage* configPage() const { return config_; }
    TimeCommentsPage* commentsPage() const { return comments_; }
    TimeclockConfigPage* timeclockPage() const { return timeclock_; }
    TimeTextPage* textPage() const { return text_; }
    OtherTablePage* otherPage() const { return other_; }

    // The menus' commands, for their menu items and for tests.
    enum class Command { Refresh, PrinterSetup, PrintingFont, Exit, Copy, Paste, FindBadge, FindLastName };
    QAction* action(Command command) const;

    // Find: asks for a Badge/ID# or a last name and moves the employee list to the first row
    // that holds it, compared in upper case.
    void findEmployee(bool byBadge);
    // Edit > Copy and Paste, on the control that has the focus: a grid's selected field, a
    // memo's selection (at its caret), another table's current cell, the whole text of an
    // edit box marked for it (the property quorvaWholeTextCopy); nothing for anything else.
    void copy();
    void paste();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* createEmployeeList();
    void createMenus();
    void refreshData();

    TimeWindowState* state_ = nullptr;
    QTabWidget* pages_ = nullptr;
    DataGridWidget* employeeGrid_ = nullptr;
    NavigatorWidget* navigator_ = nullptr;
    std::map<Command, QAction*> actions_;
    bool viewsOpen_ = false;
    CalcAllPage* calcAll_ = nullptr;
    PunchesPage* punches_ = nullptr;
    CalcOnePage* calcOne_ = nullptr;
    AdvancePage* advance_ = nullptr;
    StatisticsPage* statistics_ = nullptr;
    ScheduleConfigPage* config_ = nullptr;
    TimeCommentsPage* comments_ = nullptr;
    TimeclockConfigPage* timeclock_ = nullptr;
    TimeTextPage* text_ = nullptr;
    OtherTablePage* other_ = nullptr;
};

}  // namespace quorva
