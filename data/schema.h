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

namespace col {
// Column names as the code uses them, each spelled once; a name that several tables share
// (Badge/ID#, Update, Comment, Date) is one constant.

// Employee Index, Personal Data and Attendance Incidents
inline const QString Badge = QStringLiteral("Badge/ID#");
inline const QString LastName = QStringLiteral("Last Name");
inline const QString FirstName = QStringLiteral("First Name");
inline const QString MI = QStringLiteral("MI");
inline const QString Department = QStringLiteral("Department");
inline const QString NewEmp = QStringLiteral("New Emp");
inline const QString Anniversary = QStringLiteral("Anniversary");
inline const QString VacAvail = QStringLiteral("Vac Avail");
inline const QString VacTaken = QStringLiteral("Vac Taken");
inline const QString LeaveHours = QStringLiteral("Leave Hours");
inline const QString LeaveCat = QStringLiteral("Leave Cat");
inline const QString LeaveTotal = QStringLiteral("Leave Total");
inline const QString SickAvail = QStringLiteral("Sick Avail");
inline const QString SickTaken = QStringLiteral("Sick Taken");
inline const QString SickUpdate = QStringLiteral("Sick Update");
inline const QString Update = QStringLiteral("Update");
inline const QString Excuse = QStringLiteral("Excuse");
inline const QString YearsOnJob = QStringLiteral("Years On Job");
inline const QString Street = QStringLiteral("Street");
inline const QString Apt = QStringLiteral("Apt");
inline const QString City = QStringLiteral("City");
inline const QString State = QStringLiteral("State");
inline const QString Zip = QStringLiteral("Zip");
inline const QString SSN = QStringLiteral("SSN");
inline const QString Union = QStringLiteral("Union");
inline const QString Phone = QStringLiteral("Phone");
inline const QString Status = QStringLiteral("Status");
inline const QString BirthDate = QStringLiteral("BirthDate");
inline const QString Termination = QStringLiteral("Termination");

// Comment Records, Work Schedule and Timeclock Configuration
inline const QString Comment = QStringLiteral("Comment");
inline const QString WorkWeek = QStringLiteral("Work Week");
inline const QString PayRate = QStringLiteral("Pay Rate");
inline const QString ClockIn = QStringLiteral("Clock In");
inline const QString ClockOut = QStringLiteral("Clock Out");
inline const QString LunchIn = QStringLiteral("Lunch In");
inline const QString LunchOut = QStringLiteral("Lunch Out");
inline const QString BreakInA = QStringLiteral("Break In A");
inline const QString BreakOutA = QStringLiteral("Break Out A");
inline const QString BreakInB = QStringLiteral("Break In B");
inline const QString BreakOutB = QStringLiteral("Break Out B");
inline const QString Overtime = QStringLiteral("Overtime");
inline const QString OverPct = QStringLiteral("Over Pct");
inline const QString Doubletime = QStringLiteral("Doubletime");
inline const QString DoublePct = QStringLiteral("Double Pct");
inline const QString Holidayrate = QStringLiteral("Holidayrate");
inline const QString HolidayPct = QStringLiteral("Holiday Pct");
inline const QString Salary = QStringLiteral("Salary");
inline const QString Type = QStringLiteral("Type");
inline const QString Exempt = QStringLiteral("Exempt");
inline const QString PayDate = QStringLiteral("Pay Date");
inline const QString Password = QStringLiteral("Password");

// Clock Punches (Date and Time also of the Calendar)
inline const QString Date = QStringLiteral("Date");
inline const QString Imported = QStringLiteral("Imported");
inline const QString Notified = QStringLiteral("Notified");
inline const QString Occurrence = QStringLiteral("Occurrence");
inline const QString Amount = QStringLiteral("Amount");
inline const QString Time = QStringLiteral("Time");
inline const QString CommentStored = QStringLiteral("Comment Stored");
inline const QString Category = QStringLiteral("Category");

// Status Configuration
inline const QString Year = QStringLiteral("Year");
inline const QString Vac = QStringLiteral("Vac");
inline const QString Sic = QStringLiteral("Sic");
inline const QString Comp = QStringLiteral("Comp");
inline const QString Period = QStringLiteral("Period");
inline const QString VAcc = QStringLiteral("VAcc");
inline const QString SAcc = QStringLiteral("SAcc");
inline const QString CAcc = QStringLiteral("CAcc");
inline const QString VAccTo = QStringLiteral("VAccTo");
inline const QString SAccTo = QStringLiteral("SAccTo");
inline const QString CAccTo = QStringLiteral("CAccTo");

// Calendar (with Date and Time above)
inline const QString Alarm = QStringLiteral("Alarm");
inline const QString Memo = QStringLiteral("Memo");
}  // namespace col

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
