#pragma once
// The main window: toolbar, Employee Index panel, notebook (Personal, Comment, Time, Text) and
// Attendance Incidents panel. The views themselves live in MainViews; the commands' actions,
// menus and toolbar in CommandTable; the setting commands in SettingsToggles; the windows it
// opens in ToolWindowHost. This class shows the panels, sets up the program and runs the
// commands that act on the panels.

#include "data/settings_store.h"
#include "interaction/interaction.h"
#include "shell/command_ids.h"
#include "shell/main_views.h"

#include <QFont>
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QPushButton;
class QSplitter;
class QTabWidget;
class QToolBar;

namespace quorva {

class AlarmMonitor;
class CommandTable;
class DataGridWidget;
class NavigatorWidget;
class PersonalPage;
class PrintService;
class CommentPage;
class TimePage;
class TextPage;
class SettingsToggles;
class ToolWindowHost;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Interaction& ui, SettingsStore& store, QWidget* parent = nullptr);
    ~MainWindow() override;

    // A dataset directory for this run only (--data), used whatever QRX.INI names.
    void setDataOverride(const QString& directory) { dataOverride_ = directory; }
    // The set-up of the main window, in its fixed order; false when the start-up password was
    // refused and the program must end.
    bool setUp();

    MainViews& views() { return *views_; }
    Interaction& ui() { return ui_; }
    SettingsStore& store() { return store_; }

    CommandTable& commands() { return *commands_; }
    SettingsToggles& toggles() { return *toggles_; }
    ToolWindowHost& tools() { return *tools_; }

    // The action behind a menu item or toolbar button, and running it.
    QAction* action(Cmd cmd) const;
    void trigger(Cmd cmd);

    // What ends the program when a password is refused: quitting the application unless set.
    void setQuitHandler(std::function<void()> quit) { quit_ = std::move(quit); }

    // Shows the panels, the toolbar and the checks as the settings say.
    void applySettingsToControls();

    // The alarm timer (its check is done by the alarm monitor, connected to its timeout).
    QTimer& alarmTimer() { return alarmTimer_; }
    // Starts it with the stored interval.
    void startAlarmTimer();
    // Runs or stops it with an interval, and checks the menu item to match.
    void setAlarmTimer(bool on, int intervalMs);
    // The alarm check the timer runs.
    AlarmMonitor& alarmMonitor() { return *alarmMonitor_; }
    // The print engine's settings (font, spacing, printer) and every printout's way out.
    PrintService& printing();

    // Pages and grids, for commands and tests.
    PersonalPage* personalPage() const { return personalPage_; }
    CommentPage* commentPage() const { return commentPage_; }
    TimePage* timePage() const { return timePage_; }
    TextPage* textPage() const { return textPage_; }
    DataGridWidget* indexGrid() const { return indexGrid_; }
    DataGridWidget* incidentGrid() const { return incidentGrid_; }
    NavigatorWidget* indexNavigator() const { return indexNav_; }
    NavigatorWidget* incidentNavigator() const { return incidentNav_; }
    QWidget* indexPanel() const { return indexPanel_; }
    QWidget* incidentsPanel() const { return incidentsPanel_; }
    QWidget* notebookPanel() const { return notebook_; }
    QTabWidget* notebook() const { return notebook_; }
    QToolBar* toolbar() const { return toolbar_; }

    // Emitted once, the first time the window is shown (start-up timing, splash).
signals:
    void firstShown();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Building (main_window.cpp).
    void createPanels();
    void wireCommands();
    void reportError(const QString& message);
    void updateIndexHint();
    void placeOnScreen();

    // Commands (main_commands.cpp).
    void verticalPrintSpacing();
    void exitProgram();
    void copy();
    void paste();
    void changeDepartment();
    void changeBadgeId();
    void clearDate();
    void findEmployee(bool byBadge, bool fromMenu);
    void findIncident(IncidentFind kind, bool fromMenu);
    void displayByDepartment();
    void displayAll();
    void setSort(IndexSort sort, Cmd item);
    void changePassword();
    void passwordUsage();
    void externalTimeclock();
    void helpContents(const QString& topic = QString());
    bool indexInsert();
    bool incidentInsert();
    bool confirmDelete();

    Interaction& ui_;
    SettingsStore& store_;
    std::unique_ptr<MainViews> views_;
    QString dataOverride_;
    std::unique_ptr<CommandTable> commands_;
    std::unique_ptr<ToolWindowHost> tools_;
    std::unique_ptr<SettingsToggles> toggles_;
    std::function<void()> quit_;

    QToolBar* toolbar_ = nullptr;
    QSplitter* vertical_ = nullptr;
    QSplitter* horizontal_ = nullptr;
    QWidget* indexPanel_ = nullptr;
    QWidget* incidentsPanel_ = nullptr;
    QTabWidget* notebook_ = nullptr;
    DataGridWidget* indexGrid_ = nullptr;
    DataGridWidget* incidentGrid_ = nullptr;
    NavigatorWidget* indexNav_ = nullptr;
    NavigatorWidget* incidentNav_ = nullptr;
    QPushButton* recalcButton_ = nullptr;
    PersonalPage* personalPage_ = nullptr;
    CommentPage* commentPage_ = nullptr;
    TimePage* timePage_ = nullptr;
    TextPage* textPage_ = nullptr;

    PrintService* printing_ = nullptr;
    QTimer alarmTimer_;
    std::unique_ptr<AlarmMonitor> alarmMonitor_;
    bool shownOnce_ = false;
    bool passwordChecked_ = false;
};

}  // namespace quorva
