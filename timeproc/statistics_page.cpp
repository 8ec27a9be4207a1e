/*
 * Builds the Statistics page and runs its buttons. Calculate gathers the typed dates, the scope
 * and the option boxes into StatisticsOptions, takes the schedule mode and rounding from the
 * window's Calculate All page when there is one, and calls runStatistics inside guarded with the
 * page's buttons disabled. runStatistics fills run_, and shown_ is set only after a run returns
 * Done. The grid, the chart window, the printout and the saved report are all drawn from these two
 * members. Printing copies the grid's cell texts, while saving rebuilds the report text from
 * run_.result.
 */
#include "timeproc/statistics_page.h"

#include "reports/printouts.h"
#include "reports/report_layouts.h"
#include "reports/statistics_chart.h"
#include "shell/guarded_run.h"
#include "timeproc/calc_all_page.h"
#include "timeproc/date_range_group.h"
#include "timeproc/employee_scope_group.h"
#include "timeproc/page_buttons.h"
#include "timeproc/run_progress_bar.h"
#include "timeproc/statistics_chart_window.h"
#include "timeproc/time_window_state.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quorva {

namespace {

// Department and SelectedEmployee map to their own values, and every other value falls out of the
// switch to AllEmployees.
timeproc::StatisticsScope statisticsScope(timeproc::EmployeeScope scope)
{
    switch (scope) {
    case timeproc::EmployeeScope::SelectedEmployee: return timeproc::StatisticsScope::SelectedEmployee;
    case timeproc::EmployeeScope::Department: return timeproc::StatisticsScope::Department;
    case timeproc::EmployeeScope::AllEmployees: break;
    }
    return timeproc::StatisticsScope::AllEmployees;
}

}  // namespace

StatisticsPage::StatisticsPage(TimeWindowState& state, QWidget* parent) : QWidget(parent), state_(state)
{
    // The date group is given today's date in the short date format; start_ and end_ are its two
    // edit fields, which calculate() reads as plain text.
    auto* dates = new DateRangeGroup(state_.ui().shortDateFormat().format(state_.ui().today()), this);
    start_ = dates->start();
    end_ = dates->end();

    scope_ = new EmployeeScopeGroup(state_, timeproc::EmployeeScope::AllEmployees, this);

    auto* options = new QGroupBox(QStringLiteral("Report Options"), this);
    saveToFile_ = new QCheckBox(QStringLiteral("Save to File"), options);
    createChart_ = new QCheckBox(QStringLiteral("Create Chart"), options);
    // Create Chart is the only option checked at start, so a plain Calculate that finishes opens
    // the chart window.
    createChart_->setChecked(true);
    printReport_ = new QCheckBox(QStringLiteral("Print Report"), options);
    auto* optionLayout = new QVBoxLayout(options);
    optionLayout->addWidget(saveToFile_);
    optionLayout->addWidget(createChart_);
    optionLayout->addWidget(printReport_);
    optionLayout->addStretch();

    auto* file = new QGroupBox(QStringLiteral("File Save Info"), this);
    // A long path scrolls in its box instead of widening the page.
    fileLabel_ = new QLineEdit(noFileText(), file);
    fileLabel_->setReadOnly(true);
    fileLabel_->setFrame(false);
    specifyFile_ =
        hintedButton(QStringLiteral("Specify File"), QStringLiteral("Choose the file the results are saved to"), file);
    saveResults_ = hintedButton(QStringLiteral("Save Results"),
                                QStringLiteral("Save the results shown to the specified file"), file);
    connect(specifyFile_, &QPushButton::clicked, this, &StatisticsPage::specifyFile);
    connect(saveResults_, &QPushButton::clicked, this, &StatisticsPage::saveResults);
    auto* fileLayout = new QHBoxLayout(file);
    fileLayout->addWidget(fileLabel_, 1);
    fileLayout->addWidget(specifyFile_);
    fileLayout->addWidget(saveResults_);

    calculate_ = hintedButton(QStringLiteral("Calculate"), QStringLiteral("Start Statistics Calculation"), this);
    print_ = hintedButton(QStringLiteral("Print"), QStringLiteral("Prints Statistics results"), this);
    connect(calculate_, &QPushButton::clicked, this, &StatisticsPage::calculate);
    connect(print_, &QPushButton::clicked, this, &StatisticsPage::printResults);
    progress_ = new RunProgressBar(this);

    auto* results = new QGroupBox(QStringLiteral("Statistics Calculation Result Grid"), this);
    // The grid starts with one row and one column per header text; showResult keeps at least one
    // row, and printResults reads an empty first cell as no data.
    grid_ = new QTableWidget(1, int(timeproc::StatisticsResult::header().size()), results);
    grid_->setHorizontalHeaderLabels(timeproc::StatisticsResult::header());
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    // The badge and percentage take what they need, the six sums share the rest alike, each
    // at least as wide as its head.
    grid_->horizontalHeader()->setMinimumSectionSize(
        grid_->horizontalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("Unexcused")) + 14);
    // Stretch is set for every section first, then columns 0 and 1 are switched to fit their
    // content; in the other order the first call would override those two.
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    auto* resultLayout = new QVBoxLayout(results);
    resultLayout->addWidget(grid_);

    auto* top = new QHBoxLayout;
    top->addWidget(dates);
    top->addWidget(scope_);
    top->addWidget(options);
    top->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(calculate_);
    buttons->addWidget(print_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(file);
    layout->addLayout(buttons);
    layout->addWidget(progress_);
    // Only the results box takes extra height, through its stretch factor of 1.
    layout->addWidget(results, 1);
}

