#include "reports/statistics_chart.h"

#include "reports/attendance_chart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QValueAxis>
#include <cmath>

namespace quorva {

namespace {

// Beyond this many employees the names under the bars stand upright, so that they do not
// run into each other.
constexpr int UprightLabelsFrom = 8;

}  // namespace

StatisticsChartView::StatisticsChartView(QWidget* parent) : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    QChart* c = chart();
    c->setBackgroundBrush(QColor(0xC0, 0xC0, 0xC0));
    c->setPlotAreaBackgroundBrush(Qt::white);
    c->setPlotAreaBackgroundVisible(true);
    c->setAnimationOptions(QChart::NoAnimation);
    c->legend()->hide();
    c->setMargins(QMargins(4, 4, 4, 4));

    auto* series = new QBarSeries;
    series->setBarWidth(0.8);
    bars_ = new QBarSet(QStringLiteral("Overall Time %"));
    bars_->setColor(attendanceSeriesColor(0));
    bars_->setBorderColor(Qt::black);
    series->append(bars_);
    c->addSeries(series);

    employees_ = new QBarCategoryAxis;
    employees_->setTitleText(QStringLiteral("Badge/ID#"));
    c->addAxis(employees_, Qt::AlignBottom);
    series->attachAxis(employees_);

    percent_ = new QValueAxis;
    percent_->setLabelFormat(QStringLiteral("%.2f"));
    percent_->setTitleText(QStringLiteral("Overall Time %"));
    percent_->setGridLineVisible(false);
    percent_->setMinorGridLineVisible(false);
    c->addAxis(percent_, Qt::AlignLeft);
    series->attachAxis(percent_);
    setStatistics({});
}

void StatisticsChartView::setStatistics(const timeproc::StatisticsResult& result)
{
    bars_->remove(0, bars_->count());
    employees_->clear();
    QStringList names;
    double low = 0;
    for (const timeproc::StatisticsRow& row : result.rows) {
        const double value = row.chartValue();
        *bars_ << value;
        low = std::min(low, value);
        // A category axis needs distinct names; the same Badge/ID# twice (a list not in badge
        // order) keeps both bars.
        QString name = row.badge;
        while (names.contains(name))
            name += QLatin1Char(' ');
        names << name;
    }
    employees_->append(names);
    employees_->setLabelsAngle(names.size() >= UprightLabelsFrom ? -90 : 0);
    // A percentage below zero (hours worked off schedule) stays in view under the zero line.
    percent_->setRange(low < 0 ? std::floor(low) - 1 : 0, result.chartMaximum.value_or(1));
}

QList<double> StatisticsChartView::values() const
{
    QList<double> out;
    for (int i = 0; i < bars_->count(); ++i)
        out << bars_->at(i);
    return out;
}

QStringList StatisticsChartView::badges() const
{
    QStringList out;
    for (const QString& name : employees_->categories())
        out << name.trimmed();
    return out;
}

double StatisticsChartView::axisMinimum() const { return percent_->min(); }
double StatisticsChartView::axisMaximum() const { return percent_->max(); }

}  // namespace quorva
