#pragma once
// The eighteen tables of a Quorva dataset: their names, files and columns in order, with
// type and size. This is the only place a column list is spelled out; everything else
// reaches columns by name through these definitions or through the table itself.

#include <QString>
#include <QStringList>
#include <span>
#include <vector>

namespace quorva {

enum class ColumnType { String, Float, Date, Time, Memo };

struct ColumnDef {
    QString name;
    ColumnType type = ColumnType::String;
    int size = 0;  // characters, for String columns

    // The declared SQL type: CHAR(n), FLOAT, DATE, TIME or MEMO.
    QString declaredType() const;
    // Reads a declared type back; unknown declarations read as MEMO (free text).
    static ColumnDef fromDeclared(const QString& name, const QString& declared);
    bool operator==(const ColumnDef&) const = default;
};

struct TableDef {
    QString name;      // name inside its file and in queries: "quorva4", "e1", "calendar"
    QString fileName;  // "QUORVA4.DB"
    QString caption;   // "Attendance Incidents"
    std::vector<ColumnDef> columns;
    bool hasMemoFile = false;  // a companion .MB file lies beside the table file

    QString memoFileName() const;  // "QUORVA3.MB"
    int indexOf(const QString& column) const;  // -1 when absent
    QStringList columnNames() const;
    QString createSql() const;     // CREATE TABLE with every column quoted
};

namespace tables {
// Table names as the code uses them.
inline const QString EmployeeIndex = QStringLiteral("quorva1");
inline const QString PersonalData = QStringLiteral("quorva2");
inline const QString Comments = QStringLiteral("quorva3");
inline const QString Incidents = QStringLiteral("quorva4");
inline const QString WorkSchedule = QStringLiteral("quorva5");
inline const QString TimeclockConfig = QStringLiteral("quorva6");
inline const QString ClockPunches = QStringLiteral("quorva7");
inline const QString Calendar = QStringLiteral("calendar");
}  // namespace tables

// The ten status types, each naming its own status configuration table.
const QStringList& statusTypes();  // E1 E2 H1 H2 O1 O2 S1 S2 T1 T2
bool isStatusType(const QString& code);

// The seventeen tables of a dataset directory, in the order of the required-file list.
const std::vector<TableDef>& datasetTables();
// The calendar table of the program's directory.
const TableDef& calendarTable();
// A definition by table name (any letter case, with or without ".db"); nullptr if unknown.
const TableDef* findTable(const QString& name);
// The canonical table name for "Quorva4", "quorva4.db", "E1.DB" and the like.
QString canonicalTableName(const QString& name);

// The files whose presence makes a directory a dataset, in the order they are looked for.
const QStringList& requiredFiles();

// The seven employee tables, index first, in the order deletions and key changes walk them.
const QStringList& employeeTables();

// Quotes an identifier for SQL: "Badge/ID#" -> "\"Badge/ID#\"".
QString quoteIdentifier(const QString& identifier);

}  // namespace quorva
