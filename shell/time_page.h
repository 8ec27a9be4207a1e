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

    DataGridWidget* scheduleGrid() const { return grids_[0]; }
    DataGridWidget* configGrid() const { return grids_[1]; }
    DataGridWidget* punchesGrid() const { return grids_[2]; }
    QList<DataGridWidget*> grids() const { return {grids_[0], grids_[1], grids_[2]}; }

private:
    void showOpen(bool open);

    MainViews& views_;
    DataGridWidget* grids_[3] = {};
    NavigatorWidget* navs_[3] = {};
    QLabel* closedNote_ = nullptr;
    QWidget* groups_ = nullptr;
};

}  // namespace quorva
