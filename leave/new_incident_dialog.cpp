/*
 * Builds and drives the modal new incident window as a thin layer over a NewIncidentEntry that it
 * owns. Each typed change goes into the entry at once. After every action, showEntry copies the
 * entry's category, hours, hours lock and adjusted balances back into the boxes. An event filter
 * runs the entry's leave checks when the hours or date box is left by Tab or a click. Check Entry,
 * Append Incident and Cancel Entry call the matching entry methods. The current balance boxes are
 * filled once in the constructor, and only the adjusted ones follow later changes.
 */
#include "leave/new_incident_dialog.h"

#include "data/date_check.h"
#include "leave/leave_widgets.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorva {

namespace {
// Captions of the five balance rows, in the same order as the entry's currentTexts and
// adjustedTexts arrays, which the loops below index by the same position.
const char* const BalanceCaptions[5] = {"Vac Taken", "Vac Avail", "Sick Taken", "Sick Avail", "Unexcused Total:"};
}

NewIncidentDialog::NewIncidentDialog(Dataset& incidents, const QString& badge, Interaction& ui, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setModal(true);
    // The entry reads the current balances in its own constructor, so they are ready for the boxes
    // filled just below.
    entry_ = std::make_unique<NewIncidentEntry>(incidents, badge, ui);
    buildLayout();

    setWindowTitle(entry_->title());
    employeeLabel_->setText(entry_->employeeLabel());
    for (size_t i = 0; i < 5; ++i)
        currentBoxes_[i]->setText(entry_->currentTexts()[i]);
    dateBox_->setText(entry_->dateText());
    // The choice group's button index is the IncidentType value, and typeChosen converts back with
    // IncidentType(index), so the caption order has to follow the enum order.
    typeGroup_->setCurrentIndex(int(entry_->type()));
    showEntry();
    hoursBox_->setFocus();
}

NewIncidentDialog::~NewIncidentDialog() = default;

