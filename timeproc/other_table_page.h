#pragma once
// The "Other" page: any table file, opened live in an editable grid.

#include <QWidget>

class QPushButton;

namespace quorva {

class TableFileView;
class TimeWindowState;

class OtherTablePage : public QWidget {
    Q_OBJECT
public:
    explicit OtherTablePage(TimeWindowState& state, QWidget* parent = nullptr);

    TableFileView* view() const { return view_; }
    QPushButton* openButton() const { return open_; }

private:
    TimeWindowState& state_;
    TableFileView* view_ = nullptr;
    QPushButton* open_ = nullptr;
};

}  // namespace quorva
