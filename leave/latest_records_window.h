#pragma once
// The latest records window: every listed employee's latest ledger row, read again each time
// the window is shown, and saved as a fixed-column text file.

#include "data/dataset.h"
#include "leave/latest_records.h"
#include "leave/leave_widgets.h"

#include <QDialog>
#include <functional>

class QAction;
class QTableWidget;

namespace quorva {

class LatestRecordsWindow : public QDialog {
    Q_OBJECT
public:
    // `index` is the main window's Employee Index (its department filter decides who is
    // listed); `department` answers the department setting as it stands when the list is read.
    LatestRecordsWindow(Dataset& index, std::function<QString()> department, Interaction& ui,
                        QWidget* parent = nullptr);

    // Reads the list again.
    void fill();
    // What File > Print does with the list; the item is disabled until it is given.
    void setPrintHandler(std::function<void()> handler);
    // Asks for a file name and writes the text file; false when cancelled or not written.
    bool saveAs();

    const LatestRecords& records() const { return records_; }
    QTableWidget* grid() const { return grid_; }
    QAction* printAction() const { return printAction_; }
    QAction* exitAction() const { return exitAction_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    Dataset& index_;
    std::function<QString()> department_;
    std::function<void()> print_;
    WindowInteraction ui_;
    LatestRecords records_;

    QTableWidget* grid_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* printAction_ = nullptr;
    QAction* exitAction_ = nullptr;
};

}  // namespace quorva
