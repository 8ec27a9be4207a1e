/*
 * Builds the Calculate All page: the date, department, rounding, schedule and after-run options
 * beside Start, Save and Print, and a grid over the page's result. Start gathers the options into
 * CalcAllOptions and calls calculateAll. calculateAll's beforeRun callback asks for the report
 * file, empties this grid and the Calculate One grid, and locks the page and the other tabs. When
 * the run returns, the page unlocks, reloads the grid, rereads the one-employee punches, and then
 * saves or prints as chosen. The department selection lives in TimeWindowState: the radio buttons
 * ask the state to change it, and followDepartment mirrors each departmentChanged back onto them.
 * A statistics run elsewhere fills the same result through state_.showCalcAllRun.
 */
#include "timeproc/calc_all_page.h"

#include "data/engine_error.h"
#include "timeproc/calc_grid_view.h"
#include "timeproc/calc_one_page.h"
#include "timeproc/calc_printouts.h"
#include "timeproc/page_buttons.h"
#include "timeproc/run_progress_bar.h"
#include "timeproc/time_window_state.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace quorva {

using timeproc::Rounding;
using timeproc::ScheduleMode;

namespace {

// A group box of radio buttons, one a line, the first checked; ids in the order given.
QGroupBox* optionGroup(const QString& title, const QStringList& options, QButtonGroup*& group, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    group = new QButtonGroup(box);
    for (qsizetype i = 0; i < options.size(); ++i) {
        auto* option = new QRadioButton(options[i], box);
        // Button ids are the option's index, so callers map their choices to ids purely by
        // position in the list.
        group->addButton(option, int(i));
        layout->addWidget(option);
    }
    // button(0) exists only when options is non-empty; each caller on this page passes two or four
    // options.
    group->button(0)->setChecked(true);
    layout->addStretch(1);
    return box;
}

QString departmentText(const std::optional<QString>& department)
{
    return QStringLiteral("Current Department selected: ") + department.value_or(QStringLiteral("All Departments"));
}

}  // namespace

