/*
 * These tests check the layout code that turns a printout description into drawn pages.
 * PageGeometry turns font points, spacing and resolution into a line height and lines per page.
 * PagedWriter draws headers, column headings, rules and records, one Page per nextPage call.
 * TextStreamWriter wraps plain lines and breaks pages at form feeds. Other tests check the value
 * formatting, the report-number tables, the comment and text printouts, and the attendance
 * statistics page. FixedMeasure makes every character 10 pixels wide, so x positions and widths
 * can be worked out by hand.
 */
#include "data/number_format.h"
#include "reports/report_layouts.h"
#include "tests/reports/print_fixture.h"

using namespace quorva;
using namespace quorva::print;
using quorva::test::FixedMeasure;
using quorva::test::pageFor;

namespace {

// Records of an attendance result: badge B1 ... Bn, leave hours 1 ... n.
RowsSource incidents(int n)
{
    const QStringList names = {"Badge/ID#", "Vac Taken", "Vac Avail", "Sick Taken", "Sick Avail",
                               "Leave Hours", "Leave Cat", "Leave Total", "Update", "Excuse"};
    std::vector<std::vector<QVariant>> rows;
    // The Update day is i % 28 + 1, so record 1 carries 3/2/2026. The Leave Total cell is null,
    // and the column layout prints it as 0.00.
    for (int i = 1; i <= n; ++i)
        rows.push_back({QString("B%1").arg(i), 8.0, 40.0, 0.0, 16.0, double(i), "Vac-", QVariant(),
                        QDate(2026, 3, i % 28 + 1), "Flu"});
    return RowsSource(names, std::move(rows));
}

// The seconds are not zero, so the tests can check that the header prints them as 09:05:07.
PrintStamp stamp() { return {QDate(2026, 12, 12), QTime(9, 5, 7), DateFormat()}; }

// The body texts of a page: the texts drawn at or below `top`.
QStringList textsFrom(const Page& page, int top)
{
    QStringList out;
    for (const DrawOp& op : page.ops)
        if (op.kind == DrawOp::Kind::Text && op.y >= top)
            out << op.text;
    return out;
}

std::vector<Page> allPages(PagedWriter& w)
{
    std::vector<Page> pages;
    Page p;
    // nextPage fills the same Page each call and returns false once the records run out; each
    // filled page is copied into the vector.
    while (w.nextPage(p))
        pages.push_back(p);
    return pages;
}

const DrawOp* findText(const Page& page, const QString& text)
{
    // Returns the first text op with exactly this text, or null. The pointer points into the page
    // and is only valid while that page exists.
    for (const DrawOp& op : page.ops)
        if (op.kind == DrawOp::Kind::Text && op.text == text)
            return &op;
    return nullptr;
}

}  // namespace

TEST(PageGeometry, LineHeightIsSpacingTimesPointsAtThreeHundredDpiScaledToTheDevice)
{
    PageGeometry g;
    g.spacing = 5;
    g.fontPoints = 10;
    // The line height is spacing × points × dpi / 300. For example, 5 × 10 = 50 at 300 dpi, and 50
    // × 72 / 300 = 12 at 72 dpi.
    for (const auto& [dpi, lh] : {std::pair{300, 50}, {600, 100}, {1200, 200}, {72, 12}}) {
        g.resolution = dpi;
        EXPECT_EQ(g.lineHeight(), lh) << dpi;
    }
}

TEST(PageGeometry, RefusesAFontAndSpacingThatLeaveNoBodyLine)
{
    PageGeometry g = pageFor(20, 6);
    // The height is 26 × 50 + 10 = 1310. Taking 6 header lines off leaves 1010, which holds 20
    // whole lines of 50.
    EXPECT_EQ(g.linesPerPage(6), 20);
    g.spacing = 100;
    g.fontPoints = 12;  // 1200 pixels a line: the header alone is taller than the page
    EXPECT_THROW(g.linesPerPage(6), LayoutError);
    g.resolution = 1;  // a line height of 0 is refused too, not divided by
    g.spacing = 1;
    // Here 1 × 12 × 1 / 300 rounds down to 0 in integer arithmetic, so the call must throw instead
    // of dividing by zero.
    EXPECT_THROW(g.linesPerPage(0), LayoutError);
}

