#include "reports/attendance_chart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QContextMenuEvent>
#include <QMenu>
#include <QValueAxis>

namespace quorva {

QString attendanceChartTitle(const std::optional<QString>& badge)
{
    return badge ? QStringLiteral("Totals for Employee ") + *badge : QStringLiteral("Totals for All Employees");
}

QColor attendanceSeriesColor(int series)
{
    static const QColor colors[] = {QColor(0x00, 0xFF, 0xFF), QColor(0x00, 0xFF, 0x00), QColor(0xFF, 0x00, 0xFF)};
    return series >= 0 && series < 3 ? colors[series] : QColor();
}

AttendanceChartView::AttendanceChartView(QWidget* parent) : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    chart()->setBackgroundBrush(QColor(0xC0, 0xC0, 0xC0));
    chart()->setPlotAreaBackgroundBrush(Qt::white);
    chart()->setPlotAreaBackgroundVisible(true);
    chart()->legend()->setAlignment(Qt::AlignTop);
    chart()->setAnimationOptions(QChart::NoAnimation);
    setTotals(AttendanceTotals{}, QString());
}

void AttendanceChartView::setTotals(const AttendanceTotals& t, const QString& title)
{
    QChart* c = chart();
    c->removeAllSeries();
    for (QAbstractAxis* axis : c->axes())
        c->removeAxis(axis), delete axis;

    const char* const names[] = {"Avg", "Max", "Tot"};
    const std::array<double, AttendanceTotals::Count>* values[] = {&t.averages, &t.maximums, &t.totals};
    auto* series = new QBarSeries;
    double low = 0;
    for (int s = 0; s < 3; ++s) {
        auto* set = new QBarSet(QString::fromLatin1(names[s]));
        set->setColor(attendanceSeriesColor(s));
        set->setBorderColor(Qt::black);
        for (AttendanceTotals::Category category : AttendanceTotals::chartOrder()) {
            const double v = (*values[s])[size_t(category)];
            *set << v;
            low = std::min(low, v);
        }
        series->append(set);
    }
    c->addSeries(series);

    QStringList points;
    for (AttendanceTotals::Category category : AttendanceTotals::chartOrder())
        points << AttendanceTotals::pointName(category);
    auto* categories = new QBarCategoryAxis;
    categories->append(points);
    categories->setTitleText(QStringLiteral("Incident Types"));
    c->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);

    auto* hours = new QValueAxis;
    // Negative averages (early punches) stay in view below the zero line.
    hours->setRange(low < 0 ? std::floor(low) - 1 : 0, t.peak + 1);
    hours->setLabelFormat(QStringLiteral("%.2f"));
    hours->setTitleText(QStringLiteral("Hours"));
    c->addAxis(hours, Qt::AlignLeft);
    series->attachAxis(hours);

    c->setTitle(title);
}

QList<QList<double>> AttendanceChartView::seriesValues() const
{
    QList<QList<double>> out;
    const auto series = chart()->series();
    if (series.isEmpty())
        return out;
    for (QBarSet* set : static_cast<QBarSeries*>(series.first())->barSets()) {
        QList<double> values;
        for (int i = 0; i < set->count(); ++i)
            values << set->at(i);
        out << values;
    }
    return out;
}

QStringList AttendanceChartView::seriesNames() const
{
    QStringList out;
    const auto series = chart()->series();
    if (!series.isEmpty())
        for (QBarSet* set : static_cast<QBarSeries*>(series.first())->barSets())
            out << set->label();
    return out;
}

QStringList AttendanceChartView::pointNames() const
{
    const auto axes = chart()->axes(Qt::Horizontal);
    return axes.isEmpty() ? QStringList() : static_cast<QBarCategoryAxis*>(axes.first())->categories();
}

double AttendanceChartView::axisMaximum() const
{
    const auto axes = chart()->axes(Qt::Vertical);
    return axes.isEmpty() ? 0 : static_cast<QValueAxis*>(axes.first())->max();
}

QString AttendanceChartView::title() const { return chart()->title(); }

bool AttendanceChartView::savePng(const QString& path) const
{
    return const_cast<AttendanceChartView*>(this)->grab().save(path, "PNG");
}

void AttendanceChartView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* save = menu.addAction(QStringLiteral("Save Chart as Picture..."));
    if (menu.exec(event->globalPos()) == save)
        emit saveRequested();
}

}  // namespace quorva
