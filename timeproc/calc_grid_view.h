#pragma once
// A result grid of the hours calculation on screen: the head row and the grid's rows, or one
// empty data row when it holds none. Its cells are read-only to typing; a cell pasted into
// keeps the pasted text in the grid, which reports and printouts then take as shown.

#include "timeproc/hours_calculation.h"

#include <QTableWidget>

namespace quorva {

class CalcGridView : public QTableWidget {
    Q_OBJECT
public:
    explicit CalcGridView(timeproc::CalcGrid& grid, QWidget* parent = nullptr);

    timeproc::CalcGrid& grid() const { return grid_; }
    // Shows the grid's rows again, with column widths from their contents.
    void reload();
    // Empties the grid and shows its head and one empty data row.
    void empty();

private:
    timeproc::CalcGrid& grid_;
    bool loading_ = false;
};

}  // namespace quorva
