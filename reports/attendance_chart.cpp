/*
 * Builds and fills the attendance bar chart widget. The constructor makes three bar sets of zeros,
 * one per series, and binds them to a category axis in chart order and to a value axis. setTotals
 * then overwrites those bars in place and rescales the value axis, so sets_, points_ and hours_
 * stay the same objects for the widget's whole life. The read-back methods report what is drawn,
 * and the context menu only signals a save request for the owner to handle.
 */
#include "reports/attendance_chart.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <cmath>

namespace quorva {

QString attendanceChartTitle(const std::optional<QString>& badge)
{
    return badge ? QStringLiteral("Totals for Employee ") + *badge : QStringLiteral("Totals for All Employees");
}

QColor attendanceSeriesColor(int series)
{
    static const QColor colors[] = {QColor(0x00, 0xFF, 0xFF), QColor(0x00, 0xFF, 0x00), QColor(0xFF, 0x00, 0xFF)};
    // Any index outside 0 to 2 gives an invalid colour.
    return series >= 0 && series < 3 ? colors[series] : QColor();
}

void applyChartLook(QChartView& view)
{
    view.setRenderHint(QPainter::Antialiasing);
    QChart* c = view.chart();
    c->setBackgroundBrush(QColor(0xC0, 0xC0, 0xC0));
    c->setPlotAreaBackgroundBrush(Qt::white);
    c->setPlotAreaBackgroundVisible(true);
    c->setAnimationOptions(QChart::NoAnimation);
}

AttendanceChartView::AttendanceChartView(QWidget* parent) : QChartView(parent)
{
    applyChartLook(*this);
    QChart* c = chart();
    c->legend()->setAlignment(Qt::AlignTop);
    QFont titleFont = c->titleFont();
    // The title is drawn at 1.3 times the chart's default title size, in bold.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    titleFont.setBold(true);
    c->setTitleFont(titleFont);

    series_ = new QBarSeries;
    series_->setBarWidth(0.8);
    const char* const names[] = {"Avg", "Max", "Tot"};
    for (int s = 0; s < 3; ++s) {
        auto* set = new QBarSet(QString::fromLatin1(names[s]));
        set->setColor(attendanceSeriesColor(s));
        set->setBorderColor(Qt::black);
        // Each set gets one zero bar per category up front, because setTotals only replaces
        // existing bars by index and never appends.
        for (int p = 0; p < AttendanceTotals::Count; ++p)
            *set << 0.0;
        series_->append(set);
        sets_ << set;
    }
    c->addSeries(series_);

    QStringList points;
    for (AttendanceTotals::Category category : AttendanceTotals::chartOrder())
        points << AttendanceTotals::pointName(category);
    points_ = new QBarCategoryAxis;
    points_->append(points);
    points_->setTitleText(QStringLiteral("Incident Types"));
    c->addAxis(points_, Qt::AlignBottom);
    series_->attachAxis(points_);

    hours_ = new QValueAxis;
    hours_->setLabelFormat(QStringLiteral("%.2f"));
    hours_->setTitleText(QStringLiteral("Hours"));
    c->addAxis(hours_, Qt::AlignLeft);
    series_->attachAxis(hours_);
    // Starts empty, with all zeros and a blank title, which sets the value axis to 0 through 1.
    setTotals(AttendanceTotals{}, QString());
}

void AttendanceChartView::setTotals(const AttendanceTotals& t, const QString& title)
{
    const std::array<double, AttendanceTotals::Count>* values[] = {&t.averages, &t.maximums, &t.totals};
    double low = 0;
    for (int s = 0; s < 3; ++s) {
        int p = 0;
        for (AttendanceTotals::Category category : AttendanceTotals::chartOrder()) {
            // The bars follow chartOrder, so each value is fetched by its category index, not by
            // its position p.
            const double v = (*values[s])[size_t(category)];
            sets_[s]->replace(p++, v);
            low = std::min(low, v);
        }
    }
    // Negative averages and totals (hours worked early) stay in view below the zero line.
    hours_->setRange(low < 0 ? std::floor(low) - 1 : 0, t.peak + 1);
    chart()->setTitle(title);
}

QList<QList<double>> AttendanceChartView::seriesValues() const
{
    QList<QList<double>> out;
    for (QBarSet* set : sets_) {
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
    for (QBarSet* set : sets_)
        out << set->label();
    return out;
}

QStringList AttendanceChartView::pointNames() const
{
    return points_->categories();
}

double AttendanceChartView::axisMaximum() const
{
    return hours_->max();
}

QString AttendanceChartView::title() const { return chart()->title(); }

bool AttendanceChartView::savePng(const QString& path) const
{
    // grab() is not const, hence the cast; the picture has the widget's current size.
    return const_cast<AttendanceChartView*>(this)->grab().save(path, "PNG");
}

void AttendanceChartView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* save = menu.addAction(QStringLiteral("Save Chart as Picture..."));
    // Only choosing the entry emits the signal; closing the menu does nothing, and the saving
    // itself is left to whoever connects.
    if (menu.exec(event->globalPos()) == save)
        emit saveRequested();
}

}  // namespace quorva
