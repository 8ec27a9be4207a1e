/*
 * Tests QueryWindow, which runs canned queries from its menu and shows the result in a grid, in a
 * comment view, or as an attendance chart with a statistics panel. The fixture builds the window
 * over the shell fixture's database and scripted interaction. It keeps each printout the window
 * passes to its print callback instead of printing it, and printed() replays a printout on a
 * recording device to read the texts it draws. The tests follow which actions are enabled after
 * each query, Save As by the chosen file name, printing, the all-employee and single-employee
 * charts, and the panels' fit within the window.
 */
#include "data/data_grid_widget.h"
#include "data/navigator_widget.h"
#include "reports/attendance_chart.h"
#include "reports/query_export.h"
#include "reports/query_window.h"
#include "shell/command_table.h"
#include "tests/reports/print_fixture.h"
#include "tests/shell/shell_fixture.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QDir>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

using namespace quorva;
using namespace quorva::print;
using namespace quorva::test;

namespace {

class QueryWindowTest : public ShellFixture {
protected:
    std::unique_ptr<QueryWindow> open()
    {
        // The print callback only collects printouts, so the tests can inspect them or run them
        // through printed().
        auto w = std::make_unique<QueryWindow>(db(), ui, [this](Printout p) { printouts.push_back(std::move(p)); });
        w->show();
        return w;
    }
    // The texts a printout draws, run on a recording device.
    QStringList printed(const Printout& p)
    {
        RecordingDevice device;
        // The job is expected to finish as Done. Otherwise the collected texts could be
        // incomplete.
        const JobOutcome outcome = runJob(device, tenPoints(), p.layout, p.statusLine, p.errorText);
        EXPECT_EQ(outcome.result, JobResult::Done);
        QStringList texts;
        for (const Page& page : device.pages)
            texts << page.texts();
        return texts;
    }
    void incident(const char* badge, const char* cat, double hours)
    {
        // Every incident gets the excuse "x". Only the badge, category and hours vary.
        add(tables::Incidents, {{"Badge/ID#", badge}, {"Leave Cat", cat}, {"Leave Hours", hours}, {"Excuse", "x"}});
    }

    std::vector<Printout> printouts;
};

}  // namespace

TEST_F(QueryWindowTest, MenusFollowTheQueryRun)
{
    addEmployee("1002", "Baker");
    addEmployee("1001", "Abbott");
    add(tables::Comments, {{"Badge/ID#", "1001"}, {"Update", QDate(2026, 1, 2)}, {"Comment", "Line one\nLine two"}});
    incident("1001", "Vac-", 8);
    auto w = open();
    EXPECT_EQ(w->windowTitle(), "Select a Query");
    // Before any query, Save, Print and Chart are all disabled.
    for (QAction* a : {w->saveAction(), w->printAction(), w->chartAction()})
        EXPECT_FALSE(a->isEnabled());
    for (const CannedQueryText& t : cannedQueryTexts())
        ASSERT_NE(w->queryAction(t.number), nullptr);
    EXPECT_EQ(w->queryAction(31)->text(), "By Last A&nniversary Update");

    // Save As before any query: the message, and no dialog.
    w->saveAs();
    EXPECT_EQ(ui.messages("error"), QStringList{"Run a Query First!"});
    // No "save:" entry is logged, so no file dialog opened.
    EXPECT_EQ(ui.log.filter("save:").size(), 0);
    // Clearing lets later checks see only new messages.
    ui.clear();

    w->queryAction(2)->trigger();
    EXPECT_EQ(w->windowTitle(), "Query Employee Index by Last Name");
    EXPECT_TRUE(w->saveAction()->isEnabled());
    EXPECT_TRUE(w->printAction()->isEnabled());
    EXPECT_FALSE(w->chartAction()->isEnabled());
    EXPECT_TRUE(w->grid()->isVisible());
    ASSERT_EQ(w->grid()->model()->rowCount(), 2);
    // Abbott was added second but comes first, because query 2 sorts on Last Name.
    EXPECT_EQ(w->grid()->model()->index(0, 1).data().toString(), "Abbott");
    EXPECT_EQ(w->grid()->model()->headerData(0, Qt::Horizontal).toString(), "Badge/ID#");

    w->queryAction(3)->trigger();
    EXPECT_EQ(w->windowTitle(), "Query Comment Records by Badge/ID#");
    EXPECT_TRUE(w->commentView()->isVisible());
    EXPECT_FALSE(w->grid()->isVisible());
    // Switching to comments closes the grid's result, and switching back below closes the
    // comments.
    EXPECT_FALSE(w->result().isActive());
    EXPECT_EQ(w->commentBadge()->text(), "1001");
    EXPECT_EQ(w->commentUpdated()->text(), "1/2/2026");
    EXPECT_EQ(w->commentText()->toPlainText(), "Line one\nLine two");
    EXPECT_FALSE(w->chartAction()->isEnabled());

    w->queryAction(15)->trigger();
    EXPECT_FALSE(w->comments().isActive());
    EXPECT_EQ(w->grid()->model()->columnCount(), 20);
    EXPECT_FALSE(w->chartAction()->isEnabled());

    w->queryAction(12)->trigger();
    EXPECT_EQ(w->windowTitle(), "Query Attendance Records by Leave Category");
    EXPECT_EQ(w->grid()->model()->columnCount(), 10);
    // The grid shows Leave Hours 8 with two fixed decimals, as "8.00".
    EXPECT_EQ(w->grid()->model()->index(0, 5).data().toString(), "8.00");
    // Chart is enabled only after an attendance query.
    EXPECT_TRUE(w->chartAction()->isEnabled());
    EXPECT_TRUE(ui.messages("error").isEmpty());
}

