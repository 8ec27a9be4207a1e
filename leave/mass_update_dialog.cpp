/*
 * Builds the mass-update window and turns its choices into a MassUpdateRequest for
 * performMassUpdate. The constructor lays out the category, status and length groups, three number
 * boxes and the buttons, then puts every choice on its first item. The length group's chosen
 * signal drives lengthChosen, which enables or disables the range boxes. update collects the
 * request and runs the update with the Update button disabled. Afterwards it keeps the window open
 * on a refused box, or closes it, accepting only on Done.
 */
#include "leave/mass_update_dialog.h"

#include "leave/employee_views.h"
#include "shell/help_window.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quorva {

MassUpdateDialog::MassUpdateDialog(Dataset& index, Dataset& incidents, const QString& department, Interaction& ui,
                                   QWidget* parent)
    : StatusLineDialog(QStringLiteral("Mass Updates"), ui, parent), index_(index), incidents_(incidents)
{
    categoryGroup_ = new ChoiceGroup(QStringLiteral("Select Category"), massCategoryCaptions(), 2, this);
    categoryGroup_->setToolTip(QStringLiteral("Click on the Type of Incident"));
    statusGroup_ = new ChoiceGroup(QStringLiteral("Select Status Type"), massStatusChoices(), 3, this);
    statusGroup_->setToolTip(QStringLiteral("Choose Status Type to Update"));
    lengthGroup_ = new ChoiceGroup(QStringLiteral("Employment Length Range"),
                                   {QStringLiteral("All"), QStringLiteral("Specify Range")}, 1, this);
    lengthGroup_->setToolTip(QStringLiteral("Choose All Employment Lengths or Specify a Range"));
    connect(lengthGroup_, &ChoiceGroup::chosen, this, &MassUpdateDialog::lengthChosen);

    // Each number box starts at "0", right-aligned and eight characters wide, with the hint as its
    // tool tip.
    auto numberBox = [this](const char* hint) {
        auto* box = new QLineEdit(QStringLiteral("0"), this);
        box->setToolTip(QString::fromLatin1(hint));
        box->setAlignment(Qt::AlignRight);
        box->setFixedWidth(charWidth(box, 8));
        return box;
    };
    fromBox_ = numberBox("Enter Lower Limit to Employment Length Range");
    toBox_ = numberBox("Enter Upper Limit to Employment Length Range");
    hoursBox_ = numberBox("Enter Number of Hours to Grant");

    auto* rangeBox = new QGroupBox(QStringLiteral("Length Range:"), this);
    auto* rangeForm = new QFormLayout(rangeBox);
    rangeForm->setLabelAlignment(Qt::AlignRight);
    rangeForm->addRow(QStringLiteral("From:"), fromBox_);
    rangeForm->addRow(QStringLiteral("To:"), toBox_);

    auto* lengthRow = new QHBoxLayout;
    lengthRow->addWidget(lengthGroup_, 1);
    lengthRow->addWidget(rangeBox, 1);

    auto* hoursRow = new QHBoxLayout;
    auto* hoursLabel = new QLabel(QStringLiteral("Enter Number of Hours:"), this);
    hoursLabel->setBuddy(hoursBox_);
    hoursRow->addWidget(hoursLabel);
    hoursRow->addWidget(hoursBox_);
    hoursRow->addStretch(1);

    departmentLabel_ = new QLabel(this);
    // The label names the department the listed employees are already limited to; the
    // all-departments setting reads as "All Departments".
    departmentLabel_->setText(QStringLiteral("Current Department: ")
                              + (isAllDepartments(department) ? QStringLiteral("All Departments") : department));
    QFont bold = departmentLabel_->font();
    bold.setBold(true);
    departmentLabel_->setFont(bold);

    updateButton_ = new QPushButton(QStringLiteral("Update"), this);
    updateButton_->setToolTip(QStringLiteral("Click to perform Mass Update"));
    updateButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton_->setToolTip(QStringLiteral("Cancel the Mass Update"));
    // Keeps Enter on Update even while Cancel has focus.
    cancelButton_->setAutoDefault(false);
    connect(updateButton_, &QPushButton::clicked, this, &MassUpdateDialog::update);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(departmentLabel_, 1);
    buttons->addWidget(updateButton_);
    buttons->addWidget(cancelButton_);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addWidget(categoryGroup_);
    layout->addWidget(statusGroup_);
    layout->addLayout(lengthRow);
    layout->addLayout(hoursRow);
    layout->addLayout(buttons);
    layout->addWidget(statusLine_);
    // The window takes the layout's size and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Activation: every choice on its first item, the numbers 0, the category focused.
    categoryGroup_->setCurrentIndex(0);
    statusGroup_->setCurrentIndex(0);
    lengthGroup_->setCurrentIndex(0);
    // Called directly so that the From and To boxes start disabled, matching "All".
    lengthChosen(0);
    categoryGroup_->button(0)->setFocus();
    addHelpKey(this, QStringLiteral("mass-updates"));
}

void MassUpdateDialog::lengthChosen(int index)
{
    // The range only counts with "Specify Range"; its boxes are idle otherwise.
    fromBox_->setEnabled(index == 1);
    toBox_->setEnabled(index == 1);
    if (index == 1)
        fromBox_->setFocus();
}

void MassUpdateDialog::update()
{
    MassUpdateRequest request;
    // An index below 0 is clamped to 0, Vacation Taken.
    request.category = MassCategory(std::max(0, categoryGroup_->currentIndex()));
    request.status = massStatusText(statusGroup_->currentIndex());
    request.specifyRange = lengthGroup_->currentIndex() == 1;
    // Box texts are trimmed before they are read as numbers.
    request.hoursText = hoursBox_->text().trimmed();
    request.fromText = fromBox_->text().trimmed();
    request.toText = toBox_->text().trimmed();
    // Disabled while the update runs, so a second click cannot start another run.
    updateButton_->setEnabled(false);
    result_ = performMassUpdate(index_, incidents_, request, ui_);
    updateButton_->setEnabled(true);
    if (result_.outcome == MassUpdateOutcome::Refused) {
        // A value to correct: the window stays with every choice made, the box to correct
        // focused and its text selected for retyping.
        QLineEdit* box = result_.refusedBox == MassUpdateBox::From ? fromBox_
                         : result_.refusedBox == MassUpdateBox::To ? toBox_
                                                                   : hoursBox_;
        box->setFocus();
        box->selectAll();
        return;
    }
    // Declined, done, or ended on an error: the window closes.
    if (result_.outcome == MassUpdateOutcome::Done)
        accept();
    else
        reject();
}

}  // namespace quorva
