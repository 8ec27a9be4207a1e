#pragma once
// The "Calculate One" page: the punch selection and the hours of the selected employee.

#include <QWidget>

namespace quorva {

class TimeWindowState;

class CalcOnePage : public QWidget {
    Q_OBJECT
public:
    explicit CalcOnePage(TimeWindowState& state, QWidget* parent = nullptr);

private:
    TimeWindowState& state_;
};

}  // namespace quorva
