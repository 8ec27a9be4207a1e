/*
 * Builds the Comment page: a navigator over the comments dataset, a row holding the Badge/ID# and
 * Updated boxes, and the comment memo filling the rest, all bound to that same dataset. Errors
 * from the navigator and the three bindings go to the interaction's error handler. Focus entering
 * a one-line box puts the current comment row into edit, and a double-click stamps a value that is
 * committed like typed text.
 */
#include "shell/comment_page.h"

#include "data/navigator_widget.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quorva {

CommentPage::CommentPage(MainViews& views, Interaction& ui, QWidget* parent)
    : QWidget(parent), views_(views), ui_(ui)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    nav_ = new NavigatorWidget(this);
    nav_->setDataset(&views.comments());
    nav_->setErrorHandler([&ui](const QString& m) { ui.error(m); });
    layout->addWidget(nav_);

    auto* row = new QHBoxLayout;
    auto* badgeLabel = new QLabel(tr("Badge/ID#"), this);
    badge_ = new FieldLineEdit(this);
    badge_->bind(&views.comments(), col::Badge);
    badge_->setToolTip(tr("Double-click to enter the selected employee's Badge/ID#"));
    auto* updatedLabel = new QLabel(tr("Updated"), this);
    updated_ = new FieldLineEdit(this);
    updated_->bind(&views.comments(), col::Update);
    updated_->setToolTip(tr("Double-click to enter today's date"));
    // The Badge box is capped at the width of ten W's plus 16 pixels, and Updated is fixed to the
    // width of its digit sample plus 16, because its minimum and maximum widths are equal.
    badge_->setMaximumWidth(badge_->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWWWWW")) + 16);
    updated_->setMinimumWidth(updated_->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    updated_->setMaximumWidth(updated_->minimumWidth());
    badgeLabel->setBuddy(badge_);
    updatedLabel->setBuddy(updated_);
    row->addWidget(badgeLabel);
    row->addWidget(badge_, 1);
    row->addSpacing(12);
    row->addWidget(updatedLabel);
    row->addWidget(updated_, 1);
    row->addStretch();
    layout->addLayout(row);

    memo_ = new FieldMemo(this);
    memo_->bind(&views.comments(), col::Comment);
    memo_->setToolTip(tr("Comment"));
    layout->addWidget(memo_, 1);

    // Without these handlers, the bindings' engine errors would only reach qWarning.
    for (FieldBinding* b : {&badge_->binding(), &updated_->binding(), &memo_->binding()})
        b->setErrorHandler([&ui](const QString& m) { ui.error(m); });
    badge_->installEventFilter(this);
    updated_->installEventFilter(this);
    connect(badge_, &FieldLineEdit::doubleClicked, this, &CommentPage::stampBadge);
    connect(updated_, &FieldLineEdit::doubleClicked, this, &CommentPage::stampUpdated);
}

bool CommentPage::eventFilter(QObject* watched, QEvent* event)
{
    // Entering either box puts the comment row into edit.
    if (event->type() == QEvent::FocusIn && (watched == badge_ || watched == updated_)) {
        Dataset& ds = views_.comments();
        // Only an open, browsed, non-empty dataset is put into edit, so focusing a box on an empty
        // result starts no row. The badge binding serves for both boxes because they share the
        // dataset.
        if (ds.isActive() && ds.state() == DatasetState::Browse && !ds.isEmpty())
            badge_->binding().startEdit();
    }
    return QWidget::eventFilter(watched, event);
}

void CommentPage::stampBadge()
{
    badge_->setTextAndCommit(views_.currentBadge());
}

void CommentPage::stampUpdated()
{
    // Today's date in the interaction's short date format, written through the same path as a
    // typed value.
    updated_->setTextAndCommit(ui_.shortDateFormat().format(ui_.today()));
}

}  // namespace quorva
