#pragma once
// The "Calculate All" page: the hours of every employee of the list over a date range.

#include "timeproc/calculate_all.h"

#include <QWidget>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quorva {

class CalcGridView;
class RunProgressBar;
class TimeWindowState;

class CalcAllPage : public QWidget {
    Q_OBJECT
public:
    explicit CalcAllPage(TimeWindowState& state, QWidget* parent = nullptr);

    // What the "Print - Text File Save Options" offer after a run.
    enum class AfterRun { None, Print, Save, PrintAndSave };

    // The rounding chosen in "Calculation Rounding" (the floating one-employee calculation
    // takes it too).
    timeproc::Rounding rounding() const;
    // Empties the results grid to its head and one empty data row.
    void emptyResults();
    const timeproc::CalcAllResult& result() const { return result_; }

    // Runs Calculate All ("Start"), saves and prints the results ("Save", "Print").
    void start();
    void save();
    void print();

    QLineEdit* startDateBox() const { return startDate_; }
    QLineEdit* endDateBox() const { return endDate_; }
    QRadioButton* allDepartmentsOption() const { return allDepartments_; }
    QRadioButton* selectedDepartmentOption() const { return selectedDepartment_; }
    QRadioButton* roundingOption(timeproc::Rounding rounding) const;
    QRadioButton* scheduleOption(timeproc::ScheduleMode mode) const;
    QRadioButton* afterRunOption(AfterRun choice) const;
    QLabel* departmentLabel() const { return departmentLabel_; }
    CalcGridView* resultsGrid() const { return grid_; }
    RunProgressBar* progressBar() const { return progress_; }
    QPushButton* startButton() const { return start_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* printButton() const { return print_; }

private:
    void followDepartment(const std::optional<QString>& department);
    AfterRun afterRun() const;
    timeproc::ScheduleMode mode() const;
    void setRunning(bool running);
    void writeReport(const QString& path);
    // Empties the one-employee grid of the "Calculate One" page, as a run does.
    void emptyOneEmployeeGrid();
    void rereadOneEmployeePunches();

    TimeWindowState& state_;
    timeproc::CalcAllResult result_;
    QLineEdit* startDate_ = nullptr;
    QLineEdit* endDate_ = nullptr;
    QRadioButton* allDepartments_ = nullptr;
    QRadioButton* selectedDepartment_ = nullptr;
    QButtonGroup* rounding_ = nullptr;
    QButtonGroup* afterRun_ = nullptr;
    QButtonGroup* schedule_ = nullptr;
    QLabel* departmentLabel_ = nullptr;
    CalcGridView* grid_ = nullptr;
    RunProgressBar* progress_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* print_ = nullptr;
    bool running_ = false;
};

}  // namespace quorva
