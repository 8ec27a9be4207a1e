/*
 * Builds the Text page: a row of four hinted buttons above a TextPage editor. Open and Save go
 * straight to the editor's own slots. Clear asks first and then closes the editor's file, and
 * Print sends the editor's status text and plain contents to the window's print handler.
 */
#include "timeproc/text_editor_page.h"

#include "reports/report_layouts.h"
#include "shell/text_page.h"
#include "timeproc/time_window_state.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorva {

TimeTextPage::TimeTextPage(TimeWindowState& state, QWidget* parent) : QWidget(parent), state_(state)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(4, 4, 4, 0);
    // Each button gets its hint as both tooltip and status-bar tip, and joins the row in call
    // order.
    const auto add = [&](QPushButton*& b, const QString& caption, const QString& hint) {
        b = new QPushButton(caption, this);
        b->setToolTip(hint);
        b->setStatusTip(hint);
        buttons->addWidget(b);
    };
    add(clear_, QStringLiteral("Clear"), QStringLiteral("Clear Text Editor Contents"));
    add(open_, QStringLiteral("Open"), QStringLiteral("Open Text File"));
    add(save_, QStringLiteral("Save"), QStringLiteral("Save Text File"));
    add(print_, QStringLiteral("Print"), QStringLiteral("Print Text File"));
    buttons->addStretch(1);
    layout->addLayout(buttons);
    text_ = new TextPage(state_.ui(), this);
    layout->addWidget(text_, 1);

    connect(clear_, &QPushButton::clicked, this, &TimeTextPage::clear);
    connect(open_, &QPushButton::clicked, text_, &TextPage::openFile);
    connect(save_, &QPushButton::clicked, text_, &TextPage::saveFile);
    connect(print_, &QPushButton::clicked, this, &TimeTextPage::print);
}

void TimeTextPage::clear()
{
    // A No answer leaves the text and its file as they are.
    if (state_.ui().confirmYesNo(QStringLiteral("Clear Text Editor Contents?")))
        text_->closeFile();
}

void TimeTextPage::print()
{
    // With no print handler set, Print does nothing.
    if (!state_.print)
        return;
    state_.print(print::printoutOf(
        print::timeTextPrintout(text_->statusText(), text_->editor()->toPlainText(), state_.printStamp())));
}

}  // namespace quorva
