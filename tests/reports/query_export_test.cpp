/*
 * Tests the query export layer: the canned-query table that ties each menu number to a caption,
 * description, table and sort column; the fixed-width text export and the CSV export of a result;
 * saving to a file with its error message; the read-only datasets that canned queries open; and
 * the formatting and totals of attendance figures. Text exports go through exportLines, which
 * checks the CR LF line ends and returns the lines without them. CSV output is read back with
 * parseCsv, so quoting is judged by what a reader gets back. Most tests feed rows through
 * RowsSource, built from column names and row values. RunReadOnlyInAStableOrder instead creates a
 * dataset in a temporary home and reads it through a database connection.
 */
#include "data/database.h"
#include "data/dataset.h"
#include "data/schema.h"
#include "reports/attendance_totals.h"
#include "reports/printouts.h"
#include "reports/query_export.h"
#include "tests/support/scripted_interaction.h"
#include "tests/support/temp_dataset.h"

#include <QBuffer>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace quorva;
using namespace quorva::print;

namespace {

// A fixed date and time make the "Query performed on" header line predictable: 12/12/2026 at
// 09:05:07 in the tests below.
PrintStamp stamp() { return {QDate(2026, 12, 12), QTime(9, 5, 7), DateFormat()}; }

// Writes the query result to a memory buffer, as text by default or as CSV when asked, and checks
// that the write succeeded and that lines end in CR LF. It returns the lines without their line
// ends.
QStringList exportLines(int query, RecordSource& records, bool csv = false)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const bool ok = csv ? writeQueryCsv(buffer, query, records, DateFormat()) : writeQueryText(buffer, query, records, stamp());
    EXPECT_TRUE(ok);
    const QString text = QString::fromUtf8(buffer.data());
    // The check that the text ends in CR LF guarantees that the split below leaves exactly one
    // empty tail for removeLast to drop.
    EXPECT_TRUE(text.endsWith("\r\n"));
    EXPECT_FALSE(text.contains(QRegularExpression("[^\r]\n")));  // every line ends in CR LF
    // Splitting "a\r\nb\r\n" gives "a", "b" and "", so dropping the last item leaves one entry per
    // written line.
    QStringList lines = text.split("\r\n");
    lines.removeLast();
    return lines;
}

// Parses RFC 4180 text the way a spreadsheet does: quoted fields may hold commas, quotes
// (doubled) and line ends.
std::vector<QStringList> parseCsv(const QString& text)
{
    std::vector<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes, a doubled quote stands for one literal quote, and the index skips the
            // second one. For example, "say ""hi""" reads back as say "hi".
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                // A lone quote only closes quoting. Any characters that follow are still added to
                // the same field until a comma or CR LF.
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row << field;
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            row << field;
            field.clear();
            rows.push_back(row);
            row.clear();
            ++i;
        } else {
            field += c;
        }
    }
    // A last row that does not end in CR LF is never pushed, so the row counts in the tests also
    // prove that every record is terminated.
    return rows;
}

}  // namespace

