/*
 * Shared widgets for the leave windows. ChoiceGroup gives each radio button an id equal to its
 * position in the list, so ids double as indexes. WindowInteraction sends each progress text first
 * to its window's handler and then on to the wrapped Interaction. StatusLineDialog's handler puts
 * that text into its label and repaints the label at once.
 */
#include "leave/leave_widgets.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

namespace quorva {

ChoiceGroup::ChoiceGroup(const QString& title, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(title, parent), group_(new QButtonGroup(this))
{
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(4);
    // Rows per column is the item count divided by the column count, rounded up: 7 items in 3
    // columns give 3 rows, so items 0–2 fill column 0, 3–5 column 1 and 6 column 2. With zero or
    // fewer columns, every item sits in one column.
    const int rows = columns > 0 ? (int(items.size()) + columns - 1) / columns : int(items.size());
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], this);
        group_->addButton(radio, i);
        grid->addWidget(radio, i % rows, i / rows);
    }
    // Columns share the width evenly; extra height goes below the choices.
    for (int c = 0; c < columns; ++c)
        grid->setColumnStretch(c, 1);
    grid->setRowStretch(rows, 1);
    // idClicked fires on clicks, not on setChecked, so only the user or choose emits chosen.
    connect(group_, &QButtonGroup::idClicked, this, &ChoiceGroup::chosen);
}

// checkedId answers -1 while nothing is selected.
int ChoiceGroup::currentIndex() const { return group_->checkedId(); }
int ChoiceGroup::count() const { return int(group_->buttons().size()); }
QRadioButton* ChoiceGroup::button(int index) const { return qobject_cast<QRadioButton*>(group_->button(index)); }

void ChoiceGroup::setCurrentIndex(int index)
{
    if (QAbstractButton* b = group_->button(index)) {
        // Exclusivity unchecks the previous choice, and no signal is emitted.
        b->setChecked(true);
        return;
    }
    // No choice: radio buttons in an exclusive group cannot be unchecked one by one.
    group_->setExclusive(false);
    for (QAbstractButton* b : group_->buttons())
        b->setChecked(false);
    group_->setExclusive(true);
}

void ChoiceGroup::choose(int index)
{
    // An index with no button does nothing here, while setCurrentIndex clears the selection for
    // it.
    if (QAbstractButton* b = group_->button(index))
        b->click();
}

void WindowInteraction::progress(const QString& text)
{
    // The window's handler sees the text first, then the wrapped Interaction.
    if (onProgress_)
        onProgress_(text);
    base_.progress(text);
}

StatusLineDialog::StatusLineDialog(const QString& title, Interaction& ui, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ui_(ui, [this](const QString& text) {
          // statusLine_ is created in the constructor body, so no progress may be reported through
          // ui_ before construction ends.
          statusLine_->setText(text);
          statusLine_->repaint();
      })
{
    setModal(true);
    setWindowTitle(title);
    statusLine_ = new QLabel(this);
    statusLine_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // Four pixels above the label's size hint keep the sunken line from collapsing while it has no
    // text.
    statusLine_->setMinimumHeight(statusLine_->sizeHint().height() + 4);
}

QLineEdit* readOnlyBox(QWidget* parent, int minimumChars)
{
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);  // selectable for copying, skipped by Tab
    box->setMinimumWidth(charWidth(box, minimumChars));
    // Read-only boxes look like the window, not like something to type into.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    box->setPalette(palette);
    return box;
}

int charWidth(const QWidget* widget, int chars)
{
    // Twelve pixels beyond the characters allow for the box's frame and padding: at an average
    // width of 7 pixels, 8 characters give 68.
    return widget->fontMetrics().averageCharWidth() * chars + 12;
}

}  // namespace quorva
