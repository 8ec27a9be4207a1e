#pragma once
// A grid bound to a dataset: the grid's current row is the dataset's current row, both
// ways. Built on a lazy model, so it opens and scrolls large tables without reading them.

#include "data/dataset_model.h"

#include <QTableView>
#include <functional>

namespace quorva {

class DataGridWidget : public QTableView {
    Q_OBJECT
public:
    explicit DataGridWidget(QWidget* parent = nullptr);

    void setDataset(Dataset* dataset);
    Dataset* dataset() const { return model_ ? model_->dataset() : nullptr; }
    DatasetModel* datasetModel() const { return model_; }
    void setColumns(const QList<GridColumn>& columns);
    // Engine errors of edits typed into the grid.
    void setErrorHandler(std::function<void(const QString&)> handler) { onError_ = std::move(handler); }

    // The text of the selected column in the current row, and writing into it.
    QString currentText() const;
    void setCurrentText(const QString& text);

    // The grid a widget (the focus, say: a grid's cell editor) belongs to; null for none.
    static DataGridWidget* containing(QWidget* widget);

private:
    void followDataset();
    void applyWidths();

    DatasetModel* model_ = nullptr;
    bool syncing_ = false;
    std::function<void(const QString&)> onError_;
};

}  // namespace quorva
