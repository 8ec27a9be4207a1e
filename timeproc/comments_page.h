#pragma once
// The "Comments" page: the employee's comment records.

#include <QWidget>

namespace quorva {

class TimeWindowState;

class TimeCommentsPage : public QWidget {
    Q_OBJECT
public:
    explicit TimeCommentsPage(TimeWindowState& state, QWidget* parent = nullptr);

private:
    TimeWindowState& state_;
};

}  // namespace quorva