TEST(PageGeometry, PageCounts)
{
    // pageCount rounds up: 45 records at 20 a page make 3 pages, 40 make exactly 2, and 0 make
    // none.
    EXPECT_EQ(pageCount(45, 20), 3);
    EXPECT_EQ(pageCount(40, 20), 2);
    EXPECT_EQ(pageCount(0, 20), 0);
    EXPECT_EQ(pageCount(1, 20), 1);
}

TEST(PagedWriter, FortyFiveRecordsAtTwentyLinesGiveTwentyTwentyAndFiveOnThreePagesInOrder)
{
    // Report 13 is the incident list sorted on Badge/ID#, with six reserved header lines.
    const auto printout = pagedPrintout(13, {});
    ASSERT_TRUE(printout);
    FixedMeasure m;
    const PageGeometry g = pageFor(20, 6);
    RowsSource source = incidents(45);
    PagedWriter w(printout->layout, source, g, m, stamp());
    EXPECT_EQ(w.linesPerPage(), 20);
    EXPECT_EQ(w.pageCount(), 3);
    const auto pages = allPages(w);
    ASSERT_EQ(pages.size(), 3u);
    QStringList badges;
    const std::vector<int> expected = {20, 20, 5};
    for (size_t p = 0; p < pages.size(); ++p) {
        int lines = 0;
        for (const DrawOp& op : pages[p].ops)
            if (op.kind == DrawOp::Kind::Text && op.x == g.px(1) && op.y >= 5 * 50) {
                badges << op.text;
                ++lines;
            }
        EXPECT_EQ(lines, expected[p]) << p;
        // Each page's header carries its own page number out of the total of 3.
        EXPECT_TRUE(findText(pages[p], QString("Printed on 12/12/2026, at 09:05:07, Page number %1 of 3").arg(p + 1)));
    }
    ASSERT_EQ(badges.size(), 45);
    for (int i = 0; i < 45; ++i)
        EXPECT_EQ(badges[i], QString("B%1").arg(i + 1));

    RowsSource forty = incidents(40);
    // Forty records fill exactly two pages, with no empty third page.
    EXPECT_EQ(PagedWriter(printout->layout, forty, g, m, stamp()).pageCount(), 2);
}

TEST(PagedWriter, StandardHeaderHeadingsRuleAndColumnPositions)
{
    const auto printout = pagedPrintout(13, {});
    FixedMeasure m;
    // A width of 2550 makes the column fractions easy to check, for example int(2550 × 0.13) =
    // 331.
    PageGeometry g = pageFor(20, 6, 2550);
    RowsSource source = incidents(1);
    PagedWriter w(printout->layout, source, g, m, stamp());
    Page page;
    ASSERT_TRUE(w.nextPage(page));

    const DrawOp* title = findText(page, "Quorva Dataset Printout");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->y, 1);
    EXPECT_EQ(title->x, 2550 / 2 - (23 * 10) / 2);  // centred by its width
    const DrawOp* subtitle = findText(page, "Attendance Incidents Sorted on Badge/ID#");
    ASSERT_TRUE(subtitle);
    EXPECT_EQ(subtitle->y, 50);

    // Headings at 4 lh - 10, rule at 5 lh - 5 across the page, the record at 5 lh.
    const std::pair<const char*, int> heads[] = {{"Badge/ID#", 1}, {"VT", int(2550 * 0.13)}, {"LC", int(2550 * 0.546)},
                                                 {"Excuse", int(2550 * 0.779)}};
    for (const auto& [head, x] : heads) {
        const DrawOp* op = findText(page, head);
        ASSERT_TRUE(op) << head;
        EXPECT_EQ(op->x, x) << head;
        EXPECT_EQ(op->y, 190) << head;
    }
    // The rule under the headings runs from x 0 to the full page width.
    EXPECT_NE(std::find(page.ops.begin(), page.ops.end(), DrawOp::rule(0, 245, 2550)), page.ops.end());
    // Numbers print with two decimals and the date as month/day/year. The null Leave Total prints
    // as 0.00, not as an empty text.
    EXPECT_EQ(textsFrom(page, 250),
              (QStringList{"B1", "8.00", "40.00", "0.00", "16.00", "1.00", "Vac-", "0.00", "3/2/2026", "Flu"}));

    // At 600 dpi every distance doubles, the fractions stay fractions of the width.
    g.resolution = 600;
    g.width = 5100;
    g.height *= 2;
    source.first();
    PagedWriter w2(printout->layout, source, g, m, stamp());
    ASSERT_TRUE(w2.nextPage(page));
    // At 600 dpi, px(1) is 2 and the body starts at 5 × 100 = 500. The headings sit at 4 × 100 −
    // 20 = 380, so their 10-pixel lift also doubles.
    EXPECT_EQ(findText(page, "B1")->x, 2);
    EXPECT_EQ(findText(page, "B1")->y, 500);
    EXPECT_EQ(findText(page, "VT")->y, 380);
}

