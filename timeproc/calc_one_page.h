#pragma once
// The "Calculate One" page: the punch selection and the hours of the selected employee.

#include "data/dataset.h"
#include "timeproc/hours_calculation.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace quorva {

class CalcGridView;
class PunchRangeFilter;
class TimeWindowState;

class CalcOnePage : public QWidget {
    Q_OBJECT
public:
    explicit CalcOnePage(TimeWindowState& state, QWidget* parent = nullptr);

    // The punch selection: every punch of the employee, or the dates typed in From and To.
    void showAllRecords();
    void findSpecifiedDates();
    const timeproc::PunchSelection& selection() const { return selection_; }
    // Reads the selected punches again (a run elsewhere changed them).
    void rereadPunches() { openPunches(); }
    // The calculation of the selected punches into the "Calculation Result Grid".
    void calculate(timeproc::ScheduleMode mode);
    // Empties the "Calculation Result Grid" to its head and one empty data row.
    void emptyResults();
    const timeproc::CalcGrid& results() const { return grid_; }

    void saveQueryGrid();
    void saveCalculationGrid();
    void printCalculationGrid();

    QLineEdit* fromBox() const { return from_; }
    QLineEdit* toBox() const { return to_; }
    QTableView* queryGrid() const { return queryGrid_; }
    QLabel* statusLine() const { return status_; }
    CalcGridView* resultsGrid() const { return resultsGrid_; }
    QPushButton* setScheduleButton() const { return setSchedule_; }
    QPushButton* floatingScheduleButton() const { return floating_; }
    QPushButton* showAllButton() const { return showAll_; }
    QPushButton* findDatesButton() const { return findDates_; }
    QPushButton* saveQueryButton() const { return saveQuery_; }
    QPushButton* saveCalculationButton() const { return saveCalculation_; }
    QPushButton* printButton() const { return print_; }

private:
    // Opens the selected employee's punches for the selection in force.
    void openPunches();
    // The rounding of the floating calculation: the one chosen on the "Calculate All" page.
    timeproc::Rounding chosenRounding() const;

    TimeWindowState& state_;
    Dataset punches_;
    timeproc::PunchSelection selection_;
    timeproc::CalcGrid grid_{false};
    // What the grid was calculated for, for its report and printout.
    QString calculatedBadge_;
    timeproc::PunchSelection calculatedSelection_;

    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QTableView* queryGrid_ = nullptr;
    PunchRangeFilter* filter_ = nullptr;
    QLabel* status_ = nullptr;
    CalcGridView* resultsGrid_ = nullptr;
    QPushButton* showAll_ = nullptr;
    QPushButton* findDates_ = nullptr;
    QPushButton* setSchedule_ = nullptr;
    QPushButton* floating_ = nullptr;
    QPushButton* saveQuery_ = nullptr;
    QPushButton* saveCalculation_ = nullptr;
    QPushButton* print_ = nullptr;
};

}  // namespace quorva
