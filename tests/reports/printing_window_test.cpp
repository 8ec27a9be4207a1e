/*
 * These tests drive the main window's print commands and the printing status window through the
 * GUI. printToPdf swaps the destination dialog for a chooser that sends every job to one PDF file,
 * and pdfText reads that file back as text with pdftotext. The ui fixture answers confirmation
 * questions from confirmAnswers and records each message. Other tests run jobs on a
 * RecordingDevice directly to check that each job runs once, that abort works, that the windows
 * fit their layouts, and that a print preview shows the laid-out pages.
 */
#include "leave/anniversary_updates_window.h"
#include "leave/latest_records_window.h"
#include "reports/printing_window.h"
#include "reports/window_printouts.h"
#include "shell/text_page.h"
#include "shell/tool_window_host.h"
#include "tests/reports/print_fixture.h"
#include "tests/shell/shell_fixture.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace quorva;
using namespace quorva::print;
using namespace quorva::test;

namespace {

// Runs pdftotext in layout mode, writing to standard output, and waits up to 20 seconds. If the
// tool is missing or doesn't finish in time, the text comes back empty or partial.
QString pdfText(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class PrintingWindowTest : public ShellFixture {
protected:
    // Prints every printout into this PDF file.
    void printToPdf(MainWindow& w, const QString& name)
    {
        pdf = home.file(name);
        // Records the title each job asks with, then returns the PDF destination, so every
        // printout overwrites the same file.
        w.printing().setDestinationChooser([this](const QString& title) {
            titles << title;
            return std::optional<PrintDestination>(PrintDestination{PrintDestination::PdfFile, pdf});
        });
    }
    // Waits for the status window to finish its job.
    void waitForJob(MainWindow& w)
    {
        // The test waits for the job to start before waiting for the window to hide. Otherwise the
        // hidden check could pass before the window was ever shown.
        QTRY_VERIFY_WITH_TIMEOUT(w.printing().statusWindow()->printStarted(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!w.printing().statusWindow()->isVisible(), 20000);
    }

    QString pdf;
    QStringList titles;
};

// A layout that counts how often it was laid out and gives `pages` pages.
Layout countingLayout(int& runs, int pages)
{
    // runs is captured by reference, so the counter must outlive the layout. Each layout pass adds
    // one to it.
    return [&runs, pages](const PageGeometry&, const FontMeasure&) -> std::unique_ptr<PageSource> {
        ++runs;
        struct Pages : PageSource {
            int left;
            explicit Pages(int n) : left(n) {}
            bool nextPage(Page& p) override
            {
                p.ops = {DrawOp::textAt(0, 0, "x")};
                // With left at 2 this returns true, true, then false, which gives exactly two
                // pages. pageCount reports 0 whatever the page count.
                return left-- > 0;
            }
            int pageCount() const override { return 0; }
        };
        return std::make_unique<Pages>(pages);
    };
}

}  // namespace

TEST_F(PrintingWindowTest, FilePrintItemsPrintTheMainWindowsViewsIntoAPdf)
{
    addEmployee("1001", "Abbott", "Shipping");
    addEmployee("1002", "Baker", "Office");
    add(tables::PersonalData, {{"Badge/ID#", "1001"}, {"Last Name", "Abbott"}, {"City", "Millbrook"}});
    add(tables::Incidents, {{"Badge/ID#", "1001"}, {"Leave Hours", 7.5}, {"Leave Cat", "Vac-"}, {"Excuse", "Trip"}});
    auto w = openWindow();
    printToPdf(*w, "index.pdf");
    for (Cmd item : {Cmd::PrintIndex, Cmd::PrintPersonal, Cmd::PrintComments, Cmd::PrintAttendance, Cmd::PrintTextFile})
        EXPECT_TRUE(w->action(item)->isEnabled());

    // Each queued answer replies to one confirmation question, here with Yes.
    ui.confirmAnswers = {true};
    w->trigger(Cmd::PrintIndex);
    waitForJob(*w);
    EXPECT_EQ(ui.messages("confirm"), QStringList{"Print Employee Index? -> Yes"});
    EXPECT_EQ(titles, QStringList{"Printing Employee Index"});
    QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains("Employee Index Records, Department: All Departments")) << text.toStdString();
    // The index lists Abbott before Baker in the PDF.
    EXPECT_LT(text.indexOf("Abbott"), text.indexOf("Baker"));
    EXPECT_TRUE(ui.messages("error").isEmpty());

    ui.confirmAnswers = {true};
    w->trigger(Cmd::PrintAttendance);
    waitForJob(*w);
    text = pdfText(pdf);
    EXPECT_TRUE(text.contains("Attendance Incident Dataset Records"));
    EXPECT_TRUE(text.contains("7.50"));
    EXPECT_TRUE(text.contains("Trip"));

    // No answer, no printout: the question ends it.
    QFile::remove(pdf);
    ui.clear();
    // No answer is queued, so the question is answered No. The PDF was removed first to show that
    // nothing was written.
    w->trigger(Cmd::PrintPersonal);
    EXPECT_EQ(ui.messages("confirm"), QStringList{"Print Personal Data for 1001? -> No"});
    EXPECT_FALSE(QFileInfo::exists(pdf));

    // The text page's editor contents are what the plain text printout prints.
    w->textPage()->editor()->setPlainText("first line\nsecond line");
    ui.confirmAnswers = {true};
    w->trigger(Cmd::PrintTextFile);
    waitForJob(*w);
    text = pdfText(pdf);
    EXPECT_TRUE(text.contains("Printout of file: (File not named)"));
    EXPECT_TRUE(text.contains("second line"));
}

TEST_F(PrintingWindowTest, OutputErrorsShowTheirPrintoutsMessage)
{
    addEmployee("1001", "Abbott");
    auto w = openWindow();
    // The directory doesn't exist, so writing fails. Each printout then shows its own error text:
    // the index job the paged one, and the text file job "Printing Error!".
    printToPdf(*w, "missing-directory/out.pdf");
    ui.confirmAnswers = {true, true};
    w->trigger(Cmd::PrintIndex);
    waitForJob(*w);
    w->trigger(Cmd::PrintTextFile);
    waitForJob(*w);
    EXPECT_EQ(ui.messages("error"), (QStringList{"Error Printing Text!", "Printing Error!"}));
}

TEST_F(PrintingWindowTest, TheStatusWindowRunsItsJobOnceAndAbortStopsIt)
{
    PrintingStatusWindow window(ui);
    int runs = 0;
    auto device = std::make_unique<RecordingDevice>();
    // The job gets the layout, its status line and its error text, a device the window takes
    // ownership of, and the print settings.
    window.start({{}, "Printing Test", "Error Printing Text!", countingLayout(runs, 2), {}}, std::move(device),
                 tenPoints());
    // Paints before the job has run do not start it again.
    QPaintEvent paint(window.rect());
    QCoreApplication::sendEvent(&window, &paint);
    QCoreApplication::sendEvent(&window, &paint);
    // The window hides once the job has run, and later paints must not lay it out a second time.
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 5000);
    QCoreApplication::sendEvent(&window, &paint);
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(window.printStarted());

