#include "data/schema.h"

#include <QRegularExpression>

namespace quorva {

namespace {

ColumnDef str(const char* name, int size) { return {QString::fromLatin1(name), ColumnType::String, size}; }
ColumnDef flt(const char* name) { return {QString::fromLatin1(name), ColumnType::Float, 0}; }
ColumnDef date(const char* name) { return {QString::fromLatin1(name), ColumnType::Date, 0}; }
ColumnDef time(const char* name) { return {QString::fromLatin1(name), ColumnType::Time, 0}; }
ColumnDef memo(const char* name) { return {QString::fromLatin1(name), ColumnType::Memo, 0}; }

// The 26 leading columns shared by Personal Data and Attendance Incidents.
std::vector<ColumnDef> employeeRecordLayout()
{
    return {str("Badge/ID#", 12), str("Last Name", 20), str("First Name", 20), str("MI", 2),
            str("New Emp", 1),    date("Anniversary"),  flt("Vac Avail"),      flt("Vac Taken"),
            flt("Leave Hours"),   str("Leave Cat", 4),  flt("Leave Total"),    flt("Sick Avail"),
            flt("Sick Taken"),    date("Sick Update"),  date("Update"),        str("Excuse", 20),
            flt("Years On Job"),  str("Street", 25),    str("Apt", 5),         str("City", 20),
            str("State", 2),      str("Zip", 10),       str("SSN", 11),        str("Union", 10),
            str("Phone", 14),     str("Status", 2)};
}

std::vector<ColumnDef> statusConfigColumns()
{
    return {flt("Year"),      flt("Vac"),     flt("Sic"),     flt("Comp"),
            str("Period", 1), str("VAcc", 1), str("SAcc", 1), str("CAcc", 1),
            flt("VAccTo"),    flt("SAccTo"),  flt("CAccTo")};
}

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

std::vector<TableDef> buildDatasetTables()
{
    std::vector<TableDef> all;
    all.push_back(make("quorva1", "Employee Index",
                       {str("Badge/ID#", 12), str("Last Name", 20), str("First Name", 20), str("MI", 2),
                        str("Department", 30)}));
    auto personal = employeeRecordLayout();
    personal.push_back(date("BirthDate"));
    personal.push_back(date("Termination"));
    all.push_back(make("quorva2", "Personal Data", personal));
    all.push_back(make("quorva3", "Comment Records", {str("Badge/ID#", 12), date("Update"), memo("Comment")}, true));
    all.push_back(make("quorva4", "Attendance Incidents", employeeRecordLayout()));
    all.push_back(make("quorva5", "Work Schedule",
                       {str("Badge/ID#", 12), flt("Work Week"), flt("Pay Rate"), time("Clock In"),
                        time("Clock Out"), time("Lunch In"), time("Lunch Out"), time("Break In A"),
                        time("Break Out A"), time("Break In B"), time("Break Out B"), flt("Overtime"),
                        flt("Over Pct"), flt("Doubletime"), flt("Double Pct"), flt("Holidayrate"),
                        flt("Holiday Pct"), flt("Salary"), str("Type", 1), str("Exempt", 1), date("Update"),
                        date("Pay Date"), str("Comment", 20)}));
    all.push_back(make("quorva6", "Timeclock Configuration",
                       {str("Badge/ID#", 12), date("Update"), str("Comment", 20), str("Password", 10)}));
    all.push_back(make("quorva7", "Clock Punches",
                       {str("Badge/ID#", 12), date("Date"), str("Imported", 1), str("Notified", 1),
                        str("Occurrence", 2), flt("Amount"), time("Time"), str("Comment Stored", 1),
                        str("Category", 4)}));
    for (const QString& code : statusTypes()) {
        const QByteArray lower = code.toLower().toLatin1();
        const QByteArray caption = "Status Configuration " + code.toLatin1();
        all.push_back(make(lower.constData(), caption.constData(), statusConfigColumns()));
    }
    return all;
}

}  // namespace

QString ColumnDef::declaredType() const
{
    switch (type) {
    case ColumnType::String: return QStringLiteral("CHAR(%1)").arg(size);
    case ColumnType::Float: return QStringLiteral("FLOAT");
    case ColumnType::Date: return QStringLiteral("DATE");
    case ColumnType::Time: return QStringLiteral("TIME");
    case ColumnType::Memo: return QStringLiteral("MEMO");
    }
    return QStringLiteral("MEMO");
}

ColumnDef ColumnDef::fromDeclared(const QString& name, const QString& declared)
{
    static const QRegularExpression charRx(QStringLiteral(R"(^\s*(?:VAR)?CHAR(?:ACTER)?\s*\(\s*(\d+)\s*\)\s*$)"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QString upper = declared.trimmed().toUpper();
    if (const auto m = charRx.match(declared); m.hasMatch())
        return {name, ColumnType::String, m.captured(1).toInt()};
    if (upper == QLatin1String("FLOAT") || upper == QLatin1String("REAL") || upper == QLatin1String("DOUBLE") ||
        upper == QLatin1String("NUMERIC") || upper == QLatin1String("INTEGER") || upper == QLatin1String("INT"))
        return {name, ColumnType::Float, 0};
    if (upper == QLatin1String("DATE"))
        return {name, ColumnType::Date, 0};
    if (upper == QLatin1String("TIME"))
        return {name, ColumnType::Time, 0};
    return {name, ColumnType::Memo, 0};
}

QString TableDef::memoFileName() const
{
    return name.toUpper() + QStringLiteral(".MB");
}

int TableDef::indexOf(const QString& column) const
{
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
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteIdentifier(name), cols.join(QStringLiteral(", ")));
}

const QStringList& statusTypes()
{
    static const QStringList codes = {QStringLiteral("E1"), QStringLiteral("E2"), QStringLiteral("H1"),
                                      QStringLiteral("H2"), QStringLiteral("O1"), QStringLiteral("O2"),
                                      QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("T1"),
                                      QStringLiteral("T2")};
    return codes;
}

bool isStatusType(const QString& code)
{
    return statusTypes().contains(code);
}

const std::vector<TableDef>& datasetTables()
{
    static const std::vector<TableDef> all = buildDatasetTables();
    return all;
}

const TableDef& calendarTable()
{
    static const TableDef def =
        make("calendar", "Calendar", {date("Date"), time("Time"), str("Alarm", 1), memo("Memo")}, true);
    return def;
}

QString canonicalTableName(const QString& name)
{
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
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

}  // namespace quorva
