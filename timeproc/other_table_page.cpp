/*
 * Builds the Other page. A margin-free TableFileView fills the page, and its button row gets an
 * Open Other Database button that lets the user choose and open a file. The open file is closed
 * when the shared window state signals that the window is closing.
 */
#include "timeproc/other_table_page.h"

#include "timeproc/time_window_state.h"
#include "tools/table_file_view.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorva {

OtherTablePage::OtherTablePage(TimeWindowState& state, QWidget* parent) : QWidget(parent), state_(state)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new TableFileView(state_.ui(), this);
    // The button is parented to the view and then placed in the view's own button row.
    open_ = new QPushButton(QStringLiteral("Open Other Database"), view_);
    open_->setToolTip(QStringLiteral("Open Other Database"));
    open_->setStatusTip(open_->toolTip());
    view_->buttonRow()->addWidget(open_);
    layout->addWidget(view_);
    connect(open_, &QPushButton::clicked, this, [this] { view_->chooseAndOpen(); });
    // The table is closed with the window.
    connect(&state_, &TimeWindowState::windowClosing, view_, &TableFileView::closeFile);
}

}  // namespace quorva
