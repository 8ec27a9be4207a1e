/*
 * These tests check runJob, which drives a PrintDevice through begin, the pages of a laid-out
 * source and end, using the fixture's RecordingDevice to see which calls arrive. They cover an
 * empty source, page progress reports, an abort partway through a job, failed begin or end, and
 * settings whose line height leaves no body line. They also check parseFont, which reads fonts
 * given as "family,size". Each job gets its own device, but the 45-row source is reused and must
 * be rewound between jobs.
 */
#include "reports/print_engine.h"
#include "tests/reports/print_fixture.h"

using namespace quorva;
using namespace quorva::print;
using quorva::test::RecordingDevice;
using quorva::test::tenPoints;

namespace {

// Builds a one-column "Badge/ID#" source whose rows hold the texts "1" to "n"; n of 0 gives a
// source with no records.
RowsSource badges(int n)
{
    std::vector<std::vector<QVariant>> rows;
    for (int i = 1; i <= n; ++i)
        rows.push_back({QString::number(i)});
    return RowsSource({"Badge/ID#"}, std::move(rows));
}

// A fixed print date and time keep the printed header text the same on every run.
const PrintStamp stamp{QDate(2026, 12, 12), QTime(9, 0), DateFormat()};

}  // namespace

TEST(PrintEngine, AnEmptySourceBeginsAndEndsAJobAndDrawsNothing)
{
    const auto printout = pagedPrintout(1, {});
    RowsSource none = badges(0);
    RecordingDevice device;
    QStringList progress;
    // The last argument holds two callbacks: a status text and a "page p of n" report.
    const auto outcome = runJob(device, tenPoints(), pagedLayout(printout->layout, none, stamp), printout->statusLine,
                                "Error Printing Text!",
                                {[&](const QString& s) { progress << s; },
                                 [&](int p, int n) { progress << QString("page %1 of %2").arg(p).arg(n); }});
    EXPECT_EQ(outcome.result, JobResult::Done);
    EXPECT_TRUE(device.begun);
    EXPECT_TRUE(device.ended);
    EXPECT_TRUE(device.pages.empty());
    // With no records, the only progress is one status call carrying the printout's status line;
    // no page report arrives.
    EXPECT_EQ(progress, QStringList{"Printing Employee Index"});
}

TEST(PrintEngine, ReportsEveryPageAndStopsDrawingOnceAborted)
{
    const auto printout = pagedPrintout(1, {});
    RowsSource rows = badges(45);
    RecordingDevice device;
    QStringList progress;
    // The device's page comes from pageFor(20, 6), so it holds 20 body lines at 10 points and
    // spacing 5. Forty-five records give 20, 20 and 5 lines, which is three pages reported as 1/3
    // to 3/3.
    auto outcome = runJob(device, tenPoints(), pagedLayout(printout->layout, rows, stamp), printout->statusLine,
                          "Error Printing Text!", {{}, [&](int p, int n) { progress << QString("%1/%2").arg(p).arg(n); }});
    EXPECT_EQ(outcome.result, JobResult::Done);
    EXPECT_EQ(device.pages.size(), 3u);
    EXPECT_EQ(progress, (QStringList{"1/3", "2/3", "3/3"}));

    RecordingDevice aborting;
    // aborted() turns true once one page has been painted. The job must then stop, discard its
    // output and never call end.
    aborting.abortAfterPages = 1;
    // Moves the source back to its first record so the second job lays out all 45 rows again.
    rows.first();
    outcome = runJob(aborting, tenPoints(), pagedLayout(printout->layout, rows, stamp), printout->statusLine,
                     "Error Printing Text!");
    EXPECT_EQ(outcome.result, JobResult::Aborted);
    EXPECT_EQ(aborting.pages.size(), 1u);
    EXPECT_TRUE(aborting.discarded);
    EXPECT_FALSE(aborting.ended);
}

TEST(PrintEngine, OutputErrorsAndRefusedSettings)
{
    const auto printout = pagedPrintout(1, {});
    RowsSource rows = badges(3);
    RecordingDevice failing;
    // begin returns false here, so the outcome carries the error text passed to this call.
    failing.failBegin = true;
    auto outcome = runJob(failing, tenPoints(), pagedLayout(printout->layout, rows, stamp), printout->statusLine,
                          "Error Printing Text!");
    EXPECT_EQ(outcome.result, JobResult::OutputError);
    EXPECT_EQ(outcome.message, "Error Printing Text!");

    RecordingDevice endFails;
    endFails.failEnd = true;
    // Here end fails after a plain text job has been drawn, and the message is this call's own
    // error text.
    outcome = runJob(endFails, tenPoints(), textLayout({"a"}), "Printing Text File...", "Printing Error!");
    EXPECT_EQ(outcome.result, JobResult::OutputError);
    EXPECT_EQ(outcome.message, "Printing Error!");

    // Spacing 100 at 10 points: 1000 pixels a line on a page of 1310, less than the header.
    RecordingDevice device;
    outcome = runJob(device, tenPoints(100), pagedLayout(printout->layout, rows, stamp), printout->statusLine,
                     "Error Printing Text!");
    // The refusal comes before the device is begun, so begun stays false.
    EXPECT_EQ(outcome.result, JobResult::Refused);
    EXPECT_FALSE(outcome.message.isEmpty());
    EXPECT_FALSE(device.begun);
}

TEST(PrintEngine, FontsFromTheCommandLine)
{
    const auto f = parseFont("DejaVu Sans,11");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->family(), "DejaVu Sans");
    EXPECT_EQ(f->pointSize(), 11);
    // Without a comma, with sizes 7 or 13, with an empty family or with a size that isn't a
    // number, parseFont returns nothing. Size 11 is accepted.
    for (const char* bad : {"DejaVu Sans", "Sans,7", "Sans,13", ",10", "Sans,x"})
        EXPECT_FALSE(parseFont(bad)) << bad;
    EXPECT_EQ(pointSizedFont(defaultPrintingFont()).pointSize(), 10);  // 13 screen pixels
}
