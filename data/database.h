#pragma once
// Databases by name. A query names the database it uses: the local connection "QRXLocal"
// (the program's directory), the alias "Quorva1" (a directory defined in the connections
// file of the settings directory), or a directory given as the name itself.

#include "data/table_file.h"

#include <QString>
#include <memory>

namespace quorva {

inline const QString LocalConnection = QStringLiteral("QRXLocal");
inline const QString AliasConnection = QStringLiteral("Quorva1");

// Where the named connections lead. The local path is set at start-up; aliases are read
// from "connections.ini" in the settings directory:
//   [Quorva1]
//   PATH=/srv/quorva/data
class Connections {
public:
    Connections() = default;
    Connections(QString localPath, QString configDir)
        : localPath_(std::move(localPath)), configDir_(std::move(configDir)) {}

    QString connectionsFile() const;

    // The directory a database name reaches. Throws EngineError for an undefined alias.
    QString resolve(const QString& databaseName) const;

private:
    QString localPath_;
    QString configDir_;
};

class Database {
public:
    Database() = default;
    Database(Connections connections, QString name)
        : connections_(std::move(connections)), name_(std::move(name)) {}

    QString name() const { return name_; }
    const Connections& connections() const { return connections_; }
    bool isValid() const { return !name_.isEmpty(); }

    // The directory this database reaches now; throws for an undefined alias.
    QString directory() const;
    // The file of a table in that directory, found without regard to letter case; the
    // upper-case name when no such file exists.
    QString tableFilePath(const QString& table) const;
    // Opens a table by name ("quorva4", "Quorva4", "quorva4.db", "E1.DB").
    std::shared_ptr<TableFile> table(const QString& table) const;

    // Another database of the same connections.
    Database withName(const QString& name) const { return Database(connections_, name); }

private:
    Connections connections_;
    QString name_;
};

// Creates an empty dataset (the 17 table files and QUORVA3.MB) in a directory. Refuses,
// with an EngineError naming it, to replace any existing table file.
void createDataset(const QString& directory);
// A first start: creates an empty dataset in a directory that holds none of its tables.
// Answers whether it created one; a directory with some tables is left for the required-file
// check to report.
bool createDatasetIfEmpty(const QString& directory);
// Creates the calendar table (CALENDAR.DB and CALENDAR.MB) when it does not exist.
void ensureCalendar(const QString& programDirectory);
// Finds a file in a directory without regard to letter case; empty when absent.
QString findFileNoCase(const QString& directory, const QString& fileName);

// The required-file check: the first required file missing from the directory, or an
// empty text when all are there.
QString firstMissingRequiredFile(const QString& directory);
bool hasRequiredFiles(const QString& directory);
// Joins a directory and a file name with exactly one separator between them.
QString joinPath(const QString& directory, const QString& fileName);

}  // namespace quorva
