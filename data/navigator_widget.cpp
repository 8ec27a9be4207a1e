/*
 * Builds a row of nine tool buttons from a table and routes each click through click(). That
 * method checks the dataset, asks the before-action handler, calls the matching dataset method,
 * reports engine errors to the error handler, then emits clicked and refreshes the buttons.
 * setDataset ties the dataset's state, reset, current-row and field signals to updateButtons, so
 * enabled states follow the dataset. The dataset is held through a QPointer, so it reads as null
 * once the dataset is destroyed, and every button is then disabled.
 */
#include "data/navigator_widget.h"

#include <QHBoxLayout>
#include <QStyle>

namespace quorva {

namespace {
struct ButtonInfo {
    const char* text;
    const char* hint;
    QStyle::StandardPixmap icon;
};
// The order must match NavButton: the constructor turns index i into NavButton(i), and button()
// indexes buttons_ by the enum value.
const ButtonInfo infos[] = {
    {"|<", "First record", QStyle::SP_MediaSkipBackward},
    {"<", "Prior record", QStyle::SP_MediaSeekBackward},
    {">", "Next record", QStyle::SP_MediaSeekForward},
    {">|", "Last record", QStyle::SP_MediaSkipForward},
    {"+", "Insert record", QStyle::SP_FileDialogNewFolder},
    {"-", "Delete record", QStyle::SP_TrashIcon},
    {"Edit", "Edit record", QStyle::SP_FileDialogDetailedView},
    {"Post", "Post edit", QStyle::SP_DialogApplyButton},
    {"Cancel", "Cancel edit", QStyle::SP_DialogCancelButton},
};
}  // namespace

NavigatorWidget::NavigatorWidget(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    for (size_t i = 0; i < buttons_.size(); ++i) {
        auto* b = new QToolButton(this);
        b->setIcon(style()->standardIcon(infos[i].icon));
        b->setText(QString::fromLatin1(infos[i].text));
        b->setToolTip(QString::fromLatin1(infos[i].hint));
        b->setAutoRaise(false);
        b->setIconSize(QSize(16, 16));
        layout->addWidget(b);
        // The index is captured by value, so each button keeps its own NavButton.
        connect(b, &QToolButton::clicked, this, [this, i] { click(NavButton(i)); });
        buttons_[i] = b;
    }
    layout->addStretch(1);
    // With no dataset yet, this first update disables every button.
    updateButtons();
}

void NavigatorWidget::setDataset(Dataset* dataset)
{
    // Old connections are dropped first so a previous dataset no longer drives this widget.
    // Passing nullptr leaves it unbound and disabled.
    for (const auto& c : std::as_const(connections_))
        disconnect(c);
    connections_.clear();
    ds_ = dataset;
    if (ds_) {
        for (auto signal : {&Dataset::stateChanged, &Dataset::rowsReset})
            connections_ << connect(ds_, signal, this, &NavigatorWidget::updateButtons);
        connections_ << connect(ds_, &Dataset::currentChanged, this, &NavigatorWidget::updateButtons);
        connections_ << connect(ds_, &Dataset::fieldChanged, this, &NavigatorWidget::updateButtons);
    }
    updateButtons();
}

void NavigatorWidget::setVisibleButtons(std::initializer_list<NavButton> visible)
{
    for (auto* b : buttons_)
        b->setVisible(false);
    // Every button is hidden first, so the list given is the full set shown.
    for (NavButton v : visible)
        buttons_[size_t(v)]->setVisible(true);
}

void NavigatorWidget::updateButtons()
{
    // An inactive or empty dataset counts as being both at the first and at the last row, so all
    // four moves are disabled. With 5 rows and current row 4, atLast is true, so only Next and
    // Last are disabled. Any state other than Browse counts as editing. Insert, Delete and Edit
    // also need isLive.
    const bool active = ds_ && ds_->isActive();
    const bool browsing = active && ds_->state() == DatasetState::Browse;
    const bool editing = active && !browsing;
    const bool live = active && ds_->isLive();
    const bool empty = !active || ds_->isEmpty();
    const bool atFirst = empty || ds_->currentRow() <= 0;
    const bool atLast = empty || ds_->currentRow() >= ds_->rowCount() - 1;
    button(NavButton::First)->setEnabled(active && !atFirst);
    button(NavButton::Prior)->setEnabled(active && !atFirst);
    button(NavButton::Next)->setEnabled(active && !atLast);
    button(NavButton::Last)->setEnabled(active && !atLast);
    button(NavButton::Insert)->setEnabled(live);
    button(NavButton::Delete)->setEnabled(live && !empty);
    button(NavButton::Edit)->setEnabled(live && browsing && !empty);
    button(NavButton::Post)->setEnabled(editing);
    button(NavButton::Cancel)->setEnabled(editing);
}

void NavigatorWidget::click(NavButton b)
{
    if (!ds_ || !ds_->isActive())
        return;
    // A refusing handler stops the click entirely: no action, no clicked signal, no refresh.
    if (beforeAction_ && !beforeAction_(b))
        return;
    try {
        switch (b) {
        case NavButton::First: ds_->first(); break;
        case NavButton::Prior: ds_->prior(); break;
        case NavButton::Next: ds_->next(); break;
        case NavButton::Last: ds_->last(); break;
        case NavButton::Insert: ds_->insert(); break;
        case NavButton::Delete: ds_->deleteRow(); break;
        case NavButton::Edit: ds_->edit(); break;
        case NavButton::Post: ds_->post(); break;
        case NavButton::Cancel: ds_->cancel(); break;
        }
    } catch (const EngineError& e) {
        // An EngineError goes to the error handler. An Abort is dropped silently, since the
        // handler that raised it has already told the user. Other exceptions pass on.
        if (onError_)
            onError_(e.message());
    } catch (const Abort&) {
    }
    // Emitted after the action whether it succeeded, failed with an engine error or was aborted.
    emit clicked(b);
    updateButtons();
}

}  // namespace quorva
