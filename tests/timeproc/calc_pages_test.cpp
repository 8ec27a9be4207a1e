// The "Calculate One" and "Calculate All" pages of the time processing window: the punch
// selection, the two calculations, their reports and printouts, a run stopped from its
// progress bar, and the department option group.

#include "tests/timeproc/time_window_fixture.h"
#include "timeproc/calc_all_page.h"
#include "timeproc/calc_grid_view.h"
#include "timeproc/calc_one_page.h"
#include "timeproc/run_progress_bar.h"
#include "tools/sample_data.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

using namespace quorva;
using namespace quorva::test;
using timeproc::Rounding;
using timeproc::ScheduleMode;

namespace {

class CalcPagesTest : public TimeWindowTest {
protected:
    CalcOnePage& one() { return *window().calcOnePage(); }
    TempHome sample;  // a sample dataset, for pictures
    CalcAllPage& all() { return *window().calcAllPage(); }

    // Row r of a results grid as shown.
    static QStringList shownRow(const CalcGridView& grid, int r)
    {
        QStringList texts;
        for (int c = 0; c < grid.columnCount(); ++c)
            texts << (grid.item(r, c) ? grid.item(r, c)->text() : QString());
        return texts;
    }

    // Employee 100 (Shop) with an evaluated late day and a punch outside the default range;
    // employee 200 (Office) with punches not yet evaluated.
    void addWeek()
    {
        addEmployee("100", "Shop");
        addEmployee("200", "Office");
        addSchedule("100");
        addSchedule("200");
        addPunch("100", monday.addDays(-14), "1", "08:00:00");
        addPunch("100", monday, "1", "08:15:00", -0.25, "Tard");
        addPunch("100", monday, "5", "12:00:00");
        addPunch("100", monday, "6", "13:00:00");
        addPunch("100", monday, "2", "17:00:00");
        addPunch("200", monday, "1", "08:30:00");
        addPunch("200", monday, "2", "17:00:00");
    }
};

TEST_F(CalcPagesTest, PunchSelectionFollowsTheDatesAndTheEmployee)
{
    addWeek();
    CalcOnePage& page = one();
    // From a week back to today, in the short date format; Copy and Paste take their whole text.
    EXPECT_EQ(page.fromBox()->text(), "12/6/2026");
    EXPECT_EQ(page.toBox()->text(), "12/12/2026");
    EXPECT_TRUE(page.fromBox()->property("quorvaWholeTextCopy").toBool());
    EXPECT_TRUE(page.toBox()->property("quorvaWholeTextCopy").toBool());
    EXPECT_EQ(all().startDateBox()->text(), "12/6/2026");
    EXPECT_EQ(all().endDateBox()->text(), "12/12/2026");

    EXPECT_EQ(page.queryGrid()->model()->rowCount(), 5);
    EXPECT_EQ(page.statusLine()->text(), "Displaying all records and dates for employee.");
    page.findDatesButton()->click();
    EXPECT_EQ(page.queryGrid()->model()->rowCount(), 4);
    EXPECT_EQ(page.statusLine()->text(), "Displaying records for dates 12/6/2026 to 12/12/2026");
    // The Badge/ID# is the employee's and not shown; amounts show two decimals.
    EXPECT_EQ(page.queryGrid()->model()->headerData(0, Qt::Horizontal).toString(), "Date");
    EXPECT_EQ(page.queryGrid()->model()->index(0, 3).data().toString(), "-0.25");

    state().employees().next();
    EXPECT_EQ(page.queryGrid()->model()->rowCount(), 2);  // 200's, in the same range

    // A bad date changes nothing.
    page.fromBox()->setText("13/1/2026");
    page.findDatesButton()->click();
    EXPECT_EQ(ui.messages("error").last(), "Invalid \"From\" Date!");
    page.fromBox()->setText("12/1/2026");
    page.toBox()->setText("12/32/2026");
    page.findDatesButton()->click();
    EXPECT_EQ(ui.messages("error").last(), "Invalid \"To\" Date!");
    EXPECT_EQ(page.statusLine()->text(), "Displaying records for dates 12/6/2026 to 12/12/2026");

    page.showAllButton()->click();
    EXPECT_EQ(page.statusLine()->text(), "Displaying all records and dates for employee.");
    EXPECT_EQ(page.queryGrid()->model()->rowCount(), 2);
}

TEST_F(CalcPagesTest, SetScheduleCalculationFillsTheGridAndAnotherEmployeeEmptiesIt)
{
    addWeek();
    CalcOnePage& page = one();
    page.findDatesButton()->click();
    page.setScheduleButton()->click();
    ASSERT_EQ(page.resultsGrid()->rowCount(), 1);
    EXPECT_EQ(page.resultsGrid()->columnCount(), 10);
    EXPECT_EQ(shownRow(*page.resultsGrid(), 0),
              QStringList({"12/7/2026", "8.000", "7.750", "0.000", "-0.250", "0.000", "0.000", "155.000",
                           "1,2,5,6,", ""}));

    state().employees().next();
    EXPECT_EQ(page.results().rowCount(), 0);
    EXPECT_EQ(page.resultsGrid()->rowCount(), 1);  // the head and one empty data row
    EXPECT_EQ(shownRow(*page.resultsGrid(), 0).join(""), "");
    EXPECT_EQ(page.resultsGrid()->horizontalHeaderItem(9)->text(), "Missing");
}

// The floating calculation takes the rounding chosen on the "Calculate All" page.
TEST_F(CalcPagesTest, FloatingCalculationTakesTheRoundingOfTheCalculateAllPage)
{
    addEmployee("100");
    addSchedule("100");
    for (const auto& [code, time] : {std::pair{"1", "07:55:00"}, {"5", "12:00:00"}, {"6", "12:30:00"},
                                     {"2", "17:05:00"}})
        addPunch("100", monday, code, time);
    const struct {
        Rounding rounding;
        QString actual, overtime;
    } cases[] = {{Rounding::None, "8.667", "0.667"}, {Rounding::QuarterHour, "8.750", "0.750"}};
    for (const auto& c : cases) {
        all().roundingOption(c.rounding)->setChecked(true);
        one().floatingScheduleButton()->click();
        const QStringList row = shownRow(*one().resultsGrid(), 0);
        EXPECT_EQ(row[2], c.actual);
        EXPECT_EQ(row[5], c.overtime);
    }
    // The set schedule never rounds: choosing it puts the rounding back.
    all().scheduleOption(ScheduleMode::Floating)->setChecked(true);
    all().scheduleOption(ScheduleMode::Set)->setChecked(true);
    EXPECT_TRUE(all().roundingOption(Rounding::None)->isChecked());
}

// Edit > Copy and Paste: the current cell of the result grid (a pasted cell is what its
// report then says) and the whole text of the From and To boxes.
TEST_F(CalcPagesTest, CopyAndPasteOnTheResultGridAndTheDateBoxes)
{
    addWeek();
    TimeProcessingWindow& w = window();
    w.pages()->setCurrentWidget(&one());
    one().setScheduleButton()->click();
    const auto focus = [&](QWidget* widget) {
        QApplication::setActiveWindow(&w);
        widget->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), widget);
    };
    QClipboard* clipboard = QGuiApplication::clipboard();
    CalcGridView* grid = one().resultsGrid();
    focus(grid);
    grid->setCurrentCell(1, 2);
    w.action(TimeProcessingWindow::Command::Copy)->trigger();
    EXPECT_EQ(clipboard->text(), "7.750");
    grid->setCurrentCell(1, 9);
    clipboard->setText("seen");
    w.action(TimeProcessingWindow::Command::Paste)->trigger();
    EXPECT_EQ(one().results().text(1, 9), "seen");

    focus(one().fromBox());
    one().fromBox()->setSelection(0, 2);
    w.action(TimeProcessingWindow::Command::Copy)->trigger();
    EXPECT_EQ(clipboard->text(), "12/6/2026");
    clipboard->setText("12/1/2026");
    w.action(TimeProcessingWindow::Command::Paste)->trigger();
    EXPECT_EQ(one().fromBox()->text(), "12/1/2026");
}

