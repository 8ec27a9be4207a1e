#pragma once
// The "Calculate All" page: the hours of every employee of the list over a date range.

#include <QWidget>

namespace quorva {

class TimeWindowState;

class CalcAllPage : public QWidget {
    Q_OBJECT
public:
    explicit CalcAllPage(TimeWindowState& state, QWidget* parent = nullptr);

private:
    TimeWindowState& state_;
};

}  // namespace quorva
