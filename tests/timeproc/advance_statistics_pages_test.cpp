// The Advance and Statistics pages: runs for the selected employee and for the list, the
// option groups that follow the department selection, the results grid, chart and printout.

#include "reports/statistics_chart.h"
#include "tests/timeproc/time_window_fixture.h"
#include "timeproc/advance_page.h"
#include "timeproc/calc_all_page.h"
#include "timeproc/calc_one_page.h"
#include "timeproc/employee_scope_group.h"
#include "timeproc/run_progress_bar.h"
#include "timeproc/statistics_chart_window.h"
#include "timeproc/statistics_page.h"
#include "tools/sample_data.h"

#include <QCheckBox>
#include <QDir>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QTimer>

using namespace quorva;
using namespace quorva::test;

namespace {

QStringList gridRows(QTableWidget* grid)
{
    QStringList rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->columnCount(); ++c)
            cells << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
        rows << cells.join('|');
    }
    return rows;
}

class RunPagesTest : public TimeWindowTest {
protected:
    AdvancePage& advance() { return *window().advancePage(); }
    StatisticsPage& statistics() { return *window().statisticsPage(); }

    // B1 works its 40 hours of the week, B2 comes two hours late on Monday: 38 of 40.
    void workWeek()
    {
        for (const char* badge : {"B1", "B2"}) {
            addEmployee(badge, badge == QString("B1") ? "Shop" : "Office");
            addSchedule(badge);
            for (int i = 0; i < 5; ++i) {
                addPunch(badge, monday.addDays(i), "1", i == 0 && badge == QString("B2") ? "10:00:00" : "08:00:00");
                addPunch(badge, monday.addDays(i), "2", "17:00:00");
            }
        }
        statistics().startDate()->setText("12/7/2026");
        statistics().endDate()->setText("12/11/2026");
    }
};

TEST_F(RunPagesTest, AdvanceCreatesTheSelectedEmployeesPunchesAndLogsBesideTheProgram)
{
    addEmployee("B1");
    addEmployee("B2");
    addSchedule("B1");
    AdvancePage& page = advance();
    // Every date box starts today; the weekdays and the clock in and out set are checked.
    EXPECT_EQ(page.startDate()->text(), "12/12/2026");
    EXPECT_EQ(page.endDate()->text(), "12/12/2026");
    EXPECT_TRUE(page.scopeGroup()->selectedEmployee()->isChecked());
    EXPECT_EQ(page.departmentLabel()->text(), "Current Department: All Departments");
    EXPECT_EQ(page.setBox(0)->text(), "Clock In and Out (Codes 1 && 2)");

    page.startDate()->setText("12/7/2026");
    page.endDate()->setText("12/8/2026");
    page.setBox(2)->setChecked(true);
    page.createButton()->click();
    EXPECT_EQ(column(tables::ClockPunches, "Occurrence", "B1"), QStringList({"1", "2", "5", "6", "1", "2", "5", "6"}));
    EXPECT_EQ(column(tables::ClockPunches, "Time", "B1")[2], "12:00:00");
    EXPECT_TRUE(column(tables::ClockPunches, "Occurrence", "B2").isEmpty());
    const QString log = home.file("ADVANCE.LOG");
    EXPECT_EQ(ui.log,
              QStringList({"information: Advance Timeclock Punch Creation Completed.\nLog Stored in file: " + log}));
    EXPECT_EQ(readLines(log).size(), 4);

    // A date that fails the check creates nothing.
    ui.clear();
    page.endDate()->setText("12/40/2026");
    page.createButton()->click();
    ASSERT_EQ(ui.messages("error").size(), 2);
    EXPECT_EQ(ui.messages("error")[1], "Invalid End Date Entered!");
    EXPECT_EQ(column(tables::ClockPunches, "Occurrence", "B1").size(), 8);
}

TEST_F(RunPagesTest, AdvanceOverTheListCanBeStoppedFromItsBar)
{
    for (const char* badge : {"B1", "B2"}) {
        addEmployee(badge);
        addSchedule(badge);
    }
    AdvancePage& page = advance();
    window().pages()->setCurrentWidget(&page);
    page.startDate()->setText("12/7/2026");
    page.endDate()->setText("12/7/2026");
    page.scopeGroup()->allEmployees()->click();
    // The bar takes the click on Cancel at the first employee, while the run's buttons are off.
    bool buttonOffDuringRun = false;
    QTimer::singleShot(0, &page, [&] {
        buttonOffDuringRun = !page.createButton()->isEnabled() && page.progressBar()->isVisible();
        page.progressBar()->cancelButton()->click();
    });
    page.createButton()->click();
    EXPECT_TRUE(buttonOffDuringRun);
    EXPECT_TRUE(page.createButton()->isEnabled());
    EXPECT_FALSE(page.progressBar()->isVisible());
    EXPECT_TRUE(column(tables::ClockPunches, "Occurrence").isEmpty());
    ASSERT_EQ(ui.messages("information").size(), 1);
    EXPECT_TRUE(ui.messages("information")[0].startsWith(
        "Advance Timeclock Punch Creation Cancelled.\nPunches were created for 0 of 2 employees."));

    // Run again to its end: both employees.
    ui.clear();
    page.createButton()->click();
    EXPECT_EQ(column(tables::ClockPunches, "Badge/ID#"), QStringList({"B1", "B1", "B2", "B2"}));
}