void NewIncidentDialog::buildLayout()
{
    employeeLabel_ = new QLabel(this);
    QFont bold = employeeLabel_->font();
    bold.setBold(true);
    employeeLabel_->setFont(bold);

    typeGroup_ = new ChoiceGroup(QStringLiteral("Select Incident Type"), incidentTypeCaptions(), 3, this);
    typeGroup_->setToolTip(QStringLiteral("Click on the Type of Incident"));
    connect(typeGroup_, &ChoiceGroup::chosen, this, &NewIncidentDialog::typeChosen);

    // The entry boxes on the left.
    hoursBox_ = new QLineEdit(this);
    hoursBox_->setToolTip(QStringLiteral("Enter Incident Hours"));
    hoursBox_->setAlignment(Qt::AlignRight);
    dateBox_ = new QLineEdit(this);
    dateBox_->setToolTip(QStringLiteral("Enter Incident Date"));
    commentBox_ = new QLineEdit(this);
    commentBox_->setToolTip(QStringLiteral("Enter Comment (20 Chars)"));
    // The box stops typing at the same length setComment cuts to, so what is shown matches what
    // the entry keeps.
    commentBox_->setMaxLength(NewIncidentEntry::CommentLength);
    categoryBox_ = readOnlyBox(this, 6);
    for (QLineEdit* box : {hoursBox_, dateBox_})
        box->setFixedWidth(charWidth(box, 12));
    commentBox_->setMinimumWidth(charWidth(commentBox_, 22));
    categoryBox_->setFixedWidth(charWidth(categoryBox_, 6));

    auto* entryGrid = new QGridLayout;
    entryGrid->setVerticalSpacing(8);
    const std::pair<const char*, QLineEdit*> entryRows[] = {{"Enter Hours:", hoursBox_},
                                                            {"Enter Date:", dateBox_},
                                                            {"Enter Comment:", commentBox_},
                                                            {"Leave Category:", categoryBox_}};
    int row = 0;
    for (auto [caption, box] : entryRows) {
        auto* label = new QLabel(QString::fromLatin1(caption), this);
        label->setBuddy(box);
        entryGrid->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignVCenter);
        entryGrid->addWidget(box, row, 1, Qt::AlignLeft);
        ++row;
    }
    entryGrid->setRowStretch(row, 1);
    auto* entryBox = new QGroupBox(this);
    entryBox->setLayout(entryGrid);

    // The balances on the right: current and adjusted side by side.
    auto* balanceGrid = new QGridLayout;
    balanceGrid->setVerticalSpacing(4);
    balanceGrid->setHorizontalSpacing(8);
    balanceGrid->addWidget(new QLabel(QStringLiteral("Current Hours:"), this), 0, 1, Qt::AlignHCenter);
    balanceGrid->addWidget(new QLabel(QStringLiteral("Adjusted Hours:"), this), 0, 2, Qt::AlignHCenter);
    for (size_t i = 0; i < 5; ++i) {
        balanceGrid->addWidget(new QLabel(QString::fromLatin1(BalanceCaptions[i]), this), int(i) + 1, 0,
                               Qt::AlignRight | Qt::AlignVCenter);
        currentBoxes_[i] = readOnlyBox(this, 10);
        adjustedBoxes_[i] = readOnlyBox(this, 10);
        for (QLineEdit* box : {currentBoxes_[i], adjustedBoxes_[i]}) {
            box->setAlignment(Qt::AlignRight);
            box->setFixedWidth(charWidth(box, 11));
        }
        balanceGrid->addWidget(currentBoxes_[i], int(i) + 1, 1);
        balanceGrid->addWidget(adjustedBoxes_[i], int(i) + 1, 2);
    }
    auto* balanceBox = new QGroupBox(this);
    balanceBox->setLayout(balanceGrid);

    auto* middle = new QHBoxLayout;
    middle->addWidget(entryBox, 1);
    middle->addWidget(balanceBox);

    checkButton_ = new QPushButton(QStringLiteral("Check Entry"), this);
    checkButton_->setToolTip(QStringLiteral("Checks Entry and calculates Adjusted Hours"));
    checkButton_->setAutoDefault(false);
    appendButton_ = new QPushButton(QStringLiteral("Append Incident"), this);
    appendButton_->setToolTip(QStringLiteral("Click to Append New Incident for Employee"));
    // Append Incident is the default button, so Enter in any line edit appends; Check Entry and
    // Cancel Entry are kept from becoming the default when they get the focus.
    appendButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("Cancel Entry"), this);
    cancelButton_->setToolTip(QStringLiteral("Cancel Entry"));
    cancelButton_->setAutoDefault(false);
    connect(checkButton_, &QPushButton::clicked, this, &NewIncidentDialog::checkEntry);
    connect(appendButton_, &QPushButton::clicked, this, &NewIncidentDialog::appendIncident);
    // Cancel Entry goes through the overridden reject, as Escape and the title bar close button
    // do, so every way out passes the same check.
    connect(cancelButton_, &QPushButton::clicked, this, &NewIncidentDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(checkButton_);
    buttons->addStretch(1);
    buttons->addWidget(appendButton_);
    buttons->addWidget(cancelButton_);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addWidget(employeeLabel_);
    layout->addWidget(typeGroup_);
    layout->addLayout(middle);
    layout->addLayout(buttons);
    // The window takes the layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // What is typed goes to the entry at once, so Enter in the hours box appends with the
    // hours just typed.
    connect(hoursBox_, &QLineEdit::textEdited, this, &NewIncidentDialog::hoursEdited);
    // textEdited fires only for user typing, not for setText in showEntry, so refreshing the boxes
    // never feeds back into the entry.
    connect(dateBox_, &QLineEdit::textEdited, this, [this](const QString& t) { entry_->setDateText(t); });
    connect(commentBox_, &QLineEdit::textEdited, this, [this](const QString& t) { entry_->setComment(t); });
    // The filter watches these two boxes losing the focus; see eventFilter.
    hoursBox_->installEventFilter(this);
    dateBox_->installEventFilter(this);

    setTabOrder(hoursBox_, dateBox_);
    setTabOrder(dateBox_, commentBox_);
    setTabOrder(commentBox_, appendButton_);
}

