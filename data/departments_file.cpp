/*
 * Reads and writes the department list: a text file with one name per line, each name limited to
 * the size of the Department column in the employee index table's schema definition. Reading fills
 * a DepartmentsFile with the names and, separately, the names that had to be shortened, and
 * cutWarning turns the shortened ones into one message. Writing sorts the names with
 * sortedDepartments, which uses the same order shown in lists, and writes them with CR LF endings.
 */
#include "data/departments_file.h"

#include "data/schema.h"
#include "data/text_file.h"

#include <QFileInfo>
#include <algorithm>

namespace quorva {

int departmentNameLength()
{
    // The limit comes from the schema's table definition, so it follows any change to the
    // Department column's size.
    const TableDef* index = findTable(tables::EmployeeIndex);
    return index->columns[size_t(index->indexOf(col::Department))].size;
}

QString DepartmentsFile::cutWarning() const
{
    if (cutNames.isEmpty())
        return QString();
    return QStringLiteral("DEPTS.CFG: these names were longer than %1 characters and were shortened: %2")
        .arg(departmentNameLength())
        .arg(cutNames.join(QStringLiteral(", ")));
}

DepartmentsFile readDepartments(const QString& path)
{
    DepartmentsFile result;
    result.exists = QFileInfo::exists(path);
    if (!result.exists)
        return result;
    // When reading fails, the result says the file exists but holds no names.
    const std::optional<QByteArray> bytes = readWholeFile(path, &result.error);
    if (!bytes)
        return result;
    const int limit = departmentNameLength();
    for (const QString& line : decodeText(*bytes).split(QLatin1Char('\n'))) {
        // Blanks inside and around a name are kept: employees' Department values hold them too.
        const QString name = line.endsWith(QLatin1Char('\r')) ? line.chopped(1) : line;
        if (name.trimmed().isEmpty())
            continue;
        if (name.size() > limit)
            result.cutNames << name;
        // A long name is kept in its shortened form, and its full form goes into cutNames.
        // Duplicates are not removed.
        result.names << name.left(limit);
    }
    return result;
}

QStringList sortedDepartments(QStringList names)
{
    // Case-insensitive order first, with ties broken by a case-sensitive compare, so "sales" and
    // "Sales" always come out as "Sales", "sales". The sort is stable, so exact duplicates keep
    // their input order.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

bool writeDepartments(const QString& path, const QStringList& names, QString* error)
{
    QString text;
    for (const QString& name : sortedDepartments(names))
        text += name + QStringLiteral("\r\n");
    // The text is written as UTF-8.
    return writeWholeFile(path, text.toUtf8(), error);
}

}  // namespace quorva