TEST_F(QueryWindowTest, SaveAsWritesTextOrCsvByTheChosenName)
{
    addEmployee("1001", "Abbott");
    auto w = open();
    w->queryAction(1)->trigger();
    // A nullopt answer cancels. The dialog is logged with its title, and nothing is written.
    ui.fileAnswers = {std::nullopt};  // Cancel: nothing written
    w->saveAs();
    EXPECT_EQ(ui.log.filter("save:"), QStringList{"save: Save Query As..."});

    ui.fileAnswers = {home.file("index")};
    w->saveAs();
    // A name given without an extension is saved as text with ".txt" added.
    QFile text(home.file("index.txt"));  // the default extension
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = text.readAll().split('\n');
    // Splitting on LF leaves the CR at the end of each line.
    EXPECT_EQ(lines.value(2), "Queried Employee Index, sorted on Badge/ID#\r");
    // The badge fills 12 (8 spaces plus 1001) and Last Name fills 20 (14 spaces plus Abbott). The
    // empty First Name (20), MI (4) and Department (32) add 20 + 4 + 32 = 56 spaces.
    EXPECT_EQ(lines.value(7), "        1001              Abbott" + QByteArray(60, ' ').left(56) + "\r");

    ui.fileAnswers = {home.file("index.csv")};
    w->saveAs();
    QFile csv(home.file("index.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // Null fields are written as empty CSV fields.
    EXPECT_EQ(csv.readAll(), "Badge/ID#,Last Name,First Name,MI,Department\r\n1001,Abbott,,,\r\n");

    ui.fileAnswers = {home.file("no/such/dir/x.txt")};
    w->saveAs();
    ASSERT_EQ(ui.messages("error").size(), 1);
    EXPECT_TRUE(ui.messages("error")[0].startsWith("I/O error: "));
}

TEST_F(QueryWindowTest, PrintGoesThroughTheReportOfTheQuery)
{
    addEmployee("1001", "Abbott");
    add(tables::Comments, {{"Badge/ID#", "1001"}, {"Comment", "Hello"}});
    incident("1001", "Vac-", 7.5);
    auto w = open();
    w->queryAction(5)->trigger();
    w->printAction()->trigger();
    ASSERT_EQ(printouts.size(), 1u);
    // The attendance query prints through the paged printout built by pagedPrintout(13, {}),
    // compared by its question.
    EXPECT_EQ(printouts[0].question, pagedPrintout(13, {})->question);
    QStringList texts = printed(printouts[0]);
    // Printed hours keep two decimals, as "7.50".
    EXPECT_TRUE(texts.contains("7.50")) << texts.join('|').toStdString();

    w->queryAction(3)->trigger();
    w->printAction()->trigger();
    ASSERT_EQ(printouts.size(), 2u);
    EXPECT_EQ(printouts[1].question, "Print Comment Records?");
    texts = printed(printouts[1]);
    EXPECT_TRUE(texts.contains("Comment File Printout for Employee: 1001"));
    EXPECT_TRUE(texts.contains("Hello"));
}

TEST_F(QueryWindowTest, ChartsAndStatisticsOfTheAttendanceResult)
{
    addEmployee("1001", "Abbott");
    addEmployee("1002", "Baker");
    incident("1001", "Vac+", 8);
    incident("1001", "Vac-", 4);
    incident("1001", "Vac-", 12345.5);
    // "VAC+" differs from "Vac+" in letter case and is counted as Other. The Tard row has negative
    // hours.
    incident("1001", "VAC+", 2);
    incident("1001", "Tard", -1);
    auto w = open();
    // No chart has been shown yet.
    EXPECT_EQ(w->chartMode(), 0);

    // Only after an attendance query.
    w->queryAction(1)->trigger();
    w->showChart();
    // Asking for a chart after a non-attendance query shows this error and leaves the panel
    // hidden.
    EXPECT_EQ(ui.messages("error"), QStringList{"Please run an Attendance Data Query first!"});
    EXPECT_FALSE(w->chartPanel()->isVisible());
    ui.clear();

    w->queryAction(5)->trigger();
    w->chartAction()->trigger();
    // Mode 1 charts all employees and all records.
    EXPECT_EQ(w->chartMode(), 1);
    EXPECT_TRUE(w->chartPanel()->isVisible());
    EXPECT_FALSE(w->grid()->isVisible());
    EXPECT_EQ(w->windowTitle(), "Totals Chart, All Employees and Records.");
    // While the chart is shown, Chart, Print and Save are all disabled.
    for (QAction* a : {w->chartAction(), w->printAction(), w->saveAction()})
        EXPECT_FALSE(a->isEnabled());
    AttendanceChartView* chart = w->chart();
    EXPECT_EQ(chart->title(), "Totals for All Employees");
    EXPECT_EQ(chart->seriesNames(), (QStringList{"Avg", "Max", "Tot"}));
    EXPECT_EQ(chart->pointNames(), (QStringList{"Vac+", "Vac-", "Sic+", "Sic-", "Tard", "Unex", "Exlv", "Comp", "Other"}));
    const auto values = chart->seriesValues();
    ASSERT_EQ(values.size(), 3);
    EXPECT_EQ(values[2].value(0), 8.0);       // Vac+
    // The Vac- total is 4 + 12345.5 = 12349.5.
    EXPECT_EQ(values[2].value(1), 12349.5);   // Vac-
    EXPECT_EQ(values[2].value(8), 2.0);       // "VAC+" is Other
    EXPECT_EQ(values[1].value(4), 0.0);       // negative hours are never a maximum
    // The axis maximum sits above the largest value, 12349.5.
    EXPECT_DOUBLE_EQ(chart->axisMaximum(), 12350.5);

    w->showStats();
    EXPECT_TRUE(w->statsPanel()->isVisible());
    QTableWidget* table = w->statsTable();
    EXPECT_EQ(table->item(0, 0)->text(), "Vacation Taken");
    EXPECT_EQ(table->item(0, 1)->text(), "2");
    // The Vac- average is (4 + 12345.5) / 2 = 6174.75.
    EXPECT_EQ(table->item(0, 2)->text(), "6174.75");
    EXPECT_EQ(table->item(0, 4)->text(), "12349.5");
    EXPECT_EQ(table->item(9, 0)->text(), "Totals:");
    EXPECT_EQ(table->item(9, 3)->text(), "12355.5");  // the sum of the maximums, 8 + 12345.5 + 2
    w->printStats();
    ASSERT_EQ(printouts.size(), 1u);
    EXPECT_EQ(printouts[0].question, "Print Statistics?");
    const QStringList texts = printed(printouts[0]);
    EXPECT_TRUE(texts.contains("Totals Chart, All Employees and Records."));
    EXPECT_TRUE(texts.contains("12349.5"));
    w->hideStats();
    EXPECT_FALSE(w->statsPanel()->isVisible());
    EXPECT_TRUE(w->chart()->isVisible());

    // One employee: the one selected in the list, with no records here.
    w->employeeList()->dataset()->moveTo(1);
    w->chartSelectedEmployee();
    // Mode 2 charts the one selected employee.
    EXPECT_EQ(w->chartMode(), 2);
    EXPECT_EQ(w->windowTitle(), "Totals Chart for 1002");
    EXPECT_EQ(chart->title(), "Totals for Employee 1002");
    for (const auto& series : chart->seriesValues())
        for (double v : series)
            EXPECT_EQ(v, 0.0);
    // With every value at zero, the axis maximum is still 1.0.
    EXPECT_DOUBLE_EQ(chart->axisMaximum(), 1.0);
    w->printStats();
    EXPECT_TRUE(printed(printouts.back()).contains("Statistics Printout for Employee: 1002"));

    // Running a query hides the chart.
    w->queryAction(7)->trigger();
    EXPECT_FALSE(w->chartPanel()->isVisible());
    // Running a query hides the chart and enables the Chart action again.
    EXPECT_TRUE(w->chartAction()->isEnabled());

    ui.fileAnswers = {home.file("chart")};
    w->chartAction()->trigger();
    w->saveChart();
    // saveChart adds ".png" to a name given without an extension.
    EXPECT_FALSE(QImage(home.file("chart.png")).isNull());
}

TEST_F(QueryWindowTest, TheMainWindowOffersIt)
{
    auto w = openWindow();
    // The main window's QueryChart command is enabled.
    EXPECT_TRUE(w->action(Cmd::QueryChart)->isEnabled());
}

// Pictures of the window's panels, written to $QUORVA_SCREENSHOT_DIR when it is set; each
// panel fits the window's first size.
TEST_F(QueryWindowTest, PanelsFitTheWindow)
{
    // Nine categories, including the empty one and the spellings "UnEx" and "ExLv". Each employee
    // gets one incident per category, with 1.5 × (i + e + 1) hours.
    const char* cats[] = {"Vac+", "Vac-", "Sic+", "Sic-", "Tard", "UnEx", "ExLv", "Comp", ""};
    for (int e = 0; e < 6; ++e) {
        const QByteArray badge = QByteArray::number(1001 + e);
        addEmployee(badge, "Name" + badge);
        add(tables::Comments, {{"Badge/ID#", badge}, {"Update", QDate(2026, 1, 2)}, {"Comment", "Hired.\nPromoted."}});
        for (int i = 0; i < 9; ++i)
            incident(badge.constData(), cats[i], 1.5 * (i + e + 1));
    }
    auto w = open();
    const QString dir = qEnvironmentVariable("QUORVA_SCREENSHOT_DIR");
    // Processes pending events first, so the layout reflects the panel just shown before its
    // minimum size is checked.
    const auto shoot = [&](const QString& name) {
        QApplication::processEvents();
        EXPECT_LE(w->layout()->minimumSize().width(), 629) << name.toStdString();
        EXPECT_LE(w->layout()->minimumSize().height(), 472) << name.toStdString();
        if (!dir.isEmpty())
            w->grab().save(QDir(dir).filePath(name + ".png"));
    };
    w->queryAction(5)->trigger();
    shoot("query-grid");
    w->queryAction(3)->trigger();
    shoot("query-comments");
    w->queryAction(5)->trigger();
    w->showChart();
    shoot("query-chart");
    w->showStats();
    shoot("query-stats");
}
