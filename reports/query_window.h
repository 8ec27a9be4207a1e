#pragma once
// The query window: runs one of the canned read-only queries, shows its result in a grid (or
// the comment records one at a time), prints it, saves it as text or CSV, and charts the
// attendance totals of an attendance query for all employees or one.

#include "data/dataset.h"
#include "reports/attendance_totals.h"
#include "reports/printouts.h"

#include <QDialog>
#include <functional>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QToolButton;

namespace quorva {

class AttendanceChartView;
class DataGridWidget;
class Interaction;
class NavigatorWidget;

class QueryWindow : public QDialog {
    Q_OBJECT
public:
    // `print` sends a printout to the printing service (its question, destination and status
    // window).
    QueryWindow(const Database& db, Interaction& ui, std::function<void(print::Printout)> print,
                QWidget* parent = nullptr);
    ~QueryWindow() override;

    // Runs a canned query (1 to 15, 17 to 32).
    void runQuery(int query);
    int currentQuery() const { return current_; }
    // 0 before a chart, 1 for all employees, 2 for one.
    int chartMode() const { return chartMode_; }
    const AttendanceTotals& totals() const { return totals_; }

    void saveAs();
    void print();
    // The totals chart of all records, or of the employee selected in the list.
    void showChart();
    void chartSelectedEmployee();
    void showStats();
    void hideStats();
    void printStats();
    // Asks for a file name and saves the chart as a PNG picture.
    void saveChart();

    QAction* queryAction(int query) const;
    QAction* saveAction() const { return saveAction_; }
    QAction* printAction() const { return printAction_; }
    QAction* chartAction() const { return chartAction_; }
    QAction* exitAction() const { return exitAction_; }
    DataGridWidget* grid() const { return grid_; }
    DataGridWidget* employeeList() const { return employees_; }
    QWidget* commentView() const { return commentPanel_; }
    NavigatorWidget* commentNavigator() const { return navigator_; }
    QLabel* commentBadge() const { return commentBadge_; }
    QLabel* commentUpdated() const { return commentUpdated_; }
    QPlainTextEdit* commentText() const { return commentText_; }
    QWidget* chartPanel() const { return chartPanel_; }
    AttendanceChartView* chart() const { return chart_; }
    QWidget* statsPanel() const { return statsPanel_; }
    QTableWidget* statsTable() const { return statsTable_; }
    Dataset& result() { return query1_; }
    Dataset& comments() { return query2_; }

private:
    void buildMenus(QMenu* select);
    QWidget* buildCommentView();
    QWidget* buildChartPanel();
    void showPanel(QWidget* panel);
    void showComment();
    void buildTotals(const std::optional<QString>& badge);
    print::PrintStamp stamp() const;

    Interaction& ui_;
    std::function<void(print::Printout)> print_;
    Dataset query1_, query2_, query3_;
    int current_ = 0;
    int chartMode_ = 0;
    AttendanceTotals totals_;
    QString chartBadge_;

    std::map<int, QAction*> queryActions_;
    QAction* saveAction_ = nullptr;
    QAction* printAction_ = nullptr;
    QAction* chartAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    QStackedWidget* panels_ = nullptr;
    DataGridWidget* grid_ = nullptr;
    QWidget* commentPanel_ = nullptr;
    NavigatorWidget* navigator_ = nullptr;
    QLabel* commentBadge_ = nullptr;
    QLabel* commentUpdated_ = nullptr;
    QPlainTextEdit* commentText_ = nullptr;
    QWidget* chartPanel_ = nullptr;
    QStackedWidget* chartStack_ = nullptr;
    AttendanceChartView* chart_ = nullptr;
    DataGridWidget* employees_ = nullptr;
    QLabel* employeeBadge_ = nullptr;
    QWidget* statsPanel_ = nullptr;
    QTableWidget* statsTable_ = nullptr;
};

}  // namespace quorva
