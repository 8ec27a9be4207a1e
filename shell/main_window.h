#pragma once
// The main window: toolbar, Employee Index panel, notebook (Personal, Comment, Time, Text) and
// Attendance Incidents panel, with every menu command. The views themselves live in MainViews;
// this class shows them and turns commands into calls on them.

#include "data/settings_store.h"
#include "shell/command_ids.h"
#include "shell/interaction.h"
#include "shell/main_views.h"

#include <QFont>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

class QAction;
class QDialog;
class QActionGroup;
class QLabel;
class QPrinter;
class QPushButton;
class QSplitter;
class QTabWidget;
class QToolBar;

namespace quorva {

class DataGridWidget;
class NavigatorWidget;
class PersonalPage;
class CommentPage;
class TimePage;
class TextPage;
class DepartmentListDialog;
class PasswordRequiredDialog;
class HelpWindow;
class LatestRecordsWindow;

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

    // Commands: the action behind a menu item or toolbar button, and running it.
    QAction* action(Cmd cmd) const;
    void trigger(Cmd cmd);
    // Gives a command its handler and enables it. Engine errors end the command with their
    // message.
    void wire(Cmd cmd, std::function<void()> handler);

    // Long-lived windows created at start-up.
    DepartmentListDialog* departmentList();
    PasswordRequiredDialog* passwordDialog();
    LatestRecordsWindow* latestRecords();
    void createPasswordDialog() { passwordDialog(); }

    // What ends the program when a password is refused (tests replace it).
    void setQuitHandler(std::function<void()> quit) { quit_ = std::move(quit); }
    // Asks for the required password; false when it was refused.
    bool passwordGate();

    // The internal timeclock's steps around its window: save the settings, stop the alarm
    // timer, mark the timeclock open (hints then go to its status line through
    // hintForwarder), run showModal, restore the main window, mark it closed and restart the
    // alarm timer if it had been running. Does nothing while the timeclock is already open.
    void runTimeclock(const std::function<void()>& showModal, std::function<void(const QString&)> hintForwarder = {});
    bool timeclockOpen() const { return timeclockOpen_; }

    // A modal tool window with the steps the main window owes it. Later windows open through
    // this: Query & Chart and Import Utility {save, reread for Import}, the raw data editor
    // {no save, reread}, and so on.
    struct ToolSteps {
        bool saveSettingsFirst = true;     // the settings are saved before the window opens
        bool manualIncidentEntry = false;  // incident entry is "manual" while it is open
        bool rereadAfter = false;          // all views are re-read after it closes
    };
    // Runs the window create() makes, modally, unless the command's window is already open;
    // the hourglass shows while it is created.
    void runToolWindow(Cmd cmd, const ToolSteps& steps, const std::function<std::unique_ptr<QDialog>()>& create);

    // The alarm timer (its check is done by the alarm monitor, connected to its timeout).
    QTimer& alarmTimer() { return alarmTimer_; }
    // The font every printed report uses, for this run only.
    QFont printingFont() const { return printingFont_; }
    QPrinter* printer();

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
    void createActions();
    void createMenus();
    void createToolbar();
    void createPanels();
    void wireCommands();
    void applySettingsToControls();
    void setCheck(Cmd cmd, bool on);
    void syncChecks();
    void run(const std::function<void()>& command);
    void reportError(const QString& message);
    void updateIndexHint();
    void placeOnScreen();

    // Commands (main_commands.cpp).
    void useConnection(const QString& name, Cmd item, const QString& dataSet, const QString& dataSetPath);
    void useLocalFiles();
    void useAlias();
    void specifyPath();
    void setPrintingFont();
    void verticalPrintSpacing();
    void printerSetup();
    void exitProgram();
    void copy();
    void paste();
    void changeDepartment();
    void changeBadgeId();
    void clearDate();
    void findEmployee(bool byBadge, bool fromMenu);
    void findIncident(IncidentFind kind, bool fromMenu);
    void newEmployee();
    void displayByDepartment();
    void displayAll();
    void setSort(IndexSort sort, Cmd item);
    void changePassword();
    void passwordUsage();
    void setMode(Key key, const QString& value, Cmd item);
    void toggleSetting(Cmd cmd, Key key);
    void toggleView(Cmd cmd, Key key);
    void toggleShowHints();
    void toggleCalendarAlarms();
    void timeDatabases(bool open);
    void selectMessageFile();
    void messageActive();
    void timeclockMessageWarnings(bool fromSetUp);
    void externalFileset(bool local);
    void departmentListWindow();
    void externalTimeclock();
    void helpContents(const QString& topic = QString());
    bool indexInsert();
    bool incidentInsert();
    bool confirmDelete();
    void startAlarmTimer();

    // Leave windows (main_tools.cpp).
    void newIncident();
    void recalculate();
    void fileClearing();
    void massUpdates();
    void anniversaryUpdates();
    void showLatestRecords();

    Interaction& ui_;
    SettingsStore& store_;
    std::unique_ptr<MainViews> views_;
    QString dataOverride_;
    std::map<Cmd, QAction*> actions_;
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

    QPointer<DepartmentListDialog> departmentList_;
    QPointer<PasswordRequiredDialog> passwordDialog_;
    QPointer<LatestRecordsWindow> latestRecords_;
    std::unique_ptr<QPrinter> printer_;
    QFont printingFont_;
    QTimer alarmTimer_;
    bool shownOnce_ = false;
    bool passwordChecked_ = false;
    // Guards of the modal tool windows: while one is open its command does nothing.
    bool newEmployeeOpen_ = false;
    bool changePasswordOpen_ = false;
    bool pathDialogOpen_ = false;
    std::map<Cmd, bool> toolOpen_;
    bool timeclockOpen_ = false;
    Cmd connectionItem_ = Cmd::UseLocalFiles;
};

}  // namespace quorva