// The cases are listed in menu order because they are compared index by index with
// cannedQueryTexts().
TEST(CannedQueries, CaptionsDescriptionsAndSortColumns)
{
    struct Case {
        int query;
        QueryKind kind;
        const char* sortColumn;
        const char* caption;
        const char* description;
    };
    const Case cases[] = {
        {1, QueryKind::EmployeeIndex, "Badge/ID#", "Query Employee Index by Badge/ID#", "Queried Employee Index, sorted on Badge/ID#"},
        {2, QueryKind::EmployeeIndex, "Last Name", "Query Employee Index by Last Name", "Queried Employee Index, sorted on Last Name"},
        {32, QueryKind::EmployeeIndex, "Department", "Query Employee Index by Department", "Queried Employee Index, sorted on Department"},
        {3, QueryKind::Comments, "Badge/ID#", "Query Comment Records by Badge/ID#", "Queried Comment Records, sorted on Badge/ID#"},
        {4, QueryKind::Comments, "Update", "Query Comment Records by Date", "Queried Comment Records, sorted on Date"},
        {15, QueryKind::PersonalData, "Badge/ID#", "Query Personal Data by Badge/ID#", "Queried Personal Data Records, sorted on Badge/ID#"},
        {30, QueryKind::PersonalData, "Last Name", "Query Personal Data by Last Name", "Queried Personal Data Records, sorted on Last Name"},
        {17, QueryKind::PersonalData, "Anniversary", "Query Personal Data by Anniversary Date", "Queried Personal Data Records, sorted on Anniversary"},
        {18, QueryKind::PersonalData, "Years On Job", "Query Personal Data by Years Employed", "Queried Personal Data Records, sorted on Years Employed"},
        {19, QueryKind::PersonalData, "Update", "Query Personal Data by Update Date", "Queried Personal Data Records, sorted on Update Date"},
        {31, QueryKind::PersonalData, "Sick Update", "Query Personal Data by Last Anniversary Update (Sick Update)", "Queried Personal Data Records, sorted on Last Anniversary Update"},
        {20, QueryKind::PersonalData, "Status", "Query Personal Data by Status Type", "Queried Personal Data Records, sorted on Status Type"},
        {21, QueryKind::PersonalData, "SSN", "Query Personal Data by Social Security No.", "Queried Personal Data Records, sorted on Social Security No."},
        {22, QueryKind::PersonalData, "Union", "Query Personal Data by Union", "Queried Personal Data Records, sorted on Union"},
        {23, QueryKind::PersonalData, "Phone", "Query Personal Data by Telephone No.", "Queried Personal Data Records, sorted on Telephone No."},
        {24, QueryKind::PersonalData, "Street", "Query Personal Data by Street Address", "Queried Personal Data Records, sorted on Street Address"},
        {25, QueryKind::PersonalData, "City", "Query Personal Data by City", "Queried Personal Data Records, sorted on City"},
        {26, QueryKind::PersonalData, "State", "Query Personal Data by State", "Queried Personal Data Records, sorted on State"},
        {27, QueryKind::PersonalData, "Zip", "Query Personal Data by Zip Code", "Queried Personal Data Records, sorted on Zip Code"},
        {28, QueryKind::PersonalData, "BirthDate", "Query Personal Data by Birth Dates", "Queried Personal Data Records, sorted on Birth Dates"},
        {29, QueryKind::PersonalData, "Termination", "Query Personal Data by Termination Dates", "Queried Personal Data Records, sorted on Termination Dates"},
        {5, QueryKind::Attendance, "Badge/ID#", "Query Attendance Records by Badge/ID#", "Queried Attendance Records, sorted on Badge/ID#"},
        {7, QueryKind::Attendance, "Vac Taken", "Query Attendance Records by Vacation Taken", "Queried Attendance Records, sorted on Vacation Taken"},
        {8, QueryKind::Attendance, "Vac Avail", "Query Attendance Records by Vacation Available", "Queried Attendance Records, sorted on Vacation Available"},
        {9, QueryKind::Attendance, "Sick Taken", "Query Attendance Records by Sick Taken", "Queried Attendance Records, sorted on Sick Leave Taken"},
        {10, QueryKind::Attendance, "Sick Avail", "Query Attendance Records by Sick Available", "Queried Attendance Records, sorted on Sick Leave Available"},
        {13, QueryKind::Attendance, "Leave Hours", "Query Attendance Records by Leave Hours", "Queried Attendance Records, sorted on Leave Hours"},
        {12, QueryKind::Attendance, "Leave Cat", "Query Attendance Records by Leave Category", "Queried Attendance Records, sorted on Leave Category"},
        {6, QueryKind::Attendance, "Leave Total", "Query Attendance Records by Unexcused Total", "Queried Attendance Records, sorted on Unexcused Total"},
        {11, QueryKind::Attendance, "Update", "Query Attendance Records by Date", "Queried Attendance Records, sorted on Date"},
        {14, QueryKind::Attendance, "Excuse", "Query Attendance Records by Excuse", "Queried Attendance Records, sorted on Excuse"},
    };
    // Equal sizes mean the index-by-index loop covers every canned query, with none left
    // unchecked.
    ASSERT_EQ(cannedQueryTexts().size(), std::size(cases));
    // Attendance queries read the Incidents table. Every other kind reads the table of the same
    // name.
    const std::map<QueryKind, QString> tableOf = {{QueryKind::EmployeeIndex, tables::EmployeeIndex},
                                                  {QueryKind::Comments, tables::Comments},
                                                  {QueryKind::PersonalData, tables::PersonalData},
                                                  {QueryKind::Attendance, tables::Incidents}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.query);
        const CannedQueryText& t = cannedQueryTexts()[i];  // in the order of the menus
        EXPECT_EQ(t.number, c.query);
        EXPECT_EQ(t.kind, c.kind);
        EXPECT_EQ(t.caption, c.caption);
        EXPECT_EQ(t.description, c.description);
        const auto def = cannedQuery(c.query);
        ASSERT_TRUE(def);
        EXPECT_EQ(def->table, tableOf.at(c.kind));
        // Each canned query sorts on exactly one column.
        EXPECT_EQ(def->orderBy, QStringList{c.sortColumn});
        EXPECT_EQ(isAttendanceQuery(c.query), c.kind == QueryKind::Attendance);
    }
    // 16 sits inside the numbered range but has no query, and 0, 33 and -1 lie outside it. All of
    // them give null.
    for (int unknown : {0, 16, 33, -1})
        EXPECT_EQ(cannedQueryText(unknown), nullptr);
    // The personal-data result has 20 columns, and the attendance result lists its ten columns in
    // this exact order.
    EXPECT_EQ(queryResultColumns(15).size(), 20);
    EXPECT_EQ(queryResultColumns(5),
              (QStringList{"Badge/ID#", "Vac Taken", "Vac Avail", "Sick Taken", "Sick Avail", "Leave Hours", "Leave Cat",
                           "Leave Total", "Update", "Excuse"}));
}

