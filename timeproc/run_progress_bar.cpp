/*
 * Implements the progress widget: start shows it with a busy bar, each step sets the range and
 * label and processes pending events, and Cancel sets a flag that the run reads through
 * cancelRequested. finish hides the widget.
 */
#include "timeproc/run_progress_bar.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace quorva {

RunProgressBar::RunProgressBar(QWidget* parent) : QWidget(parent)
{
    label_ = new QLabel(this);
    bar_ = new QProgressBar(this);
    bar_->setTextVisible(true);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label_, 1);
    layout->addWidget(bar_, 2);
    layout->addWidget(cancel_);
    connect(cancel_, &QPushButton::clicked, this, &RunProgressBar::requestCancel);
    hide();
}

void RunProgressBar::start(const QString& title)
{
    title_ = title;
    cancelled_ = false;
    cancel_->setEnabled(true);
    // A range of 0 to 0 shows a busy bar until the first step gives a real range.
    bar_->setRange(0, 0);
    bar_->setValue(0);
    label_->setText(title);
    show();
    QCoreApplication::processEvents();
}

void RunProgressBar::finish()
{
    hide();
}

void RunProgressBar::step(int done, int total, const QString& item)
{
    // The maximum stays at least 1 so a total of 0 never brings back the busy bar. The label
    // counts from 1: done 0 of total 5 reads "(1 of 5)".
    bar_->setRange(0, qMax(total, 1));
    bar_->setValue(done);
    label_->setText(QStringLiteral("%1 %2 (%3 of %4)").arg(title_, item).arg(done + 1).arg(total));
    // Paints the window and takes a click on Cancel between two employees.
    QCoreApplication::processEvents();
}

void RunProgressBar::requestCancel()
{
    cancelled_ = true;
    // Disabled until the next start() so the request is made only once.
    cancel_->setEnabled(false);
}

}  // namespace quorva
