#pragma once
// The group "Date Range" of the time processing pages: the "Start Date:" and "End Date:"
// boxes, each wide enough for a whole date however narrow the page gets.

#include <QGroupBox>

class QLineEdit;

namespace quorva {

class DateRangeGroup : public QGroupBox {
    Q_OBJECT
public:
    // Both boxes start with `date`, a date text.
    explicit DateRangeGroup(const QString& date, QWidget* parent = nullptr);

    QLineEdit* start() const { return start_; }
    QLineEdit* end() const { return end_; }

private:
    QLineEdit* start_ = nullptr;
    QLineEdit* end_ = nullptr;
};

}  // namespace quorva
