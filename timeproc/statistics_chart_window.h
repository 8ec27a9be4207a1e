#pragma once
// The window "Time Percentage Statistics Calculation": the statistics' bar chart alone,
// filling the window but for a narrow margin, above the other windows.

#include <QDialog>

namespace quorva {

class StatisticsChartView;

class StatisticsChartWindow : public QDialog {
    Q_OBJECT
public:
    explicit StatisticsChartWindow(QWidget* parent = nullptr);

    StatisticsChartView* chart() const { return chart_; }

    static QString caption() { return QStringLiteral("Time Percentage Statistics Calculation"); }

private:
    StatisticsChartView* chart_ = nullptr;
};

}  // namespace quorva
