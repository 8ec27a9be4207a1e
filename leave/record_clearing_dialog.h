#pragma once
// The record clearing window: deletes ledger rows, all or all but the latest, of the selected
// employee or of every listed employee.

#include "data/dataset.h"
#include "leave/leave_widgets.h"
#include "leave/record_clearing.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace quorva {

class RecordClearingDialog : public QDialog {
    Q_OBJECT
public:
    // `index` is the main window's Employee Index with the selected employee as its current
    // row, `incidents` the ledger view linked to it.
    RecordClearingDialog(Dataset& index, Dataset& incidents, Interaction& ui, QWidget* parent = nullptr);

    ChoiceGroup* optionGroup() const { return optionGroup_; }
    QLabel* employeeLabel() const { return employeeLabel_; }
    QLabel* statusLine() const { return statusLine_; }
    QPushButton* clearButton() const { return clearButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

private:
    void clear();

    Dataset& index_;
    Dataset& incidents_;
    WindowInteraction ui_;
    ClearResult result_;

    ChoiceGroup* optionGroup_ = nullptr;
    QLabel* employeeLabel_ = nullptr;
    QLabel* statusLine_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

}  // namespace quorva