TEST(PagedWriter, CalculateAllAndStatisticsHeadersReserveMoreLines)
{
    // These context fields are the only source of the department, dates, schedule mode, rounding
    // and badge in the two reports' header lines.
    PrintoutContext c;
    c.calcAll.department = "Shipping";
    c.calcAll.start = QDate(2026, 11, 1);
    c.calcAll.end = QDate(2026, 11, 30);
    c.calcAll.mode = timeproc::ScheduleMode::Floating;
    c.calcAll.rounding = timeproc::Rounding::QuarterHour;
    c.statistics.scope = timeproc::StatisticsScope::SelectedEmployee;
    c.statistics.badge = "1007";
    c.statistics.start = QDate(2026, 11, 1);
    c.statistics.end = QDate(2026, 11, 30);

    // Each case names a report, how many header lines it reserves, the header lines expected at 1,
    // 2, 3… line heights, and one column heading with its y and the body's y. In all three reports
    // the body starts at (reserved − 1) line heights: 250 for 6, 300 for 7 and 350 for 8. The
    // headings sit 60 pixels above the body.
    struct Case {
        int report;
        int reserved;
        QStringList lines;  // y = 1 lh on
        QString heading;
        int headingY, bodyY;
    } cases[] = {
        {42, 8,
         {"Calculate All Hours Worked & Unadjusted Pay",
          "Information for Department: Shipping, Start Date: 11/1/2026, End Date: 11/30/2026",
          "Calculate Options selected: Rounding - 15 minute, Schedule - Floating.",
          "Printed on 12/12/2026, at 09:05:07, Page number 1 of 1"},
         "Missing", 290, 350},
        {43, 7,
         {"For Employee: 1007", "Start Date: 11/1/2026, End Date: 11/30/2026",
          "Printed on 12/12/2026, at 09:05:07, Page number 1 of 1"},
         "Overall Time %", 240, 300},
    };
    FixedMeasure m;
    for (const Case& k : cases) {
        const auto printout = pagedPrintout(k.report, c);
        ASSERT_TRUE(printout);
        EXPECT_EQ(printout->layout.reserved, k.reserved);
        EXPECT_TRUE(printout->question.isEmpty());
        // ofTexts builds a source from plain strings with no column names. Its first cell "1007"
        // marks where the body starts.
        RowsSource grid = RowsSource::ofTexts({}, {QStringList{"1007", "11/2/2026", "8.00"}});
        PagedWriter w(printout->layout, grid, pageFor(20, k.reserved), m, stamp());
        // pageFor(20, reserved) is sized so that exactly 20 body lines fit under each report's own
        // header.
        EXPECT_EQ(w.linesPerPage(), 20);
        Page page;
        ASSERT_TRUE(w.nextPage(page));
        for (int i = 0; i < k.lines.size(); ++i) {
            const DrawOp* op = findText(page, k.lines[i]);
            ASSERT_TRUE(op) << k.lines[i];
            EXPECT_EQ(op->y, (i + 1) * 50) << k.lines[i];
        }
        EXPECT_EQ(findText(page, k.heading)->y, k.headingY);
        EXPECT_EQ(findText(page, "1007")->y, k.bodyY);
    }
    c.calcAll.start = {};
    c.calcAll.mode = timeproc::ScheduleMode::Set;
    c.calcAll.rounding = timeproc::Rounding::None;
    // With no start date the line reads "All data for all dates." The Set mode and no rounding
    // print as "Set Schedule" and "Default".
    EXPECT_EQ(pagedPrintout(42, c)->layout.headerLines.mid(1),
              (QStringList{"Information for Department: Shipping, All data for all dates.",
                           "Calculate Options selected: Rounding - Default, Schedule - Set Schedule."}));
}