    // Abort while a job prints: the message, and nothing more is drawn.
    runs = 0;
    JobOutcome outcome;
    // This device aborts through the window during its first paint, while the job is still
    // running.
    struct AbortOnFirstPage : RecordingDevice {
        PrintingStatusWindow* window = nullptr;
        void paint(const Page& p) override
        {
            RecordingDevice::paint(p);
            window->abort();
        }
    };
    auto device2 = std::make_unique<AbortOnFirstPage>();
    device2->window = &window;
    AbortOnFirstPage* abortingDevice = device2.get();
    bool discarded = false;
    window.start({{}, "Printing Test", "Error Printing Text!", countingLayout(runs, 5), {}}, std::move(device2),
                 tenPoints(), [&](const JobOutcome& o) {
                     outcome = o;
                     discarded = abortingDevice->discarded;
                 });
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 5000);
    EXPECT_EQ(outcome.result, JobResult::Aborted);
    // Only the page being painted when the abort came counts, so the outcome reports one page.
    EXPECT_EQ(outcome.pages, 1);
    EXPECT_TRUE(discarded);
    EXPECT_EQ(ui.messages("information"), QStringList{"Printing aborted!"});

    // Abort with no job closes the window.
    window.show();
    ASSERT_TRUE(window.isVisible());
    QTest::mouseClick(window.abortButton(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(PrintingWindowTest, LatestRecordsAndStatusConfigurationPrint)
{
    addEmployee("1001", "Abbott");
    add(tables::Incidents, {{"Badge/ID#", "1001"}, {"Vac Avail", 12.25}, {"Leave Cat", "Vac+"}});
    // The "e1" row feeds the E1 status configuration. Its lower-case period "q" prints as "Error!"
    // and its 40 as 40.00.
    add("e1", {{"Year", 1.0}, {"Vac", 40.0}, {"Period", "q"}, {"VAcc", "Y"}});
    auto w = openWindow();
    printToPdf(*w, "latest.pdf");
    LatestRecordsWindow* latest = w->tools().latestRecords();
    latest->fill();
    ASSERT_TRUE(latest->printAction()->isEnabled());
    ui.confirmAnswers = {true};
    latest->printAction()->trigger();
    waitForJob(*w);
    QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains("Latest Incident Records for All Employees")) << text.toStdString();
    EXPECT_TRUE(text.contains("12.25"));

    AnniversaryUpdatesWindow anniversary(db(), ui);
    // Routes the window's print button to printStatusConfiguration on the main window's printing
    // service.
    anniversary.setPrintHandler([&](Dataset& view, const QString& type) {
        printStatusConfiguration(w->printing(), view, type);
    });
    anniversary.show();
    anniversary.editor().showType("E1", ui);
    ASSERT_TRUE(anniversary.printButton()->isEnabled());
    ui.confirmAnswers = {true};
    QTest::mouseClick(anniversary.printButton(), Qt::LeftButton);
    waitForJob(*w);
    EXPECT_TRUE(ui.messages("confirm").contains("Print Configuration for Status E1? -> Yes"));
    text = pdfText(pdf);
    EXPECT_TRUE(text.contains("Configuration for Status Type: E1"));
    EXPECT_TRUE(text.contains("Error!"));  // period "q"
    EXPECT_TRUE(text.contains("40.00"));
}

// Pictures of the printing windows, written to $QUORVA_SCREENSHOT_DIR when it is set; each
// window must fit its contents.
TEST_F(PrintingWindowTest, WindowsFitTheirContents)
{
    addEmployee("1001", "Abbott");
    auto w = openWindow();
    const QString dir = qEnvironmentVariable("QUORVA_SCREENSHOT_DIR");
    QStringList shot;
    const auto shoot = [&](QWidget* window, const QString& name) {
        QApplication::processEvents();
        // Each window must be at least as large as its layout's minimum size.
        EXPECT_GE(window->width(), window->layout()->minimumSize().width()) << name.toStdString();
        EXPECT_GE(window->height(), window->layout()->minimumSize().height()) << name.toStdString();
        if (!dir.isEmpty())
            window->grab().save(QDir(dir).filePath(name + ".png"));
        shot << name;
    };

    // The destination asked before a printout, then cancelled.
    whenShown<QDialog>([&](QDialog* d) {
        shoot(d, "print-destination");
        d->reject();
    });
    ui.confirmAnswers = {true};
    w->trigger(Cmd::PrintIndex);

    // The PDF printer setup dialog appears only when no printer is installed.
    if (!PrintService::printerInstalled()) {
        whenShown<QDialog>([&](QDialog* d) {
            shoot(d, "printer-setup-pdf");
            d->reject();
        });
        w->trigger(Cmd::PrinterSetup);
    }

    // The status window in the middle of a job.
    PrintingStatusWindow* status = w->printing().statusWindow();
    int runs = 0;
    struct Shooting : RecordingDevice {
        std::function<void()> onPage;
        void paint(const Page& p) override
        {
            RecordingDevice::paint(p);
            // The picture is taken after the second page, while the job is still running.
            if (pages.size() == 2)
                onPage();
        }
    };
    auto device = std::make_unique<Shooting>();
    device->onPage = [&] { shoot(status, "printing-status"); };
    status->start({{}, "Printing Employee Index", "Error Printing Text!", countingLayout(runs, 3), {}},
                  std::move(device), tenPoints());
    QTRY_VERIFY_WITH_TIMEOUT(!status->isVisible() && runs == 1, 5000);
    // After the third and last page, the second status line reads "Printing page 3".
    EXPECT_EQ(status->statusLine2()->text(), "Printing page 3");
    EXPECT_TRUE(shot.contains("print-destination"));
    EXPECT_TRUE(shot.contains("printing-status"));
}

TEST_F(PrintingWindowTest, PreviewShowsThePagesOfTheSameLayout)
{
    addEmployee("1001", "Abbott");
    auto w = openWindow();
    // A Preview destination opens the preview dialog instead of the status window. One employee
    // fits on one page, and no error is shown.
    w->printing().setDestinationChooser(
        [](const QString&) { return std::optional<PrintDestination>(PrintDestination{PrintDestination::Preview, {}}); });
    int pages = -1;
    whenShown<QPrintPreviewDialog>([&](QPrintPreviewDialog* d) {
        QApplication::processEvents();
        if (auto* widget = d->findChild<QPrintPreviewWidget*>())
            pages = widget->pageCount();
        d->reject();
    });
    ui.confirmAnswers = {true};
    w->trigger(Cmd::PrintIndex);
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(ui.messages("error").isEmpty());
    EXPECT_FALSE(w->printing().statusWindow()->isVisible());
}
