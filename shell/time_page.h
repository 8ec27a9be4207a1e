#pragma once
// The Time page of the main window: the current employee's work schedule, timeclock
// configuration and clock punches, each with a navigator and a grid. The grids are bound only
// while the time views are open.

#include "shell/main_views.h"

#include <QWidget>

class QGroupBox;
class QLabel;

namespace quorva {

class DataGridWidget;
class NavigatorWidget;

class TimePage : public QWidget {
    Q_OBJECT
public:
    TimePage(MainViews& views, Interaction& ui, QWidget* parent = nullptr);

    DataGridWidget* configGrid() const { return grids_[1]; }

private:
    void showOpen(bool open);

    MainViews& views_;
    DataGridWidget* grids_[3] = {};
    NavigatorWidget* navs_[3] = {};
    QLabel* closedNote_ = nullptr;
    QWidget* groups_ = nullptr;
};

}  // namespace quorva
