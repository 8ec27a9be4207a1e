/*
 * Builds the print descriptions used by the report printing paths and turns them into pages of
 * drawing operations. pagedPrintout picks a column or personal-block layout, question and status
 * text for a report number, and reportOfQuery maps canned query numbers onto those report numbers.
 * PagedWriter walks a RecordSource one page per nextPage call; its constructor fixes the page
 * count and field indices and rewinds the source, so the source must not be moved by others
 * between calls. TextStreamWriter wraps a list of text lines to the page width and breaks pages on
 * height or on FormFeed entries. attendanceStatisticsPage draws the one-page totals table from an
 * AttendanceTotals.
 */
#include "reports/report_layouts.h"

#include "data/number_format.h"
#include "data/schema.h"

namespace quorva::print {

namespace {

// Appended to the built questions so that they end as questions, as in "Print Personal Data for
// 1234?".
const QString Q = QStringLiteral("?");

// The columns of the Employee Index listings.
std::vector<PrintColumn> indexColumns()
{
    // Each entry gives the heading, the x position as a fraction of the page width, and the record
    // field to print.
    return {{"Badge/ID#", 0.1, col::Badge},
            {"Last Name", 0.266, col::LastName},
            {"First Name", 0.433, col::FirstName},
            {"Initial", 0.6, col::MI},
            {"Department", 0.766, col::Department}};
}

// The incident column set: from named fields, or from grid cells 0 to 9.
std::vector<PrintColumn> incidentColumns(bool cells)
{
    // The Badge/ID# column sits at OnePixel, a marker that PagedWriter::x turns into one device
    // pixel instead of a fraction of the width.
    std::vector<PrintColumn> out = {
        {"Badge/ID#", OnePixel, col::Badge, -1, ValueForm::Text},
        {"VT", 0.13, col::VacTaken, -1, ValueForm::Fixed2},
        {"VA", 0.213, col::VacAvail, -1, ValueForm::Fixed2},
        {"ST", 0.296, col::SickTaken, -1, ValueForm::Fixed2},
        {"SA", 0.379, col::SickAvail, -1, ValueForm::Fixed2},
        {"LH", 0.463, col::LeaveHours, -1, ValueForm::Fixed2},
        {"LC", 0.546, col::LeaveCat, -1, ValueForm::Text},
        {"ULT", 0.604, col::LeaveTotal, -1, ValueForm::Fixed2},
        {"Date", 0.675, col::Update, -1, ValueForm::Text},
        {"Excuse", 0.779, col::Excuse, -1, ValueForm::Text},
    };
    // Clearing the field name makes PagedWriter's constructor take the cell index instead of
    // looking the field up, so the Excuse column, index 9, prints grid cell 9. Headings and
    // positions stay, and every value prints as plain text.
    if (cells) {
        for (size_t i = 0; i < out.size(); ++i) {
            out[i].name.clear();
            out[i].cell = int(i);
            out[i].form = ValueForm::Text;  // the cell as the grid shows it
        }
    }
    return out;
}

// The punch columns of reports 10 (with Badge/ID#) and 9 (without, at other positions).
std::vector<PrintColumn> punchColumns(bool withBadge)
{
    std::vector<PrintColumn> out = {
        {"Date", 0.13, col::Date},
        {"Occurrence", 0.238, col::Occurrence, -1, ValueForm::Occurrence},
        {"Time", 0.379, col::Time},
        {"Amount", 0.508, col::Amount, -1, ValueForm::Fixed2},
        {"Category", 0.6, col::Category},
        {"Notified", 0.7, col::Notified, -1, ValueForm::PunchFlag},
        {"Imported", 0.792, col::Imported, -1, ValueForm::PunchFlag},
        {"Commented", 0.883, col::CommentStored, -1, ValueForm::PunchFlag},
    };
    // With the badge the list grows to nine columns, and the others keep their positions from 0.13
    // on. Without it, the eight columns are respaced evenly in eighths of the width starting at
    // OnePixel. The xs table has exactly one entry for each of these eight columns.
    if (withBadge) {
        out.insert(out.begin(), PrintColumn{"Badge/ID#", OnePixel, col::Badge});
    } else {
        const double xs[] = {OnePixel, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875};
        for (size_t i = 0; i < out.size(); ++i)
            out[i].x = xs[i];
    }
    return out;
}

// Status type configuration columns: the year prints with one decimal, the limits and amounts with
// two, and the accrual flags in StoredFlag form.
std::vector<PrintColumn> statusConfigColumns()
{
    return {{"Year", 0.013, col::Year, -1, ValueForm::Fixed1},
            {"Vacation", 0.138, col::Vac, -1, ValueForm::Fixed2},
            {"Sick", 0.263, col::Sic, -1, ValueForm::Fixed2},
            {"Period", 0.388, col::Period, -1, ValueForm::Period},
            {"Acc. Vac", 0.513, col::VAcc, -1, ValueForm::StoredFlag},
            {"Acc. Sick", 0.638, col::SAcc, -1, ValueForm::StoredFlag},
            {"Vac Limit", 0.763, col::VAccTo, -1, ValueForm::Fixed2},
            {"Sick Limit", 0.888, col::SAccTo, -1, ValueForm::Fixed2}};
}

// Grid columns: headings at positions, values the cells 0, 1, ...
std::vector<PrintColumn> cellColumns(const std::vector<std::pair<const char*, double>>& heads)
{
    // The field name stays empty, so column i reads cell i. The order of heads must therefore
    // match the order of the grid cells.
    std::vector<PrintColumn> out;
    for (size_t i = 0; i < heads.size(); ++i)
        out.push_back({QString::fromLatin1(heads[i].first), heads[i].second, {}, int(i)});
    return out;
}

// A one-subtitle column listing. The reserved line count is left at its default here, and only
// report 8 replaces the title afterwards.
PagedPrintout tabular(int report, QString question, QString status, QString subtitle, std::vector<PrintColumn> columns)
{
    PagedPrintout p;
    p.report = report;
    p.question = std::move(question);
    p.statusLine = std::move(status);
    p.layout.headerLines = {std::move(subtitle)};
    p.layout.columns = std::move(columns);
    return p;
}

// Personal data layouts print a block of rows per record, with no columns. The five reserved lines
// are taken off the page before PagedWriter divides the rest by PersonalBlockLines.
PagedPrintout blocks(int report, QString question, QString status, QString subtitle)
{
    PagedPrintout p;
    p.report = report;
    p.question = std::move(question);
    p.statusLine = std::move(status);
    p.layout.headerLines = {std::move(subtitle)};
    p.layout.reserved = 5;
    p.layout.personalBlocks = true;
    return p;
}

QString attendanceSubtitle(int report)
{
    static const char* const sorts[] = {"Badge/ID#",   "Unexcused Total", "Vacation Taken", "Vacation Available",
                                        "Sick Taken",  "Sick Available",  "Date",           "Leave Category",
                                        "Leave Hours", "Excuse"};
    // The index is report - 13, so only reports 13 to 22 are valid here, which is the range
    // pagedPrintout checks first. For example, report 19 gives "Attendance Incidents Sorted on
    // Date".
    return QStringLiteral("Attendance Incidents Sorted on ") + QString::fromLatin1(sorts[report - 13]);
}

QString personalSubtitle(int report)
{
    static const char* const sorts[] = {
        "Badge/ID#", "Anniversary",           "Years Employed", "Update Date", "Status Type", "Social Security No.",
        "Union",     "Telephone No.",         "Street Address", "City",        "State",       "Zip Code",
        "Birth Date", "Termination Date",     "Last Name",      "Last Leave Update"};
    // The index is report - 23, for reports 23 to 38 (sixteen entries). For example, report 37
    // gives "Personal Data Sorted on Last Name".
    return QStringLiteral("Personal Data Sorted on ") + QString::fromLatin1(sorts[report - 23]);
}

PagedPrintout calculateAllPrintout(const PrintoutContext& c)
{
    const auto& info = c.calcAll;
    PagedPrintout p;
    p.report = 42;
    p.statusLine = QStringLiteral("Printing Calculate All Results Grid");
    p.layout.title = QStringLiteral("Quorva Timeclock Punch Calculation Printout");
    // A date range is printed only when both dates are valid. If either one is invalid, the header
    // says all dates are included.
    QString range = info.start.isValid() && info.end.isValid()
                        ? QStringLiteral(", Start Date: ") + c.dates.format(info.start) + QStringLiteral(", End Date: ")
                              + c.dates.format(info.end)
                        : QStringLiteral(", All data for all dates.");
    p.layout.headerLines = {
        QStringLiteral("Calculate All Hours Worked & Unadjusted Pay"),
        QStringLiteral("Information for Department: ") + info.department + range,
        QStringLiteral("Calculate Options selected: ")
            + (info.rounding == timeproc::Rounding::QuarterHour ? QStringLiteral("Rounding - 15 minute")
                                                                : QStringLiteral("Rounding - Default"))
            + (info.mode == timeproc::ScheduleMode::Floating ? QStringLiteral(", Schedule - Floating.")
                                                             : QStringLiteral(", Schedule - Set Schedule.")),
    };
    p.layout.reserved = 8;
    // Eleven grid cells, read by position, with the badge as cell 0.
    p.layout.columns = cellColumns({{"Badge/ID#", OnePixel}, {"Date", 0.12}, {"Sched", 0.24}, {"Actual", 0.32},
                                    {"Exc", 0.4}, {"UnEx", 0.48}, {"OT", 0.56}, {"DT", 0.64}, {"UP$", 0.72},
                                    {"Punches", 0.8}, {"Missing", 0.9}});
    return p;
}

PagedPrintout statisticsPrintout(const PrintoutContext& c)
{
    const auto& info = c.statistics;
    PagedPrintout p;
    p.report = 43;
    p.statusLine = QStringLiteral("Printing Statistics Calculation Results");
    p.layout.title = QStringLiteral("Quorva Statistics Calculation/Attendance Percentage Results");
    QString scope;
    // The switch has no default, so any other scope leaves the first header line empty.
    switch (info.scope) {
    case timeproc::StatisticsScope::SelectedEmployee:
        scope = QStringLiteral("For Employee: ") + info.badge;
        break;
    case timeproc::StatisticsScope::Department:
        scope = QStringLiteral("For Department: ") + info.department;
        break;
    case timeproc::StatisticsScope::AllEmployees:
        scope = QStringLiteral("For All Employees");
        break;
    }
    p.layout.headerLines = {scope, QStringLiteral("Start Date: ") + c.dates.format(info.start)
                                       + QStringLiteral(", End Date: ") + c.dates.format(info.end)};
    p.layout.reserved = 7;
    p.layout.columns = cellColumns({{"Badge/ID#", OnePixel}, {"Overall Time %", 0.15}, {"Scheduled", 0.33},
                                    {"Actual", 0.48}, {"Exc", 0.6}, {"UnEx", 0.7}, {"OT", 0.8}, {"DT", 0.9}});
    return p;
}

}  // namespace

// Known report numbers are handled first by the switch and then by the two sorted ranges. Every
// other number, such as 3, 5, 11, 39 or anything above 43, yields nullopt.
std::optional<PagedPrintout> pagedPrintout(int report, const PrintoutContext& c)
{
    const QString& b = c.badge;
    switch (report) {
    case 1:
        return tabular(1, "Print Employee Index?", "Printing Employee Index",
                       QStringLiteral("Employee Index Records, Department: ") + c.indexDepartment, indexColumns());
    case 2:
        return blocks(2, "Print Personal Data for " + b + Q, "Printing Personal Data for " + b,
                      "Personal Data Records for: " + b);
    case 4:
        return tabular(4, "Print Attendance Incidents for " + b + Q, "Printing Incident Dataset for " + b,
                       "Attendance Incident Dataset Records", incidentColumns(false));
    case 6:
        return tabular(6, "Print ID-Sorted Employee Index?", "Printing Sorted Employee Index",
                       "ID# - Sorted Employee Index Records", indexColumns());
    case 7:
        return tabular(7, "Print Last Name-Sorted Employee Index?", "Printing Sorted Employee Index",
                       "Last Name - Sorted Employee Index Records", indexColumns());
    case 41:
        return tabular(41, "Print Department-Sorted Employee Index?", "Printing Sorted Employee Index",
                       "Department - Sorted Employee Index Records", indexColumns());
    case 8: {
        auto p = tabular(8, "Print Configuration for Status " + c.statusType + Q,
                         "Printing Status Configuration for " + c.statusType,
                         "Configuration for Status Type: " + c.statusType, statusConfigColumns());
        p.layout.title = QStringLiteral("Quorva Status Type Configuration Printout");
        return p;
    }
    case 9:
        return tabular(9, "Print Timeclock Punches for " + b + Q, "Printing Timeclock Punches for " + b,
                       "Timeclock Punch Records for " + b + ", Department: " + c.employeeDepartment,
                       punchColumns(false));
    case 10:
        return tabular(10, "Print Current Timeclock Punches?", "Printing Current Clock Punches",
                       "Current Timeclock Punches", punchColumns(true));
    case 12:
        return tabular(12, "Print Latest Incident Records?", "Printing Latest Incident Records",
                       c.departmentSetting.toUpper() == QLatin1String("ALL")
                           ? QStringLiteral("Latest Incident Records for All Employees")
                           : "Latest Incident Records for Employees in Department: " + c.departmentSetting,
                       incidentColumns(true));
    case 40:
        return tabular(40, "Print Calculation Result Grid?", "Printing Calculation Result Grid",
                       "Hours Worked Calculation Result Grid for: " + b,
                       cellColumns({{"Date", OnePixel}, {"Sched", 0.125}, {"Actual", 0.2}, {"Exc", 0.28},
                                    {"UnEx", 0.344}, {"OT", 0.417}, {"DT", 0.49}, {"UP$", 0.563},
                                    {"Punches", 0.65}, {"Missing", 0.822}}));
    case 42:
        return calculateAllPrintout(c);
    case 43:
        return statisticsPrintout(c);
    default:
        break;
    }
    // Sorted incident and sorted personal reports share one question and status each, and differ
    // only in their subtitles.
    if (report >= 13 && report <= 22)
        return tabular(report, "Print Sorted Attendance Incidents?", "Printing Sorted Attendance Incidents",
                       attendanceSubtitle(report), incidentColumns(false));
    if (report >= 23 && report <= 38)
        return blocks(report, "Print Sorted Personal Data?", "Printing Sorted Personal Data", personalSubtitle(report));
    return std::nullopt;
}

// Maps queries to reports: 1 to 6 and 2 to 7 (the sorted indexes), 5 to 14 onto 13 to 22, 15 to
// 23, 17 to 31 onto 24 to 38, and 32 to 41. Queries 3, 4, 16 and any outside 1 to 32 have no paged
// report.
std::optional<int> reportOfQuery(int query)
{
    if (query == 1 || query == 2)
        return query + 5;
    if (query >= 5 && query <= 14)
        return query + 8;
    if (query == 15)
        return 23;
    if (query >= 17 && query <= 31)
        return query + 7;
    if (query == 32)
        return 41;
    return std::nullopt;
}

// Ceiling division. For example, 25 records at 10 per page gives 2 + 1 = 3 pages. No records, or a
// capacity below one, gives zero pages.
int pageCount(int records, int perPage)
{
    if (perPage < 1 || records < 1)
        return 0;
    // The remainder test adds a last page for a partial set of records.
    return records / perPage + (records % perPage > 0 ? 1 : 0);
}

// --- Paged writer ---

namespace {

// One labelled slot of a personal block. It points at the column-name constant, and a null label
// marks an empty slot.
struct BlockCell {
    const char* label;
    const QString* name;
};

// The seven rows of a personal data block, three texts a row.
const BlockCell personalBlock[7][3] = {
    {{"Badge/ID#: ", &col::Badge}, {"Soc. Sec. No.: ", &col::SSN}, {"Addr: ", &col::Street}},
    {{"Last Name: ", &col::LastName}, {"Status: ", &col::Status}, {"Apt.: ", &col::Apt}},
    {{"First Name: ", &col::FirstName}, {"New Employee: ", &col::NewEmp}, {"City: ", &col::City}},
    {{"Inital: ", &col::MI}, {"Years Employed: ", &col::YearsOnJob}, {"State: ", &col::State}},
    {{"Anniversary: ", &col::Anniversary}, {"Union: ", &col::Union}, {"Zip: ", &col::Zip}},
    {{"Birth Date: ", &col::BirthDate}, {"Last Data Change: ", &col::Update}, {"Phone: ", &col::Phone}},
    {{"Termination Date: ", &col::Termination}, {"Last Leave Update: ", &col::SickUpdate}, {nullptr, nullptr}},
};
// The x positions of the three slots in each block row, as fractions of the page width.
const double blockX[3] = {0.042, 0.363, 0.654};

}  // namespace

// The constructor works in order: page capacity, then the record count and page total, then field
// indices resolved once per column, then a rewind of the source.
PagedWriter::PagedWriter(const PagedLayout& layout, RecordSource& source, const PageGeometry& geometry,
                         const FontMeasure& measure, const PrintStamp& stamp)
    : layout_(layout), source_(source), geometry_(geometry), measure_(measure), stamp_(stamp)
{
    linesPerPage_ = geometry_.linesPerPage(layout_.reserved);
    // In block mode a page holds as many whole blocks as its free lines allow, and any leftover
    // lines stay blank.
    perPage_ = layout_.personalBlocks ? linesPerPage_ / PersonalBlockLines : linesPerPage_;
    // A page that cannot hold even one record throws before any page is produced.
    if (perPage_ < 1)
        throw LayoutError("The printing font and the vertical print spacing leave no room for a record on the "
                          "page! Choose a smaller font or spacing.");
    records_ = source_.count();
    pages_ = print::pageCount(records_, perPage_);
    for (const PrintColumn& c : layout_.columns)
        columns_.push_back(c.name.isEmpty() ? c.cell : source_.column(c.name));
    if (layout_.personalBlocks) {
        for (const auto& row : personalBlock) {
            // Empty slots keep -1. block() skips those slots by their null label, so the -1 is
            // never read.
            std::array<int, 3> cols{-1, -1, -1};
            for (int i = 0; i < 3; ++i)
                if (row[i].name)
                    cols[size_t(i)] = source_.column(*row[i].name);
            blockColumns_.push_back(cols);
        }
    }
    // The rewind makes the first nextPage start at the first record, whatever position the source
    // had before.
    source_.first();
}

int PagedWriter::x(double fraction) const
{
    // OnePixel is matched exactly, so it has to be the same constant used in the column tables.
    return fraction == OnePixel ? geometry_.px(1) : geometry_.columnX(fraction);
}

// The title goes at one pixel, then each header line and the print stamp follow one line height
// apart. With one subtitle, the stamp line lands at 2 × lh.
void PagedWriter::header(Page& page) const
{
    const int lh = geometry_.lineHeight();
    const auto centred = [&](int y, const QString& text) {
        page.ops.push_back(DrawOp::textAt(geometry_.width / 2 - measure_.width(text) / 2, y, text));
    };
    centred(geometry_.px(1), layout_.title);
    int y = lh;
    for (const QString& line : layout_.headerLines) {
        centred(y, line);
        y += lh;
    }
    // page_ has already been incremented by nextPage, so page numbers here start at 1.
    centred(y, QStringLiteral("Printed on ") + stamp_.dateText() + QStringLiteral(", at ") + stamp_.timeText()
                   + QStringLiteral(", Page number ") + QString::number(page_) + QStringLiteral(" of ")
                   + QString::number(pages_));
}

void PagedWriter::line(Page& page, int y)
{
    for (size_t i = 0; i < layout_.columns.size(); ++i) {
        const PrintColumn& c = layout_.columns[i];
        // Each value is formatted by its column's form, and dates use the stamp's date format.
        page.ops.push_back(DrawOp::textAt(x(c.x), y, valueText(source_.value(columns_[i]), c.form, stamp_.dates)));
    }
}

void PagedWriter::block(Page& page, int y)
{
    const int lh = geometry_.lineHeight();
    // A rule five pixels above each block separates it from the previous record.
    page.ops.push_back(DrawOp::rule(0, y - geometry_.px(5), geometry_.width));
    for (int r = 0; r < 7; ++r) {
        for (int i = 0; i < 3; ++i) {
            const BlockCell& cell = personalBlock[r][i];
            if (!cell.label)
                continue;
            const QString value = valueText(source_.value(blockColumns_[size_t(r)][size_t(i)]), ValueForm::Text,
                                            stamp_.dates);
            page.ops.push_back(DrawOp::textAt(geometry_.columnX(blockX[i]), y + r * lh,
                                              QString::fromLatin1(cell.label) + value));
        }
    }
}

// Each call fills one page from the current source position and advances the source past the
// records drawn. It returns false once pages_ pages have been produced.
bool PagedWriter::nextPage(Page& page)
{
    page.ops.clear();
    if (page_ >= pages_)
        return false;
    ++page_;
    header(page);
    const int lh = geometry_.lineHeight();
    // Counts the subtitle lines plus the stamp line. With one subtitle, headed is 2: the headings
    // go at 4 × lh − 10 px, the rule at 5 × lh − 5 px, and the first row at 5 × lh.
    const int headed = int(layout_.headerLines.size()) + 1;  // header lines under the title
    int y;
    if (layout_.personalBlocks) {
        // Blocks have no column headings, so they start one line higher, at 4 × lh in that
        // example.
        y = (headed + 2) * lh;
    } else {
        const int headingY = (headed + 2) * lh - geometry_.px(10);
        for (size_t i = 0; i < layout_.columns.size(); ++i)
            page.ops.push_back(DrawOp::textAt(x(layout_.columns[i].x), headingY, layout_.columns[i].heading));
        page.ops.push_back(DrawOp::rule(0, (headed + 3) * lh - geometry_.px(5), geometry_.width));
        y = (headed + 3) * lh;
    }
    // The end check stops the last page early when it has fewer records than perPage_.
    for (int n = 0; n < perPage_ && !source_.atEnd(); ++n) {
        if (layout_.personalBlocks) {
            block(page, y);
            y += PersonalBlockLines * lh;
        } else {
            line(page, y);
            y += lh;
        }
        source_.next();
    }
    return true;
}

// --- Text streams ---

TextStreamWriter::TextStreamWriter(QStringList lines, const PageGeometry& geometry, const FontMeasure& measure)
    : lines_(std::move(lines)), geometry_(geometry), measure_(measure)
{
}

// Splits a line into pieces no wider than the page, measured with the printing font. Empty or
// fitting lines come back unchanged as a single piece.
QStringList TextStreamWriter::wrap(const QString& line) const
{
    const int limit = geometry_.width;
    if (line.isEmpty() || measure_.width(line) <= limit)
        return {line};
    QStringList out;
    QString rest = line;
    while (!rest.isEmpty() && measure_.width(rest) > limit) {
        // The longest head that fits, ended at a blank where there is one.
        int fit = 1;
        // fit starts at 1 and grows while one more character still fits. Each pass therefore takes
        // at least one character, even a character wider than the page, so the loop always ends.
        while (fit < rest.size() && measure_.width(rest.left(fit + 1)) <= limit)
            ++fit;
        // Searches backward from index fit, so a blank just after the fitting head also counts. A
        // blank at index 0 is ignored, since cutting there would give an empty piece.
        const int blank = int(rest.lastIndexOf(QLatin1Char(' '), fit));
        const int cut = blank > 0 ? blank : fit;
        out << rest.left(cut);
        rest = rest.mid(cut);
        // When the cut falls on a blank, the blank is dropped from the next piece. For example,
        // "aaa bbb" with five characters fitting gives "aaa" and then "bbb".
        if (blank > 0)
            rest = rest.mid(1);
    }
    if (!rest.isEmpty())
        out << rest;
    return out;
}

// pending_ keeps the wrapped pieces of a source line that did not fit on the previous page, so the
// next page continues mid-line. next_ can step past the end of the list after a final form feed,
// which is why every end test uses >=.
bool TextStreamWriter::nextPage(Page& page)
{
    page.ops.clear();
    if (next_ >= lines_.size() && pending_.isEmpty())
        return false;
    ++page_;
    // A spacing of at least one pixel keeps y growing, so the page-full test is eventually met.
    const int spacing = std::max(1, measure_.lineSpacing());
    int y = 0;
    bool any = false;
    for (;;) {
        // The fullness test applies only after one line has been drawn, so every page takes at
        // least one line even when it is shorter than a line.
        if (any && y + spacing > geometry_.height) {
            // A full page: a form feed right here would only leave an empty page behind.
            if (pending_.isEmpty() && next_ < lines_.size() && lines_[next_] == FormFeed)
                ++next_;
            break;
        }
        if (pending_.isEmpty()) {
            // Running out of lines or meeting a form feed ends the page. The form feed is consumed
            // so the next page starts after it.
            if (next_ >= lines_.size() || lines_[next_] == FormFeed) {
                ++next_;  // the form feed ends this page
                break;
            }
            // Only one source line is wrapped at a time, and its pieces are drawn before the next
            // line is read.
            pending_ = wrap(lines_[next_++]);
        }
        page.ops.push_back(DrawOp::textAt(0, y, pending_.takeFirst()));
        y += spacing;
        any = true;
    }
    return true;
}

namespace {

TextPrintout stream(QString question, QString status, QString error)
{
    TextPrintout p;
    p.question = std::move(question);
    p.statusLine = std::move(status);
    p.errorText = std::move(error);
    return p;
}

QString printedOn(const PrintStamp& stamp)
{
    return QStringLiteral("Printed on: ") + stamp.dateText() + QStringLiteral(" at ") + stamp.timeText();
}

}  // namespace

// Each record gets six heading lines, its comment text and a form feed, so every record starts a
// new page. Query 4 is labelled as sorted on update date, and all other queries as sorted on
// badge. An empty record list produces no lines, so the first nextPage returns false. The status
// line is left empty.
TextPrintout commentQueryPrintout(int query, const std::vector<CommentRecord>& records, const PrintStamp& stamp)
{
    TextPrintout p = stream("Print Comment Records?", {}, "Error Printing Text!");
    for (const CommentRecord& r : records) {
        p.lines << QStringLiteral("Quorva Database Query Results")
                << QStringLiteral("Comment File Printout for Employee: ") + r.badge
                << (query == 4 ? QStringLiteral("Queried Comment Records, Sorted on Last Update Date")
                               : QStringLiteral("Queried Comment Records, Sorted on Badge/ID#"))
                << QStringLiteral("Comment File Last Updated on: ") + valueText(r.update, ValueForm::Text, stamp.dates)
                << printedOn(stamp) << QString(54, QLatin1Char('='));
        p.lines << textLines(r.comment);
        p.lines << FormFeed;
    }
    return p;
}

TextPrintout currentCommentPrintout(const CommentRecord& r, const PrintStamp& stamp)
{
    TextPrintout p = stream("Print Comment Records for " + r.badge + "?", "Printing Comment Records for: " + r.badge,
                            "Printing Error!");
    // A single record, so no form feed follows the comment.
    p.lines << QStringLiteral("Quorva Comment File Printout for Employee: ") + r.badge
            << printedOn(stamp) + QStringLiteral(", Last Updated on: ")
                   + valueText(r.update, ValueForm::Text, stamp.dates)
            << QString();
    p.lines << textLines(r.comment);
    return p;
}

TextPrintout calendarMemoPrintout(const QString& date, const QString& time, const QString& alarm, const QString& memo,
                                  const PrintStamp& stamp)
{
    TextPrintout p = stream("Print Memo?", "Printing Memo...", "Printing Error!");
    p.lines << QStringLiteral("Quorva Calendar Memo Printout") << printedOn(stamp)
            << QStringLiteral("Calendar Date: ") + date + QStringLiteral(", Time: ") + time + QStringLiteral(", Alarm: ") + alarm
            << QString();
    p.lines << textLines(memo);
    return p;
}

TextPrintout textPagePrintout(const QString& fileName, const QString& text)
{
    TextPrintout p = stream("Print Text File?", "Printing Text File...", "Printing Error!");
    // A blank file name is printed as "(File not named)" rather than as an empty name.
    p.lines << QStringLiteral("Printout of file: ") + (fileName.isEmpty() ? QStringLiteral("(File not named)") : fileName)
            << QString();
    p.lines << textLines(text);
    return p;
}

TextPrintout timeTextPrintout(const QString& fileName, const QString& text, const PrintStamp& stamp)
{
    TextPrintout p = stream("Print Text File?", "Printing Text File", "Printing Error!");
    p.lines << QStringLiteral("Quorva Text File Printout") << QStringLiteral("File: ") + fileName << printedOn(stamp)
            << QString();
    p.lines << textLines(text);
    return p;
}

TextPrintout scheduleConfigPrintout(const QString& badge, RecordSource& schedule, const PrintStamp& stamp)
{
    TextPrintout p = stream("Print Import (Schedule) Configuration for " + badge + "?",
                            "Printing Import Config. for: " + badge, "Printing Error!");
    p.lines << QStringLiteral("Quorva Import Configuration Printout for: ") + badge << printedOn(stamp) << QString();
    const std::pair<const char*, const QString&> fields[] = {
        {"Updated: ", col::Update},
        {"Workweek Hours: ", col::WorkWeek},
        {"Type (H/S): ", col::Type},
        {"Pay Rate: ", col::PayRate},
        {"Salary: ", col::Salary},
        {"Exempt (Y/N): ", col::Exempt},
        {"Pay Date: ", col::PayDate},
        {"Clock In Time: ", col::ClockIn},
        {"Clock Out Time: ", col::ClockOut},
        {"Lunch Clockin Time: ", col::LunchIn},
        {"Lunch Clockout Time: ", col::LunchOut},
        {"Break A Clockin Time: ", col::BreakInA},
        {"Break A Clockout Time: ", col::BreakOutA},
        {"Break B Clockin Time: ", col::BreakInB},
        {"Break B Clockout Time: ", col::BreakOutB},
        {"Overtime Pay Rate: ", col::Overtime},
        {"Overtime Percentage: ", col::OverPct},
        {"Doubletime Pay Rate: ", col::Doubletime},
        {"Doubletime Percentage: ", col::DoublePct},
        {"Holiday Pay Rate: ", col::Holidayrate},
        {"Holiday Percentage: ", col::HolidayPct},
        {"Comment: ", col::Comment},
    };
    // Only the current record of the schedule source is printed. When the source is at its end,
    // every label still prints, each with the text of an empty value.
    const bool any = !schedule.atEnd();
    for (const auto& [label, name] : fields) {
        const QVariant v = any ? schedule.value(schedule.column(name)) : QVariant();
        p.lines << QString::fromLatin1(label) + valueText(v, ValueForm::Text, stamp.dates);
    }
    return p;
}

// --- Statistics page ---

Page attendanceStatisticsPage(const AttendanceTotals& t, const std::optional<QString>& employee,
                              const PageGeometry& g, const FontMeasure& measure, const PrintStamp& stamp)
{
    Page page;
    const int lh = g.lineHeight();
    const auto centred = [&](int y, const QString& text) {
        page.ops.push_back(DrawOp::textAt(g.width / 2 - measure.width(text) / 2, y, text));
    };
    centred(g.px(1), QStringLiteral("Quorva Attendance Statistics Printout"));
    // With no employee given, the subtitle names the chart of all employees and records.
    centred(lh, employee ? QStringLiteral("Statistics Printout for Employee: ") + *employee
                         : QStringLiteral("Totals Chart, All Employees and Records."));
    centred(2 * lh, QStringLiteral("Printed on ") + stamp.dateText() + QStringLiteral(", at ") + stamp.timeText());
    const double xs[] = {0.063, 0.271, 0.479, 0.688, 0.896};
    const char* const heads[] = {"Incident Type", "Qty. of Incidents", "Averages", "Maximums", "Totals"};
    for (int i = 0; i < 5; ++i)
        page.ops.push_back(DrawOp::textAt(g.columnX(xs[i]), 4 * lh - g.px(10), QString::fromLatin1(heads[i])));
    page.ops.push_back(DrawOp::rule(0, 5 * lh - g.px(5), g.width));
    const auto row = [&](int y, const QString& name, int count, double avg, double max, double total) {
        // The count prints as a whole number. Averages, maximums and totals go through
        // AttendanceTotals::figure.
        const QString texts[] = {name, QString::number(count), AttendanceTotals::figure(avg),
                                 AttendanceTotals::figure(max), AttendanceTotals::figure(total)};
        for (int i = 0; i < 5; ++i)
            page.ops.push_back(DrawOp::textAt(g.columnX(xs[i]), y, texts[i]));
    };
    for (int c = 0; c < AttendanceTotals::Count; ++c)
        row((5 + c) * lh, AttendanceTotals::rowName(c), t.counts[size_t(c)], t.averages[size_t(c)],
            t.maximums[size_t(c)], t.totals[size_t(c)]);
    // The totals row uses the sums of each column, computed by AttendanceTotals.
    row(14 * lh, QStringLiteral("Totals:"), t.countSum(), t.averageSum(), t.maximumSum(), t.totalSum());
    return page;
}

}  // namespace quorva::print