void NewIncidentDialog::showEntry()
{
    categoryBox_->setText(entry_->categoryText());
    const bool editable = entry_->hoursEditable();
    // setText would move the caret to the end and clear the undo history, so it runs only when the
    // text differs; this matters because hoursEdited calls showEntry after each keystroke.
    if (hoursBox_->text() != entry_->hoursText())
        hoursBox_->setText(entry_->hoursText());
    hoursBox_->setReadOnly(!editable);
    // A locked box takes no focus, so Tab passes over it.
    hoursBox_->setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
    hoursBox_->setCursor(editable ? Qt::IBeamCursor : Qt::ForbiddenCursor);
    // A locked box looks like the read-only ones beside it.
    QPalette palette = hoursBox_->palette();
    // Base is the text area colour; the locked box takes the window colour from the application
    // palette for this widget.
    palette.setColor(QPalette::Base, QApplication::palette(hoursBox_).color(editable ? QPalette::Base : QPalette::Window));
    hoursBox_->setPalette(palette);
    // Only the adjusted boxes are refreshed; the current ones were filled once in the constructor.
    for (size_t i = 0; i < 5; ++i)
        adjustedBoxes_[i]->setText(entry_->adjustedTexts()[i]);
}

void NewIncidentDialog::typeChosen(int index)
{
    entry_->selectType(IncidentType(index));
    showEntry();
    // With comment only the box cannot take the focus, so focus moves there only when hours can be
    // typed.
    if (entry_->hoursEditable())
        hoursBox_->setFocus();
}

void NewIncidentDialog::hoursEdited(const QString& text)
{
    entry_->setHoursText(text);
    // The preview follows the hours as they are typed; a text that is not (yet) a number
    // keeps the last preview and is reported when the box is left.
    if (text.isEmpty() || readNumberEntry(text)) {
        // Selecting the type already chosen again makes the entry redo its preview from the hours
        // just stored, and showEntry then shows it.
        entry_->selectType(entry_->type());
        showEntry();
    }
}

bool NewIncidentDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Checks run only while the entry is Open; after an append or a cancel the window is closing.
    if (event->type() == QEvent::FocusOut && entry_->state() == NewIncidentEntry::State::Open) {
        // Leaving a box by Tab or a click checks it; a message box or another window taking
        // the focus does not, and neither does the click on Cancel Entry.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        const bool left = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                          || reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason;
        // When FocusOut arrives, QApplication::focusWidget already names the widget taking the
        // focus, which is how a click on Cancel Entry is recognised; isVisible stops checks while
        // the window is being hidden.
        if (left && QApplication::focusWidget() != cancelButton_ && isVisible()) {
            if (watched == hoursBox_) {
                entry_->leaveHours();
                // Only leaving the hours box can change the preview, so only it refreshes the
                // boxes; leaveDate's result is unused here because its messages are the feedback.
                showEntry();
            } else if (watched == dateBox_) {
                entry_->leaveDate();
            }
        }
    }
    // The event is passed on, so the boxes still get their normal focus-out handling.
    return QDialog::eventFilter(watched, event);
}

void NewIncidentDialog::checkEntry()
{
    entry_->checkEntry();
    // Whatever checkEntry returns, the boxes are refreshed to show the preview it made or kept.
    showEntry();
}

void NewIncidentDialog::appendIncident()
{
    if (entry_->appendIncident()) {
        showEntry();
        accept();
        return;
    }
    // On failure the window stays open with the entry's state shown, so the user can correct the
    // entry and try again.
    showEntry();
}

void NewIncidentDialog::reject()
{
    // The pending change is dropped only while the entry is still Open; Escape and the close
    // button come here as well as Cancel Entry.
    if (entry_->state() == NewIncidentEntry::State::Open)
        entry_->cancelEntry();
    QDialog::reject();
}

}  // namespace quorva
