#pragma once
// Table files reached by their path rather than by a dataset: opening any table file, creating
// a new one, and adding or dropping a column, with a copy of the file kept before each change.

#include "data/database.h"
#include "data/schema.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace quorva {

// The database (the file's directory) and table name by which a dataset opens a table file.
Database databaseOfTableFile(const QString& path);
QString tableNameOfFile(const QString& path);  // the file's base name in lower case

// Opens the file as a table file; an EngineError with a clear message when it is not one.
std::shared_ptr<TableFile> openTableFile(const QString& path);

// Creates a table file holding one 20-character string column "New". Refuses, before
// anything is written, a name that already exists.
void createTableFile(const QString& path);

// The kinds of column the alter window adds, with their declared types.
enum class NewColumnKind { String, Integer, Float, Date, Time };
ColumnDef newColumn(const QString& name, NewColumnKind kind, int stringSize);

// True when a column of that name exists, letter case aside.
bool columnExists(const std::vector<ColumnDef>& columns, const QString& name);
// Why a typed name cannot be a column name; empty when it can.
QString columnNameProblem(const QString& name);

// The undo point of an alteration: NAME.before-alter-YYYYMMDD-HHMMSS beside the file.
QString undoCopyPath(const QString& path, const QDateTime& when);
// Writes the undo copy (pending log pages first taken into the file) and syncs it to disk;
// answers its path. A copy of the same second is kept, the new one gets "-2", "-3"...
QString makeUndoCopy(const QString& path, const QDateTime& when);

// The alterations, on the table of a table file; the file's columns are re-read after them.
void addColumn(const QString& path, const ColumnDef& column);
void dropColumn(const QString& path, const QString& name);

}  // namespace quorva
