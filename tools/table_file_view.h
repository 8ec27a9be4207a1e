#pragma once
// Any table file of this program opened live: a navigator, an editable grid and a status line
// with the file's name. The raw data editor's and the time processing window's "Other" pages
// are built on it; each adds its own buttons beside the navigator.

#include "data/dataset.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace quorva {

class DataGridWidget;
class Interaction;
class NavigatorWidget;

class TableFileView : public QWidget {
    Q_OBJECT
public:
    explicit TableFileView(Interaction& ui, QWidget* parent = nullptr);
    ~TableFileView() override;

    Dataset& dataset() { return table_; }
    // The full name of the open file; empty when none is open.
    QString fileName() const { return file_; }
    NavigatorWidget* navigator() const { return navigator_; }
    DataGridWidget* grid() const { return grid_; }
    QLabel* statusPanel() const { return status_; }
    // The row beside the navigator, where the owner puts its buttons.
    QHBoxLayout* buttonRow() const { return buttons_; }

    // Opens a table file live. A file that is not a table throws EngineError and leaves the
    // open one as it was.
    void open(const QString& path);
    // The open dialog "Open Other Database" (table files), then open; a cancelled dialog
    // does nothing, an empty name gives "Invalid file name!", an engine error is shown.
    // True when a file was opened.
    bool chooseAndOpen();
    // Closes the table; the status line empties.
    void closeFile();

private:
    Interaction& ui_;
    Dataset table_;
    QString file_;
    NavigatorWidget* navigator_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
    DataGridWidget* grid_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace quorva
