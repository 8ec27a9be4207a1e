#pragma once
// The "Timeclock" page: the employee's Timeclock Configuration row and the bulk operations.

#include <QWidget>

namespace quorva {

class TimeWindowState;

class TimeclockConfigPage : public QWidget {
    Q_OBJECT
public:
    explicit TimeclockConfigPage(TimeWindowState& state, QWidget* parent = nullptr);

private:
    TimeWindowState& state_;
};

}  // namespace quorva
