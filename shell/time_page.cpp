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
    for (const char* f : {"Badge/ID#", "Work Week", "Pay Rate", "Clock In", "Clock Out", "Lunch In", "Lunch Out",
                          "Break In A", "Break Out A", "Break In B", "Break Out B", "Overtime", "Over Pct",
                          "Doubletime", "Double Pct", "Holidayrate", "Holiday Pct", "Salary", "Type", "Exempt",
                          "Update", "Pay Date", "Comment"}) {
        const QString name = QString::fromLatin1(f);
        int decimals = -1;
        if (name.endsWith(QLatin1String("Pct")))
            decimals = 1;
        else if (name == QLatin1String("Work Week") || name == QLatin1String("Pay Rate") ||
                 name == QLatin1String("Overtime") || name == QLatin1String("Doubletime") ||
                 name == QLatin1String("Holidayrate") || name == QLatin1String("Salary"))
            decimals = 2;
        c << GridColumn{name, QString(), decimals, 0};
    }
    return c;
}

QList<GridColumn> configColumns()
{
    return {{QStringLiteral("Badge/ID#"), {}, -1, 0},
            {QStringLiteral("Update"), {}, -1, 0},
            {QStringLiteral("Comment"), {}, -1, 20},
            {QStringLiteral("Password"), {}, -1, 0}};
}

QList<GridColumn> punchColumns()
{
    return {{QStringLiteral("Badge/ID#"), {}, -1, 0}, {QStringLiteral("Date"), {}, -1, 0},
            {QStringLiteral("Imported"), {}, -1, 0},  {QStringLiteral("Notified"), {}, -1, 0},
            {QStringLiteral("Occurrence"), {}, -1, 0}, {QStringLiteral("Amount"), {}, 2, 0},
            {QStringLiteral("Time"), {}, -1, 0},      {QStringLiteral("Comment Stored"), {}, -1, 0},
            {QStringLiteral("Category"), {}, -1, 0}};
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
    groups_ = scroll;
    layout->addWidget(scroll, 1);
    connect(&views, &MainViews::timeViewsToggled, this, &TimePage::showOpen);
    showOpen(views.timeViewsOpen());
}

void TimePage::showOpen(bool open)
{
    closedNote_->setVisible(!open);
    groups_->setVisible(open);
}

}  // namespace quorva
