#pragma once
// The "Config." page: the employee's Work Schedule row.

#include <QWidget>

namespace quorva {

class TimeWindowState;

class ScheduleConfigPage : public QWidget {
    Q_OBJECT
public:
    explicit ScheduleConfigPage(TimeWindowState& state, QWidget* parent = nullptr);

private:
    TimeWindowState& state_;
};

}  // namespace quorva
