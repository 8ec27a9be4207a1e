/*
 * Produces the latest-ledger-row report. collectLatestRecords walks the employee index in its
 * order and takes each badge's last Incidents row from a single EmployeeRows pass, making ten text
 * cells per employee. latestRecordsFileLines turns those rows into a fixed-width text page under a
 * header, and saveLatestRecords writes that page after checking the path.
 */
#include "leave/latest_records.h"

#include "data/number_format.h"
#include "data/text_file.h"
#include "data/write_guard.h"
#include "leave/employee_views.h"
#include "leave/leave_text.h"
#include "leave/ledger.h"


namespace quorva {

const LatestRow& latestRecordsTitles()
{
    static const LatestRow titles = {QStringLiteral("Badge/ID#"),  QStringLiteral("Vac Taken"),
                                     QStringLiteral("Vac Avail"),  QStringLiteral("Sick Taken"),
                                     QStringLiteral("Sick Avail"), QStringLiteral("Leave Hours"),
                                     QStringLiteral("Leave Cat"),  QStringLiteral("Leave Total"),
                                     QStringLiteral("Update"),     QStringLiteral("Excuse")};
    return titles;
}

namespace {

// The grid's column order: titles above are also the stored column names.
bool isNumberColumn(int column) { return (column >= 1 && column <= 5) || column == 7; }

// Shows two decimals when the value reads as a number, and the raw text otherwise.
QString numberCell(const QVariant& value)
{
    const std::optional<double> number = leavetext::storedNumber(value);
    return number ? formatFixed(*number, 2) : value.toString();
}

}  // namespace

LatestRecords collectLatestRecords(const Dataset& index, const QString& department, const DateFormat& dateFormat)
{
    LatestRecords out;
    // Opens whole tables from the index's database, so there is one read per table rather than one
    // per employee.
    EmployeeRows rows(index.database());
    const LatestRow& titles = latestRecordsTitles();
    std::array<int, 10> columns{};
    for (size_t c = 0; c < titles.size(); ++c)
        columns[c] = rows.ledger.fieldIndex(titles[c]);

    const int badgeColumn = index.fieldIndex(col::Badge);
    out.rows.reserve(size_t(index.rowCount()));
    for (int row = 0; row < index.rowCount(); ++row) {
        const int latest = rows.latestRow(index.valueAt(row, badgeColumn).toString());  // -1: no rows
        LatestRow cells;
        for (size_t c = 0; c < cells.size(); ++c) {
            // An employee with no ledger rows gets every cell made from a null value.
            const QVariant value = latest >= 0 ? rows.ledger.valueAt(latest, columns[c]) : QVariant();
            cells[c] = isNumberColumn(int(c)) ? numberCell(value) : leavetext::valueText(value, dateFormat);
        }
        out.rows.push_back(cells);
    }
    out.title = isAllDepartments(department)
                    ? QStringLiteral("Latest Information for All Employees")
                    : QStringLiteral("Latest Information for Department: ") + department;
    return out;
}

QStringList latestRecordsFileLines(const LatestRecords& records, const QString& department, const QDate& today,
                                   const QTime& now, const DateFormat& dateFormat)
{
    QStringList lines;
    lines << (isAllDepartments(department)
                  ? QStringLiteral("Quorva - Latest Data for All Employees")
                  : QStringLiteral("Quorva - Latest Data for Employees in Department: ") + department);
    lines << QStringLiteral("Search performed on: ") + dateFormat.format(today) + QStringLiteral(" at ") +
                 now.toString(QStringLiteral("hh:mm:ss"));
    lines << QString();
    lines << QStringLiteral("   Badge/ID#   VTaken   VAvail   STaken   SAvail   LHours LCat   LTotal       Date            ") +
                 QStringLiteral("   Excuse");
    lines << QString(103, QLatin1Char('-'));
    lines << QString();
    // The widths add up to 103, the length of the dash rule above.
    static const int widths[10] = {12, 9, 9, 9, 9, 9, 5, 9, 11, 21};
    for (const LatestRow& row : records.rows) {
        QString line;
        for (size_t c = 0; c < row.size(); ++c)
            line += rightAligned(row[c], widths[c]);  // padded, never cut
        lines << line;
    }
    return lines;
}

bool saveLatestRecords(const QString& path, const LatestRecords& records, const QString& department,
                       Interaction& ui)
{
    // A refused path is reported, and nothing is written.
    if (const QString refused = protectedFileError(path); !refused.isEmpty()) {
        ui.error(refused);
        return false;
    }
    BusyScope busy(ui);
    ui.progress(QStringLiteral("Saving File..."));
    const QStringList lines =
        latestRecordsFileLines(records, department, ui.today(), ui.now(), ui.shortDateFormat());
    QByteArray text;
    for (const QString& line : lines)
        text += (line + QLatin1Char('\n')).toUtf8();
    QString error;
    const bool ok = writeWholeFile(path, text, &error);
    // The progress text is put back before any write error is shown.
    ui.progress(QStringLiteral("Latest Information for All Employees"));
    if (!ok)
        ui.error(error);
    return ok;
}

}  // namespace quorva
