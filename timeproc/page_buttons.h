#pragma once
// A page button with its hint: shown as the tooltip and in the status line.

#include <QPushButton>

namespace quorva {

inline QPushButton* hintedButton(const QString& caption, const QString& hint, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setToolTip(hint);
    button->setStatusTip(hint);
    return button;
}

}  // namespace quorva
