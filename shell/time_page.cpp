/*
 * Builds the Time page. Three group boxes, each holding a navigator and a grid bound to one of
 * MainViews' datasets, are stacked in a vertical splitter inside a scroll area. A note takes the
 * page's place while the time views are closed. The column lists fix the decimals shown per
 * column. Visibility follows MainViews::timeViewsToggled, and the constructor applies the current
 * state once so the page starts right. The order of the parts fixes the array indices, so
 * configGrid depends on the configuration group being second.
 */
#include "shell/time_page.h"

#include "data/data_grid_widget.h"
#include "data/navigator_widget.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

namespace quorva {

namespace {

// Money and hours show two decimals, percentages one. Times show as hh:mm:ss, the dataset's
// own text form for TIME columns; the grids take them typed the same way, so no input mask
// is needed over the editor.
QList<GridColumn> scheduleColumns()
{
    QList<GridColumn> c;
    for (const QString& name :
         {col::Badge, col::WorkWeek, col::PayRate, col::ClockIn, col::ClockOut, col::LunchIn, col::LunchOut,
          col::BreakInA, col::BreakOutA, col::BreakInB, col::BreakOutB, col::Overtime, col::OverPct, col::Doubletime,
          col::DoublePct, col::Holidayrate, col::HolidayPct, col::Salary, col::Type, col::Exempt, col::Update,
          col::PayDate, col::Comment}) {
        // A column keeps -1 unless it is one of the rates, percentages or amounts named below.
        int decimals = -1;
        // The suffix test comes first, so OverPct gets 1. PayRate matches the list that follows
        // and gets 2. ClockIn matches neither and keeps -1.
        if (name.endsWith(QLatin1String("Pct")))
            decimals = 1;
        else if (name == col::WorkWeek || name == col::PayRate ||
                 name == col::Overtime || name == col::Doubletime ||
                 name == col::Holidayrate || name == col::Salary)
            decimals = 2;
        c << GridColumn{name, QString(), decimals, 0};
    }
    return c;
}

QList<GridColumn> configColumns()
{
    // Comment alone carries 20 in the last field, and every other column here carries 0.
    return {{col::Badge, {}, -1, 0},
            {col::Update, {}, -1, 0},
            {col::Comment, {}, -1, 20},
            {col::Password, {}, -1, 0}};
}

QList<GridColumn> punchColumns()
{
    return {{col::Badge, {}, -1, 0}, {col::Date, {}, -1, 0},
            {col::Imported, {}, -1, 0}, {col::Notified, {}, -1, 0},
            {col::Occurrence, {}, -1, 0}, {col::Amount, {}, 2, 0},
            {col::Time, {}, -1, 0}, {col::CommentStored, {}, -1, 0},
            {col::Category, {}, -1, 0}};
}

}  // namespace

TimePage::TimePage(MainViews& views, Interaction& ui, QWidget* parent) : QWidget(parent), views_(views)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    closedNote_ = new QLabel(tr("The time databases are closed. Open them with Options > Time Databases > Open."), this);
    closedNote_->setWordWrap(true);
    closedNote_->setAlignment(Qt::AlignCenter);
    layout->addWidget(closedNote_, 1);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setChildrenCollapsible(true);

    // Work schedule, configuration and punches take indices 0, 1 and 2 of navs_ and grids_, in
    // this order.
    const struct {
        const char* title;
        const char* hint;
        Dataset* ds;
        QList<GridColumn> columns;
    } parts[] = {
        {" Work Schedule ", "Employee Work Schedule (Import Config)", &views.workSchedule(), scheduleColumns()},
        {" Timeclock Configuration ", "Employee Timeclock Configuration", &views.timeclockConfig(), configColumns()},
        {" Clock Punches ", "Clock Punches for Employee", &views.clockPunches(), punchColumns()},
    };
    int i = 0;
    for (const auto& p : parts) {
        auto* box = new QGroupBox(tr(p.title), splitter);
        auto* inner = new QVBoxLayout(box);
        inner->setContentsMargins(4, 4, 4, 4);
        navs_[i] = new NavigatorWidget(box);
        navs_[i]->setDataset(p.ds);
        // Both handlers capture ui by reference, so the Interaction must outlive this page and its
        // widgets.
        navs_[i]->setErrorHandler([&ui](const QString& m) { ui.error(m); });
        grids_[i] = new DataGridWidget(box);
        grids_[i]->setDataset(p.ds);
        grids_[i]->setColumns(p.columns);
        grids_[i]->setToolTip(tr(p.hint));
        grids_[i]->setErrorHandler([&ui](const QString& m) { ui.error(m); });
        grids_[i]->setMinimumHeight(96);
        grids_[i]->verticalHeader()->hide();
        inner->addWidget(navs_[i]);
        inner->addWidget(grids_[i], 1);
        splitter->addWidget(box);
        ++i;
    }
    // In a small window the three groups scroll rather than squeeze their grids shut.
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(splitter);
    // groups_ points at the scroll area rather than the splitter, so showOpen hides all three
    // groups, scrolling included, with one call.
    groups_ = scroll;
    layout->addWidget(scroll, 1);
    // The connection is made before the first showOpen, so a later toggle can't be missed. The
    // explicit call then matches the views' state at construction.
    connect(&views, &MainViews::timeViewsToggled, this, &TimePage::showOpen);
    showOpen(views.timeViewsOpen());
}

void TimePage::showOpen(bool open)
{
    // At any time exactly one of the note and the groups is visible.
    closedNote_->setVisible(!open);
    groups_->setVisible(open);
}

}  // namespace quorva
