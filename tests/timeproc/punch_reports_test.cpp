/*
 * Tests the raw punch report and the punch query report. Each report is a list of text lines:
 * fixed headings, a shared column head and rule, then one fixed-width line per punch. Each test
 * opens a dataset of one badge's punches, narrowed by a selection when one is given. It builds the
 * report from that dataset with a fixed stamp, so the "Saved on" line never changes. Whole reports
 * are compared line by line, or single columns are cut out by character position.
 */
#include "tests/timeproc/timeproc_fixture.h"
#include "timeproc/punch_reports.h"

using namespace quorva;
using namespace quorva::timeproc;

namespace {

class PunchReportsTest : public test::TimeprocTest {
protected:
    // A fixed date and time keep the "Saved on" line stable; the fixture's date format gives
    // 12/12/2026 and 09:30:05.
    ReportStamp stamp() const { return {QDate(2026, 12, 12), QTime(9, 30, 5), ui.format}; }

    // The returned dataset belongs to the caller and is already open on the given badge's punches,
    // limited to the selection's dates when it has any.
    std::unique_ptr<Dataset> punchesOf(const QString& badge, const PunchSelection& selection = {})
    {
        auto ds = std::make_unique<Dataset>();
        openPunchSelection(*ds, db, badge, selection, ui.format);
        return ds;
    }

    // Skips the heading lines, then four more (blank, column head, rule, blank), and drops the
    // closing blank line. With 5 heading lines and 2 punches the report has 12 lines, so this
    // takes mid(9, 2).
    static QStringList punchLines(const QStringList& report, int headLines)
    {
        return report.mid(headLines + 4, report.size() - headLines - 5);
    }
};

// Both reports use these two lines; each dash run is as wide as its column.
const QString columnHead = "      Date     Time Occurrence  Amount Category Imported Notified Commented";
const QString columnRule = "---------- -------- ---------- ------- -------- -------- -------- ---------";

}  // namespace

// The expected lines follow insertion order (12/8 comes first), so this report does not sort.
TEST_F(PunchReportsTest, RawPunchesListEveryRowInStoredOrder)
{
    addPunch("1001", monday.addDays(1), "2", "17:30:00", 0.5, "OT");
    addPunch("1001", monday, "1", "07:05:09", -0.25, "Tard");
    addPunch("1001", monday, "6", "12:45:00", 0.25, "ExLv");
    addPunch("1001", monday, "9E", "", 12345.678, "Vac+");
    addPunch("2002", monday, "1", "08:00:00");
    auto punches = punchesOf("1001");
    // Starts the walk from a row other than the first, so the test can show the report puts the
    // cursor back.
    punches->moveTo(2);

    const QStringList report = rawPunchesReport(*punches, "1001", stamp());
    const QStringList expected = {
        "Quorva Raw Timeclock Punch Data",
        "For Employee Badge/ID#: 1001",
        "Saved on: 12/12/2026 at 09:30:05",
        " ",
        columnHead,
        columnRule,
        " ",
        // Amounts of 7 characters follow five blanks, a sign or a fifth digit four.
        " 12/8/2026 17:30:00      2     0000.50     OT       N        N        N",
        " 12/7/2026 07:05:09      1    -0000.25   Tard       N        N        N",
        " 12/7/2026 12:45:00      6     0000.25   ExLv       N        N        N",
        " 12/7/2026              9E    12345.68   Vac+       N        N        N",
        " ",
    };
    EXPECT_EQ(report, expected);
    // The walk leaves the punches where they were.
    EXPECT_EQ(punches->currentRow(), 2);
}

// The query report adds a range line after its headings and sorts its rows, unlike the raw report.
TEST_F(PunchReportsTest, PunchQueryHeadsAndRange)
{
    addPunch("1001", monday.addDays(2), "1", "08:00:00");
    addPunch("1001", monday, "2", "17:00:00");
    addPunch("1001", monday, "1", "08:00:00");
    addPunch("1001", monday.addDays(-1), "1", "08:00:00");
    // A punch with no date is still stored; in the unranged case it comes last, with an empty date
    // cell.
    addPunch("1001", {}, "1", "08:00:00");

    struct Case {
        PunchSelection selection;
        QString rangeLine;
        QStringList dates;  // of the punch lines, in order
    };
    // Each case gives the expected dates in report order. An empty selection lists everything,
    // newest first. A range includes both of its end dates: 12/7 to 12/8 returns both Monday
    // punches. A range with no punches still prints the full headings.
    const Case cases[] = {
        {{}, "All data for all dates.", {"12/9/2026", "12/7/2026", "12/7/2026", "12/6/2026", ""}},
        {{monday, monday.addDays(1)}, "Start Date: 12/7/2026, End Date: 12/8/2026", {"12/7/2026", "12/7/2026"}},
        {{monday.addDays(3), monday.addDays(4)}, "Start Date: 12/10/2026, End Date: 12/11/2026", {}},
    };
    for (const Case& c : cases) {
        auto punches = punchesOf("1001", c.selection);
        const QStringList report = punchQueryReport(*punches, "1001", c.selection, stamp());
        // Six heading lines, the three column lines and the closing blank make ten lines, even
        // when no punch matches.
        ASSERT_GE(report.size(), 10);
        EXPECT_EQ(report.mid(0, 6), (QStringList{"Quorva Timeclock Punch Query Results",
                                                 "Ordered by Date, then by Clock Punch Code.",
                                                 "For Employee Badge/ID#: 1001",
                                                 "Data Saved on: 12/12/2026 at 09:30:05", c.rangeLine, " "}));
        EXPECT_EQ(report.mid(6, 3), (QStringList{columnHead, columnRule, " "}));
        EXPECT_EQ(report.last(), " ");
        QStringList dates;
        for (const QString& line : punchLines(report, 5))
            dates << line.left(10).trimmed();
        EXPECT_EQ(dates, c.dates) << c.rangeLine.toStdString();
    }
    // Ordered by date, then code, within the range.
    auto ranged = punchesOf("1001", {monday, monday});
    const QStringList lines = punchLines(punchQueryReport(*ranged, "1001", {monday, monday}, stamp()), 5);
    ASSERT_EQ(lines.size(), 2);
    // Characters 19 to 25 hold the occurrence code. Code 2 was stored before code 1, so "1" coming
    // first shows the report sorts by code within a date.
    EXPECT_EQ(lines[0].mid(19, 7).trimmed(), "1");
    EXPECT_EQ(lines[1].mid(19, 7).trimmed(), "2");
}
