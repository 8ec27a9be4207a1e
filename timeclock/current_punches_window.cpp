/*
 * A non-modal window that lists today's punches in a grid with a navigator. Both the grid and the
 * navigator share the one Dataset, punches_. Every showEvent calls reload, which reopens the
 * dataset on the database given by the callback at that moment, for ui_.today(). Closing the
 * window through done closes the dataset again. File > Print hands the open dataset to the printer
 * set with setPrinter.
 */
#include "timeclock/current_punches_window.h"

#include "data/data_grid_widget.h"
#include "data/navigator_widget.h"
#include "timeclock/todays_punches.h"

#include <QMenuBar>
#include <QVBoxLayout>

namespace quorva {

CurrentPunchesWindow::CurrentPunchesWindow(std::function<Database()> database, Interaction& ui, QWidget* parent)
    : QDialog(parent), database_(std::move(database)), ui_(ui)
{
    setWindowTitle(tr("Current Timeclock Punches"));
    // The window stays above the main window and has its own close, minimise and maximise buttons.
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    setModal(false);
    resize(435, 300);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* menus = new QMenuBar(this);
    QMenu* file = menus->addMenu(tr("&File"));
    print_ = file->addAction(tr("&Print"));
    exit_ = file->addAction(tr("&Exit"));
    layout->setMenuBar(menus);

    nav_ = new NavigatorWidget(this);
    // The navigator only moves between rows; it offers no edit, insert or delete buttons.
    nav_->setVisibleButtons({NavButton::First, NavButton::Prior, NavButton::Next, NavButton::Last});
    nav_->setDataset(&punches_);
    nav_->setErrorHandler([this](const QString& text) { ui_.error(text); });
    layout->addWidget(nav_);
    grid_ = new DataGridWidget(this);
    grid_->setDataset(&punches_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QList<GridColumn> columns;
    for (const timeclock::PunchesColumn& c : timeclock::currentPunchesColumns())
        columns.append({*c.name, {}, *c.name == col::Amount ? 2 : -1, c.chars});
    grid_->setColumns(columns);
    // Print stays disabled until setPrinter or reload enables it.
    print_->setEnabled(false);
    layout->addWidget(grid_, 1);

    connect(print_, &QAction::triggered, this, [this] {
        // A click is ignored when no printer is set or the dataset did not open.
        if (!printer_ || !punches_.isActive())
            return;
        try {
            printer_(punches_);
        } catch (const EngineError& e) {
            ui_.error(e.message());
        }
    });
    connect(exit_, &QAction::triggered, this, [this] { done(QDialog::Accepted); });
}

void CurrentPunchesWindow::reload()
{
    // The dataset is closed first so that its database, date format and query can be replaced
    // before it opens again.
    punches_.close();
    // The database is requested again on each reload, so the window follows whatever database the
    // main window uses at that moment.
    punches_.setDatabase(database_());
    punches_.setDateFormat(ui_.shortDateFormat());
    punches_.setQuery(timeclock::todaysPunchesQuery(ui_.today()));
    try {
        punches_.open();
    } catch (const EngineError& e) {
        ui_.error(e.message());
    }
    print_->setEnabled(static_cast<bool>(printer_));
}

void CurrentPunchesWindow::setPrinter(timeclock::TodaysPunchesPrinter printer)
{
    printer_ = std::move(printer);
    print_->setEnabled(static_cast<bool>(printer_));
}

void CurrentPunchesWindow::showEvent(QShowEvent* event)
{
    // The punches are read before the window appears, so each showing lists the current day.
    reload();
    QDialog::showEvent(event);
}

void CurrentPunchesWindow::done(int result)
{
    // The dataset is released whenever the window closes by any path, not only through Exit.
    punches_.close();
    QDialog::done(result);
}

}  // namespace quorva