void StatisticsPage::specifyFile()
{
    // A cancelled dialog (nullopt) or an empty name keeps the previous file name and label.
    const std::optional<QString> chosen = state_.askReportFile();
    if (chosen && !chosen->isEmpty()) {
        fileName_ = *chosen;
        fileLabel_->setText(fileName_);
        fileLabel_->setToolTip(fileName_);
        // Cursor position 0 shows the start of a long path in the read-only field.
        fileLabel_->setCursorPosition(0);
    }
}

void StatisticsPage::calculate()
{
    timeproc::StatisticsOptions options;
    // The dates go in as typed; runStatistics checks them where the run reaches them.
    options.start = DateEntry(start_->text());
    options.end = DateEntry(end_->text());
    options.scope = statisticsScope(scope_->scope());
    options.badge = state_.currentBadge();
    options.department = state_.department();
    // Calculate All runs with its page's options; the floating one-employee calculation takes
    // that page's rounding too.
    if (const auto* calcAll = window()->findChild<CalcAllPage*>()) {
        options.mode = calcAll->scheduleOption(timeproc::ScheduleMode::Floating)->isChecked()
                           ? timeproc::ScheduleMode::Floating
                           : timeproc::ScheduleMode::Set;
        options.rounding = calcAll->rounding();
    }
    options.saveToFile = saveToFile_->isChecked();
    options.fileName = fileName_;
    // Only the Department and AllEmployees scopes get the progress bar, which the run tells of
    // each employee.
    const bool many = options.scope != timeproc::StatisticsScope::SelectedEmployee;
    if (many)
        options.progress = progress_;

    // The bar lets the window paint and take clicks while the run goes: nothing may start it
    // again meanwhile.
    calculate_->setEnabled(false);
    print_->setEnabled(false);
    saveResults_->setEnabled(false);
    scope_->setEnabled(false);
    if (many)
        progress_->start(QStringLiteral("Calculating"));
    // status stays Failed when the guarded call ends before runStatistics returns, so an error
    // leaves the grid, chart and printout untouched.
    RunStatus status = RunStatus::Failed;
    guarded(state_.ui(), [&] {
        status = timeproc::runStatistics(state_.database(), options, state_.ui(), run_);
        return 0;
    });
    // The bar is finished and the controls re-enabled on every outcome, before the status check
    // can return.
    progress_->finish();
    scope_->setEnabled(true);
    saveResults_->setEnabled(true);
    print_->setEnabled(true);
    calculate_->setEnabled(true);
    // After Failed or Cancelled, the grid and chart keep showing the previous run.
    if (status != RunStatus::Done)
        return;

    const DateFormat format = state_.ui().shortDateFormat();
    // shown_ describes the grid for the printout and the saved report; a date that does not parse
    // becomes a null QDate here, not an error.
    shown_ = {options.scope, options.badge, {}, options.start.peek(format).value_or(QDate()),
              options.end.peek(format).value_or(QDate())};
    if (many) {
        // The department recorded is the text the run's Calculate All used, not the page's current
        // department.
        shown_.department = run_.calculateAll.info.department;
        // Both callbacks are optional; when set, they receive the typed date texts and the grid
        // the statistics were summed from.
        if (state_.showCalcAllRun)
            state_.showCalcAllRun(start_->text(), end_->text(), run_.calculateAll);
    } else if (state_.showCalcOneRun) {
        state_.showCalcOneRun(start_->text(), end_->text(), run_.employeeGrid);
    }
    showResult(run_.result);
    if (printReport_->isChecked())
        printGrid({});
    if (createChart_->isChecked())
        showChart(run_.result);
}

