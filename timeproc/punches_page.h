#pragma once
// The "Punches" page: the employee's raw punches in grid or field view, entered by hand,
// evaluated, and turned into notifications, ledger rows and comments.

#include <QWidget>

namespace quorva {

class TimeWindowState;

class PunchesPage : public QWidget {
    Q_OBJECT
public:
    explicit PunchesPage(TimeWindowState& state, QWidget* parent = nullptr);

private:
    TimeWindowState& state_;
};

}  // namespace quorva
