#pragma once
// The "Statistics" page: attendance percentages per employee, with their chart.

#include <QWidget>

namespace quorva {

class TimeWindowState;

class StatisticsPage : public QWidget {
    Q_OBJECT
public:
    explicit StatisticsPage(TimeWindowState& state, QWidget* parent = nullptr);

private:
    TimeWindowState& state_;
};

}  // namespace quorva
