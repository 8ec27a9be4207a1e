#pragma once
// The Comment page of the main window: the current employee's dated comment records.

#include "shell/field_edits.h"
#include "shell/main_views.h"

#include <QWidget>

namespace quorva {

class NavigatorWidget;

class CommentPage : public QWidget {
    Q_OBJECT
public:
    CommentPage(MainViews& views, Interaction& ui, QWidget* parent = nullptr);

    NavigatorWidget* navigator() const { return nav_; }
    FieldLineEdit* badgeBox() const { return badge_; }
    FieldLineEdit* updatedBox() const { return updated_; }
    FieldMemo* memo() const { return memo_; }

    // Double-click conveniences: the index row's key into Badge/ID#, today into Updated.
    void stampBadge();
    void stampUpdated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainViews& views_;
    Interaction& ui_;
    NavigatorWidget* nav_ = nullptr;
    FieldLineEdit* badge_ = nullptr;
    FieldLineEdit* updated_ = nullptr;
    FieldMemo* memo_ = nullptr;
};

}  // namespace quorva
