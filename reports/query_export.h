#pragma once
// The canned queries as the query window offers them (menu entries, captions, the select
// lists of their results) and the two files a result is saved as: the fixed-width text export
// and a CSV file for spreadsheets.

#include "data/database.h"
#include "data/table_file.h"
#include "reports/print_layout.h"

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace quorva {

class Interaction;

enum class QueryKind { EmployeeIndex, Comments, PersonalData, Attendance };

struct CannedQueryText {
    int number = 0;
    QueryKind kind = QueryKind::EmployeeIndex;
    QString entry;        // the menu entry, with its accelerator: "By &Badge/ID#"
    QString caption;      // the window caption after the query ran
    QString description;  // the third line of the text export
};

// The 31 canned queries in the order of the Select Query menu.
const std::vector<CannedQueryText>& cannedQueryTexts();
// The texts of a canned query number; null for a number that names none (0, 16, 33 ...).
const CannedQueryText* cannedQueryText(int query);
inline bool isAttendanceQuery(int query) { return query >= 5 && query <= 14; }
// The submenu of a kind: "&Employee Index" ... "&Attendance Records".
QString queryMenuTitle(QueryKind kind);
// The columns of a query's result in the order of its select list (the personal data and
// attendance queries select some of their table's columns, the others all of them).
QStringList queryResultColumns(int query);

// Writes a result as the fixed-width text export: four header lines, the body of the query's
// kind, one trailer line, each ended by CR LF. False when the device fails to take the text.
bool writeQueryText(QIODevice& out, int query, print::RecordSource& records, const print::PrintStamp& stamp);
// Writes a result as CSV (RFC 4180): a header row of the result's column names, then one row a
// record with every value in full, fields quoted where they hold a comma, quote or line end.
bool writeQueryCsv(QIODevice& out, int query, print::RecordSource& records, const DateFormat& dates);

// A canned query's result read by one statement from its first row to its last, in the
// order a dataset of the same query shows (the sort column, then the stored order), for
// writing a long result out without holding or looking up its rows one by one.
class QueryResultSource : public print::RecordSource {
public:
    QueryResultSource(const Database& db, int query);
    ~QueryResultSource() override;

    int count() override;
    void first() override;
    bool atEnd() const override { return atEnd_; }
    void next() override;
    int column(const QString& name) const override;
    int columnCount() const override { return int(columns_.size()); }
    QVariant value(int column) override;

private:
    std::shared_ptr<TableFile> file_;
    std::vector<ColumnDef> columns_;
    QString sql_;
    std::optional<Statement> statement_;
    bool atEnd_ = true;
};

enum class ExportFormat { Text, Csv };
// The format a chosen file name asks for: CSV for a name ending in ".csv", text otherwise.
ExportFormat exportFormatOf(const QString& path);

// Creates (or replaces) the file and writes the result into it. A file that cannot be created
// or written shows "I/O error: FILE: reason"; what was written stays on disk.
bool saveQueryResult(const QString& path, ExportFormat format, int query, print::RecordSource& records,
                     const print::PrintStamp& stamp, Interaction& ui);

}  // namespace quorva
