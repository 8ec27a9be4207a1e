/*
 * Works on table files through their paths. openTableFile accepts only names ending in .db, and
 * the add and drop functions reopen the file that way, check the request, run ALTER TABLE and
 * re-read the columns. makeUndoCopy checkpoints the log into the file, then copies the file byte
 * for byte to a name no earlier copy holds. databaseOfTableFile and tableNameOfFile give what a
 * dataset needs to open the same file.
 */
#include "tools/table_tools.h"

#include "data/engine_error.h"
#include "data/private_files.h"
#include "data/table_file.h"

#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace quorva {

Database databaseOfTableFile(const QString& path)
{
    const QString dir = QFileInfo(path).absolutePath();
    return Database(Connections(dir, dir), dir);
}

QString tableNameOfFile(const QString& path)
{
    // "Staff.DB" gives "staff"; completeBaseName drops only the last suffix, so "a.b.db" gives
    // "a.b".
    return QFileInfo(path).completeBaseName().toLower();
}

std::shared_ptr<TableFile> openTableFile(const QString& path)
{
    const QFileInfo fi(path);
    // Only the suffix is checked, in any letter case, so "x.DB" passes; whether the content is a
    // table is left to TableFile::open.
    if (fi.suffix().compare(QLatin1String("db"), Qt::CaseInsensitive) != 0)
        throw EngineError(QStringLiteral("%1 is not a table file: table files end in .db").arg(fi.fileName()));
    return TableFile::open(fi.absoluteFilePath());
}

void createTableFile(const QString& path)
{
    const QFileInfo fi(path);
    if (fi.suffix().compare(QLatin1String("db"), Qt::CaseInsensitive) != 0)
        throw EngineError(QStringLiteral("A table file's name must end in .db"));
    TableDef def;
    def.name = tableNameOfFile(path);
    def.fileName = fi.fileName();
    // The new table starts with one column, the minimum that dropColumn also keeps.
    def.columns = {{QStringLiteral("New"), ColumnType::String, 20}};
    TableFile::create(fi.absoluteFilePath(), def);
}

ColumnDef newColumn(const QString& name, NewColumnKind kind, int stringSize)
{
    switch (kind) {
    // String sizes are clamped to 1 through 240: 0 gives 1 and 500 gives 240.
    case NewColumnKind::String: return {name, ColumnType::String, std::clamp(stringSize, 1, 240)};
    // The table files know one number type: whole numbers are stored as floats.
    case NewColumnKind::Integer:
    case NewColumnKind::Float: return {name, ColumnType::Float, 0};
    case NewColumnKind::Date: return {name, ColumnType::Date, 0};
    case NewColumnKind::Time: return {name, ColumnType::Time, 0};
    }
    // Reached only by a value outside the enumeration.
    return {name, ColumnType::String, 1};
}

bool columnExists(const std::vector<ColumnDef>& columns, const QString& name)
{
    const QString upper = name.toUpper();
    // Both sides are upper-cased, so "name" matches "NAME".
    return std::any_of(columns.begin(), columns.end(), [&](const ColumnDef& c) { return c.name.toUpper() == upper; });
}

QString columnNameProblem(const QString& name)
{
    if (name.trimmed().isEmpty())
        return QStringLiteral("Must enter a name for the new column!");
    // Rejects leading or trailing whitespace; the all-blank case was caught above.
    if (name != name.trimmed())
        return QStringLiteral("A column name cannot begin or end with a blank!");
    if (name.size() > 64)
        return QStringLiteral("A column name can have at most 64 characters!");
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return QStringLiteral("A column name cannot hold control characters!");
    // The prefix is refused in any letter case.
    if (name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
        return QStringLiteral("A column name cannot begin with \"sqlite_\"!");
    return QString();
}

QString undoCopyPath(const QString& path, const QDateTime& when)
{
    return path + QStringLiteral(".before-alter-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

QString makeUndoCopy(const QString& path, const QDateTime& when)
{
    // Everything committed lies in the file itself once the log is checkpointed.
    openTableFile(path)->exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    // Two changes within one second keep two copies: an earlier copy is never replaced.
    QString copy = undoCopyPath(path, when);
    for (int n = 2; QFileInfo::exists(copy); ++n)
        copy = undoCopyPath(path, when) + QStringLiteral("-%1").arg(n);
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        throw EngineError(QStringLiteral("Cannot read %1: %2").arg(path, in.errorString()));
    QFile out(copy);
    if (!openPrivate(out, QIODevice::WriteOnly))
        throw EngineError(QStringLiteral("Cannot write %1: %2").arg(copy, out.errorString()));
    const QByteArray data = in.readAll();
    // A short write, a failed flush or a failed fsync removes the partial copy before throwing, so
    // a copy left on disk holds the whole file.
    if (out.write(data) != data.size() || !out.flush() || ::fsync(out.handle()) != 0) {
        const QString error = out.errorString();
        out.close();
        QFile::remove(copy);
        throw EngineError(QStringLiteral("Cannot write %1: %2").arg(copy, error));
    }
    out.close();
    return copy;
}

void addColumn(const QString& path, const ColumnDef& column)
{
    // The name is checked before the file is opened, and the duplicate check below ignores letter
    // case.
    if (const QString problem = columnNameProblem(column.name); !problem.isEmpty())
        throw EngineError(problem);
    auto file = openTableFile(path);
    if (columnExists(file->columns(), column.name))
        throw EngineError(QStringLiteral("Column: %1 already exists in this dataset!").arg(column.name));
    file->exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                   .arg(quoteIdentifier(file->tableName()), quoteIdentifier(column.name), column.declaredType()));
    // Re-reading lets later columns() calls on this file see the new column.
    file->reloadColumns();
}

void dropColumn(const QString& path, const QString& name)
{
    auto file = openTableFile(path);
    // At least one column must remain.
    if (file->columns().size() <= 1)
        throw EngineError(QStringLiteral("Database must have at least 1 Column!"));
    const int index = file->columnIndex(name);
    if (index < 0)
        throw EngineError(QStringLiteral("Column: %1 does not exist in this dataset!").arg(name));
    file->exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2")
                   .arg(quoteIdentifier(file->tableName()), quoteIdentifier(file->columns()[size_t(index)].name)));
    file->reloadColumns();
}

}  // namespace quorva