TEST_F(RunPagesTest, GroupsFollowTheDepartmentSelection)
{
    addEmployee("B1", "Shop");
    addEmployee("B2", "Office");
    window();
    std::deque<std::optional<QString>> answers = {QString("Shop"), std::nullopt};
    state().askDepartment = [&]() -> std::optional<QString> {
        auto a = answers.front();
        answers.pop_front();
        return a;
    };
    EmployeeScopeGroup* adv = advance().scopeGroup();
    EmployeeScopeGroup* stat = statistics().scopeGroup();

    adv->department()->click();
    EXPECT_EQ(state().department(), std::optional<QString>("Shop"));
    EXPECT_TRUE(adv->department()->isChecked());
    EXPECT_TRUE(stat->department()->isChecked());
    EXPECT_EQ(advance().departmentLabel()->text(), "Current Department: Shop");
    EXPECT_EQ(state().employees().rowCount(), 1);

    // "Selected Employee" changes nothing.
    stat->selectedEmployee()->click();
    EXPECT_EQ(state().department(), std::optional<QString>("Shop"));
    EXPECT_TRUE(adv->department()->isChecked());

    // Declining the department list: every group back on "All Employees".
    stat->department()->click();
    EXPECT_EQ(state().department(), std::nullopt);
    EXPECT_TRUE(adv->allEmployees()->isChecked());
    EXPECT_TRUE(stat->allEmployees()->isChecked());
    EXPECT_EQ(advance().departmentLabel()->text(), "Current Department: All Departments");
    EXPECT_EQ(state().employees().rowCount(), 2);
    EXPECT_TRUE(answers.empty());
}