void StatisticsPage::showResult(const timeproc::StatisticsResult& result)
{
    // clearContents keeps the header labels. With 3 result rows the grid gets 3 rows; with 0 it
    // gets 1 empty row, whose empty first cell Print then reads as no data.
    grid_->clearContents();
    grid_->setRowCount(std::max<int>(1, int(result.rows.size())));
    for (int r = 0; r < int(result.rows.size()); ++r) {
        const QStringList cells = result.rows[size_t(r)].cells();
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // Column 0 (Badge/ID#) stays left-aligned; the percentage and the six sums are
            // right-aligned.
            if (c > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid_->setItem(r, c, item);
        }
    }
}

void StatisticsPage::showChart(const timeproc::StatisticsResult& result)
{
    // The chart window is created once as a child of the page and reused; later runs only replace
    // its statistics.
    if (!chartWindow_)
        chartWindow_ = new StatisticsChartWindow(this);
    chartWindow_->chart()->setStatistics(result);
    chartWindow_->show();
    chartWindow_->raise();
    chartWindow_->activateWindow();
}

void StatisticsPage::printResults()
{
    const QTableWidgetItem* first = grid_->item(0, 0);
    // The same test as StatisticsResult::hasData, applied to the grid as shown.
    if (!first || first->text().isEmpty()) {
        state_.ui().information(QStringLiteral("None or incorrect data in Result Grid!"));
        return;
    }
    printGrid(QStringLiteral("Print Statistics Calculation Results?"));
}

void StatisticsPage::printGrid(const QString& question)
{
    // A No to the question, or a window with no print handler, ends without printing.
    if (!question.isEmpty() && !state_.ui().confirmYesNo(question))
        return;
    if (!state_.print)
        return;
    std::vector<QStringList> rows;
    // Every cell is copied as text, with absent items as empty strings, so the printout matches
    // the grid on screen.
    for (int r = 0; r < grid_->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid_->columnCount(); ++c)
            cells << (grid_->item(r, c) ? grid_->item(r, c)->text() : QString());
        rows.push_back(cells);
    }
    print::PrintoutContext context;
    context.statistics = shown_;
    context.dates = state_.ui().shortDateFormat();
    const auto paged = print::pagedPrintout(43, context);
    // A nullopt layout ends without printing.
    if (!paged)
        return;
    state_.print(print::printoutOf(*paged, std::make_shared<print::RowsSource>(print::RowsSource::ofTexts({}, rows)),
                                   state_.printStamp()));
}

void StatisticsPage::saveResults()
{
    const QString path = fileName_;
    // Save Results needs a file chosen with Specify File; it is separate from the Save to File
    // option, which hands fileName_ to the run itself.
    if (path.isEmpty()) {
        state_.ui().error(QStringLiteral("No Text File Specified! Please specify one and try again."));
        return;
    }
    // This tests the kept result rather than the grid: hasData is false with no rows or an empty
    // first badge.
    if (!run_.result.hasData()) {
        state_.ui().information(QStringLiteral("None or incorrect data in Result Grid!"));
        return;
    }
    // The stamp is read inside the callback, so today and now are taken when writeReport calls it.
    state_.writeReport(path, QStringLiteral("Saving Statistics..."), [this] {
        const timeproc::ReportStamp stamp{state_.ui().today(), state_.ui().now(), state_.ui().shortDateFormat()};
        return timeproc::statisticsReport(run_.result, shown_, stamp);
    });
}

}  // namespace quorva
