#pragma once
// The new incident form: one attendance incident for one employee, with the employee's
// current balances beside the balances the incident will produce. A thin window over
// NewIncidentEntry, which does the checks and the appending.

#include "leave/new_incident.h"

#include <QDialog>
#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quorva {

class ChoiceGroup;

class NewIncidentDialog : public QDialog {
    Q_OBJECT
public:
    // `incidents` is the employee's ledger view; it is moved to its latest row, from which
    // the current balances are read. An appended row is posted through it.
    NewIncidentDialog(Dataset& incidents, const QString& badge, Interaction& ui, QWidget* parent = nullptr);
    ~NewIncidentDialog() override;

    NewIncidentEntry& entry() { return *entry_; }

    // The controls, for the main window's tests and this window's own.
    ChoiceGroup* typeGroup() const { return typeGroup_; }
    QLineEdit* hoursBox() const { return hoursBox_; }
    QLineEdit* dateBox() const { return dateBox_; }
    QLineEdit* commentBox() const { return commentBox_; }
    QLineEdit* categoryBox() const { return categoryBox_; }
    QLineEdit* currentBox(int i) const { return currentBoxes_[size_t(i)]; }
    QLineEdit* adjustedBox(int i) const { return adjustedBoxes_[size_t(i)]; }
    QLabel* employeeLabel() const { return employeeLabel_; }
    QPushButton* checkButton() const { return checkButton_; }
    QPushButton* appendButton() const { return appendButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void typeChosen(int index);
    void hoursEdited(const QString& text);
    void showEntry();
    void checkEntry();
    void appendIncident();

    std::unique_ptr<NewIncidentEntry> entry_;
    ChoiceGroup* typeGroup_ = nullptr;
    QLineEdit* hoursBox_ = nullptr;
    QLineEdit* dateBox_ = nullptr;
    QLineEdit* commentBox_ = nullptr;
    QLineEdit* categoryBox_ = nullptr;
    std::array<QLineEdit*, 5> currentBoxes_{};
    std::array<QLineEdit*, 5> adjustedBoxes_{};
    QLabel* employeeLabel_ = nullptr;
    QPushButton* checkButton_ = nullptr;
    QPushButton* appendButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

}  // namespace quorva
