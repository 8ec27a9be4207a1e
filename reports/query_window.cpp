/*
 * A stay-on-top window that runs the canned queries from its Select Query menu and shows, saves,
 * prints or charts the result. Three datasets back it: query1_ holds the grid results of the
 * index, personal and attendance queries, query2_ holds comment records shown one at a time with a
 * navigator, and query3_ lists employees for the chart's employee picker. runQuery records the
 * query number in current_, which Save As, Print and the chart all read. Saving and charting read
 * the result again through a QueryResultSource instead of through the datasets. A stacked widget
 * switches between the grid, the comment view and the chart panel, which itself stacks the chart
 * and a statistics table.
 */
#include "reports/query_window.h"

#include "data/data_grid_widget.h"
#include "data/engine_error.h"
#include "data/navigator_widget.h"
#include "data/schema.h"
#include "reports/attendance_chart.h"
#include "reports/query_export.h"
#include "reports/report_layouts.h"
#include "interaction/interaction.h"

#include <QAction>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace quorva {

namespace {

const QString SelectCaption = QStringLiteral("Select a Query");

// The grid columns of a query's result: its select list, numbers with two decimals.
QList<GridColumn> resultColumns(int query, const Dataset& ds)
{
    QList<GridColumn> columns;
    for (const QString& name : queryResultColumns(query)) {
        const int index = ds.fieldIndex(name);
        // Float columns get 2 decimals and every other column -1. A name the dataset lacks has
        // index -1 and is treated as non-numeric.
        const bool number = index >= 0 && ds.columns()[size_t(index)].type == ColumnType::Float;
        columns.append({name, {}, number ? 2 : -1, 0});
    }
    return columns;
}

QToolButton* barButton(const QString& text, const QString& hint, QWidget* parent)
{
    // The buttons are text-only and not auto-raised, so each keeps a visible frame on the chart
    // bar.
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(hint);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(false);
    return b;
}

}  // namespace

QueryWindow::QueryWindow(const Database& db, Interaction& ui, std::function<void(print::Printout)> printHandler,
                         QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowStaysOnTopHint), ui_(ui), print_(std::move(printHandler))
{
    setWindowTitle(SelectCaption);
    // Each dataset gets the database and the user's short date format before any query is set or
    // opened.
    for (Dataset* ds : {&query1_, &query2_, &query3_}) {
        ds->setDatabase(db);
        ds->setDateFormat(ui_.shortDateFormat());
    }
    // query3_ is the whole employee index with no order column, and only the chart's employee list
    // uses it.
    query3_.setQuery({tables::EmployeeIndex, {}, {}, false});

    auto* menuBar = new QMenuBar(this);
    QMenu* file = menuBar->addMenu(QStringLiteral("&File"));
    saveAction_ = file->addAction(QStringLiteral("&Save As..."), this, [this] { saveAs(); });
    printAction_ = file->addAction(QStringLiteral("&Print"), this, [this] { print(); });
    file->addSeparator();
    // Exit closes the two result datasets before the window; query3_ stays open.
    exitAction_ = file->addAction(QStringLiteral("E&xit"), this, [this] {
        query1_.close();
        query2_.close();
        close();
    });
    buildMenus(menuBar->addMenu(QStringLiteral("&Select Query")));
    chartAction_ = menuBar->addAction(QStringLiteral("Show &Chart"), this, [this] { showChart(); });

    grid_ = new DataGridWidget(this);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Grid errors are shown through the same Interaction as every other message.
    grid_->setErrorHandler([this](const QString& message) { ui_.error(message); });
    QFont titleFont = grid_->horizontalHeader()->font();
    titleFont.setPixelSize(13);
    grid_->horizontalHeader()->setFont(titleFont);

    panels_ = new QStackedWidget(this);
    panels_->addWidget(grid_);
    panels_->addWidget(buildCommentView());
    panels_->addWidget(buildChartPanel());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menuBar);
    layout->addWidget(panels_);
    resize(629, 472);

    // The window as it opens: nothing run, nothing to print, save or chart.
    saveAction_->setEnabled(false);
    printAction_->setEnabled(false);
    chartAction_->setEnabled(false);
    // The grid panel shows first, empty, until a query runs.
    showPanel(grid_);
    try {
        // The employee list is opened at construction. If that fails, the error is shown and the
        // window still opens.
        query3_.open();
    } catch (const EngineError& e) {
        ui_.error(e.message());
    }
}

