/*
 * Builds the page that edits an employee's comment records: a navigator, a Badge/ID# box, a
 * last-update date box and a memo, each bound to one column of a detail dataset that follows the
 * employee list. The two double-clicks write through the boxes themselves, so a stamped value is
 * committed the same way as a typed one.
 */
#include "timeproc/comments_page.h"

#include "data/navigator_widget.h"
#include "data/schema.h"
#include "timeproc/config_boxes.h"
#include "timeproc/time_window_state.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quorva {

TimeCommentsPage::TimeCommentsPage(TimeWindowState& state, QWidget* parent) : QWidget(parent), state_(state)
{
    Interaction& ui = state.ui();
    openEmployeeDetail(comments_, state, tables::Comments);

    QVBoxLayout* layout = pageLayout(this, comments_, ui, &nav_);

    auto* row = new QHBoxLayout;
    auto* badgeLabel = new QLabel(tr("Badge/ID#"), this);
    badge_ = new FieldLineEdit(this);
    badge_->bind(&comments_, col::Badge);
    badge_->setToolTip(QStringLiteral("Badge/ID# - Double Click to insert Badge/ID#"));
    auto* updateLabel = new QLabel(tr("Update"), this);
    update_ = new FieldLineEdit(this);
    update_->bind(&comments_, col::Update);
    update_->setToolTip(QStringLiteral("Last Update - Double Click for Today's Date"));
    makeDateBox(update_, ui);
    // The widths are average character width times 14 and 12 plus 14 pixels, e.g. with 7-pixel
    // characters 112 and 98 pixels.
    const int chars = badge_->fontMetrics().averageCharWidth();
    badge_->setFixedWidth(chars * 14 + 14);
    update_->setFixedWidth(chars * 12 + 14);
    badgeLabel->setBuddy(badge_);
    updateLabel->setBuddy(update_);
    row->addWidget(badgeLabel);
    row->addWidget(badge_);
    row->addSpacing(12);
    row->addWidget(updateLabel);
    row->addWidget(update_);
    row->addStretch();
    layout->addLayout(row);

    memo_ = new FieldMemo(this);
    memo_->bind(&comments_, col::Comment);
    memo_->setToolTip(tr("Comment"));
    layout->addWidget(memo_, 1);

    // Errors from any of the three bindings are shown through the window's interaction.
    for (FieldBinding* b : {&badge_->binding(), &update_->binding(), &memo_->binding()})
        b->setErrorHandler([&ui](const QString& m) { ui.error(m); });
    connect(badge_, &FieldLineEdit::doubleClicked, this, &TimeCommentsPage::stampBadge);
    connect(update_, &FieldLineEdit::doubleClicked, this, &TimeCommentsPage::stampUpdate);
}

TimeCommentsPage::~TimeCommentsPage() = default;

void TimeCommentsPage::stampBadge()
{
    const QString badge = state_.currentBadge();
    if (!badge.isEmpty())
        badge_->setTextAndCommit(badge);
}

void TimeCommentsPage::stampUpdate()
{
    // With no selected employee and no comment row there is nothing to date; otherwise today is
    // written in the short date format, as a typed date would be.
    if (state_.currentBadge().isEmpty() && comments_.isEmpty())
        return;
    Interaction& ui = state_.ui();
    update_->setTextAndCommit(ui.shortDateFormat().format(ui.today()));
}

}  // namespace quorva