TEST_F(RunPagesTest, StatisticsOfAllEmployeesFillTheGridTheChartAndThePrintout)
{
    workWeek();
    StatisticsPage& page = statistics();
    EXPECT_EQ(page.fileLabel()->text(), "(No File Specified)");
    page.printReportBox()->setChecked(true);
    ui.confirmAnswers = {true};  // Calculate All's question
    page.calculateButton()->click();
    EXPECT_EQ(ui.log, QStringList({"confirm: Start Calculate All function? -> Yes"}));
    EXPECT_EQ(gridRows(page.resultGrid()),
              QStringList({"B1|100.00%|40.00|40.00|0.00|0.00|0.00|0.00",
                           "B2|95.00%|40.00|38.00|0.00|-2.00|0.00|0.00"}));

    // The chart: a bar per employee, the scale up to the largest percentage + 1.
    StatisticsChartWindow* chart = page.chartWindow();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_EQ(chart->windowTitle(), "Time Percentage Statistics Calculation");
    EXPECT_TRUE(chart->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(chart->size(), QSize(600, 400));
    EXPECT_EQ(chart->chart()->badges(), QStringList({"B1", "B2"}));
    EXPECT_EQ(chart->chart()->values(), QList<double>({100, 95}));
    EXPECT_DOUBLE_EQ(chart->chart()->axisMaximum(), 101);
    // The Calculate All page shows the run the statistics came from.
    CalcAllPage* calcAll = window().calcAllPage();
    EXPECT_EQ(calcAll->startDateBox()->text(), "12/7/2026");
    EXPECT_EQ(calcAll->endDateBox()->text(), "12/11/2026");
    EXPECT_EQ(calcAll->result().grid.rowCount(), 10);

    // "Print Report": the printout at the end of the run, without a question.
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_TRUE(printed[0].question.isEmpty());
    EXPECT_EQ(printed[0].statusLine, "Printing Statistics Calculation Results");

    // Calculate All runs with its page's options: floating, B1's nine hours a day count whole.
    window().calcAllPage()->scheduleOption(timeproc::ScheduleMode::Floating)->click();
    page.printReportBox()->setChecked(false);
    ui.confirmAnswers = {true};
    page.calculateButton()->click();
    EXPECT_EQ(page.resultGrid()->item(0, 1)->text(), "112.50%");

    // "Print": asks first.
    ui.clear();
    ui.confirmAnswers = {false};
    page.printButton()->click();
    EXPECT_EQ(ui.log, QStringList({"confirm: Print Statistics Calculation Results? -> No"}));
    ui.confirmAnswers = {true};
    page.printButton()->click();
    EXPECT_EQ(printed.size(), 2u);
}

TEST_F(RunPagesTest, StatisticsOfTheSelectedEmployeeAskTheModeAndSaveWhenAsked)
{
    workWeek();
    StatisticsPage& page = statistics();
    // An empty grid prints nothing.
    page.printButton()->click();
    EXPECT_EQ(ui.log, QStringList({"information: None or incorrect data in Result Grid!"}));

    // "Save to File" without a file stops before anything is asked.
    ui.clear();
    page.saveToFileBox()->setChecked(true);
    page.createChartBox()->setChecked(false);
    page.scopeGroup()->selectedEmployee()->click();
    state().employees().next();  // B2
    page.calculateButton()->click();
    EXPECT_EQ(ui.log, QStringList({"error: No Text File Specified! Please specify one and try again."}));

    ui.clear();
    const QString out = home.file("stats.txt");
    ui.fileAnswers = {out};
    page.specifyFileButton()->click();
    EXPECT_EQ(page.fileLabel()->text(), out);
    ui.confirmAnswers = {false};  // floating: measured from the punch times
    page.calculateButton()->click();
    EXPECT_EQ(ui.messages("confirm"), QStringList({"Do you want to use Set Schedule Calculation?\n"
                                                   "(Click Yes for Set Schedule, No for Floating Schedule) -> No"}));
    EXPECT_EQ(gridRows(page.resultGrid()), QStringList({"B2|107.50%|40.00|43.00|0.00|0.00|4.00|0.00"}));
    EXPECT_EQ(page.chartWindow(), nullptr);
    // The Calculate One page shows the dates as its selection and the grid summed.
    CalcOnePage* calcOne = window().calcOnePage();
    EXPECT_EQ(calcOne->fromBox()->text(), "12/7/2026");
    EXPECT_TRUE(calcOne->selection().isRange());
    EXPECT_EQ(calcOne->results().rowCount(), 5);
    const QStringList lines = readLines(out);
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[3], "For Employee: B2");
    EXPECT_TRUE(printed.empty());
}

// Pictures of the two pages and the chart over the sample data, for looking at them as a user
// would: written to $QUORVA_SCREENSHOT_DIR when it is set. Every picture must fit its layout.
TEST_F(RunPagesTest, Screenshots)
{
    const QString dir = qEnvironmentVariable("QUORVA_SCREENSHOT_DIR");
    TempHome sample;
    SampleOptions options;
    options.employees = 40;
    options.days = 14;
    options.today = ui.todayValue;
    createSampleDataset(sample.path(), options);
    TimeProcessingWindow w(Database(Connections(sample.path(), sample.path()), LocalConnection), ui);
    w.state().print = [](print::Printout) {};
    w.show();
    const auto shoot = [&](QWidget* widget, const QString& name) {
        QApplication::processEvents();
        if (widget->layout()) {
            EXPECT_GE(widget->width(), widget->layout()->minimumSize().width()) << name.toStdString();
            EXPECT_GE(widget->height(), widget->layout()->minimumSize().height()) << name.toStdString();
        }
        if (!dir.isEmpty())
            widget->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
    };
    w.pages()->setCurrentWidget(w.advancePage());
    shoot(&w, "timeproc-advance");
    // A run over everyone, pictured at its first employee and stopped there.
    w.advancePage()->scopeGroup()->allEmployees()->click();
    QTimer::singleShot(0, &w, [&] {
        shoot(&w, "timeproc-advance-running");
        w.advancePage()->progressBar()->cancelButton()->click();
    });
    w.advancePage()->createButton()->click();
    w.pages()->setCurrentWidget(w.statisticsPage());
    w.statisticsPage()->startDate()->setText(ui.format.format(ui.todayValue.addDays(-13)));
    ui.confirmAnswers = {true};
    w.statisticsPage()->calculateButton()->click();
    ASSERT_NE(w.statisticsPage()->chartWindow(), nullptr);
    shoot(&w, "timeproc-statistics");
    shoot(w.statisticsPage()->chartWindow(), "timeproc-statistics-chart");
    w.resize(1000, 640);
    shoot(&w, "timeproc-statistics-small");
    w.pages()->setCurrentWidget(w.advancePage());
    shoot(&w, "timeproc-advance-small");
}

}  // namespace