// Deleting the stack here destroys the grid, navigator and employee list while the datasets they
// point to still exist. Left to QWidget's destructor, these children would be destroyed only after
// the dataset members were already gone.
QueryWindow::~QueryWindow()
{
    // The views go before the datasets they show.
    delete panels_;
}

void QueryWindow::buildMenus(QMenu* select)
{
    // Submenus are created in a fixed kind order. Each entry then goes into its kind's submenu, in
    // cannedQueryTexts order.
    std::map<QueryKind, QMenu*> menus;
    for (QueryKind kind : {QueryKind::EmployeeIndex, QueryKind::Comments, QueryKind::PersonalData, QueryKind::Attendance})
        menus[kind] = select->addMenu(queryMenuTitle(kind));
    for (const CannedQueryText& t : cannedQueryTexts()) {
        const int number = t.number;
        // number is captured by value so each action runs its own query. The map lets queryAction
        // find the action later.
        queryActions_[number] = menus[t.kind]->addAction(t.entry, this, [this, number] { runQuery(number); });
    }
}

QWidget* QueryWindow::buildCommentView()
{
    commentPanel_ = new QWidget;
    auto* bar = new QWidget(commentPanel_);
    navigator_ = new NavigatorWidget(bar);
    // Only the four moving buttons are shown, since the comment result is read-only.
    navigator_->setVisibleButtons({NavButton::First, NavButton::Prior, NavButton::Next, NavButton::Last});
    navigator_->setErrorHandler([this](const QString& message) { ui_.error(message); });
    navigator_->setDataset(&query2_);
    commentBadge_ = new QLabel(bar);
    commentUpdated_ = new QLabel(bar);
    for (QLabel* l : {commentBadge_, commentUpdated_}) {
        l->setFrameShape(QFrame::StyledPanel);
        // Each label is given a twelve-character minimum width so a badge or date fits without
        // resizing the bar.
        l->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMMMMMM")));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(6, 4, 6, 4);
    barLayout->addWidget(navigator_);
    barLayout->addSpacing(12);
    barLayout->addWidget(new QLabel(QStringLiteral("Badge/ID#:"), bar));
    barLayout->addWidget(commentBadge_);
    barLayout->addSpacing(12);
    barLayout->addWidget(new QLabel(QStringLiteral("Updated:"), bar));
    barLayout->addWidget(commentUpdated_);
    barLayout->addStretch();

    commentText_ = new QPlainTextEdit(commentPanel_);
    commentText_->setReadOnly(true);
    commentText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* layout = new QVBoxLayout(commentPanel_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(commentText_);
    // The fields refresh both when the current record moves and when a new result replaces the
    // rows.
    connect(&query2_, &Dataset::currentChanged, this, [this] { showComment(); });
    connect(&query2_, &Dataset::rowsReset, this, [this] { showComment(); });
    return commentPanel_;
}

QWidget* QueryWindow::buildChartPanel()
{
    chartPanel_ = new QWidget;
    auto* bar = new QWidget(chartPanel_);
    auto* totalsButton = barButton(QStringLiteral("Totals"), QStringLiteral("Totals Chart"), bar);
    auto* statsButton = barButton(QStringLiteral("Stats"), QStringLiteral("Show Stats"), bar);
    auto* employeeButton =
        barButton(QStringLiteral("Employee"), QStringLiteral("Click to Calculate Totals for Selected Employee"), bar);
    auto* saveButton = barButton(QStringLiteral("Save..."), QStringLiteral("Save the chart as a PNG picture"), bar);
    connect(totalsButton, &QToolButton::clicked, this, [this] { showChart(); });
    connect(statsButton, &QToolButton::clicked, this, [this] { showStats(); });
    connect(employeeButton, &QToolButton::clicked, this, [this] { chartSelectedEmployee(); });
    connect(saveButton, &QToolButton::clicked, this, [this] { saveChart(); });

    employeeBadge_ = new QLabel(bar);
    employeeBadge_->setFrameShape(QFrame::StyledPanel);
    employeeBadge_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMM")));
    employeeBadge_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    employees_ = new DataGridWidget(bar);
    employees_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    employees_->setDataset(&query3_);
    // A single Badge column from the employee index.
    employees_->setColumns({{col::Badge, {}, -1, 12}});
    employees_->setToolTip(QStringLiteral("Select Employee from List"));
    employees_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    employees_->horizontalHeader()->setStretchLastSection(true);
    employees_->horizontalHeader()->setVisible(false);
    employees_->verticalHeader()->setVisible(false);
    // The list is exactly three rows high, frames included, so it scrolls instead of growing the
    // bar.
    employees_->setFixedHeight(3 * employees_->verticalHeader()->defaultSectionSize() + 2 * employees_->frameWidth());
    employees_->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMM")) + 24);
    // Shows the picked badge, or nothing while query3_ is closed or empty.
    const auto showSelected = [this] {
        employeeBadge_->setText(query3_.isActive() && !query3_.isEmpty() ? query3_.field(col::Badge).asString() : QString());
    };
    connect(&query3_, &Dataset::currentChanged, this, showSelected);
    connect(&query3_, &Dataset::rowsReset, this, showSelected);

    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(6, 4, 6, 4);
    for (QToolButton* b : {totalsButton, statsButton, employeeButton, saveButton})
        barLayout->addWidget(b);
    barLayout->addSpacing(8);
    barLayout->addWidget(new QLabel(QStringLiteral("Select Employee:"), bar));
    barLayout->addWidget(new QLabel(QStringLiteral("ID#"), bar));
    barLayout->addWidget(employeeBadge_);
    barLayout->addWidget(employees_);
    barLayout->addStretch();

    chart_ = new AttendanceChartView(chartPanel_);
    connect(chart_, &AttendanceChartView::saveRequested, this, [this] { saveChart(); });

    statsPanel_ = new QWidget(chartPanel_);
    // One row per incident type plus a final totals row. The five columns hold the name, count,
    // average, maximum and total.
    statsTable_ = new QTableWidget(AttendanceTotals::Count + 1, 5, statsPanel_);
    statsTable_->setHorizontalHeaderLabels({QStringLiteral("Incident Type:"), QStringLiteral("No. Incidents:"),
                                            QStringLiteral("Averages:"), QStringLiteral("Maximums:"),
                                            QStringLiteral("Totals:")});
    QFont underlined = statsTable_->horizontalHeader()->font();
    underlined.setUnderline(true);
    statsTable_->horizontalHeader()->setFont(underlined);
    statsTable_->verticalHeader()->setVisible(false);
    statsTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    statsTable_->setSelectionMode(QAbstractItemView::NoSelection);
    statsTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The items are created once here. showStats only sets their text and relies on every cell
    // already existing.
    for (int r = 0; r <= AttendanceTotals::Count; ++r) {
        auto* name = new QTableWidgetItem(r < AttendanceTotals::Count ? AttendanceTotals::rowName(r) : QStringLiteral("Totals:"));
        statsTable_->setItem(r, 0, name);
        for (int c = 1; c < 5; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            statsTable_->setItem(r, c, item);
        }
    }
    QFont bold = statsTable_->font();
    bold.setBold(true);
    // The last row, which holds the totals, is bold across all five columns.
    for (int c = 0; c < 5; ++c)
        statsTable_->item(AttendanceTotals::Count, c)->setFont(bold);
    auto* printButton = new QPushButton(QStringLiteral("Print"), statsPanel_);
    auto* doneButton = new QPushButton(QStringLiteral("Done"), statsPanel_);
    connect(printButton, &QPushButton::clicked, this, [this] { printStats(); });
    connect(doneButton, &QPushButton::clicked, this, [this] { hideStats(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(printButton);
    buttons->addWidget(doneButton);
    auto* statsLayout = new QVBoxLayout(statsPanel_);
    statsLayout->addWidget(statsTable_);
    statsLayout->addLayout(buttons);

    chartStack_ = new QStackedWidget(chartPanel_);
    chartStack_->addWidget(chart_);
    chartStack_->addWidget(statsPanel_);

    auto* layout = new QVBoxLayout(chartPanel_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(chartStack_, 1);
    return chartPanel_;
}

QAction* QueryWindow::queryAction(int query) const
{
    // Null for any number the menu does not hold.
    const auto it = queryActions_.find(query);
    return it == queryActions_.end() ? nullptr : it->second;
}

print::PrintStamp QueryWindow::stamp() const
{
    // The stamp is taken fresh at each call, so a printout or export carries the moment it was
    // made.
    return {ui_.today(), ui_.now(), ui_.shortDateFormat()};
}

void QueryWindow::showPanel(QWidget* panel)
{
    panels_->setCurrentWidget(panel);
}

void QueryWindow::showComment()
{
    // currentRow() >= 0 also covers an open dataset with no current record. Otherwise all three
    // fields are cleared.
    const bool any = query2_.isActive() && !query2_.isEmpty() && query2_.currentRow() >= 0;
    commentBadge_->setText(any ? query2_.field(col::Badge).asString() : QString());
    commentUpdated_->setText(any ? query2_.field(col::Update).asString() : QString());
    commentText_->setPlainText(any ? query2_.field(col::Comment).asString() : QString());
}

void QueryWindow::runQuery(int query)
{
    const CannedQueryText* text = cannedQueryText(query);
    const auto def = print::cannedQuery(query);
    // Numbers that lack either menu text or a query definition are ignored.
    if (!text || !def)
        return;
    BusyScope busy(ui_);
    setWindowTitle(QStringLiteral("Running Query..."));
    // Save and Print become available as soon as a query is chosen; Chart only for the attendance
    // numbers 5 to 14.
    saveAction_->setEnabled(true);
    printAction_->setEnabled(true);
    chartAction_->setEnabled(isAttendanceQuery(query));
    // current_ tells Save As, Print and the chart which query ran last.
    current_ = query;
    try {
        if (text->kind == QueryKind::Comments) {
            // The other dataset is closed and the panel switched before the new query opens, so
            // only one result is held at a time.
            query1_.close();
            showPanel(commentPanel_);
            query2_.close();
            query2_.setQuery(*def);
            query2_.open();
        } else {
            query2_.close();
            showPanel(grid_);
            query1_.close();
            query1_.setQuery(*def);
            query1_.open();
            // The grid is bound and its columns built after open, because resultColumns reads
            // field indexes and types from the opened dataset.
            grid_->setDataset(&query1_);
            grid_->setColumns(resultColumns(query, query1_));
        }
    } catch (const EngineError& e) {
        // On failure the error is shown and the caption stays at Running Query..., because the
        // success caption below is skipped.
        ui_.error(e.message());
        return;
    }
    setWindowTitle(text->caption);
}

void QueryWindow::saveAs()
{
    // 0 is the value held before any query has run.
    if (current_ == 0) {
        ui_.error(QStringLiteral("Run a Query First!"));
        return;
    }
    const auto chosen = ui_.saveFileName({QStringLiteral("Save Query As..."),
                                          {QStringLiteral("Text Files (*.txt)"), QStringLiteral("CSV (*.csv)")},
                                          QString(), false});
    if (!chosen)
        return;
    QString path = *chosen;
    // A name without a suffix gets .txt, so exportFormatOf then picks text. A name chosen with
    // .csv gives CSV.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".txt");
    BusyScope busy(ui_);
    // The result read again by one statement in the grid's order: a long result is written
    // without looking its rows up one by one.
    try {
        // The database comes from whichever dataset holds the current result: query1_ when it is
        // active, otherwise the comment dataset.
        QueryResultSource source(query1_.isActive() ? query1_.database() : query2_.database(), current_);
        // saveQueryResult reports its own I/O errors, so only database errors reach the catch.
        saveQueryResult(path, exportFormatOf(path), current_, source, stamp(), ui_);
    } catch (const EngineError& e) {
        ui_.error(e.message());
    }
}

void QueryWindow::print()
{
    // Does nothing when no query has run or no handler was given.
    if (current_ == 0 || !print_)
        return;
    if (const auto report = print::reportOfQuery(current_)) {
        const auto paged = print::pagedPrintout(*report, {});
        // Queries with a paged report print from the grid dataset. The shared source is stored in
        // the printout's keep, so it outlives this call.
        print_(print::printoutOf(*paged, std::make_shared<print::DatasetSource>(query1_), stamp()));
        return;
    }
    // Comment queries first copy the badge, update and text from query2_ into plain records, so
    // the printout holds its own data.
    std::vector<print::CommentRecord> records;
    {
        // The source lives only in this block and is destroyed before the printout is handed on.
        print::DatasetSource source(query2_);
        const int badge = source.column(col::Badge), update = source.column(col::Update),
                  comment = source.column(col::Comment);
        for (source.first(); !source.atEnd(); source.next())
            records.push_back({source.value(badge).toString(), source.value(update), source.value(comment).toString()});
    }
    print_(print::printoutOf(print::commentQueryPrintout(current_, records, stamp())));
}

void QueryWindow::buildTotals(const std::optional<QString>& badge)
{
    // 1 means all employees and 2 one employee; printStats reads it. It is set before the check,
    // so it changes even when no chart is built.
    chartMode_ = badge ? 2 : 1;
    // An employee request on a non-attendance query returns silently. Only the all-employee
    // request shows why.
    if (!isAttendanceQuery(current_)) {
        if (!badge)
            ui_.error(QStringLiteral("Please run an Attendance Data Query first!"));
        return;
    }
    // While a chart shows, Chart and Print are turned off. Save stays on for an employee chart.
    chartAction_->setEnabled(false);
    printAction_->setEnabled(false);
    if (!badge)
        saveAction_->setEnabled(false);
    showPanel(chartPanel_);
    chartStack_->setCurrentWidget(chart_);
    BusyScope busy(ui_);
    setWindowTitle(badge ? QStringLiteral("Creating Totals Chart for ") + *badge
                         : QStringLiteral("Creating Attendance Totals Chart..."));
    try {
        QueryResultSource source(query1_.database(), current_);
        // The totals come from a fresh read of the whole attendance result, with the badge passed
        // on for a single-employee chart.
        totals_ = attendanceTotals(source, badge);
    } catch (const EngineError& e) {
        ui_.error(e.message());
    }
    // Stored for printStats, which needs the charted employee even after the list selection moves.
    chartBadge_ = badge.value_or(QString());
    chart_->setTotals(totals_, attendanceChartTitle(badge));
    setWindowTitle(badge ? QStringLiteral("Totals Chart for ") + *badge
                         : QStringLiteral("Totals Chart, All Employees and Records."));
}

void QueryWindow::showChart() { buildTotals(std::nullopt); }

void QueryWindow::chartSelectedEmployee()
{
    // Needs an attendance result and a current employee in the list.
    if (!isAttendanceQuery(current_) || !query3_.isActive() || query3_.isEmpty())
        return;
    buildTotals(query3_.field(col::Badge).asString());
}

void QueryWindow::showStats()
{
    const auto put = [this](int row, int count, double avg, double max, double total) {
        statsTable_->item(row, 1)->setText(QString::number(count));
        statsTable_->item(row, 2)->setText(AttendanceTotals::figure(avg));
        statsTable_->item(row, 3)->setText(AttendanceTotals::figure(max));
        statsTable_->item(row, 4)->setText(AttendanceTotals::figure(total));
    };
    // Fills the rows from the totals of the last chart built. Nothing is recomputed here.
    for (int c = 0; c < AttendanceTotals::Count; ++c)
        put(c, totals_.counts[size_t(c)], totals_.averages[size_t(c)], totals_.maximums[size_t(c)],
            totals_.totals[size_t(c)]);
    // The bold last row shows the sums across all incident types.
    put(AttendanceTotals::Count, totals_.countSum(), totals_.averageSum(), totals_.maximumSum(), totals_.totalSum());
    showPanel(chartPanel_);
    chartStack_->setCurrentWidget(statsPanel_);
}

void QueryWindow::hideStats()
{
    chartStack_->setCurrentWidget(chart_);
    showPanel(chartPanel_);
}

void QueryWindow::printStats()
{
    if (!print_)
        return;
    // The totals, employee and stamp are copied and captured by value, so the page can be laid out
    // later even if the window's state has changed or it has closed.
    const AttendanceTotals totals = totals_;
    // An employee name is passed only for a single-employee chart, which is mode 2.
    const std::optional<QString> employee = chartMode_ == 2 ? std::optional<QString>(chartBadge_) : std::nullopt;
    const print::PrintStamp when = stamp();
    const print::StatisticsPrintout texts;
    print_(print::Printout{texts.question, {}, texts.errorText,
                           print::singlePageLayout([=](const print::PageGeometry& g, const print::FontMeasure& m) {
                               return print::attendanceStatisticsPage(totals, employee, g, m, when);
                           }),
                           {}});
}

void QueryWindow::saveChart()
{
    const auto chosen = ui_.saveFileName(
        {QStringLiteral("Save Chart As..."), {QStringLiteral("PNG Pictures (*.png)")}, QString(), false});
    if (!chosen)
        return;
    QString path = *chosen;
    // A bare name gets .png.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".png");
    // Only savePng's false result is reported, since the reason for the failure is not available
    // here.
    if (!chart_->savePng(path))
        ui_.error(QStringLiteral("I/O error: %1: the picture could not be written").arg(path));
}

}  // namespace quorva
