#include "reports/statistics_chart.h"

#include "reports/attendance_chart.h"

#include <QCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QValueAxis>
#include <cmath>

namespace quorva {

namespace {

// Beyond this many employees the names under the bars stand upright, so that they do not
// run into each other.
constexpr int UprightLabelsFrom = 8;

// The smallest step of 1, 2, 2.5 or 5 times a power of ten that is at least `step`.
double roundStep(double step)
{
    if (!(step > 0))
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(step)));
    for (double factor : {1.0, 2.0, 2.5, 5.0})
        if (factor * power >= step)
            return factor * power;
    return 10 * power;
}

}  // namespace

StatisticsChartView::StatisticsChartView(QWidget* parent) : QChartView(parent)
{
    applyChartLook(*this);
    QChart* c = chart();
    c->legend()->hide();
    c->setMargins(QMargins(4, 4, 4, 4));

    auto* series = new QBarSeries;
    series->setBarWidth(0.8);
    bars_ = new QBarSet(QStringLiteral("Overall Time %"));
    bars_->setColor(attendanceSeriesColor(0));
    bars_->setBorderColor(Qt::black);
    series->append(bars_);
    c->addSeries(series);

    // The bars stand on a numbered axis with a bar's width to spare at either end, so that
    // the names of the first and last employee have room under their bars.
    employees_ = new QCategoryAxis;
    employees_->setTitleText(QStringLiteral("Badge/ID#"));
    employees_->setTruncateLabels(false);
    employees_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    employees_->setGridLineVisible(false);
    c->addAxis(employees_, Qt::AlignBottom);
    series->attachAxis(employees_);

    percent_ = new QValueAxis;
    percent_->setLabelFormat(QStringLiteral("%.2f"));
    percent_->setTitleText(QStringLiteral("Overall Time %"));
    percent_->setGridLineVisible(false);
    percent_->setMinorGridLineVisible(false);
    percent_->setTickType(QValueAxis::TicksDynamic);
    c->addAxis(percent_, Qt::AlignLeft);
    series->attachAxis(percent_);
    setStatistics({});
}

void StatisticsChartView::setStatistics(const timeproc::StatisticsResult& result)
{
    bars_->remove(0, bars_->count());
    for (const QString& label : employees_->categoriesLabels())
        employees_->remove(label);
    names_.clear();
    double low = 0;
    for (const timeproc::StatisticsRow& row : result.rows) {
        const double value = row.chartValue();
        *bars_ << value;
        low = std::min(low, value);
        // The axis needs distinct names; the same Badge/ID# twice (a list not in badge order)
        // keeps both bars.
        QString name = row.badge;
        while (employees_->categoriesLabels().contains(name))
            name += QLatin1Char(' ');
        employees_->append(name, double(names_.size()));
        names_ << row.badge;
    }
    const int count = int(names_.size());
    employees_->setRange(-1, std::max(count, 1));
    employees_->setLabelsAngle(count >= UprightLabelsFrom ? -90 : 0);
    // A percentage below zero (hours worked off schedule) stays in view under the zero line.
    const double min = low < 0 ? std::floor(low) - 1 : 0;
    const double max = result.chartMaximum.value_or(1);
    percent_->setRange(min, max);
    // Ticks on round numbers from zero; the top of the scale need not be one.
    percent_->setTickAnchor(0);
    percent_->setTickInterval(roundStep((max - min) / 5));
}

QList<double> StatisticsChartView::values() const
{
    QList<double> out;
    for (int i = 0; i < bars_->count(); ++i)
        out << bars_->at(i);
    return out;
}

QStringList StatisticsChartView::badges() const { return names_; }

double StatisticsChartView::axisMinimum() const { return percent_->min(); }
double StatisticsChartView::axisMaximum() const { return percent_->max(); }

}  // namespace quorva