CalcAllPage::CalcAllPage(TimeWindowState& state, QWidget* parent) : QWidget(parent), state_(state)
{
    Interaction& ui = state_.ui();
    const DateFormat dates = ui.shortDateFormat();
    const QDate today = ui.today();

    auto* datesBox = new QGroupBox(QStringLiteral("Dates"), this);
    auto* datesLayout = new QGridLayout(datesBox);
    // The default range is the seven days ending today, from today minus 6 through today: for the
    // 10th of a month, it runs from the 4th to the 10th.
    startDate_ = new QLineEdit(dates.format(today.addDays(-6)), datesBox);
    endDate_ = new QLineEdit(dates.format(today), datesBox);
    endDate_->setToolTip(QStringLiteral("Enter an Ending Date if other than Today"));
    endDate_->setStatusTip(endDate_->toolTip());
    for (QLineEdit* box : {startDate_, endDate_})
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 12);
    datesLayout->addWidget(new QLabel(QStringLiteral("Start Date:"), datesBox), 0, 0);
    datesLayout->addWidget(startDate_, 0, 1);
    datesLayout->addWidget(new QLabel(QStringLiteral("End Date:"), datesBox), 1, 0);
    datesLayout->addWidget(endDate_, 1, 1);
    datesLayout->setRowStretch(2, 1);

    auto* groupBox = new QGroupBox(QStringLiteral("Calculation Group Options"), this);
    auto* groupLayout = new QVBoxLayout(groupBox);
    allDepartments_ = new QRadioButton(QStringLiteral("All Departments"), groupBox);
    selectedDepartment_ = new QRadioButton(QStringLiteral("Selected Department"), groupBox);
    allDepartments_->setChecked(true);
    groupLayout->addWidget(allDepartments_);
    groupLayout->addWidget(selectedDepartment_);
    groupLayout->addStretch(1);

    QGroupBox* roundingBox = optionGroup(QStringLiteral("Calculation Rounding"),
                                         {QStringLiteral("Default (\u00B16 minutes)"),
                                          QStringLiteral("Round to 15 minute intervals")},
                                         rounding_, this);
    QGroupBox* scheduleBox = optionGroup(QStringLiteral("Schedule Options"),
                                         {QStringLiteral("Calculate by Set Schedule (Config Page)"),
                                          QStringLiteral("Calculate using Floating Schedule")},
                                         schedule_, this);
    QGroupBox* afterRunBox = optionGroup(QStringLiteral("Print - Text File Save Options"),
                                         {QStringLiteral("None"), QStringLiteral("Print All Results"),
                                          QStringLiteral("Save All Results to Text File"),
                                          QStringLiteral("Print and Save All Results")},
                                         afterRun_, this);

    start_ = hintedButton(QStringLiteral("Start"), QStringLiteral("Click to Start Calculate All Function"), this);
    save_ = hintedButton(QStringLiteral("Save"), QStringLiteral("Saves Calculation Results to Text File"), this);
    print_ = hintedButton(QStringLiteral("Print"), QStringLiteral("Prints Calculation Results"), this);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(start_);
    buttons->addWidget(save_);
    buttons->addWidget(print_);
    buttons->addStretch(1);

    departmentLabel_ = new QLabel(departmentText(state_.department()), this);
    departmentLabel_->setFrameShape(QFrame::StyledPanel);

    auto* resultsTitle = new QLabel(QStringLiteral("Calculate All Results Grid"), this);
    // grid_ shows result_.grid; every change to result_ on this page is followed by a reload or an
    // empty.
    grid_ = new CalcGridView(result_.grid, this);
    progress_ = new RunProgressBar(this);

    // Two rows of options beside the buttons, so that the page fits the window beside the
    // employee list: what is calculated above, how below.
    auto* options = new QGridLayout;
    options->addWidget(datesBox, 0, 0);
    options->addWidget(groupBox, 0, 1);
    options->addWidget(roundingBox, 0, 2);
    // The schedule box spans the first two columns of the second row, and the buttons span both
    // rows in column 3.
    options->addWidget(scheduleBox, 1, 0, 1, 2);
    options->addWidget(afterRunBox, 1, 2);
    options->addLayout(buttons, 0, 3, 2, 1);
    options->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addWidget(departmentLabel_);
    layout->addWidget(resultsTitle);
    layout->addWidget(grid_, 1);
    layout->addWidget(progress_);

    connect(start_, &QPushButton::clicked, this, &CalcAllPage::start);
    connect(save_, &QPushButton::clicked, this, &CalcAllPage::save);
    connect(print_, &QPushButton::clicked, this, &CalcAllPage::print);
    // The department selection is the window's: the options ask for it, and follow it.
    connect(allDepartments_, &QRadioButton::toggled, this, [this](bool on) {
        // A toggle is passed on only when the state is not switching groups, so one made during a
        // switch does not go back to the state as a new choice.
        if (on && !state_.switchingGroups())
            state_.allOptionChosen();
    });
    connect(selectedDepartment_, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !state_.switchingGroups())
            state_.departmentOptionChosen();
    });
    connect(&state_, &TimeWindowState::departmentChanged, this, &CalcAllPage::followDepartment);
    // A statistics run over the list runs Calculate All: this page shows its dates and rows.
    state_.showCalcAllRun = [this](const QString& start, const QString& end, const timeproc::CalcAllResult& result) {
        startDate_->setText(start);
        endDate_->setText(end);
        result_ = result;
        grid_->reload();
    };
    // The set schedule is never rounded.
    connect(scheduleOption(ScheduleMode::Set), &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            roundingOption(Rounding::None)->setChecked(true);
    });
}

QRadioButton* CalcAllPage::roundingOption(Rounding rounding) const
{
    // Rounding::None is id 0; every other rounding maps to id 1, the quarter-hour option.
    return qobject_cast<QRadioButton*>(rounding_->button(rounding == Rounding::None ? 0 : 1));
}

QRadioButton* CalcAllPage::scheduleOption(ScheduleMode mode) const
{
    return qobject_cast<QRadioButton*>(schedule_->button(mode == ScheduleMode::Set ? 0 : 1));
}

QRadioButton* CalcAllPage::afterRunOption(AfterRun choice) const
{
    return qobject_cast<QRadioButton*>(afterRun_->button(int(choice)));
}

Rounding CalcAllPage::rounding() const
{
    // Any id other than 1, including -1 when nothing is checked, reads as no rounding.
    return rounding_->checkedId() == 1 ? Rounding::QuarterHour : Rounding::None;
}

ScheduleMode CalcAllPage::mode() const
{
    return schedule_->checkedId() == 1 ? ScheduleMode::Floating : ScheduleMode::Set;
}

CalcAllPage::AfterRun CalcAllPage::afterRun() const
{
    // checkedId is -1 when nothing is checked; max clamps that to 0, the first choice (None).
    return AfterRun(std::max(afterRun_->checkedId(), 0));
}

void CalcAllPage::followDepartment(const std::optional<QString>& department)
{
    (department ? selectedDepartment_ : allDepartments_)->setChecked(true);
    // The caption reads All Departments when the state has no department.
    departmentLabel_->setText(departmentText(department));
}

void CalcAllPage::emptyResults()
{
    grid_->empty();
}

