/*
 * Builds the fixed table definitions of a dataset and of the calendar. It turns them into SQL type
 * declarations and CREATE TABLE statements, and finds them again from loosely written names. Small
 * helpers fill in each column's type and size, and make() derives each table's file name from its
 * name. The definition lists live in function-local statics that are built on first call, so
 * references and pointers returned by datasetTables, calendarTable and findTable stay valid for
 * the rest of the run. findTable passes the name through canonicalTableName before comparing it
 * with the stored lower-case names.
 */
#include "data/schema.h"

#include <QRegularExpression>

namespace quorva {

namespace {

// Column builders: only String columns carry a size, and the others store 0, which declaredType
// ignores.
ColumnDef str(const QString& name, int size) { return {name, ColumnType::String, size}; }
ColumnDef flt(const QString& name) { return {name, ColumnType::Float, 0}; }
ColumnDef date(const QString& name) { return {name, ColumnType::Date, 0}; }
ColumnDef time(const QString& name) { return {name, ColumnType::Time, 0}; }
ColumnDef memo(const QString& name) { return {name, ColumnType::Memo, 0}; }

// The 26 leading columns shared by Personal Data and Attendance Incidents.
std::vector<ColumnDef> employeeRecordLayout()
{
    // Personal Data and Attendance Incidents both call this, so any change here alters the column
    // order of both tables; Personal Data then appends two date columns, giving 28.
    return {str(col::Badge, 12),    str(col::LastName, 20),   str(col::FirstName, 20), str(col::MI, 2),
            str(col::NewEmp, 1),    date(col::Anniversary),   flt(col::VacAvail),      flt(col::VacTaken),
            flt(col::LeaveHours),   str(col::LeaveCat, 4),    flt(col::LeaveTotal),    flt(col::SickAvail),
            flt(col::SickTaken),    date(col::SickUpdate),    date(col::Update),       str(col::Excuse, 20),
            flt(col::YearsOnJob),   str(col::Street, 25),     str(col::Apt, 5),        str(col::City, 20),
            str(col::State, 2),     str(col::Zip, 10),        str(col::SSN, 11),       str(col::Union, 10),
            str(col::Phone, 14),    str(col::Status, 2)};
}

std::vector<ColumnDef> statusConfigColumns()
{
    // Called once per status code, so each status table gets its own copy of the same eleven
    // columns.
    return {flt(col::Year),      flt(col::Vac),     flt(col::Sic),     flt(col::Comp),
            str(col::Period, 1), str(col::VAcc, 1), str(col::SAcc, 1), str(col::CAcc, 1),
            flt(col::VAccTo),    flt(col::SAccTo),  flt(col::CAccTo)};
}

// The file name is the upper-cased name plus ".DB", so "quorva4" gives "QUORVA4.DB" and "e1" gives
// "E1.DB"; the name and caption are read as Latin-1.
TableDef make(const char* name, const char* caption, std::vector<ColumnDef> columns, bool memoFile = false)
{
    TableDef def;
    def.name = QString::fromLatin1(name);
    def.fileName = def.name.toUpper() + QStringLiteral(".DB");
    def.caption = QString::fromLatin1(caption);
    def.columns = std::move(columns);
    def.hasMemoFile = memoFile;
    return def;
}

// Order matters because requiredFiles walks this vector: the seven fixed tables come first, then
// one table per code in statusTypes order, seventeen in all.
std::vector<TableDef> buildDatasetTables()
{
    std::vector<TableDef> all;
    all.push_back(make("quorva1", "Employee Index",
                       {str(col::Badge, 12), str(col::LastName, 20), str(col::FirstName, 20), str(col::MI, 2),
                        str(col::Department, 30)}));
    auto personal = employeeRecordLayout();
    personal.push_back(date(col::BirthDate));
    personal.push_back(date(col::Termination));
    all.push_back(make("quorva2", "Personal Data", personal));
    // Comment Records is the only dataset table flagged with a memo file, so requiredFiles lists
    // QUORVA3.MB right after QUORVA3.DB.
    all.push_back(make("quorva3", "Comment Records", {str(col::Badge, 12), date(col::Update), memo(col::Comment)}, true));
    all.push_back(make("quorva4", "Attendance Incidents", employeeRecordLayout()));
    all.push_back(make("quorva5", "Work Schedule",
                       {str(col::Badge, 12), flt(col::WorkWeek), flt(col::PayRate), time(col::ClockIn),
                        time(col::ClockOut), time(col::LunchIn), time(col::LunchOut), time(col::BreakInA),
                        time(col::BreakOutA), time(col::BreakInB), time(col::BreakOutB), flt(col::Overtime),
                        flt(col::OverPct), flt(col::Doubletime), flt(col::DoublePct), flt(col::Holidayrate),
                        flt(col::HolidayPct), flt(col::Salary), str(col::Type, 1), str(col::Exempt, 1), date(col::Update),
                        date(col::PayDate), str(col::Comment, 20)}));
    all.push_back(make("quorva6", "Timeclock Configuration",
                       {str(col::Badge, 12), date(col::Update), str(col::Comment, 20), str(col::Password, 10)}));
    all.push_back(make("quorva7", "Clock Punches",
                       {str(col::Badge, 12), date(col::Date), str(col::Imported, 1), str(col::Notified, 1),
                        str(col::Occurrence, 2), flt(col::Amount), time(col::Time), str(col::CommentStored, 1),
                        str(col::Category, 4)}));
    // Code "E1" yields table "e1" with caption "Status Configuration E1"; the lower-cased name is
    // what canonicalTableName produces for "E1.DB".
    for (const QString& code : statusTypes()) {
        const QByteArray lower = code.toLower().toLatin1();
        const QByteArray caption = "Status Configuration " + code.toLatin1();
        all.push_back(make(lower.constData(), caption.constData(), statusConfigColumns()));
    }
    return all;
}

}  // namespace

// Inverse of fromDeclared: a String of size 12 gives "CHAR(12)", and reading that back yields the
// same type and size.
QString ColumnDef::declaredType() const
{
    switch (type) {
    case ColumnType::String: return QStringLiteral("CHAR(%1)").arg(size);
    case ColumnType::Float: return QStringLiteral("FLOAT");
    case ColumnType::Date: return QStringLiteral("DATE");
    case ColumnType::Time: return QStringLiteral("TIME");
    case ColumnType::Memo: return QStringLiteral("MEMO");
    }
    // Reached only for a type value outside the five enumerators; it falls back to MEMO, as
    // fromDeclared does for unknown text.
    return QStringLiteral("MEMO");
}

ColumnDef ColumnDef::fromDeclared(const QString& name, const QString& declared)
{
    // Accepts CHAR, VARCHAR and CHARACTER with a parenthesized length, in any case and with
    // spaces, so "varchar ( 20 )" gives a String of size 20; the regex runs on the raw text, while
    // the keyword tests below use the trimmed upper-case copy.
    static const QRegularExpression charRx(QStringLiteral(R"(^\s*(?:VAR)?CHAR(?:ACTER)?\s*\(\s*(\d+)\s*\)\s*$)"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QString upper = declared.trimmed().toUpper();
    if (const auto m = charRx.match(declared); m.hasMatch())
        return {name, ColumnType::String, m.captured(1).toInt()};
    // Every numeric spelling, INTEGER and INT included, maps to Float, so an integer column is
    // declared as FLOAT when written out again.
    if (upper == QLatin1String("FLOAT") || upper == QLatin1String("REAL") || upper == QLatin1String("DOUBLE") ||
        upper == QLatin1String("NUMERIC") || upper == QLatin1String("INTEGER") || upper == QLatin1String("INT"))
        return {name, ColumnType::Float, 0};
    if (upper == QLatin1String("DATE"))
        return {name, ColumnType::Date, 0};
    if (upper == QLatin1String("TIME"))
        return {name, ColumnType::Time, 0};
    // Anything unrecognized, an empty declaration included, becomes Memo.
    return {name, ColumnType::Memo, 0};
}

QString TableDef::memoFileName() const
{
    return name.toUpper() + QStringLiteral(".MB");
}

int TableDef::indexOf(const QString& column) const
{
    // A linear, case-insensitive scan that returns the first match, so "badge/id#" finds index 0
    // in the Employee Index.
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(column, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

QStringList TableDef::columnNames() const
{
    QStringList names;
    for (const auto& c : columns)
        names << c.name;
    return names;
}

QString TableDef::createSql() const
{
    QStringList cols;
    for (const auto& c : columns)
        cols << quoteIdentifier(c.name) + QLatin1Char(' ') + c.declaredType();
    // Table and column names both go through quoteIdentifier, so names with spaces or '#' stay
    // valid: the calendar yields CREATE TABLE "calendar" ("Date" DATE, "Time" TIME, "Alarm"
    // CHAR(1), "Memo" MEMO).
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteIdentifier(name), cols.join(QStringLiteral(", ")));
}

const QStringList& statusTypes()
{
    // Built once, on first call; buildDatasetTables reads this list, so its order fixes the order
    // of the status tables and of their files.
    static const QStringList codes = {QStringLiteral("E1"), QStringLiteral("E2"), QStringLiteral("H1"),
                                      QStringLiteral("H2"), QStringLiteral("O1"), QStringLiteral("O2"),
                                      QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("T1"),
                                      QStringLiteral("T2")};
    return codes;
}

bool isStatusType(const QString& code)
{
    // Case-sensitive: "E1" is a status type but the lower-case table name "e1" is not.
    return statusTypes().contains(code);
}

const std::vector<TableDef>& datasetTables()
{
    // Initialized once on first use and never changed; findTable returns pointers into this
    // vector.
    static const std::vector<TableDef> all = buildDatasetTables();
    return all;
}

const TableDef& calendarTable()
{
    // Kept apart from datasetTables, so the calendar is not in requiredFiles, yet findTable still
    // finds it.
    static const TableDef def =
        make("calendar", "Calendar", {date(col::Date), time(col::Time), str(col::Alarm, 1), memo(col::Memo)}, true);
    return def;
}

QString canonicalTableName(const QString& name)
{
    // Trims, removes one pair of enclosing double quotes (a lone quote stays because the size must
    // exceed 1), lower-cases, then drops a trailing ".db", so ' "E1.DB" ' gives "e1".
    QString n = name.trimmed();
    if (n.size() > 1 && n.startsWith(QLatin1Char('"')) && n.endsWith(QLatin1Char('"')))
        n = n.mid(1, n.size() - 2);
    n = n.toLower();
    if (n.endsWith(QLatin1String(".db")))
        n.chop(3);
    return n;
}

const TableDef* findTable(const QString& name)
{
    const QString n = canonicalTableName(name);
    for (const auto& def : datasetTables())
        if (def.name == n)
            return &def;
    if (n == calendarTable().name)
        return &calendarTable();
    return nullptr;
}

const QStringList& requiredFiles()
{
    // Because only QUORVA3 has a memo file, the list holds eighteen names: QUORVA1.DB to
    // QUORVA7.DB with QUORVA3.MB after QUORVA3.DB, then E1.DB through T2.DB.
    static const QStringList files = [] {
        QStringList list;
        for (const auto& def : datasetTables()) {
            list << def.fileName;
            if (def.hasMemoFile)
                list << def.memoFileName();
        }
        return list;
    }();
    return files;
}

const QStringList& employeeTables()
{
    static const QStringList names = {tables::EmployeeIndex, tables::PersonalData,    tables::Comments,
                                      tables::Incidents,     tables::WorkSchedule,    tables::TimeclockConfig,
                                      tables::ClockPunches};
    return names;
}

QString quoteIdentifier(const QString& identifier)
{
    QString q = identifier;
    // Embedded double quotes are doubled before wrapping, so a"b becomes "a""b" and cannot end the
    // identifier early.
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

}  // namespace quorva
