#pragma once
// The progress of a long run on a page: the employee being calculated, a bar, and a Cancel
// button that asks the run to stop after the employee it is on. The window keeps painting
// while the run goes on.

#include "interaction/run_progress.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace quorva {

class RunProgressBar : public QWidget, public RunProgress {
    Q_OBJECT
public:
    explicit RunProgressBar(QWidget* parent = nullptr);

    // Shows the bar for a new run; hidden again by finish().
    void start(const QString& title);
    void finish();

    void step(int done, int total, const QString& item) override;
    bool cancelRequested() const override { return cancelled_; }
    void requestCancel();

    QProgressBar* bar() const { return bar_; }
    QLabel* label() const { return label_; }
    QPushButton* cancelButton() const { return cancel_; }

private:
    QString title_;
    QLabel* label_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool cancelled_ = false;
};

}  // namespace quorva
