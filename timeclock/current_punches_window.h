#pragma once
// The current punches window: every punch of today, for all employees, ordered by employee
// and time, with File > Print and Exit. It writes nothing.

#include "data/dataset.h"
#include "interaction/interaction.h"
#include "timeclock/todays_punches.h"

#include <QDialog>

class QAction;

namespace quorva {

class DataGridWidget;
class NavigatorWidget;

class CurrentPunchesWindow : public QDialog {
    Q_OBJECT
public:
    // `database` answers the database of the main window's views when the window is shown.
    CurrentPunchesWindow(std::function<Database()> database, Interaction& ui, QWidget* parent = nullptr);

    // Reads today's punches again.
    void reload();
    // How File > Print prints today's punches; without it Print is disabled.
    void setPrinter(timeclock::TodaysPunchesPrinter printer);
    Dataset& punches() { return punches_; }
    DataGridWidget* grid() const { return grid_; }
    QAction* printAction() const { return print_; }
    QAction* exitAction() const { return exit_; }

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    std::function<Database()> database_;
    Interaction& ui_;
    timeclock::TodaysPunchesPrinter printer_;
    Dataset punches_;
    DataGridWidget* grid_ = nullptr;
    NavigatorWidget* nav_ = nullptr;
    QAction* print_ = nullptr;
    QAction* exit_ = nullptr;
};

}  // namespace quorva
