#pragma once
// The "Text" page: a small fixed-pitch text editor.

#include <QWidget>

namespace quorva {

class TimeWindowState;

class TimeTextPage : public QWidget {
    Q_OBJECT
public:
    explicit TimeTextPage(TimeWindowState& state, QWidget* parent = nullptr);

private:
    TimeWindowState& state_;
};

}  // namespace quorva
