#pragma once
// The "Config." page: the employee's Work Schedule row, one box per column, with the checks
// and rate computations that run as the Type, Pay Rate, Salary and Exempt boxes are left,
// Copy Configuration, and the schedule configuration report and printout.

#include "shell/field_edits.h"

#include <QWidget>
#include <map>

class QPushButton;

namespace quorva {

class NavigatorWidget;
class TimeWindowState;

class ScheduleConfigPage : public QWidget {
    Q_OBJECT
public:
    explicit ScheduleConfigPage(TimeWindowState& state, QWidget* parent = nullptr);
    ~ScheduleConfigPage() override;

    Dataset& schedule() { return schedule_; }
    // The box of a Work Schedule column.
    FieldLineEdit* box(const QString& column) const;
    NavigatorWidget* navigator() const { return nav_; }
    QPushButton* copyButton() const { return copy_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* printButton() const { return print_; }

    // The buttons' and double-clicks' work.
    void copyConfiguration();
    void saveReport();
    void printConfiguration();
    void stampBadge();
    void stampUpdated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildBoxes(const QStringList& columns, QWidget* parent);
    FieldLineEdit* makeBox(const QString& column, QWidget* parent);
    // Writes what was typed and posts a pending change; false after an error message.
    bool settle();

    TimeWindowState& state_;
    Dataset schedule_;
    std::map<QString, FieldLineEdit*> boxes_;
    NavigatorWidget* nav_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* print_ = nullptr;
};

}  // namespace quorva
