#pragma once
// What the pages of the time processing window share: the dataset, the interaction, the
// employee list on the left (all employees or one department) with its current employee, the
// department selection that three pages' option groups follow, the report save dialog and
// the printing of the main window.

#include "data/dataset.h"
#include "interaction/interaction.h"
#include "reports/printouts.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace quorva {

namespace timeproc {
struct CalcAllResult;
class CalcGrid;
}  // namespace timeproc

class TimeWindowState : public QObject {
    Q_OBJECT
public:
    TimeWindowState(const Database& database, Interaction& ui, QObject* parent = nullptr);
    ~TimeWindowState() override;

    const Database& database() const { return database_; }
    Interaction& ui() const { return ui_; }

    // The employee list: Employee Index rows, of the selected department when one is.
    Dataset& employees() { return employees_; }
    // The Badge/ID# of the list's current row; empty when the list is empty or closed.
    QString currentBadge() const;
    // Re-reads the employee list (File > Refresh Data, the bulk operations).
    void refreshEmployees();

    // The department the list is limited to; nullopt for all departments.
    const std::optional<QString>& department() const { return department_; }
    // A department option ("Selected Department", "All in this Department") was picked: asks
    // for the department through askDepartment and limits the list to it; declined, the list
    // returns to all employees.
    void departmentOptionChosen();
    // An all option ("All Departments", "All Employees") was picked: all employees.
    void allOptionChosen();
    // True while the groups are being switched to follow a change; their handlers then do
    // nothing, so the switching does not re-enter the selection.
    bool switchingGroups() const { return switchingGroups_; }
    // The department list dialog: the chosen department, nullopt when nothing was chosen.
    std::function<std::optional<QString>()> askDepartment;
    // The employee list's hint: "Employee Index, All Departments" or "Employee Index,
    // Department: " + the department.
    QString employeeListHint() const;

    // The window was shown: the employee list opens (when closed) and windowOpened tells the
    // pages to open their views. The window closes: windowClosing tells the pages to close
    // theirs, then the employee list closes.
    void openViews();
    void closeViews();

    // The save dialog of every report ("Save As...", text files): the chosen file, nullopt
    // when cancelled.
    std::optional<QString> askReportFile();
    // Writes a report: caption shows `caption` ("Saving Punches...") with the hourglass while
    // the lines are made and written, then "Import to Quorva" again. False after an error
    // message (a protected file, an output error).
    bool writeReport(const QString& path, const QString& caption, const std::function<QStringList()>& lines);

    // The printing of the main window: runs a printout through the printing status window.
    std::function<void(print::Printout)> print;
    print::PrintStamp printStamp() const;
    // The main window's Printer Setup and Set Printing Font; unset, the menu items do nothing.
    std::function<void()> printerSetup;
    std::function<void()> chooseFont;

    static QString caption() { return QStringLiteral("Import to Quorva"); }

    // The program's directory (ADVANCE.LOG lies there): the local connection's directory.
    QString programDirectory() const { return database_.connections().resolve(LocalConnection); }

    // The statistics run Calculate All and the one-employee calculation for their pages: the
    // Calculate All page shows the dates and result of a statistics run over all employees,
    // the Calculate One page the dates and grid of a statistics run for the selected
    // employee. Unset, those pages keep what they showed.
    std::function<void(const QString& start, const QString& end, const timeproc::CalcAllResult& result)>
        showCalcAllRun;
    std::function<void(const QString& from, const QString& to, const timeproc::CalcGrid& grid)> showCalcOneRun;

signals:
    // The employee list's current row moved to another employee (or the list was re-read).
    void employeeChanged(const QString& badge);
    // The department selection changed; the option groups follow it (department options
    // when a department is set, all options otherwise) while switchingGroups() is true.
    void departmentChanged(const std::optional<QString>& department);
    // The window's caption, while a report is written and after.
    void captionChanged(const QString& caption);
    // The window was shown (views open) or is closing (views close).
    void windowOpened();
    void windowClosing();

private:
    void openEmployees();
    void applyDepartment(const std::optional<QString>& department);

    Database database_;
    Interaction& ui_;
    Dataset employees_;
    std::optional<QString> department_;
    QString lastBadge_;
    bool switchingGroups_ = false;
    bool viewsClosed_ = false;  // closed with the window; opened again when it is shown
};

}  // namespace quorva
