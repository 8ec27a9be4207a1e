#pragma once
// Every printout of the program as data: the paged reports by report number (question,
// status text, header lines, columns or blocks), the writers that turn a source into pages of
// draw operations, the text-stream printouts laid out line by line, and the one-page
// attendance statistics.

#include "reports/attendance_totals.h"
#include "reports/print_layout.h"
#include "timeproc/statistics.h"

#include <optional>

namespace quorva::print {

// The x position "1 pixel" of the first column of several layouts, as opposed to a fraction
// of the page width.
inline constexpr double OnePixel = -1.0;

struct PrintColumn {
    QString heading;
    double x = 0;          // fraction of the page width, or OnePixel
    QString name;          // the source's column; empty: the grid cell `cell`
    int cell = -1;
    ValueForm form = ValueForm::Text;
};

struct PagedLayout {
    QString title = QStringLiteral("Quorva Dataset Printout");
    // Lines from y = 1 line height on, before the printed-on line: the subtitle and what
    // some reports add under it.
    QStringList headerLines;
    int reserved = 6;                  // header lines kept free of body lines
    std::vector<PrintColumn> columns;  // one record a line, under headings
    bool personalBlocks = false;       // one record a block of 8 lines, no headings
};

inline constexpr int PersonalBlockLines = 8;

struct PagedPrintout {
    int report = 0;
    QString question;    // asked first; empty: the caller asked or nothing is asked
    QString statusLine;  // what the status window shows while it prints
    PagedLayout layout;
};

// What the header texts of a printout name, taken from the window that prints it.
struct PrintoutContext {
    QString badge;                  // 2, 4, 9, 40: the employee
    QString indexDepartment;        // 1: "All Departments", the department shown, or empty
    QString employeeDepartment;     // 9: the employee's department
    QString statusType;             // 8
    QString departmentSetting;      // 12: the department setting ("all" for everyone)
    timeproc::CalcAllReportInfo calcAll;        // 42
    timeproc::StatisticsReportInfo statistics;  // 43
    DateFormat dates;
};

// The paged printout of a report number (1, 2, 4, 6 to 10, 12 to 38, 40 to 43); nullopt for
// the text-stream numbers and numbers outside the list.
std::optional<PagedPrintout> pagedPrintout(int report, const PrintoutContext& context);

// The paged report numbers of the query window's results, by canned query number (1, 2, 5
// to 15, 17 to 32); nullopt for the comment queries and unknown numbers.
std::optional<int> reportOfQuery(int query);

// Pages needed for `records` at `perPage` a page (the last one may be partial).
int pageCount(int records, int perPage);

// Writes the pages of a paged printout one at a time, so that a long source never has to be
// held as pages. The source is counted when the writer is made.
class PagedWriter {
public:
    // Throws LayoutError when the geometry leaves no room for a line (or block) on a page.
    PagedWriter(const PagedLayout& layout, RecordSource& source, const PageGeometry& geometry,
                const FontMeasure& measure, const PrintStamp& stamp);

    int recordCount() const { return records_; }
    int linesPerPage() const { return linesPerPage_; }
    int recordsPerPage() const { return perPage_; }
    int pageCount() const { return pages_; }
    int pageNumber() const { return page_; }
    // The next page, false when every page has been given.
    bool nextPage(Page& page);

private:
    void header(Page& page) const;
    void line(Page& page, int y);
    void block(Page& page, int y);
    int x(double fraction) const;

    const PagedLayout& layout_;
    RecordSource& source_;
    PageGeometry geometry_;
    const FontMeasure& measure_;
    PrintStamp stamp_;
    std::vector<int> columns_;  // source column of each printed column
    std::vector<std::array<int, 3>> blockColumns_;
    int records_ = 0;
    int linesPerPage_ = 0;
    int perPage_ = 0;
    int pages_ = 0;
    int page_ = 0;
};

// --- Text-stream printouts ---

// The form-feed line that ends each record of the comment records printout.
inline const QString FormFeed = QString(QChar(12));

struct TextPrintout {
    QString question;
    QString statusLine;   // empty: shown in the caller's caption
    QString errorText;    // "Printing Error!" or "Error Printing Text!"
    QStringList lines;
};

// Lays out lines in the printing font from the top of each page: a line wider than the page
// wraps at blanks (a word wider than the page is cut), a page that is full continues on the
// next one, and a form-feed line starts a new page.
class TextStreamWriter {
public:
    TextStreamWriter(QStringList lines, const PageGeometry& geometry, const FontMeasure& measure);
    bool nextPage(Page& page);
    int pageNumber() const { return page_; }

private:
    QStringList wrap(const QString& line) const;

    QStringList lines_;
    PageGeometry geometry_;
    const FontMeasure& measure_;
    int next_ = 0;
    int page_ = 0;
    QStringList pending_;  // wrapped pieces of a line split over a page end
};

// One record of a comment query (Badge/ID#, Update, Comment).
struct CommentRecord {
    QString badge;
    QVariant update;
    QString comment;
};
// The comment records of a comment query: query 3 (sorted on Badge/ID#) or 4 (on date).
TextPrintout commentQueryPrintout(int query, const std::vector<CommentRecord>& records, const PrintStamp& stamp);
// Report 3: the current employee's comment record.
TextPrintout currentCommentPrintout(const CommentRecord& record, const PrintStamp& stamp);
// A calendar entry's memo: its date, time and alarm as shown, then the memo's lines.
TextPrintout calendarMemoPrintout(const QString& date, const QString& time, const QString& alarm, const QString& memo,
                                  const PrintStamp& stamp);
// Report 5: the main window's text page; fileName empty when the editor shows none.
TextPrintout textPagePrintout(const QString& fileName, const QString& text);
// Report 39: the time processing window's text.
TextPrintout timeTextPrintout(const QString& fileName, const QString& text, const PrintStamp& stamp);
// Report 11: the work schedule record under the source's cursor.
TextPrintout scheduleConfigPrintout(const QString& badge, RecordSource& schedule, const PrintStamp& stamp);

// --- The attendance statistics page ---

struct StatisticsPrintout {
    QString question = QStringLiteral("Print Statistics?");
    QString errorText = QStringLiteral("Error Printing Text!");
};

// The one page: title, subtitle by chart mode (all employees, or one employee's badge),
// printed-on line, headings, the nine rows and the totals row.
Page attendanceStatisticsPage(const AttendanceTotals& totals, const std::optional<QString>& employee,
                              const PageGeometry& geometry, const FontMeasure& measure, const PrintStamp& stamp);

}  // namespace quorva::print
