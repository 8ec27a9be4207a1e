#pragma once
// The bar chart of attendance totals: three series of nine bars (averages, maximums and
// totals per incident category) under a title, with the value axis up to the largest total
// plus one. The query window and quorva-cli draw it; a chart can be saved as a PNG picture.

#include "reports/attendance_totals.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QValueAxis>
#include <optional>

namespace quorva {

// "Totals for All Employees", or "Totals for Employee " + the badge.
QString attendanceChartTitle(const std::optional<QString>& badge);

class AttendanceChartView : public QChartView {
    Q_OBJECT
public:
    explicit AttendanceChartView(QWidget* parent = nullptr);

    // Replaces the chart's series with the totals, under the title.
    void setTotals(const AttendanceTotals& totals, const QString& title);
    // The values drawn, series by series (Avg, Max, Tot), in the order of the points.
    QList<QList<double>> seriesValues() const;
    QStringList seriesNames() const;
    QStringList pointNames() const;
    double axisMaximum() const;
    QString title() const;

    // Draws the chart at its size into a PNG file; false when the file cannot be written.
    bool savePng(const QString& path) const;

signals:
    // The chart's context menu asked to save it as a picture.
    void saveRequested();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QBarSeries* series_ = nullptr;
    QList<QBarSet*> sets_;
    QBarCategoryAxis* points_ = nullptr;
    QValueAxis* hours_ = nullptr;
};

// The series colours by series: aqua, lime, fuchsia.
QColor attendanceSeriesColor(int series);

// The look the program's charts share: silver around a white plot area, drawn smooth and
// without animation.
void applyChartLook(QChartView& view);

}  // namespace quorva
