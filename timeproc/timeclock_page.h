#pragma once
// The "Timeclock" page: the employee's Timeclock Configuration row and the bulk operations
// over every employee's row.

#include "shell/field_edits.h"

#include <QWidget>

class QPushButton;

namespace quorva {

class NavigatorWidget;
class TimeWindowState;

class TimeclockConfigPage : public QWidget {
    Q_OBJECT
public:
    explicit TimeclockConfigPage(TimeWindowState& state, QWidget* parent = nullptr);
    ~TimeclockConfigPage() override;

    Dataset& config() { return config_; }
    NavigatorWidget* navigator() const { return nav_; }
    FieldLineEdit* badgeBox() const { return badge_; }
    FieldLineEdit* updateBox() const { return update_; }
    FieldLineEdit* commentBox() const { return comment_; }
    FieldLineEdit* passwordBox() const { return password_; }
    QPushButton* updateFromIndexButton() const { return fromIndex_; }
    QPushButton* randomPasswordsButton() const { return random_; }

    void updateFromIndex();
    void assignRandomPasswords();

private:
    // Writes what was typed and posts it before a bulk operation; false after an error.
    bool settle();
    void refreshAfter();

    TimeWindowState& state_;
    Dataset config_;
    NavigatorWidget* nav_ = nullptr;
    FieldLineEdit* badge_ = nullptr;
    FieldLineEdit* update_ = nullptr;
    FieldLineEdit* comment_ = nullptr;
    FieldLineEdit* password_ = nullptr;
    QPushButton* fromIndex_ = nullptr;
    QPushButton* random_ = nullptr;
};

}  // namespace quorva
