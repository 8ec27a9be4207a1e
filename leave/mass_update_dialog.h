#pragma once
// The mass updates window: the same hours added to one balance column of every listed
// employee of a status type and employment-length range.

#include "data/dataset.h"
#include "leave/leave_widgets.h"
#include "leave/mass_update.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quorva {

class MassUpdateDialog : public StatusLineDialog {
    Q_OBJECT
public:
    // `index` is the main window's Employee Index (already limited to its department),
    // `incidents` the ledger view linked to it; `department` the department setting.
    MassUpdateDialog(Dataset& index, Dataset& incidents, const QString& department, Interaction& ui,
                     QWidget* parent = nullptr);

    ChoiceGroup* categoryGroup() const { return categoryGroup_; }
    ChoiceGroup* statusGroup() const { return statusGroup_; }
    ChoiceGroup* lengthGroup() const { return lengthGroup_; }
    QLineEdit* fromBox() const { return fromBox_; }
    QLineEdit* toBox() const { return toBox_; }
    QLineEdit* hoursBox() const { return hoursBox_; }
    QLabel* departmentLabel() const { return departmentLabel_; }
    QPushButton* updateButton() const { return updateButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

private:
    void update();
    void lengthChosen(int index);

    Dataset& index_;
    Dataset& incidents_;
    MassUpdateResult result_;

    ChoiceGroup* categoryGroup_ = nullptr;
    ChoiceGroup* statusGroup_ = nullptr;
    ChoiceGroup* lengthGroup_ = nullptr;
    QLineEdit* fromBox_ = nullptr;
    QLineEdit* toBox_ = nullptr;
    QLineEdit* hoursBox_ = nullptr;
    QLabel* departmentLabel_ = nullptr;
    QPushButton* updateButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

}  // namespace quorva
