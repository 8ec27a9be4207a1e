#pragma once
// Date boxes of the time processing pages: wide enough for a whole date, however narrow the
// page gets.

#include <QLineEdit>

namespace quorva {

inline void fitDateBox(QLineEdit* box)
{
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
}

}  // namespace quorva
