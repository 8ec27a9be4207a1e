/*
 * Declares the Comments page, which owns the comment records dataset and hands out its navigator
 * and boxes; it keeps only a reference to the window state, so that state must outlive the page.
 */
#pragma once
// The "Comments" page: the employee's comment records.

#include "shell/field_edits.h"

#include <QWidget>

namespace quorva {

class NavigatorWidget;
class TimeWindowState;

class TimeCommentsPage : public QWidget {
    Q_OBJECT
public:
    explicit TimeCommentsPage(TimeWindowState& state, QWidget* parent = nullptr);
    ~TimeCommentsPage() override;

    Dataset& comments() { return comments_; }
    NavigatorWidget* navigator() const { return nav_; }
    FieldLineEdit* badgeBox() const { return badge_; }
    FieldLineEdit* updateBox() const { return update_; }
    FieldMemo* memo() const { return memo_; }

    // The double-clicks: the employee's Badge/ID#, today's date.
    void stampBadge();
    void stampUpdate();

private:
    // A reference: the page never owns the window state.
    TimeWindowState& state_;
    Dataset comments_;
    NavigatorWidget* nav_ = nullptr;
    FieldLineEdit* badge_ = nullptr;
    FieldLineEdit* update_ = nullptr;
    FieldMemo* memo_ = nullptr;
};

}  // namespace quorva
