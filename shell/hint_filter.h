#pragma once
// Hints for the whole program follow Show Hints: while it is off, no tooltip is shown.
// While the internal timeclock is open, every hint the pointer finds is also written into its
// status line.

#include <QObject>
#include <QString>
#include <functional>

namespace quorva {

class HintFilter : public QObject {
public:
    explicit HintFilter(QObject* parent) : QObject(parent) {}
    bool enabled = false;
    std::function<void(const QString&)> forward;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The application's one filter, installed on first use.
HintFilter* hintFilter();

}  // namespace quorva
