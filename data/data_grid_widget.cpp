/*
 * Binds a table view to a Dataset through a DatasetModel so that each side follows the other's
 * current row. setDataset wires it both ways: the dataset's currentChanged moves the grid's
 * selection through followDataset, and a row change made in the grid calls the dataset's moveTo.
 * The syncing_ flag stops the grid's own selection move from being sent back to the dataset.
 * Column widths come from each column's width in characters, but never less than its title.
 */
#include "data/data_grid_widget.h"

#include <QHeaderView>

namespace quorva {

DataGridWidget::DataGridWidget(QWidget* parent) : QTableView(parent)
{
    // One cell at a time is selected, so currentText and setCurrentText always address a single
    // column of the current row.
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
}

DataGridWidget* DataGridWidget::containing(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget())
        if (auto* grid = qobject_cast<DataGridWidget*>(widget))
            return grid;
    return nullptr;
}

void DataGridWidget::setDataset(Dataset* dataset)
{
    // Each call replaces the model; the grid owns it as its Qt parent.
    delete model_;
    model_ = new DatasetModel(dataset, this);
    setModel(model_);
    connect(model_, &DatasetModel::engineError, this, [this](const QString& message) {
        if (onError_)
            onError_(message);
    });
    connect(dataset, &Dataset::currentChanged, this, &DataGridWidget::followDataset);
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        applyWidths();
        followDataset();
    });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        // While followDataset moves the selection, syncing_ is set, so this handler does not call
        // moveTo on the row the dataset is already on.
        if (syncing_ || !current.isValid() || !this->dataset())
            return;
        try {
            this->dataset()->moveTo(current.row());
        } catch (const EngineError& e) {
            if (onError_)
                onError_(e.message());
            // If the move fails, the error is reported and the selection goes back to the
            // dataset's actual row.
            followDataset();
        }
    });
    applyWidths();
    followDataset();
}

void DataGridWidget::setColumns(const QList<GridColumn>& columns)
{
    if (model_)
        model_->setColumns(columns);
    applyWidths();
}

void DataGridWidget::applyWidths()
{
    if (!model_)
        return;
    const int charWidth = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    const auto cols = model_->columns();
    for (int c = 0; c < cols.size(); ++c) {
        // A width of zero or less falls back to 12 characters. For example, 10 characters at 7
        // pixels per '0' gives 82 pixels, which beats a title of 30 pixels plus 16.
        const int chars = cols[c].width > 0 ? cols[c].width : 12;
        const int title = fontMetrics().horizontalAdvance(model_->headerData(c, Qt::Horizontal).toString()) + 16;
        setColumnWidth(c, std::max(chars * charWidth + 12, title));
    }
}

void DataGridWidget::followDataset()
{
    Dataset* ds = dataset();
    if (!ds || !model_ || !selectionModel())
        return;
    const int row = ds->currentRow();
    // A row of -1, or one the model does not have yet, leaves the selection as it is.
    if (row < 0 || row >= model_->rowCount())
        return;
    syncing_ = true;
    // Keeps the column the user was in; with no current index the column is -1, so it falls back
    // to 0.
    const int col = std::max(0, currentIndex().column());
    const QModelIndex idx = model_->index(row, col);
    selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect);
    scrollTo(idx);
    syncing_ = false;
}

QString DataGridWidget::currentText() const
{
    const QModelIndex idx = currentIndex();
    return idx.isValid() && model_ ? model_->displayText(idx.row(), idx.column()) : QString();
}

void DataGridWidget::setCurrentText(const QString& text)
{
    const QModelIndex idx = currentIndex();
    if (idx.isValid() && model_)
        model_->setData(idx, text, Qt::EditRole);
}

}  // namespace quorva
