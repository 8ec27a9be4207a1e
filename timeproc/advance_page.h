#pragma once
// The "Advance" page: punches on schedule created ahead of time.

#include <QWidget>

namespace quorva {

class TimeWindowState;

class AdvancePage : public QWidget {
    Q_OBJECT
public:
    explicit AdvancePage(TimeWindowState& state, QWidget* parent = nullptr);

private:
    TimeWindowState& state_;
};

}  // namespace quorva