TEST(PagedWriter, PersonalDataBlocksTwoToAPageOfTwentyLines)
{
    PrintoutContext context;
    context.badge = "1001";
    // Report 2 is built from the badge alone, and its question and only header line both name that
    // badge.
    const auto printout = pagedPrintout(2, context);
    ASSERT_TRUE(printout);
    EXPECT_EQ(printout->question, "Print Personal Data for 1001?");
    EXPECT_EQ(printout->layout.headerLines, QStringList{"Personal Data Records for: 1001"});
    const QStringList names = {"Badge/ID#", "Last Name", "MI", "Years On Job", "Sick Update", "BirthDate"};
    std::vector<std::vector<QVariant>> rows;
    for (int i = 1; i <= 5; ++i)
        rows.push_back({QString("P%1").arg(i), "Ng", "Q", 3.5, QDate(2026, 1, 2), QVariant()});
    RowsSource source(names, rows);
    FixedMeasure m;
    PagedWriter w(printout->layout, source, pageFor(20, 5), m, stamp());
    // One record block takes 8 lines (P2 starts 8 × 50 below P1), so two blocks fit in 20 lines.
    // Five records then fill pages of 2, 2 and 1 blocks, each block opened by one rule.
    EXPECT_EQ(w.recordsPerPage(), 2);
    const auto pages = allPages(w);
    ASSERT_EQ(pages.size(), 3u);
    const int blocksPerPage[] = {2, 2, 1};
    for (size_t p = 0; p < 3; ++p) {
        int rules = 0;
        for (const DrawOp& op : pages[p].ops)
            rules += op.kind == DrawOp::Kind::Rule;
        EXPECT_EQ(rules, blocksPerPage[p]);
    }
    // The first block: rule at 4 lh - 5, rows from 4 lh, three texts a row at their fractions.
    const Page& first = pages[0];
    // Three ops come before it, so the fourth op is the first block's rule at 4 × 50 − 5 = 195,
    // spanning the 2400-pixel width.
    EXPECT_EQ(first.ops[3], DrawOp::rule(0, 195, 2400));
    const DrawOp* badge = findText(first, "Badge/ID#: P1");
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->x, int(2400 * 0.042));
    EXPECT_EQ(badge->y, 200);
    // This text sits 150 below the block's first row, that is, three line heights.
    EXPECT_EQ(findText(first, "Inital: Q")->y, 350);
    EXPECT_EQ(findText(first, "Years Employed: 3.5")->x, int(2400 * 0.363));
    EXPECT_TRUE(findText(first, "Last Leave Update: 1/2/2026"));
    EXPECT_TRUE(findText(first, "Birth Date: "));
    EXPECT_TRUE(findText(first, "Addr: "));  // a column the source lacks prints its label
    EXPECT_EQ(findText(first, "Badge/ID#: P2")->y, 200 + 8 * 50);
    EXPECT_TRUE(findText(pages[2], "Badge/ID#: P5"));
}

