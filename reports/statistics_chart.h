#pragma once
// The bar chart of attendance percentages: one bar per employee, named by its Badge/ID#,
// on a value axis from 0 up to the largest percentage plus one.

#include "timeproc/statistics.h"

#include <QChartView>

class QCategoryAxis;
class QBarSet;
class QValueAxis;

namespace quorva {

class StatisticsChartView : public QChartView {
    Q_OBJECT
public:
    explicit StatisticsChartView(QWidget* parent = nullptr);

    // Replaces the bars by the employees of the result: each one's percentage, 0 for an
    // employee whose percentage is invalid or undefined.
    void setStatistics(const timeproc::StatisticsResult& result);

    QList<double> values() const;
    QStringList badges() const;
    double axisMinimum() const;
    double axisMaximum() const;

private:
    QBarSet* bars_ = nullptr;
    QCategoryAxis* employees_ = nullptr;
    QStringList names_;
    QValueAxis* percent_ = nullptr;
};

}  // namespace quorva
