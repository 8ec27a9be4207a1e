/*
 * Builds the Date Range group as two form rows. Both boxes start with the given date text and keep
 * a minimum width measured from a sample date pattern plus 16 pixels.
 */
#include "timeproc/date_range_group.h"

#include <QFormLayout>
#include <QLineEdit>

namespace quorva {

DateRangeGroup::DateRangeGroup(const QString& date, QWidget* parent)
    : QGroupBox(QStringLiteral("Date Range"), parent)
{
    auto* layout = new QFormLayout(this);
    for (QLineEdit** box : {&start_, &end_}) {
        *box = new QLineEdit(date, this);
        (*box)->setMinimumWidth((*box)->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    }
    layout->addRow(QStringLiteral("Start Date:"), start_);
    layout->addRow(QStringLiteral("End Date:"), end_);
}

}  // namespace quorva
