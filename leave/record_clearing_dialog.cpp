/*
 * A window that offers the four clearing options for the employee at the index's current row.
 * Clear hands the chosen option to clearRecords, then closes the window with accept when the
 * result is Done and with reject otherwise.
 */
#include "leave/record_clearing_dialog.h"

#include "leave/ledger.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quorva {

RecordClearingDialog::RecordClearingDialog(Dataset& index, Dataset& incidents, Interaction& ui, QWidget* parent)
    : StatusLineDialog(QStringLiteral("Clear Attendance Records"), ui, parent), index_(index), incidents_(incidents)
{
    // An empty index gives an empty badge in the label.
    const QString badge = index_.isEmpty() ? QString()
                                           : index_.valueAt(index_.currentRow(), index_.fieldIndex(col::Badge)).toString();
    employeeLabel_ = new QLabel(QStringLiteral("Currently Selected Employee: ") + badge, this);
    QFont bold = employeeLabel_->font();
    bold.setBold(true);
    employeeLabel_->setFont(bold);

    optionGroup_ = new ChoiceGroup(QStringLiteral("Select Record Clearing Option"), clearOptionCaptions(), 1, this);
    optionGroup_->setCurrentIndex(0);

    clearButton_ = new QPushButton(QStringLiteral("Clear"), this);
    clearButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton_->setAutoDefault(false);
    connect(clearButton_, &QPushButton::clicked, this, &RecordClearingDialog::clear);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(clearButton_);
    buttons->addWidget(cancelButton_);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addWidget(employeeLabel_);
    layout->addWidget(optionGroup_);
    layout->addLayout(buttons);
    layout->addWidget(statusLine_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    optionGroup_->button(0)->setFocus();
}

void RecordClearingDialog::clear()
{
    // The button is disabled first, so a second click cannot start another run while clearRecords
    // asks and works.
    clearButton_->setEnabled(false);
    // A negative index is clamped to 0, the single-employee option.
    result_ = clearRecords(index_, incidents_, ClearOption(std::max(0, optionGroup_->currentIndex())), ui_);
    // The window closes after Clear whatever the answer.
    if (result_.outcome == RunStatus::Done)
        accept();
    else
        reject();
}

}  // namespace quorva
