#pragma once
// The "Statistics" page: attendance percentages per employee, with their chart.

#include "timeproc/statistics.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace quorva {

class EmployeeScopeGroup;
class RunProgressBar;
class StatisticsChartWindow;
class TimeWindowState;

class StatisticsPage : public QWidget {
    Q_OBJECT
public:
    explicit StatisticsPage(TimeWindowState& state, QWidget* parent = nullptr);

    QLineEdit* startDate() const { return start_; }
    QLineEdit* endDate() const { return end_; }
    EmployeeScopeGroup* scopeGroup() const { return scope_; }
    QCheckBox* saveToFileBox() const { return saveToFile_; }
    QCheckBox* createChartBox() const { return createChart_; }
    QCheckBox* printReportBox() const { return printReport_; }
    // The chosen file's name, "(No File Specified)" until one is chosen.
    QLineEdit* fileLabel() const { return fileLabel_; }
    QTableWidget* resultGrid() const { return grid_; }
    QPushButton* calculateButton() const { return calculate_; }
    QPushButton* printButton() const { return print_; }
    QPushButton* specifyFileButton() const { return specifyFile_; }
    QPushButton* saveResultsButton() const { return saveResults_; }
    RunProgressBar* progressBar() const { return progress_; }
    // The chart window, created by the first run that draws it.
    StatisticsChartWindow* chartWindow() const { return chartWindow_; }

    // "Calculate": runs the statistics of the chosen employees and shows them.
    void calculate();
    // "Print": the results in the grid, after a question.
    void printResults();
    // "Specify File": the file the results are saved to.
    void specifyFile();
    // "Save Results": the results in the grid into the specified file.
    void saveResults();

    static QString noFileText() { return QStringLiteral("(No File Specified)"); }

private:
    void showResult(const timeproc::StatisticsResult& result);
    void showChart(const timeproc::StatisticsResult& result);
    void printGrid(const QString& question);

    TimeWindowState& state_;
    QLineEdit* start_ = nullptr;
    QLineEdit* end_ = nullptr;
    EmployeeScopeGroup* scope_ = nullptr;
    QCheckBox* saveToFile_ = nullptr;
    QCheckBox* createChart_ = nullptr;
    QCheckBox* printReport_ = nullptr;
    QLineEdit* fileLabel_ = nullptr;
    QString fileName_;
    QPushButton* specifyFile_ = nullptr;
    QPushButton* saveResults_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QPushButton* calculate_ = nullptr;
    QPushButton* print_ = nullptr;
    RunProgressBar* progress_ = nullptr;
    StatisticsChartWindow* chartWindow_ = nullptr;

    // The last run: what the results in the grid are, and the Calculate All grid that a
    // declined Calculate All leaves for the next run.
    timeproc::StatisticsRun run_;
    timeproc::StatisticsReportInfo shown_;
};

}  // namespace quorva
