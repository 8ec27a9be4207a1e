/*
 * Exposes a dataset to Qt item views as a flat table. The constructor turns the dataset's reset,
 * row and field signals into the model's own change notifications. The grid columns either come
 * from setColumns or are rebuilt from the dataset's columns on each reset. Reads go through
 * displayText, which maps a grid column to a dataset field by name. Edits move the dataset to the
 * row, open it for editing and set the field, and any engine error is passed on through the
 * engineError signal.
 */
#include "data/dataset_model.h"

#include "data/number_format.h"

namespace quorva {

DatasetModel::DatasetModel(Dataset* dataset, QObject* parent) : QAbstractTableModel(parent), ds_(dataset)
{
    // A reset also rebuilds the default columns from the dataset, unless columns were set
    // explicitly.
    connect(ds_, &Dataset::rowsReset, this, &DatasetModel::reset);
    connect(ds_, &Dataset::rowInserted, this, [this](int row) {
        beginInsertRows({}, row, row);
        endInsertRows();
    });
    connect(ds_, &Dataset::rowRemoved, this, [this](int row) {
        beginRemoveRows({}, row, row);
        endRemoveRows();
    });
    connect(ds_, &Dataset::rowChanged, this, [this](int row) {
        if (row >= 0 && columnCount() > 0)
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
    // A field may appear in several grid columns or in none, so each column is mapped back to its
    // field. The row is the dataset's current row, the only one being edited.
    connect(ds_, &Dataset::fieldChanged, this, [this](int field) {
        const int row = ds_->currentRow();
        for (int c = 0; c < columns_.size(); ++c)
            if (fieldIndexOfColumn(c) == field)
                emit dataChanged(index(row, c), index(row, c));
    });
    // Fills the default columns before any view asks for them.
    reset();
}

void DatasetModel::setColumns(const QList<GridColumn>& columns)
{
    beginResetModel();
    columns_ = columns;
    // Explicit columns survive later resets; an empty list hands the choice back to reset.
    explicitColumns_ = !columns.isEmpty();
    endResetModel();
}

QList<GridColumn> DatasetModel::columns() const
{
    return columns_;
}

void DatasetModel::reset()
{
    beginResetModel();
    if (!explicitColumns_) {
        columns_.clear();
        for (const auto& c : ds_->columns())
            columns_.append(GridColumn{c.name, c.name, -1, 0});
    }
    endResetModel();
}

int DatasetModel::fieldIndexOfColumn(int column) const
{
    // The field name is resolved through the dataset on every call, so a column naming no field
    // gives whatever fieldIndex returns for it.
    if (column < 0 || column >= columns_.size())
        return -1;
    return ds_->fieldIndex(columns_[column].field);
}

int DatasetModel::rowCount(const QModelIndex& parent) const
{
    // The QPointer becomes null if the dataset is destroyed, and the model then reports no rows.
    return parent.isValid() || !ds_ ? 0 : ds_->rowCount();
}

int DatasetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !ds_ || !ds_->isActive() ? 0 : int(columns_.size());
}

QString DatasetModel::displayText(int row, int column) const
{
    const int field = fieldIndexOfColumn(column);
    if (field < 0)
        return QString();
    const QVariant v = ds_->valueAt(row, field);
    if (v.isNull())
        return QString();
    switch (v.typeId()) {
    case QMetaType::Double: {
        // With decimals 2, the value goes through formatFixed to two places; with -1, it gets the
        // same 15-digit text as Field::asString.
        const int decimals = columns_[column].decimals;
        return decimals >= 0 ? formatFixed(v.toDouble(), decimals) : QString::number(v.toDouble(), 'g', 15);
    }
    case QMetaType::QDate: return ds_->dateFormat().format(v.toDate());
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    default: return v.toString();
    }
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !ds_)
        return {};
    try {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            // The edit role returns the displayed text, so an editor opens with what the grid
            // shows.
            return displayText(index.row(), index.column());
        case Qt::TextAlignmentRole: {
            const int field = fieldIndexOfColumn(index.column());
            // Float columns are right-aligned and all others left-aligned.
            if (field >= 0 && ds_->columns()[size_t(field)].type == ColumnType::Float)
                return QVariant(Qt::AlignRight | Qt::AlignVCenter);
            return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        }
        default: return {};
        }
    } catch (const EngineError&) {
        // A table changed under the grid: the row shows blank until the next refresh.
        return {};
    }
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || section >= columns_.size())
        return {};
    return columns_[section].title.isEmpty() ? columns_[section].field : columns_[section].title;
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Cells are editable only on a live dataset and in columns that resolve to a field.
    if (ds_ && ds_->isLive() && fieldIndexOfColumn(index.column()) >= 0)
        f |= Qt::ItemIsEditable;
    return f;
}

bool DatasetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !ds_ || fieldIndexOfColumn(index.column()) < 0)
        return false;
    try {
        // Moving first makes the edited row current, because edit and the field write act on the
        // current row. A failure at any step is reported through engineError and the edit is
        // refused.
        ds_->moveTo(index.row());
        ds_->edit();
        ds_->field(fieldIndexOfColumn(index.column())).setValue(value);
        return true;
    } catch (const EngineError& e) {
        emit engineError(e.message());
        return false;
    }
}

}  // namespace quorva
