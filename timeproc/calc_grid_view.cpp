#include "timeproc/calc_grid_view.h"

#include <QHeaderView>

namespace quorva {

CalcGridView::CalcGridView(timeproc::CalcGrid& grid, QWidget* parent) : QTableWidget(parent), grid_(grid)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setAlternatingRowColors(true);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // The rows are told apart by their dates (and badges); the width goes to the columns.
    verticalHeader()->hide();
    // Every column as wide as its texts, the last one too: the code lists are the widest.
    horizontalHeader()->setStretchLastSection(false);
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!loading_ && item->row() < grid_.rowCount())
            grid_.setText(item->row(), item->column(), item->text());
    });
    reload();
}

void CalcGridView::reload()
{
    loading_ = true;
    setUpdatesEnabled(false);
    const QStringList heads = grid_.header();
    clear();
    setColumnCount(int(heads.size()));
    setHorizontalHeaderLabels(heads);
    const int rows = grid_.rowCount();
    setRowCount(std::max(rows, 1));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < grid_.columnCount(); ++c) {
            const timeproc::GridCell cell = grid_.cell(r, c);
            auto* item = new QTableWidgetItem(cell.text);
            // Numbers line up on their decimal point; the code lists read from the left.
            if (cell.value)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            setItem(r, c, item);
        }
    }
    if (rows == 0)
        for (int c = 0; c < columnCount(); ++c)
            setItem(0, c, new QTableWidgetItem);
    resizeColumnsToContents();
    setUpdatesEnabled(true);
    loading_ = false;
}

void CalcGridView::empty()
{
    grid_.clear();
    reload();
}

}  // namespace quorva
