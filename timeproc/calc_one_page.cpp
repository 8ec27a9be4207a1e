/*
 * Builds the "Calculate One" page and keeps its punch query and result grid in step with the
 * selected employee. The From and To boxes feed findSpecifiedDates, which sets selection_ and
 * calls openPunches. openPunches reopens punches_ for the current badge and selection, hands the
 * same selection to PunchRangeFilter and lays out the query columns. calculate copies the badge
 * and selection into calculatedBadge_ and calculatedSelection_ before filling grid_, so a later
 * save or print names what the grid was calculated for, even after the boxes change. The page also
 * takes its rounding from the CalcAllPage among the window's children and empties that page's
 * results.
 */
#include "timeproc/calc_one_page.h"

#include "data/dataset_model.h"
#include "data/date_check.h"
#include "data/engine_error.h"
#include "data/schema.h"
#include "timeproc/calc_all_page.h"
#include "timeproc/calc_grid_view.h"
#include "timeproc/calc_printouts.h"
#include "timeproc/page_buttons.h"
#include "timeproc/punch_reports.h"
#include "timeproc/time_reports.h"
#include "timeproc/time_window_state.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace quorva {

using timeproc::ScheduleMode;

// The punch query's rows in the selected date range. The employee's punches are read in the
// selection's order; the rows outside the range are passed over here, as the calculation
// passes them over.
class PunchRangeFilter : public QSortFilterProxyModel {
public:
    // The filter keeps the source model so it can reach the model's Dataset and read each source
    // row's date.
    PunchRangeFilter(DatasetModel* source, QObject* parent) : QSortFilterProxyModel(parent), model_(source)
    {
        setSourceModel(source);
    }
    void setSelection(const timeproc::PunchSelection& selection)
    {
        selection_ = selection;
        // invalidate runs filterAcceptsRow again on every row, so a new range takes effect even
        // when the source rows are unchanged.
        invalidate();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex&) const override
    {
        // Without a range every row shows, including rows with blank dates.
        if (!selection_.isRange())
            return true;
        Dataset* punches = model_->dataset();
        // The Date column is looked up for each row; without a dataset or a Date column no row is
        // shown.
        const int dateColumn = punches ? punches->fieldIndex(col::Date) : -1;
        if (dateColumn < 0)
            return false;
        const QVariant value = punches->valueAt(row, dateColumn);
        if (value.typeId() != QMetaType::QDate)
            return false;  // blank or unreadable dates belong to no range
        const QDate date = value.toDate();
        // Both ends are inclusive: with From the 1st and To the 7th, rows dated the 1st and the
        // 7th both show.
        return date >= *selection_.from && date <= *selection_.to;
    }

private:
    DatasetModel* model_;
    timeproc::PunchSelection selection_;
};

namespace {

// The status text for the all-records selection; both the constructor and showAllRecords set it.
const QString AllRecordsStatus = QStringLiteral("Displaying all records and dates for employee.");

}  // namespace

