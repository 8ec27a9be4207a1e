/*
 * Describes the 31 canned queries for the query window and writes a query result to a file as
 * fixed-width text or as CSV. Each writer walks a RecordSource from first() to atEnd(), turns
 * values into text with print::valueText, and passes every line through LineWriter, which buffers
 * UTF-8 bytes and remembers whether any write fell short. QueryResultSource is the RecordSource
 * used for long results: it builds one SELECT of the whole table in the canned sort order and
 * steps a single statement through it. saveQueryResult opens the file, picks the writer from the
 * ExportFormat and reports failures through the Interaction.
 */
#include "reports/query_export.h"

#include "data/number_format.h"
#include "data/order_sql.h"
#include "data/private_files.h"
#include "data/schema.h"
#include "reports/printouts.h"
#include "interaction/interaction.h"

#include <QFile>

namespace quorva {

namespace {

using print::ValueForm;

// Shorthand for the table below. The Latin-1 literals are converted once, when the static vector
// is built.
CannedQueryText q(int number, QueryKind kind, const char* entry, const char* caption, const char* description)
{
    return {number, kind, QString::fromLatin1(entry), QString::fromLatin1(caption), QString::fromLatin1(description)};
}

constexpr QueryKind Index = QueryKind::EmployeeIndex;
constexpr QueryKind Comments = QueryKind::Comments;
constexpr QueryKind Personal = QueryKind::PersonalData;
constexpr QueryKind Attendance = QueryKind::Attendance;

// Every exported line ends with CR LF, the CSV rows included.
const char* const CrLf = "\r\n";

// A line of the export as bytes, ended by CR LF.
class LineWriter {
public:
    // The extra reserve above the flush threshold usually lets the line that crosses 64 KiB be
    // appended without regrowing the buffer.
    explicit LineWriter(QIODevice& out) : out_(out) { buffer_.reserve(BufferSize + 4096); }
    // The destructor writes whatever is still buffered but discards the result, so callers that
    // need the status call flush() themselves before the writer goes out of scope.
    ~LineWriter() { flush(); }