TEST(QueryExport, EmptyResultsKeepEveryHeaderLine)
{
    // No columns and no rows, so the output comes only from the query definition.
    RowsSource none({}, {});
    const QStringList head = {"Quorva Database Query Results", "Query performed on: 12/12/2026 at 09:05:07"};
    struct Case {
        int query;
        int lines;  // header, column header, rule, space, trailer
    } cases[] = {{1, 8}, {5, 8}, {17, 8}, {3, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const QStringList lines = exportLines(c.query, none);
        ASSERT_EQ(lines.size(), c.lines);
        EXPECT_EQ(lines.mid(0, 2), head);
        EXPECT_EQ(lines[2], cannedQueryText(c.query)->description);
        EXPECT_EQ(lines[3], " ");
        EXPECT_EQ(lines.last(), " ");
    }
    const QStringList attendance = exportLines(5, none);
    // The column header and rule have a fixed width for each query, even with no rows.
    EXPECT_EQ(attendance[4].size(), 85);
    EXPECT_EQ(attendance[5], "   --------- ----- ----- ----- ----- ----- ---- ----- ---------- --------------------");
    EXPECT_EQ(attendance[6], " ");
    EXPECT_EQ(exportLines(1, none)[4].size(), 88);
}

// Each value is padded on the left to its column width. A value longer than its column is written
// in full, and the next field still gets its own padding.
TEST(QueryExport, RecordLinesAreRightJustifiedAndNeverCut)
{
    RowsSource index({"Badge/ID#", "Last Name", "First Name", "MI", "Department"},
                     {{"1001", "Abernathy-Vanderhoeven-Smythe", "Ann", "Q", "Shipping"}});
    const QStringList idx = exportLines(1, index);
    // The badge fills a 12-wide field (8 spaces plus "1001"). The 29-character last name overflows
    // and is kept whole. Then come First Name in 20 (17 spaces plus "Ann"), MI in 4 and Department
    // in 32 (24 spaces plus "Shipping").
    EXPECT_EQ(idx[7], QString(8, ' ') + "1001" + "Abernathy-Vanderhoeven-Smythe" + QString(17, ' ') + "Ann" + "   Q" +
                          QString(24, ' ') + "Shipping");

    RowsSource incidents({"Badge/ID#", "Vac Taken", "Vac Avail", "Sick Taken", "Sick Avail", "Leave Hours",
                          "Leave Cat", "Leave Total", "Update", "Excuse"},
                         {{"7", 40.0, 7.5, 0.0, QVariant(), -2.25, "Vac-", 12345.5, QDate(2026, 3, 9), "Doctor"}});
    const QStringList att = exportLines(5, incidents);
    // 40.0 prints as "40" and 0.0 as "0". A null value becomes a field of spaces only. The date
    // has no leading zeros ("3/9/2026", padded to 10), and Excuse is padded to 20.
    EXPECT_EQ(att[7], "           7" "   40" "  7.5" "    0" "     " " -2.25" " Vac-" " 12345.5" "  3/9/2026" +
                          QString(14, ' ') + "Doctor");

    RowsSource personal({"Badge/ID#", "Anniversary", "Years On Job", "Status", "Street"},
                        {{"1001", QDate(2001, 12, 1), 25.0, "E1", "12 Main St"}});
    const QStringList pd = exportLines(15, personal);
    // Anniversary prints as 12/1/2001, and Years On Job 25.0 prints as "25".
    EXPECT_TRUE(pd[7].startsWith("        1001 12/1/2001    25" + QString(11, ' ') + "E1"));
    // The header and rule keep their full width although the source supplies only five of the
    // columns.
    EXPECT_EQ(pd[4].size(), 171);
    EXPECT_EQ(pd[5].size(), 171);
}

TEST(QueryExport, CommentBlocks)
{
    RowsSource comments({"Badge/ID#", "Update", "Comment"},
                        {{"1001", QDate(2026, 1, 2), ""}, {"1002", QVariant(), "First\nSecond"}});
    const QStringList lines = exportLines(3, comments);
    const QStringList expected = {"==================== Start ====================",
                                  "Comment File for Employee: 1001",
                                  "Last Updated on: 1/2/2026",
                                  " ",
                                  "==================== Finish ===================",
                                  " ",
                                  "==================== Start ====================",
                                  "Comment File for Employee: 1002",
                                  "Last Updated on: ",
                                  " ",
                                  "First",
                                  "Second",
                                  "==================== Finish ===================",
                                  " ",
                                  " "};
    // mid(4) skips the two title lines, the description and the space. Each block is Start, badge,
    // date, a space, one line per comment line, Finish and a space. An empty comment adds no
    // lines, a null date leaves the text after "Last Updated on: " empty, and one trailing space
    // ends the output.
    EXPECT_EQ(lines.mid(4), expected);
}

TEST(QueryExport, CsvReadsBackWithEveryValueWhole)
{
    RowsSource comments({"Badge/ID#", "Update", "Comment"},
                        {{"10,01", QDate(2026, 1, 2), "He said \"no\",\nthen left."}, {" 7", QVariant(), ""}});
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(writeQueryCsv(buffer, 3, comments, DateFormat()));
    const auto rows = parseCsv(QString::fromUtf8(buffer.data()));
    // Three rows, the header and two records, show that the quoted newline stayed inside its field
    // instead of starting a row.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (QStringList{"Badge/ID#", "Update", "Comment"}));
    EXPECT_EQ(rows[1], (QStringList{"10,01", "1/2/2026", "He said \"no\",\nthen left."}));
    // The leading space survives. A null date and an empty string both become empty fields.
    EXPECT_EQ(rows[2], (QStringList{" 7", "", ""}));

    // The source has only three columns, yet the CSV for query 5 still has the query's ten
    // columns, with each value at its result position: Leave Hours at 5 and Excuse at 9.
    RowsSource incidents({"Badge/ID#", "Leave Hours", "Excuse"}, {{"1", 1234567.125, "x"}});
    const auto att = parseCsv(QString::fromUtf8([&] {
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        writeQueryCsv(b, 5, incidents, DateFormat());
        return b.data();
    }()));
    ASSERT_EQ(att.size(), 2u);
    EXPECT_EQ(att[0].size(), 10);
    EXPECT_EQ(att[1][0], "1");
    // The CSV writes 1234567.125 in full, with three decimals, where AttendanceTotals::figure
    // keeps at most two.
    EXPECT_EQ(att[1][5], "1234567.125");
    EXPECT_EQ(att[1][9], "x");
}

TEST(QueryExport, SavingReportsAFileThatCannotBeWritten)
{
    test::TempHome home;
    test::ScriptedInteraction ui;
    RowsSource none({}, {});
    // The directory does not exist, so opening the file fails.
    const QString bad = home.file("missing/dir/out.txt");
    EXPECT_FALSE(saveQueryResult(bad, ExportFormat::Text, 1, none, stamp(), ui));
    ASSERT_EQ(ui.messages("error").size(), 1);
    // The message is "I/O error: ", then the path, then ": " and the reason.
    EXPECT_TRUE(ui.messages("error")[0].startsWith("I/O error: " + bad + ": "));

    const QString good = home.file("out.CSV");
    // The extension is matched without regard to letter case, so ".CSV" selects CSV.
    EXPECT_EQ(exportFormatOf(good), ExportFormat::Csv);
    EXPECT_EQ(exportFormatOf(home.file("out.txt")), ExportFormat::Text);
    EXPECT_TRUE(saveQueryResult(good, exportFormatOf(good), 1, none, stamp(), ui));
    // With no rows, the file holds only the header line of query 1, whose columns come from the
    // query and not from the empty source.
    EXPECT_EQ(QFile(good).size(), QByteArray("Badge/ID#,Last Name,First Name,MI,Department\r\n").size());
}

TEST(CannedQueries, RunReadOnlyInAStableOrder)
{
    test::TempHome home;
    // Creates the dataset files in the temporary home, and db connects locally to them.
    createDataset(home.path());
    const Database db(Connections(home.path(), home.path()), LocalConnection);
    {
        Dataset pd;
        pd.setDatabase(db);
        // The table is opened directly so that rows can be appended and posted.
        pd.setQuery({tables::PersonalData, {}, {}, true});
        pd.open();
        // The Status values mix letter case, and the stored badge order is 3, 1, 2, 4, 5. Sorting
        // on Status gives the E1 rows 3, 2, 5 in stored order, then the E2 rows 1, 4.
        const char* rows[][2] = {{"3", "e1"}, {"1", "E2"}, {"2", "E1"}, {"4", "e2"}, {"5", "E1"}};
        for (const auto& r : rows) {
            pd.append();
            pd.field(col::Badge).setString(r[0]);
            pd.field(col::Status).setString(r[1]);
            pd.post();
        }
    }
    // The query runs twice to show that the order repeats from run to run.
    for (int run = 0; run < 2; ++run) {
        Dataset byStatus;
        byStatus.setDatabase(db);
        byStatus.setQuery(*cannedQuery(20));
        byStatus.open();
        // A canned query opens a dataset that is not live, and editing it throws.
        EXPECT_FALSE(byStatus.isLive());
        QStringList order;
        for (byStatus.first(); !byStatus.eof(); byStatus.next())
            order << byStatus.field(col::Badge).asString();
        // Letter case does not count; equal keys keep the order they were stored in.
        EXPECT_EQ(order, (QStringList{"3", "2", "5", "1", "4"}));
        EXPECT_ANY_THROW(byStatus.edit());
    }
    // The statement the exports read gives the same rows in the same order, typed as a
    // dataset types them.
    QueryResultSource source(db, 20);
    // QueryResultSource runs query 20's statement directly and sees all five rows.
    EXPECT_EQ(source.count(), 5);
    QStringList order;
    const int badge = source.column(col::Badge), years = source.column(col::YearsOnJob);
    for (source.first(); !source.atEnd(); source.next()) {
        order << source.value(badge).toString();
        // Years On Job was never set, so it comes back null, not as zero.
        EXPECT_TRUE(source.value(years).isNull());
    }
    EXPECT_EQ(order, (QStringList{"3", "2", "5", "1", "4"}));
    {
        Dataset pd;
        pd.setDatabase(db);
        pd.setQuery({tables::PersonalData, {}, {}, true});
        pd.open();
        // Edits the current row after opening, which gives it a date and a float value.
        pd.edit();
        pd.field(col::Anniversary).setDate(QDate(2001, 12, 1));
        pd.field(col::YearsOnJob).setFloat(25);
        pd.post();
    }
    QueryResultSource bySsn(db, 21);
    bySsn.first();
    EXPECT_EQ(bySsn.value(bySsn.column(col::Anniversary)), QVariant(QDate(2001, 12, 1)));
    // The values come back typed: a QDate for the date and a double for Years On Job.
    EXPECT_EQ(bySsn.value(bySsn.column(col::YearsOnJob)), QVariant(25.0));
}

TEST(AttendanceFigures, AtMostTwoDecimalsNeverExponent)
{
    // At most two decimals, with trailing zeros dropped. 2/3 becomes "0.67". Both 0.004 and -0.001
    // round to "0" with no minus sign, and 1e9 is spelled out in full.
    const std::pair<double, const char*> cases[] = {{12345.5, "12345.5"}, {1234.5, "1234.5"}, {40, "40"},
                                                    {2.0 / 3.0, "0.67"},  {0.004, "0"},       {-0.001, "0"},
                                                    {1e9, "1000000000"},  {7.25, "7.25"},     {-1.5, "-1.5"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(AttendanceTotals::figure(value), text) << value;

    RowsSource rows({"Badge/ID#", "Leave Cat", "Leave Hours"},
                    {{"1", "Vac-", 12345.5}, {"1", "Vac-", 8.0}, {"1", "Tard", 0.5}, {"1", "Tard", -3.0}});
    const AttendanceTotals t = attendanceTotals(rows);
    const QStringList lines = attendanceTotalsLines(t);
    // Vac- is shown as Vacation Taken: count 2, average (12345.5 + 8) / 2 = 6176.75, maximum
    // 12345.5, total 12353.5. Tardy has 0.5 and -3.0: average -1.25, maximum 0.5, total -2.5.
    ASSERT_EQ(lines.size(), 11);
    EXPECT_TRUE(lines[0].startsWith("Incident Type:"));
    EXPECT_EQ(lines[1].simplified(), "Vacation Taken 2 6176.75 12345.5 12353.5");
    EXPECT_EQ(lines[5].simplified(), "Tardy 2 -1.25 0.5 -2.5");
    // The Totals row sums the rows' averages and maximums.
    EXPECT_EQ(lines[10].simplified(), "Totals: 4 6175.5 12346 12351");
    // The chart order starts with Vac+, and the Unexcused point is named "Unex".
    EXPECT_EQ(AttendanceTotals::pointName(AttendanceTotals::chartOrder()[0]), "Vac+");
    EXPECT_EQ(AttendanceTotals::pointName(AttendanceTotals::Unexcused), "Unex");
}
