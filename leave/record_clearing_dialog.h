#pragma once
// The record clearing window: deletes ledger rows, all or all but the latest, of the selected
// employee or of every listed employee.

#include "data/dataset.h"
#include "leave/leave_widgets.h"
#include "leave/record_clearing.h"

class QLabel;
class QPushButton;

namespace quorva {

class RecordClearingDialog : public StatusLineDialog {
    Q_OBJECT
public:
    // `index` is the main window's Employee Index with the selected employee as its current
    // row, `incidents` the ledger view linked to it.
    RecordClearingDialog(Dataset& index, Dataset& incidents, Interaction& ui, QWidget* parent = nullptr);

    ChoiceGroup* optionGroup() const { return optionGroup_; }
    QLabel* employeeLabel() const { return employeeLabel_; }
    QPushButton* clearButton() const { return clearButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

private:
    void clear();

    Dataset& index_;
    Dataset& incidents_;
    ClearResult result_;

    ChoiceGroup* optionGroup_ = nullptr;
    QLabel* employeeLabel_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

}  // namespace quorva
