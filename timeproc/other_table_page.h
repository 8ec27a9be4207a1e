#pragma once
// The "Other" page: any table file, opened live in an editable grid.

#include <QWidget>

namespace quorva {

class TimeWindowState;

class OtherTablePage : public QWidget {
    Q_OBJECT
public:
    explicit OtherTablePage(TimeWindowState& state, QWidget* parent = nullptr);

private:
    TimeWindowState& state_;
};

}  // namespace quorva