CalcOnePage::CalcOnePage(TimeWindowState& state, QWidget* parent) : QWidget(parent), state_(state)
{
    Interaction& ui = state_.ui();
    const DateFormat dates = ui.shortDateFormat();
    const QDate today = ui.today();

    // The default range is the last seven days ending today: if today is the 10th, From shows the
    // 4th and To the 10th.
    from_ = new QLineEdit(dates.format(today.addDays(-6)), this);
    to_ = new QLineEdit(dates.format(today), this);
    for (QLineEdit* box : {from_, to_}) {
        // Copy and Paste take the whole text of these boxes.
        box->setProperty("quorvaWholeTextCopy", true);
        // The boxes are sized to the sample text plus 16 pixels, so they stay narrow beside the
        // buttons instead of stretching.
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    }
    showAll_ = hintedButton(QStringLiteral("Show All Records"), QStringLiteral("Show All Records"), this);
    findDates_ = hintedButton(QStringLiteral("Find Specified Dates"), QStringLiteral("Find Specified Dates"), this);
    auto* selectionRow = new QHBoxLayout;
    selectionRow->addWidget(new QLabel(QStringLiteral("From:"), this));
    selectionRow->addWidget(from_);
    selectionRow->addWidget(new QLabel(QStringLiteral("To:"), this));
    selectionRow->addWidget(to_);
    selectionRow->addWidget(findDates_);
    selectionRow->addWidget(showAll_);
    selectionRow->addStretch(1);

    // punches_ formats dates with the same short format the date boxes use, so the query grid and
    // the From/To texts agree.
    punches_.setDateFormat(dates);
    auto* queryBox = new QWidget;
    auto* queryLayout = new QVBoxLayout(queryBox);
    queryLayout->setContentsMargins(0, 0, 0, 0);
    queryLayout->addWidget(new QLabel(QStringLiteral("Query Result Grid"), queryBox));
    // The model and the filter are parented to queryBox, which the splitter owns, so they live as
    // long as the page.
    auto* model = new DatasetModel(&punches_, queryBox);
    filter_ = new PunchRangeFilter(model, queryBox);
    queryGrid_ = new QTableView(queryBox);
    queryGrid_->setModel(filter_);
    queryGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    queryGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
    queryGrid_->setAlternatingRowColors(true);
    queryGrid_->verticalHeader()->setDefaultSectionSize(queryGrid_->fontMetrics().height() + 6);
    queryGrid_->horizontalHeader()->setStretchLastSection(true);
    status_ = new QLabel(AllRecordsStatus, queryBox);
    queryLayout->addWidget(queryGrid_);
    queryLayout->addWidget(status_);

    auto* resultsBox = new QWidget;
    auto* resultsLayout = new QVBoxLayout(resultsBox);
    resultsLayout->setContentsMargins(0, 8, 0, 0);  // apart from the status line above
    resultsLayout->addWidget(new QLabel(QStringLiteral("Calculation Result Grid"), resultsBox));
    // The view keeps a reference to grid_, so grid_ is assigned in place elsewhere rather than
    // replaced, and each change needs a reload to show.
    resultsGrid_ = new CalcGridView(grid_, resultsBox);
    resultsLayout->addWidget(resultsGrid_);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(queryBox);
    splitter->addWidget(resultsBox);
    // Neither half can be dragged down to zero height.
    splitter->setChildrenCollapsible(false);

    setSchedule_ = hintedButton(QStringLiteral("Calculate: Set Schedule"),
                                QStringLiteral("Calculate Hours Worked, Unadjusted Pay, using Set Schedule"), this);
    floating_ = hintedButton(QStringLiteral("Calculate: Floating Schedule"),
                             QStringLiteral("Calculate Hours Worked, Unadjusted Pay, using Floating Schedule"), this);
    saveQuery_ = hintedButton(QStringLiteral("Save Query Grid"), QStringLiteral("Save Query Grid to Text File"), this);
    saveCalculation_ = hintedButton(QStringLiteral("Save Calculation Grid"),
                                    QStringLiteral("Save Calculation Grid to Text File"), this);
    print_ = hintedButton(QStringLiteral("Print Calculation Grid"), QStringLiteral("Print Calculation Result Grid"),
                          this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(setSchedule_);
    buttons->addWidget(floating_);
    buttons->addStretch(1);
    buttons->addWidget(saveQuery_);
    buttons->addWidget(saveCalculation_);
    buttons->addWidget(print_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(selectionRow);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);

    connect(showAll_, &QPushButton::clicked, this, &CalcOnePage::showAllRecords);
    connect(findDates_, &QPushButton::clicked, this, &CalcOnePage::findSpecifiedDates);
    // Both calculate buttons go through calculate; only the mode differs, and the mode alone
    // decides whether rounding applies.
    connect(setSchedule_, &QPushButton::clicked, this, [this] { calculate(ScheduleMode::Set); });
    connect(floating_, &QPushButton::clicked, this, [this] { calculate(ScheduleMode::Floating); });
    connect(saveQuery_, &QPushButton::clicked, this, &CalcOnePage::saveQueryGrid);
    connect(saveCalculation_, &QPushButton::clicked, this, &CalcOnePage::saveCalculationGrid);
    connect(print_, &QPushButton::clicked, this, &CalcOnePage::printCalculationGrid);
    // Another employee: the punch query follows the list, and the results are his no more.
    connect(&state_, &TimeWindowState::employeeChanged, this, [this] {
        // The query is reopened first so it shows the new employee's punches, and the old
        // employee's results are then cleared; the date selection is kept.
        openPunches();
        emptyResults();
    });
    // The punch query is open while the window is.
    connect(&state_, &TimeWindowState::windowOpened, this, [this] {
        // The query is reopened only when closed, so reopening the window keeps the punches
        // already shown.
        if (!punches_.isActive())
            openPunches();
    });
    connect(&state_, &TimeWindowState::windowClosing, this, [this] { punches_.close(); });
    // A statistics run for the selected employee calculates here: its dates become the
    // selection and its grid the result.
    state_.showCalcOneRun = [this](const QString& from, const QString& to, const timeproc::CalcGrid& grid) {
        // findSpecifiedDates parses the dates and reopens the query before the grid is replaced.
        // If a date fails to read, selection_ keeps its old value, and calculatedSelection_ takes
        // that old value below.
        from_->setText(from);
        to_->setText(to);
        findSpecifiedDates();
        // Assigned in place, so the view's reference still points at it; the reload then shows the
        // new rows.
        grid_ = grid;
        calculatedBadge_ = state_.currentBadge();
        calculatedSelection_ = selection_;
        resultsGrid_->reload();
    };
    openPunches();
}

void CalcOnePage::openPunches()
{
    // Without an employee list (the window is closing) there is nothing to show.
    if (!state_.employees().isActive()) {
        // Closing clears the query grid, so no earlier employee's punches stay on screen.
        punches_.close();
        return;
    }
    try {
        timeproc::openPunchSelection(punches_, state_.database(), state_.currentBadge(), selection_,
                                     state_.ui().shortDateFormat());
    } catch (const EngineError& e) {
        state_.ui().error(e.message());
        return;
    }
    // The filter receives the same selection the query was opened with, so the rows shown match
    // the range that was read.
    filter_->setSelection(selection_);
    // Every column but the Badge/ID#, which is the employee's: the punch first, then what the
    // evaluation and the import made of it (and any column a table was given besides);
    // amounts in hours to 2 decimals.
    auto* model = static_cast<DatasetModel*>(filter_->sourceModel());
    QStringList names = {col::Date,     col::Time,     col::Occurrence, col::Amount,
                         col::Category, col::Imported, col::Notified,   col::CommentStored};
    // Preferred columns the table lacks are dropped. The loop below then appends every other
    // column except Badge, with names compared without regard to case.
    names.removeIf([this](const QString& name) { return punches_.fieldIndex(name) < 0; });
    for (const ColumnDef& column : punches_.columns())
        if (punches_.fieldIndex(column.name) >= 0 && !names.contains(column.name, Qt::CaseInsensitive) &&
            column.name.compare(col::Badge, Qt::CaseInsensitive) != 0)
            names << column.name;
    QList<GridColumn> columns;
    for (const QString& name : std::as_const(names))
        columns << GridColumn{name, name, name == col::Amount ? 2 : -1, 0};
    model->setColumns(columns);
    // Column widths are refitted to the new rows after each reopen.
    queryGrid_->resizeColumnsToContents();
}

void CalcOnePage::showAllRecords()
{
    // An empty selection means every punch of the employee; the status line says so after the
    // reopen.
    selection_ = {};
    openPunches();
    status_->setText(AllRecordsStatus);
}

void CalcOnePage::findSpecifiedDates()
{
    Interaction& ui = state_.ui();
    const DateFormat format = ui.shortDateFormat();
    // From is read and checked before To, so a bad From is the only error reported. On either
    // error, selection_ and the query are left as they were.
    const std::optional<QDate> from = DateEntry(from_->text()).read(format, ui);
    if (!from) {
        ui.error(QStringLiteral("Invalid \"From\" Date!"));
        return;
    }
    const std::optional<QDate> to = DateEntry(to_->text()).read(format, ui);
    if (!to) {
        ui.error(QStringLiteral("Invalid \"To\" Date!"));
        return;
    }
    selection_ = {from, to};
    openPunches();
    // The status echoes the texts as typed in the boxes, not the parsed dates.
    status_->setText(QStringLiteral("Displaying records for dates ") + from_->text() + QStringLiteral(" to ") +
                     to_->text());
}

timeproc::Rounding CalcOnePage::chosenRounding() const
{
    // Without a CalcAllPage among the window's children, no rounding is used.
    const auto* calcAll = window()->findChild<CalcAllPage*>();
    return calcAll ? calcAll->rounding() : timeproc::Rounding::None;
}

void CalcOnePage::calculate(ScheduleMode mode)
{
    // One employee's calculation replaces the Calculate All results.
    if (auto* calcAll = window()->findChild<CalcAllPage*>())
        calcAll->emptyResults();
    // The Set schedule never rounds; only Floating takes the rounding chosen on Calculate All. For
    // example, with Set, Rounding::None is used whatever option is checked.
    const timeproc::CalcOptions options{mode, mode == ScheduleMode::Floating ? chosenRounding()
                                                                             : timeproc::Rounding::None};
    // The badge and selection are captured before the run, so the report and printout still name
    // them after the boxes change.
    calculatedBadge_ = state_.currentBadge();
    calculatedSelection_ = selection_;
    // The punch query shows the punches as they are calculated.
    openPunches();
    Interaction& ui = state_.ui();
    try {
        // The busy state lasts only for the calculation and ends before the reload.
        BusyScope busy(ui);
        timeproc::calculateEmployee(state_.database(), calculatedBadge_, selection_, options, grid_, ui);
    } catch (const EngineError& e) {
        // After an error, grid_ keeps whatever the calculation left in it, and the reload below
        // still shows it.
        ui.error(e.message());
    }
    resultsGrid_->reload();
}

void CalcOnePage::emptyResults()
{
    resultsGrid_->empty();
}

void CalcOnePage::saveQueryGrid()
{
    const std::optional<QString> path = state_.askReportFile();
    // A cancelled file choice ends here with nothing written.
    if (!path)
        return;
    // The report is built inside the lambda, so it takes the badge and selection current when
    // writeReport calls it, not the calculated ones.
    state_.writeReport(*path, QStringLiteral("Saving..."), [this] {
        Interaction& ui = state_.ui();
        return timeproc::punchQueryReport(punches_, state_.currentBadge(), selection_,
                                          {ui.today(), ui.now(), ui.shortDateFormat()});
    });
}

void CalcOnePage::saveCalculationGrid()
{
    // An empty grid stops the save before any file is asked for.
    if (!grid_.hasData()) {
        state_.ui().error(QStringLiteral("Calculation Grid contains no data!"));
        return;
    }
    const std::optional<QString> path = state_.askReportFile();
    if (!path)
        return;
    state_.writeReport(*path, QStringLiteral("Saving Calculation Grid..."), [this] {
        Interaction& ui = state_.ui();
        // The captured badge and selection are used, so the report describes the grid as
        // calculated even after the selection moves.
        return timeproc::calcGridReport(grid_, calculatedBadge_, calculatedSelection_,
                                        {ui.today(), ui.now(), ui.shortDateFormat()});
    });
}

void CalcOnePage::printCalculationGrid()
{
    if (!grid_.hasData()) {
        // The print path reports an empty grid as information, whereas the save path reports it as
        // an error.
        state_.ui().information(timeproc::noGridDataText());
        return;
    }
    // Without a print callback on the state, nothing is printed.
    if (state_.print)
        state_.print(timeproc::calcOneGridPrintout(grid_, calculatedBadge_, state_.printStamp()));
}

}  // namespace quorva