TEST_F(CalcPagesTest, CalculationGridReportAndPrintout)
{
    addWeek();
    CalcOnePage& page = one();
    QStringList captions;
    QObject::connect(&state(), &TimeWindowState::captionChanged, [&](const QString& c) { captions << c; });

    // Without data: nothing to save or print.
    page.saveCalculationButton()->click();
    page.printButton()->click();
    EXPECT_EQ(ui.log, QStringList({"error: Calculation Grid contains no data!",
                                   "information: None or incorrect data in Calculation Result Grid!"}));
    EXPECT_TRUE(printed.empty());
    ui.clear();

    page.findDatesButton()->click();
    page.setScheduleButton()->click();
    // A cell pasted into is reported and printed as it shows.
    page.resultsGrid()->model()->setData(page.resultsGrid()->model()->index(0, 9), "checked");
    const QString out = home.file("calc.txt");
    ui.fileAnswers = {out};
    page.saveCalculationButton()->click();
    EXPECT_EQ(captions, QStringList({"Saving Calculation Grid...", "Import to Quorva"}));
    const QStringList lines = readLines(out);
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[1], "For Employee Badge/ID#: 100");
    EXPECT_EQ(lines[3], "Start Date: 12/6/2026, End Date: 12/12/2026");
    EXPECT_TRUE(lines[7].startsWith(" 12/7/2026    8.000      7.750")) << lines[7].toStdString();
    EXPECT_TRUE(lines[7].endsWith("         checked")) << lines[7].toStdString();

    page.printButton()->click();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].question, "Print Calculation Result Grid?");

    // The punch query report is written under its own caption.
    captions.clear();
    ui.fileAnswers = {home.file("query.txt")};
    page.saveQueryButton()->click();
    EXPECT_EQ(captions, QStringList({"Saving...", "Import to Quorva"}));
}

