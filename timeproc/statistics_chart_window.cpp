/*
 * Builds the modal, always-on-top chart dialog: one chart view fills a vertical layout with
 * 2-pixel margins, and the dialog starts at 600 by 400.
 */
#include "timeproc/statistics_chart_window.h"

#include "reports/statistics_chart.h"

#include <QVBoxLayout>

namespace quorva {

StatisticsChartWindow::StatisticsChartWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(caption());
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setModal(true);
    chart_ = new StatisticsChartView(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(chart_);
    resize(600, 400);
}

}  // namespace quorva