TEST(PrintedValues, WordsAndNumberForms)
{
    const DateFormat dates;
    struct Case {
        QVariant value;
        ValueForm form;
        QString text;
    } cases[] = {
        {"9C", ValueForm::Occurrence, "9C, Other"},
        {"12", ValueForm::Occurrence, "1, Clock In"},
        {"", ValueForm::Occurrence, "Error!"},
        {QVariant(), ValueForm::Occurrence, "Error!"},
        {"q", ValueForm::Period, "Error!"},
        {"Q", ValueForm::Period, "Quarterly"},
        {"S", ValueForm::Period, "Semi-Weekly"},
        {"y", ValueForm::PunchFlag, "Yes"},
        {"n", ValueForm::PunchFlag, "No"},
        {"y", ValueForm::StoredFlag, "Error!"},
        {"Y", ValueForm::StoredFlag, "Yes"},
        {"", ValueForm::StoredFlag, "Error!"},
        {7.5, ValueForm::Fixed2, "7.50"},
        {12345.5, ValueForm::Fixed2, "12345.50"},
        {QVariant(), ValueForm::Fixed2, "0.00"},
        {"8.25", ValueForm::Fixed2, "8.25"},  // a grid cell holding a number
        {"n/a", ValueForm::Fixed2, "n/a"},
        {3.0, ValueForm::Fixed1, "3.0"},
        {7.5, ValueForm::Text, "7.5"},
        {40.0, ValueForm::Text, "40"},
        {QDate(2026, 7, 4), ValueForm::Text, "7/4/2026"},
        {QTime(8, 3, 0), ValueForm::Text, "08:03:00"},
        {QVariant(), ValueForm::Text, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(valueText(c.value, c.form, dates), c.text) << c.value.toString().toStdString();
}

TEST(Printouts, QuestionsStatusTextsAndSubtitles)
{
    // These four context values are what each report puts into its question, status line and first
    // header line.
    PrintoutContext c;
    c.badge = "1004";
    c.indexDepartment = "All Departments";
    c.statusType = "H1";
    c.employeeDepartment = "Office";
    struct Case {
        int report;
        QString question, status, subtitle;
    } cases[] = {
        {1, "Print Employee Index?", "Printing Employee Index", "Employee Index Records, Department: All Departments"},
        {4, "Print Attendance Incidents for 1004?", "Printing Incident Dataset for 1004",
         "Attendance Incident Dataset Records"},
        {7, "Print Last Name-Sorted Employee Index?", "Printing Sorted Employee Index",
         "Last Name - Sorted Employee Index Records"},
        {41, "Print Department-Sorted Employee Index?", "Printing Sorted Employee Index",
         "Department - Sorted Employee Index Records"},
        {8, "Print Configuration for Status H1?", "Printing Status Configuration for H1",
         "Configuration for Status Type: H1"},
        {9, "Print Timeclock Punches for 1004?", "Printing Timeclock Punches for 1004",
         "Timeclock Punch Records for 1004, Department: Office"},
        {22, "Print Sorted Attendance Incidents?", "Printing Sorted Attendance Incidents",
         "Attendance Incidents Sorted on Excuse"},
        {38, "Print Sorted Personal Data?", "Printing Sorted Personal Data",
         "Personal Data Sorted on Last Leave Update"},
        {40, "Print Calculation Result Grid?", "Printing Calculation Result Grid",
         "Hours Worked Calculation Result Grid for: 1004"},
    };
    for (const Case& k : cases) {
        const auto p = pagedPrintout(k.report, c);
        ASSERT_TRUE(p) << k.report;
        EXPECT_EQ(p->question, k.question);
        EXPECT_EQ(p->statusLine, k.status);
        EXPECT_EQ(p->layout.headerLines.value(0), k.subtitle);
    }
    EXPECT_EQ(pagedPrintout(8, c)->layout.title, "Quorva Status Type Configuration Printout");
    // Any case of "all" in the department setting gives report 12 the all-employees subtitle; any
    // other value is named in it.
    for (const QString dept : {"all", "All", "ALL"}) {
        c.departmentSetting = dept;
        EXPECT_EQ(pagedPrintout(12, c)->layout.headerLines.value(0), "Latest Incident Records for All Employees");
    }
    c.departmentSetting = "Shipping";
    EXPECT_EQ(pagedPrintout(12, c)->layout.headerLines.value(0),
              "Latest Incident Records for Employees in Department: Shipping");
    // These report numbers build no paged printout.
    for (int n : {3, 5, 11, 39, 0, 44})
        EXPECT_FALSE(pagedPrintout(n, c)) << n;

    // reportOfQuery maps a query number to the report that prints its result; queries 3 and 16 map
    // to none.
    EXPECT_EQ(reportOfQuery(1), 6);
    EXPECT_EQ(reportOfQuery(32), 41);
    EXPECT_EQ(reportOfQuery(5), 13);
    EXPECT_EQ(reportOfQuery(14), 22);
    EXPECT_EQ(reportOfQuery(15), 23);
    EXPECT_EQ(reportOfQuery(30), 37);
    EXPECT_FALSE(reportOfQuery(3));
    EXPECT_FALSE(reportOfQuery(16));
}

TEST(Printouts, PunchListsUseTheirWordsAndPositions)
{
    const QStringList names = {"Badge/ID#", "Date", "Occurrence", "Time", "Amount", "Category",
                               "Notified", "Imported", "Comment Stored"};
    // A single punch row with a lower-case occurrence, flags "y" and "N", and a null Comment
    // Stored.
    RowsSource punches(names, {{"1002", QDate(2026, 12, 1), "9c", QTime(10, 0), -0.25, "T", "y", "N", QVariant()}});
    FixedMeasure m;
    Page page;
    const auto ten = pagedPrintout(10, {});
    PagedWriter w(ten->layout, punches, pageFor(20, 6, 1000), m, stamp());
    ASSERT_TRUE(w.nextPage(page));
    // Report 10 prints the occurrence with its word, the two flags as Yes and No, and the null
    // Comment Stored as "Error!".
    EXPECT_EQ(textsFrom(page, 250),
              (QStringList{"1002", "12/1/2026", "9c, Other", "10:00:00", "-0.25", "T", "Yes", "No", "Error!"}));
    EXPECT_EQ(findText(page, "Commented")->x, 883);

    punches.first();
    const auto nine = pagedPrintout(9, {});
    PagedWriter w9(nine->layout, punches, pageFor(20, 6, 1000), m, stamp());
    ASSERT_TRUE(w9.nextPage(page));
    // Report 9 has no badge column, so its first body text is the date, drawn at the left edge.
    EXPECT_EQ(textsFrom(page, 250).value(0), "12/1/2026");
    EXPECT_EQ(findText(page, "12/1/2026")->x, 1);
    EXPECT_EQ(findText(page, "Commented")->x, 875);
}

TEST(TextStream, WrapsLongLinesBreaksFullPagesAndStartsAPageAtAFormFeed)
{
    FixedMeasure m;  // 10 pixels a character, 40 a line
    PageGeometry g = pageFor(20, 6, 200);  // 20 characters a line
    g.height = 130;                        // 3 lines a page
    // With 40-pixel lines, a 130-pixel page holds 3 lines. The 33-character line wraps at a word
    // into 19 and 13 characters. The page is then full, so the first form feed adds no blank page.
    // The final form feed ends the page holding "w" and starts no further page.
    TextStreamWriter w({"short", "this line is longer than the page", FormFeed, "next", "x", "y", "z", FormFeed, "w",
                        FormFeed},
                       g, m);
    std::vector<QStringList> pages;
    Page p;
    while (w.nextPage(p)) {
        pages.push_back(p.texts());
        for (const DrawOp& op : p.ops)
            EXPECT_LE(m.width(op.text), 200) << op.text.toStdString();
    }
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(pages[0], (QStringList{"short", "this line is longer", "than the page"}));
    EXPECT_EQ(pages[1], (QStringList{"next", "x", "y"}));
    EXPECT_EQ(pages[2], (QStringList{"z"}));  // the form feed after a full page adds no empty page
    EXPECT_EQ(pages[3], (QStringList{"w"}));
}

TEST(TextStream, CommentRecordsPrintHeaderLinesTextAndAFormFeedEach)
{
    const PrintStamp s = stamp();
    // Each record becomes six header lines, then its text split at line breaks, then a form feed.
    // The second record has a null date and an empty text, which gives a date line ending in "on:
    // " and no text lines.
    const auto p = commentQueryPrintout(4, {{"1001", QDate(2026, 5, 6), "First line\r\nSecond"}, {"1002", QVariant(), ""}},
                                        s);
    EXPECT_EQ(p.question, "Print Comment Records?");
    EXPECT_EQ(p.errorText, "Error Printing Text!");
    const QStringList header2 = {"Quorva Database Query Results", "Comment File Printout for Employee: 1002",
                                 "Queried Comment Records, Sorted on Last Update Date", "Comment File Last Updated on: ",
                                 "Printed on: 12/12/2026 at 09:05:07", QString(54, '=')};
    EXPECT_EQ(p.lines.mid(6, 3), (QStringList{"First line", "Second", FormFeed}));
    EXPECT_EQ(p.lines.mid(9), header2 + QStringList{FormFeed});  // an empty comment: header and form feed
    EXPECT_EQ(p.lines.value(3), "Comment File Last Updated on: 5/6/2026");
    // Report 3 sorts the comments on Badge/ID#, where report 4 sorts them on the last update date.
    EXPECT_EQ(commentQueryPrintout(3, {{"1", {}, {}}}, s).lines.value(2), "Queried Comment Records, Sorted on Badge/ID#");

    const auto one = currentCommentPrintout({"1001", QDate(2026, 5, 6), "Note"}, s);
    EXPECT_EQ(one.question, "Print Comment Records for 1001?");
    EXPECT_EQ(one.errorText, "Printing Error!");
    EXPECT_EQ(one.lines, (QStringList{"Quorva Comment File Printout for Employee: 1001",
                                      "Printed on: 12/12/2026 at 09:05:07, Last Updated on: 5/6/2026", "", "Note"}));
    // An empty file name prints as "(File not named)", and the trailing newline adds no empty last
    // line.
    EXPECT_EQ(textPagePrintout("", "a\nb\n").lines, (QStringList{"Printout of file: (File not named)", "", "a", "b"}));
    EXPECT_EQ(timeTextPrintout("/tmp/r.txt", "x", s).lines,
              (QStringList{"Quorva Text File Printout", "File: /tmp/r.txt", "Printed on: 12/12/2026 at 09:05:07", "", "x"}));

    RowsSource schedule({"Badge/ID#", "Clock In", "Pay Rate", "Comment"}, {{"1001", QTime(8, 0), 21.5, "Days"}});
    schedule.first();
    const auto config = scheduleConfigPrintout("1001", schedule, s);
    EXPECT_EQ(config.question, "Print Import (Schedule) Configuration for 1001?");
    // Three header lines plus 22 field lines, although the source holds only four columns.
    EXPECT_EQ(config.lines.size(), 3 + 22);
    EXPECT_TRUE(config.lines.contains("Clock In Time: 08:00:00"));
    EXPECT_TRUE(config.lines.contains("Pay Rate: 21.5"));
    EXPECT_EQ(config.lines.last(), "Comment: Days");
}

TEST(AttendanceStatistics, TotalsByExactCategoryAndTheOnePage)
{
    // Categories are matched exactly, so "VAC+" in upper case and the blank category both count as
    // Other.
    RowsSource rows({"Badge/ID#", "Leave Cat", "Leave Hours"}, {{"1", "Vac-", 8.0},
                                                                {"1", "Vac-", 4.0},
                                                                {"1", "VAC+", 2.0},
                                                                {"2", "Tard", -1.5},
                                                                {"2", QVariant(), 1.0}});
    const AttendanceTotals all = attendanceTotals(rows);
    EXPECT_EQ(all.records, 5);
    EXPECT_EQ(all.counts[AttendanceTotals::VacTaken], 2);
    // The average is (8 + 4) / 2 = 6.
    EXPECT_DOUBLE_EQ(all.averages[AttendanceTotals::VacTaken], 6.0);
    EXPECT_EQ(all.counts[AttendanceTotals::Other], 2);  // "VAC+" and blank
    EXPECT_EQ(all.counts[AttendanceTotals::VacAvailable], 0);
    EXPECT_DOUBLE_EQ(all.maximums[AttendanceTotals::Tardy], 0.0);  // negative hours are never a maximum
    // 12 equals the Vacation Taken hours, 8 + 4.
    EXPECT_DOUBLE_EQ(all.peak, 12.0);
    const AttendanceTotals two = attendanceTotals(rows, QString("2"));
    EXPECT_EQ(two.records, 2);
    // Filtering on badge "2" keeps two records, and their category counts add up to 2.
    EXPECT_EQ(two.countSum(), 2);

    FixedMeasure m;
    const Page page = attendanceStatisticsPage(all, std::nullopt, pageFor(20, 6, 1000), m, stamp());
    const QStringList texts = page.texts();
    EXPECT_EQ(texts.mid(0, 3), (QStringList{"Quorva Attendance Statistics Printout",
                                            "Totals Chart, All Employees and Records.",
                                            "Printed on 12/12/2026, at 09:05:07"}));
    // The Vacation Taken row reads: label, count 2, average 6, maximum 8, total 12.
    EXPECT_EQ(texts.mid(8, 5), (QStringList{"Vacation Taken", "2", "6", "8", "12"}));
    // 13.5 is the sum of all five hours, 8 + 4 + 2 − 1.5 + 1. 10 equals the maximums 8 + 2 + 0.
    EXPECT_EQ(texts.mid(texts.size() - 5), (QStringList{"Totals:", "5", "6", "10", "13.5"}));
    // The totals row is drawn at 14 line heights, that is, 700.
    EXPECT_EQ(findText(page, "Totals:")->y, 14 * 50);
    // Passing a badge replaces the "All Employees" line with one naming that employee.
    EXPECT_EQ(attendanceStatisticsPage(all, QString("2"), pageFor(20, 6), m, stamp()).texts().value(1),
              "Statistics Printout for Employee: 2");
}