TEST_F(CalcPagesTest, CalculateAllRunSavesAndPrintsByItsOption)
{
    addWeek();
    one().setScheduleButton()->click();
    ASSERT_EQ(one().results().rowCount(), 2);  // all records: two days

    all().afterRunOption(CalcAllPage::AfterRun::PrintAndSave)->setChecked(true);
    const QString out = home.file("all.txt");
    ui.confirmAnswers = {true};
    ui.fileAnswers = {out};
    all().startButton()->click();
    EXPECT_EQ(ui.log.first(), "confirm: Start Calculate All function? -> Yes");
    EXPECT_TRUE(ui.messages("information").isEmpty());
    // 200's punches were evaluated by the run.
    EXPECT_EQ(column(tables::ClockPunches, "Category", "200"), QStringList({"Tard", ""}));
    ASSERT_EQ(all().resultsGrid()->rowCount(), 2);
    EXPECT_EQ(all().resultsGrid()->columnCount(), 11);
    EXPECT_EQ(shownRow(*all().resultsGrid(), 1).mid(0, 5),
              QStringList({"200", "12/7/2026", "8.000", "7.500", "0.000"}));
    EXPECT_EQ(one().results().rowCount(), 0);  // the run empties the one-employee grid

    const QStringList lines = readLines(out);
    ASSERT_GE(lines.size(), 14);
    EXPECT_EQ(lines[1], "For Department: All Departments");
    EXPECT_TRUE(lines[12].startsWith("         200  12/7/2026")) << lines[12].toStdString();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_TRUE(printed[0].question.isEmpty());  // printed by its option, without a question

    // The Print button asks; a one-employee calculation empties these results.
    all().printButton()->click();
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[1].question, "Print Calculate All Results Grid?");
    one().setScheduleButton()->click();
    EXPECT_FALSE(all().result().grid.hasData());
    ui.clear();
    all().printButton()->click();
    all().saveButton()->click();
    EXPECT_EQ(ui.log, QStringList({"information: None or incorrect data in Calculation Result Grid!",
                                   "error: Calculation Grid contains no data!"}));
}

