#pragma once
// A table model over a dataset for grids. It reads the rows a view asks for through the
// dataset's lazy row access, so a grid over a million rows opens at once; edits go through
// the dataset's edit buffer and are posted when the row is left or Post is pressed.

#include "data/dataset.h"

#include <QAbstractTableModel>
#include <QPointer>

namespace quorva {

struct GridColumn {
    QString field;       // column name in the table
    QString title;       // header text; the field name when empty
    int decimals = -1;   // numbers shown with this many decimals ("0.00" = 2); -1 plainly
    int width = 0;       // display width in characters; 0 = as the view likes
};

class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DatasetModel(Dataset* dataset, QObject* parent = nullptr);

    Dataset* dataset() const { return ds_; }
    // The columns shown; all of the table's columns, in order, when none are set.
    void setColumns(const QList<GridColumn>& columns);
    QList<GridColumn> columns() const;
    int fieldIndexOfColumn(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The display text of a value, as the grid shows it.
    QString displayText(int row, int column) const;

signals:
    // An edit failed (read-only result, bad value): the engine's message.
    void engineError(const QString& message);

private:
    void reset();

    QPointer<Dataset> ds_;
    QList<GridColumn> columns_;
    bool explicitColumns_ = false;
};

}  // namespace quorva
