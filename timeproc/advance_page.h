/*
 * Declares the Advance page widget. Its accessors expose the date boxes, the weekday and code-set
 * check boxes, the scope group, the department label, the button and the progress bar, and
 * createPunches turns them into one advance run.
 */
#pragma once
// The "Advance" page: punches on schedule created ahead of time.

#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quorva {

class EmployeeScopeGroup;
class RunProgressBar;
class TimeWindowState;

class AdvancePage : public QWidget {
    Q_OBJECT
public:
    explicit AdvancePage(TimeWindowState& state, QWidget* parent = nullptr);

    QLineEdit* startDate() const { return start_; }
    QLineEdit* endDate() const { return end_; }
    // The weekday boxes, Sunday first.
    QCheckBox* dayBox(int day) const { return days_.at(static_cast<size_t>(day)); }
    // The code set boxes: 1 & 2, 3 & 4, 5 & 6, 7 & 8.
    QCheckBox* setBox(int set) const { return sets_.at(static_cast<size_t>(set)); }
    EmployeeScopeGroup* scopeGroup() const { return scope_; }
    QLabel* departmentLabel() const { return departmentLabel_; }
    QPushButton* createButton() const { return create_; }
    RunProgressBar* progressBar() const { return progress_; }

    // "Create Advance Punch Entries".
    void createPunches();

private:
    // This is shared with the window's other pages and held only by reference, so it must outlive
    // the page.
    TimeWindowState& state_;
    QLineEdit* start_ = nullptr;
    QLineEdit* end_ = nullptr;
    // Sunday first, indices 0 to 6, the same order as AdvanceOptions::days.
    std::array<QCheckBox*, 7> days_{};
    // Indexed by PunchSet, the same order as AdvanceOptions::sets.
    std::array<QCheckBox*, 4> sets_{};
    EmployeeScopeGroup* scope_ = nullptr;
    QLabel* departmentLabel_ = nullptr;
    QPushButton* create_ = nullptr;
    RunProgressBar* progress_ = nullptr;
};

}  // namespace quorva