TEST_F(CalcPagesTest, CalculateAllStoppedFromTheProgressBar)
{
    addWeek();
    RunProgressBar* bar = all().progressBar();
    QStringList seen;
    // Cancel is clicked when the run comes to its second employee; meanwhile the run's
    // buttons and the other pages wait.
    QObject::connect(bar->bar(), &QProgressBar::valueChanged, [&](int value) {
        if (value != 1)
            return;
        seen << QStringLiteral("%1 %2 %3")
                    .arg(bar->isVisible())
                    .arg(all().startButton()->isEnabled())
                    .arg(window().pages()->isTabEnabled(1));
        bar->cancelButton()->click();
    });
    all().afterRunOption(CalcAllPage::AfterRun::Print)->setChecked(true);
    ui.confirmAnswers = {true};
    all().startButton()->click();
    EXPECT_EQ(seen, QStringList({"1 0 0"}));
    EXPECT_EQ(bar->label()->text(), "Calculating 200 (2 of 2)");
    EXPECT_EQ(ui.messages("information"), QStringList({"Calculate All cancelled."}));
    // 100 was calculated; 200 was left as it was, and nothing was printed.
    ASSERT_EQ(all().result().grid.rowCount(), 1);
    EXPECT_EQ(all().result().grid.text(0, 0), "100");
    EXPECT_EQ(all().resultsGrid()->rowCount(), 1);
    EXPECT_EQ(column(tables::ClockPunches, "Category", "200"), QStringList({"", ""}));
    EXPECT_TRUE(printed.empty());
    EXPECT_TRUE(all().startButton()->isEnabled());
    EXPECT_TRUE(window().pages()->isTabEnabled(1));
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(CalcPagesTest, ClosingTheWindowDuringARunStopsTheRunAndKeepsTheWindow)
{
    addWeek();
    RunProgressBar* bar = all().progressBar();
    bool stillOpen = false;
    QObject::connect(bar->bar(), &QProgressBar::valueChanged, [&](int value) {
        if (value != 1)
            return;
        window().close();  // the frame's close box, while the second employee is next
        stillOpen = window().isVisible();
    });
    ui.confirmAnswers = {true};
    all().startButton()->click();
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(ui.messages("information"), QStringList({"Calculate All cancelled."}));
    EXPECT_EQ(all().result().grid.rowCount(), 1);
    // Once the run is over, the window closes as usual.
    window().close();
    EXPECT_FALSE(window().isVisible());
}

TEST_F(CalcPagesTest, DepartmentOptionsFollowTheWindowsSelection)
{
    addWeek();
    CalcAllPage& page = all();
    EXPECT_EQ(page.departmentLabel()->text(), "Current Department selected: All Departments");
    state().askDepartment = [] { return std::optional<QString>("Shop"); };
    page.selectedDepartmentOption()->click();
    EXPECT_EQ(page.departmentLabel()->text(), "Current Department selected: Shop");
    EXPECT_EQ(state().employees().rowCount(), 1);

    ui.confirmAnswers = {true};
    page.startButton()->click();
    EXPECT_EQ(page.result().info.department, "Shop");
    EXPECT_EQ(page.result().grid.text(0, 0), "100");
    EXPECT_EQ(page.result().grid.rowCount(), 1);

    // Another group's all option moves this one too.
    state().allOptionChosen();
    EXPECT_TRUE(page.allDepartmentsOption()->isChecked());
    EXPECT_EQ(page.departmentLabel()->text(), "Current Department selected: All Departments");
    // The department list declined: back to all.
    state().askDepartment = [] { return std::optional<QString>(); };
    page.selectedDepartmentOption()->click();
    EXPECT_TRUE(page.allDepartmentsOption()->isChecked());
    EXPECT_EQ(state().employees().rowCount(), 2);
}

// Pictures of both pages over sample data, for looking at them as a user would: written to
// $QUORVA_SCREENSHOT_DIR when it is set. The result grids' columns fit their contents.
TEST_F(CalcPagesTest, Screenshots)
{
    const QString dir = qEnvironmentVariable("QUORVA_SCREENSHOT_DIR");
    SampleOptions options;
    options.employees = 12;
    options.days = 14;
    options.today = ui.todayValue;
    createSampleDataset(sample.path(), options);
    db = Database(Connections(home.path(), home.path()), sample.path());
    TimeProcessingWindow& w = window();
    for (const QSize size : {QSize(1000, 640), QSize(1280, 800)}) {
        w.resize(size);
        ui.confirmAnswers = {true};
        all().scheduleOption(ScheduleMode::Floating)->setChecked(true);
        all().startButton()->click();
        w.pages()->setCurrentWidget(&all());
        QApplication::processEvents();
        // No cell text is cut off.
        const auto fits = [](CalcGridView* grid) {
            ASSERT_TRUE(grid->item(0, 0) && !grid->item(0, 0)->text().isEmpty());
            for (int c = 0; c < grid->columnCount(); ++c)
                for (int r = 0; r < grid->rowCount(); ++r)
                    EXPECT_LT(grid->fontMetrics().horizontalAdvance(grid->item(r, c)->text()), grid->columnWidth(c))
                        << r << "," << c;
        };
        fits(all().resultsGrid());
        const QString suffix = QStringLiteral("-%1x%2.png").arg(size.width()).arg(size.height());
        if (!dir.isEmpty())
            w.grab().save(QDir(dir).filePath("calc-all" + suffix));
        w.pages()->setCurrentWidget(&one());
        one().floatingScheduleButton()->click();
        QApplication::processEvents();
        fits(one().resultsGrid());
        if (!dir.isEmpty())
            w.grab().save(QDir(dir).filePath("calc-one" + suffix));
    }
    EXPECT_TRUE(ui.messages("error").filter("not configured").size() == ui.messages("error").size());
}

}  // namespace