    void line(const QString& text)
    {
        buffer_ += text.toUtf8();
        buffer_ += CrLf;
        // The buffer is flushed only once 64 KiB have collected, so a small export reaches the
        // device in the final flush.
        if (buffer_.size() >= BufferSize)
            flush();
    }
    bool flush()
    {
        if (!buffer_.isEmpty()) {
            // ok_ is sticky. After one short or failed write, the && skips further writes to the
            // device, but the buffer is still cleared so memory does not grow.
            ok_ = ok_ && out_.write(buffer_) == buffer_.size();
            buffer_.clear();
        }
        return ok_;
    }

private:
    static constexpr qsizetype BufferSize = 1 << 16;
    QIODevice& out_;
    QByteArray buffer_;
    bool ok_ = true;
};

// One column of a fixed-width layout and the number of characters it occupies.
struct ExportField {
    QString column;
    int width;
};

// A record line: the first field right-aligned in its width, the others as a blank and the
// value right-aligned together (or, with `tight`, the value alone).
QString recordLine(print::RecordSource& records, const std::vector<ExportField>& fields, const std::vector<int>& at,
                   const DateFormat& dates, bool tight)
{
    QString line;
    line.reserve(128);
    for (size_t i = 0; i < fields.size(); ++i) {
        const QString value = print::valueText(records.value(at[i]), ValueForm::Text, dates);
        // The first field never gets the separating blank, and tight layouts never do.
        const bool blank = i > 0 && !tight;
        // Example, not tight, width 5, value "3.5": pad is 5 - 3 - 1 = 1, then comes the blank,
        // then the value, giving "  3.5". A value longer than its width gets no padding and pushes
        // the later fields right.
        const qsizetype pad = fields[i].width - value.size() - (blank ? 1 : 0);
        if (pad > 0)
            line.append(QString(pad, QLatin1Char(' ')));
        if (blank)
            line.append(QLatin1Char(' '));
        line.append(value);
    }
    return line;
}

// The employee index export has five columns and is written tight, so each width also covers the
// gap before its value.
const std::vector<ExportField>& indexFields()
{
    static const std::vector<ExportField> f = {
        {col::Badge, 12}, {col::LastName, 20}, {col::FirstName, 20}, {col::MI, 4}, {col::Department, 32}};
    return f;
}

// The attendance export columns. These names also serve as the attendance query's select list in
// queryResultColumns.
const std::vector<ExportField>& attendanceFields()
{
    static const std::vector<ExportField> f = {
        {col::Badge, 12},      {col::VacTaken, 5},   {col::VacAvail, 5},   {col::SickTaken, 5}, {col::SickAvail, 5},
        {col::LeaveHours, 5},  {col::LeaveCat, 4},   {col::LeaveTotal, 5}, {col::Update, 10},   {col::Excuse, 20}};
    return f;
}

// The personal data export columns are a subset of the personal select list, which also holds
// LastName, FirstName, MI, SickUpdate and Apt.
const std::vector<ExportField>& personalFields()
{
    static const std::vector<ExportField> f = {
        {col::Badge, 12},  {col::Anniversary, 10}, {col::NewEmp, 3}, {col::YearsOnJob, 3}, {col::Update, 10},
        {col::Status, 3},  {col::SSN, 11},         {col::Union, 10}, {col::Phone, 14},      {col::Street, 25},
        {col::City, 20},   {col::State, 5},        {col::Zip, 10},   {col::BirthDate, 10},  {col::Termination, 10}};
    return f;
}

// Each name is resolved once per export, so the per-record loop only indexes. A name the source
// lacks comes back as whatever its column() returns for a miss, which is -1 for QueryResultSource.
std::vector<int> columnsOf(print::RecordSource& records, const std::vector<ExportField>& fields)
{
    std::vector<int> at;
    at.reserve(fields.size());
    for (const ExportField& f : fields)
        at.push_back(records.column(f.column));
    return at;
}

// A CSV field: quoted when it holds a comma, a quote or a line end, its quotes doubled.
QString csvField(const QString& text)
{
    // Example: a"b becomes "a""b". Text with none of the four characters comes back unchanged.
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace

// The entries are listed in menu order, grouped by kind. The numbers are the same as the keys of
// print::cannedQuery, with 16 absent.
const std::vector<CannedQueryText>& cannedQueryTexts()
{
    static const std::vector<CannedQueryText> texts = {
        q(1, Index, "By &Badge/ID#", "Query Employee Index by Badge/ID#", "Queried Employee Index, sorted on Badge/ID#"),
        q(2, Index, "By &Last Name", "Query Employee Index by Last Name", "Queried Employee Index, sorted on Last Name"),
        q(32, Index, "By &Department", "Query Employee Index by Department",
          "Queried Employee Index, sorted on Department"),
        q(3, Comments, "By &Badge/ID#", "Query Comment Records by Badge/ID#",
          "Queried Comment Records, sorted on Badge/ID#"),
        q(4, Comments, "By &Date", "Query Comment Records by Date", "Queried Comment Records, sorted on Date"),
        q(15, Personal, "By &Badge/ID#", "Query Personal Data by Badge/ID#",
          "Queried Personal Data Records, sorted on Badge/ID#"),
        q(30, Personal, "By &Last Name", "Query Personal Data by Last Name",
          "Queried Personal Data Records, sorted on Last Name"),
        q(17, Personal, "By &Anniversary", "Query Personal Data by Anniversary Date",
          "Queried Personal Data Records, sorted on Anniversary"),
        q(18, Personal, "By &Years on Job", "Query Personal Data by Years Employed",
          "Queried Personal Data Records, sorted on Years Employed"),
        q(19, Personal, "By &Date", "Query Personal Data by Update Date",
          "Queried Personal Data Records, sorted on Update Date"),
        q(31, Personal, "By Last A&nniversary Update", "Query Personal Data by Last Anniversary Update (Sick Update)",
          "Queried Personal Data Records, sorted on Last Anniversary Update"),
        q(20, Personal, "By &Status", "Query Personal Data by Status Type",
          "Queried Personal Data Records, sorted on Status Type"),
        q(21, Personal, "By S&ocial Security #", "Query Personal Data by Social Security No.",
          "Queried Personal Data Records, sorted on Social Security No."),
        q(22, Personal, "By &Union", "Query Personal Data by Union", "Queried Personal Data Records, sorted on Union"),
        q(23, Personal, "By &Phone Number", "Query Personal Data by Telephone No.",
          "Queried Personal Data Records, sorted on Telephone No."),
        q(24, Personal, "By S&treet Address", "Query Personal Data by Street Address",
          "Queried Personal Data Records, sorted on Street Address"),
        q(25, Personal, "By &City", "Query Personal Data by City", "Queried Personal Data Records, sorted on City"),
        q(26, Personal, "By Stat&e", "Query Personal Data by State", "Queried Personal Data Records, sorted on State"),
        q(27, Personal, "By &Zip Code", "Query Personal Data by Zip Code",
          "Queried Personal Data Records, sorted on Zip Code"),
        q(28, Personal, "By B&irthdate", "Query Personal Data by Birth Dates",
          "Queried Personal Data Records, sorted on Birth Dates"),
        q(29, Personal, "By Te&rmination Date", "Query Personal Data by Termination Dates",
          "Queried Personal Data Records, sorted on Termination Dates"),
        q(5, Attendance, "By &Badge/ID#", "Query Attendance Records by Badge/ID#",
          "Queried Attendance Records, sorted on Badge/ID#"),
        q(7, Attendance, "By Vacation &Taken", "Query Attendance Records by Vacation Taken",
          "Queried Attendance Records, sorted on Vacation Taken"),
        q(8, Attendance, "By Vacation &Available", "Query Attendance Records by Vacation Available",
          "Queried Attendance Records, sorted on Vacation Available"),
        q(9, Attendance, "By &Sick Taken", "Query Attendance Records by Sick Taken",
          "Queried Attendance Records, sorted on Sick Leave Taken"),
        q(10, Attendance, "By Si&ck Available", "Query Attendance Records by Sick Available",
          "Queried Attendance Records, sorted on Sick Leave Available"),
        q(13, Attendance, "By &Leave Hours", "Query Attendance Records by Leave Hours",
          "Queried Attendance Records, sorted on Leave Hours"),
        q(12, Attendance, "By L&eave Category", "Query Attendance Records by Leave Category",
          "Queried Attendance Records, sorted on Leave Category"),
        q(6, Attendance, "By &Unexcused Total", "Query Attendance Records by Unexcused Total",
          "Queried Attendance Records, sorted on Unexcused Total"),
        q(11, Attendance, "By &Date", "Query Attendance Records by Date", "Queried Attendance Records, sorted on Date"),
        q(14, Attendance, "By &Excuse", "Query Attendance Records by Excuse",
          "Queried Attendance Records, sorted on Excuse"),
    };
    return texts;
}

const CannedQueryText* cannedQueryText(int query)
{
    // A linear scan of 31 entries. The returned pointer points into the function-static vector and
    // stays valid for the life of the program.
    for (const CannedQueryText& t : cannedQueryTexts())
        if (t.number == query)
            return &t;
    return nullptr;
}

QString queryMenuTitle(QueryKind kind)
{
    switch (kind) {
    case QueryKind::EmployeeIndex:
        return QStringLiteral("&Employee Index");
    case QueryKind::Comments:
        return QStringLiteral("&Comment Records");
    case QueryKind::PersonalData:
        return QStringLiteral("&Personal Data");
    case QueryKind::Attendance:
        return QStringLiteral("&Attendance Records");
    }
    // Reached only for a value outside the four kinds.
    return {};
}

QStringList queryResultColumns(int query)
{
    const CannedQueryText* t = cannedQueryText(query);
    if (!t)
        return {};
    // Index and comment results show every table column. The personal list is fixed here, and the
    // attendance list is taken from attendanceFields so that the export and the result grid agree.
    switch (t->kind) {
    case QueryKind::EmployeeIndex:
        return findTable(tables::EmployeeIndex)->columnNames();
    case QueryKind::Comments:
        return findTable(tables::Comments)->columnNames();
    case QueryKind::PersonalData:
        return {col::Badge,  col::LastName, col::FirstName, col::MI,          col::Anniversary,
                col::NewEmp, col::YearsOnJob, col::Update,  col::SickUpdate,  col::Status,
                col::SSN,    col::Union,    col::Phone,     col::Street,      col::Apt,
                col::City,   col::State,    col::Zip,       col::BirthDate,   col::Termination};
    case QueryKind::Attendance: {
        QStringList names;
        for (const ExportField& f : attendanceFields())
            names << f.column;
        return names;
    }
    }
    // A kind outside the four gives an empty list.
    return {};
}

bool writeQueryText(QIODevice& out, int query, print::RecordSource& records, const print::PrintStamp& stamp)
{
    // An unknown number writes nothing at all and returns false.
    const CannedQueryText* t = cannedQueryText(query);
    if (!t)
        return false;
    // Blank lines are written as a single space, not as an empty line.
    const QString space = QStringLiteral(" ");
    LineWriter w(out);
    w.line(QStringLiteral("Quorva Database Query Results"));
    w.line(QStringLiteral("Query performed on: ") + stamp.dateText() + QStringLiteral(" at ") + stamp.timeText());
    w.line(t->description);
    w.line(space);

    const DateFormat& dates = stamp.dates;
    // Comment records are written as blocks rather than columns because a comment's text can span
    // several lines.
    if (t->kind == QueryKind::Comments) {
        const int badge = records.column(col::Badge);
        const int update = records.column(col::Update);
        const int comment = records.column(col::Comment);
        // Columns are looked up once before the loop. first() restarts the source, so any earlier
        // position is discarded.
        for (records.first(); !records.atEnd(); records.next()) {
            w.line(QStringLiteral("==================== Start ===================="));
            w.line(QStringLiteral("Comment File for Employee: ") + print::valueText(records.value(badge), ValueForm::Text, dates));
            w.line(QStringLiteral("Last Updated on: ") + print::valueText(records.value(update), ValueForm::Text, dates));
            w.line(space);
            const QString text = records.value(comment).toString();
            // An empty comment writes no body lines between the blank line and the Finish rule.
            if (!text.isEmpty())
                for (const QString& l : print::textLines(text))
                    w.line(l);
            w.line(QStringLiteral("==================== Finish ==================="));
            w.line(space);
        }
    } else {
        const std::vector<ExportField>* fields = nullptr;
        bool tight = false;
        // PersonalData falls to the default branch, since Comments was handled above.
        switch (t->kind) {
        case QueryKind::EmployeeIndex:
            w.line(QStringLiteral("   Badge/ID#           Last Name          First Name  MI                      Department"));
            w.line(QStringLiteral("------------ ------------------- -------------------  --  ------------------------------"));
            fields = &indexFields();
            // Index rows are written tight: no blank is added before each field, and its width
            // alone spaces it.
            tight = true;
            break;
        case QueryKind::Attendance:
            w.line(QStringLiteral("   Badge/ID# VTake VAval STake SAval  LHrs LCat  LTot       Date               Excuse"));
            w.line(QStringLiteral("   --------- ----- ----- ----- ----- ----- ---- ----- ---------- --------------------"));
            fields = &attendanceFields();
            break;
        default:
            w.line(QStringLiteral("   Badge/ID# Anniv.Date New Yrs    Updated Sts Soc.Sec.Num      Union      Telephone"
                                  "            Street Address                 City State   Zip Code  Birthdate Termination"));
            w.line(QStringLiteral("------------ ---------- --- --- ---------- --- ----------- ---------- --------------"
                                  " ------------------------- -------------------- ----- ---------- ---------- -----------"));
            fields = &personalFields();
            break;
        }
        w.line(space);
        // Every branch of the switch sets fields, so this always dereferences one of the three
        // static lists.
        const std::vector<int> at = columnsOf(records, *fields);
        for (records.first(); !records.atEnd(); records.next())
            w.line(recordLine(records, *fields, at, dates, tight));
    }
    // The trailer line is followed by a flush whose result covers every earlier buffered write
    // too.
    w.line(space);
    return w.flush();
}

bool writeQueryCsv(QIODevice& out, int query, print::RecordSource& records, const DateFormat& dates)
{
    // The query's select list, not the source's own column order, decides which CSV columns appear
    // and in what order. An unknown number gives an empty list, and nothing is written.
    const QStringList names = queryResultColumns(query);
    if (names.isEmpty())
        return false;
    LineWriter w(out);
    QStringList cells;
    for (const QString& n : names)
        cells << csvField(n);
    w.line(cells.join(QLatin1Char(',')));
    std::vector<int> at;
    // Columns are looked up by name on the source, which may order its columns differently from
    // the select list.
    for (const QString& n : names)
        at.push_back(records.column(n));
    for (records.first(); !records.atEnd(); records.next()) {
        QString row;
        for (size_t i = 0; i < at.size(); ++i) {
            if (i > 0)
                row += QLatin1Char(',');
            // CSV writes each value in full, without the widths the text export uses.
            row += csvField(print::valueText(records.value(at[i]), ValueForm::Text, dates));
        }
        w.line(row);
    }
    // Rows end in CR LF as RFC 4180 expects. The result is false if any buffered write fell short.
    return w.flush();
}

QueryResultSource::QueryResultSource(const Database& db, int query)
{
    // For a number with no canned query the source stays empty: file_ is null, count() is 0 and
    // first() leaves it at its end.
    const auto def = print::cannedQuery(query);
    if (!def)
        return;
    file_ = db.table(def->table);
    // columns_ is kept in SELECT order, so a position from column() is also the statement's result
    // index in value().
    columns_ = file_->columns();
    QStringList names;
    for (const ColumnDef& c : columns_)
        names << quoteIdentifier(c.name);
    // Every column of the table is selected by its quoted name, in the table's own order. The
    // ORDER BY text comes from orderByList with the canned sort column.
    sql_ = QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
               .arg(names.join(QStringLiteral(", ")), quoteIdentifier(file_->tableName()),
                    orderByList(columns_, def->orderBy));
}

QueryResultSource::~QueryResultSource() = default;

int QueryResultSource::count()
{
    if (!file_)
        return 0;
    // Counts the whole table in a separate statement, independent of any open cursor. A step that
    // yields no row gives 0.
    Statement st = file_->prepare(QStringLiteral("SELECT count(*) FROM %1").arg(quoteIdentifier(file_->tableName())));
    return st.step() ? int(st.int64(0)) : 0;
}

void QueryResultSource::first()
{
    // Dropping the old statement first restarts the walk. atEnd_ is set before prepare, so if
    // prepare throws, the source is left at its end rather than on a stale row.
    statement_.reset();
    atEnd_ = true;
    if (!file_)
        return;
    statement_.emplace(file_->prepare(sql_));
    // A first step that returns false means the result is empty.
    atEnd_ = !statement_->step();
}

void QueryResultSource::next()
{
    // Does nothing before first() and after the last row, so extra calls never step a finished
    // statement.
    if (statement_ && !atEnd_)
        atEnd_ = !statement_->step();
}

int QueryResultSource::column(const QString& name) const
{
    // Names match case-insensitively and the first match wins; -1 when none matches.
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

QVariant QueryResultSource::value(int column)
{
    // A negative column, a source that has not started, or one past its last row all give a null
    // QVariant.
    if (column < 0 || atEnd_ || !statement_)
        return {};
    // Values as a dataset reads them; a stored value that is not of its column's kind is
    // given as it is stored.
    QVariant raw = statement_->raw(column);
    if (raw.isNull())
        return raw;
    switch (columns_[size_t(column)].type) {
    case ColumnType::Float:
        // Integers stored in a float column come back as double: for example, a stored 8 reads as
        // 8.0.
        if (raw.typeId() == QMetaType::LongLong)
            return raw.toDouble();
        return raw;
    case ColumnType::Date: {
        // Dates are stored as ISO text. Text that does not parse is passed through as stored.
        const QDate d = QDate::fromString(raw.toString(), Qt::ISODate);
        return d.isValid() ? QVariant(d) : raw;
    }
    case ColumnType::Time: {
        // Times parse only with seconds. A value without them, or of any other shape, is passed
        // through unconverted.
        const QTime t = QTime::fromString(raw.toString(), QStringLiteral("HH:mm:ss"));
        return t.isValid() ? QVariant(t) : raw;
    }
    case ColumnType::String:
    case ColumnType::Memo:
        // A number stored in a text column is turned into its string form.
        return raw.typeId() == QMetaType::QString ? raw : QVariant(raw.toString());
    }
    // Any column type not listed above is returned exactly as the statement gives it.
    return raw;
}

ExportFormat exportFormatOf(const QString& path)
{
    // The check is case-insensitive and looks only at the end of the name: out.CSV gives Csv, and
    // out.csv.txt gives Text.
    return path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ? ExportFormat::Csv : ExportFormat::Text;
}

bool saveQueryResult(const QString& path, ExportFormat format, int query, print::RecordSource& records,
                     const print::PrintStamp& stamp, Interaction& ui)
{
    QFile file(path);
    // Truncate replaces an existing file's contents. If opening fails, the function stops before
    // any writer runs.
    if (!openPrivate(file, QIODevice::WriteOnly | QIODevice::Truncate)) {
        ui.error(QStringLiteral("I/O error: %1: %2").arg(path, file.errorString()));
        return false;
    }
    const bool written = format == ExportFormat::Csv ? writeQueryCsv(file, query, records, stamp.dates)
                                                     : writeQueryText(file, query, records, stamp);
    // file.flush() pushes Qt's own buffer after LineWriter's. Either failure shows the same
    // message, and the partial file is left on disk.
    if (!written || !file.flush()) {
        ui.error(QStringLiteral("I/O error: %1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

}  // namespace quorva