void CalcAllPage::emptyOneEmployeeGrid()
{
    // The Calculate One page is found by type among the window's children; if the window has none,
    // nothing happens.
    if (auto* calcOne = window()->findChild<CalcOnePage*>())
        calcOne->emptyResults();
}

void CalcAllPage::rereadOneEmployeePunches()
{
    if (auto* calcOne = window()->findChild<CalcOnePage*>())
        calcOne->rereadPunches();
}

void CalcAllPage::setRunning(bool running)
{
    running_ = running;
    // Start, Save, Print, the dates and every option switch together with running_, and start
    // returns at once while running_ is true.
    for (QWidget* w : std::initializer_list<QWidget*>{start_, save_, print_, startDate_, endDate_})
        w->setEnabled(!running);
    for (QAbstractButton* option : afterRun_->buttons() + rounding_->buttons() + schedule_->buttons())
        option->setEnabled(!running);
    allDepartments_->setEnabled(!running);
    selectedDepartment_->setEnabled(!running);
    // The window keeps painting during a run: its other pages wait, so that nothing else
    // works on the punches until the run has ended.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            // Only the nearest enclosing tab widget is affected; its other tabs are disabled, and
            // the walk then stops.
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i) != this)
                    tabs->setTabEnabled(i, !running);
            break;
        }
}

void CalcAllPage::start()
{
    // The progress bar lets the window take clicks during a run, so a second Start could arrive
    // here; this guard ignores it.
    if (running_)
        return;
    timeproc::CalcAllOptions options;
    options.start = DateEntry(startDate_->text());
    options.end = DateEntry(endDate_->text());
    options.department = state_.department();
    options.mode = mode();
    options.rounding = rounding();
    options.progress = progress_;
    const AfterRun after = afterRun();
    std::optional<QString> reportFile;
    // This is called from calculateAll, and only when calculateAll calls it do reportFile, the
    // emptied grids and the locked state exist. That is why the unlock below checks running_.
    options.beforeRun = [&] {
        if (after == AfterRun::Save || after == AfterRun::PrintAndSave)
            reportFile = state_.askReportFile();
        grid_->empty();
        emptyOneEmployeeGrid();
        setRunning(true);
        progress_->start(QStringLiteral("Calculating"));
    };
    // The status stays Failed when calculateAll throws an EngineError; the error's message goes to
    // the user.
    RunStatus status = RunStatus::Failed;
    try {
        status = timeproc::calculateAll(state_.database(), options, state_.ui(), result_);
    } catch (const EngineError& e) {
        state_.ui().error(e.message());
    }
    if (running_) {
        progress_->finish();
        setRunning(false);
    }
    // The grid is reloaded whatever the status, so partial results of a stopped run are shown.
    grid_->reload();
    // The run evaluated punches: the punch query shows their new amounts.
    if (status != RunStatus::Declined)
        rereadOneEmployeePunches();
    // A stopped or failed run shows what it calculated, but saves and prints only on request.
    if (status != RunStatus::Done)
        return;
    // reportFile is empty when the choice does not save or askReportFile gave no path; then
    // nothing is written.
    if (reportFile)
        writeReport(*reportFile);
    // Printing needs the state's print function; without one, a print choice does nothing.
    if ((after == AfterRun::Print || after == AfterRun::PrintAndSave) && state_.print)
        state_.print(timeproc::calcAllGridPrintout(result_.grid, result_.info, {}, state_.printStamp()));
}

void CalcAllPage::save()
{
    // Save works on the last result, whether it came from Start or from a statistics run.
    if (!result_.grid.hasData()) {
        state_.ui().error(QStringLiteral("Calculation Grid contains no data!"));
        return;
    }
    // A declined file prompt gives no path, and nothing is saved.
    if (const std::optional<QString> path = state_.askReportFile())
        writeReport(*path);
}

void CalcAllPage::writeReport(const QString& path)
{
    // The report is built inside a callback for the state to call, stamped with today's date, the
    // current time and the short date format.
    state_.writeReport(path, QStringLiteral("Saving Calculation Grid..."), [this] {
        Interaction& ui = state_.ui();
        return timeproc::calculateAllReport(result_.grid, result_.info, {ui.today(), ui.now(), ui.shortDateFormat()});
    });
}

void CalcAllPage::print()
{
    // Unlike Save, Print reports an empty grid as information rather than as an error.
    if (!result_.grid.hasData()) {
        state_.ui().information(timeproc::noGridDataText());
        return;
    }
    // This printout carries a confirmation question, which the automatic print after Start leaves
    // empty.
    if (state_.print)
        state_.print(timeproc::calcAllGridPrintout(result_.grid, result_.info,
                                                   QStringLiteral("Print Calculate All Results Grid?"),
                                                   state_.printStamp()));
}

}  // namespace quorva
