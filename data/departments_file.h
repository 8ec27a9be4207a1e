#pragma once
// DEPTS.CFG: the department list, one name per line, in the program's directory.

#include <QString>
#include <QStringList>

namespace quorva {

struct DepartmentsFile {
    bool exists = false;   // a missing file is an empty list, not an error
    QStringList names;     // in file order
    QStringList cutNames;  // names that were longer than a Department column holds, as found
    QString error;         // set when the file exists but cannot be read

    // "DEPTS.CFG: these names were longer than 30 characters and were shortened: ...",
    // or empty when nothing was cut.
    QString cutWarning() const;
};

// Characters a department name can have: the size of the Department column.
int departmentNameLength();

// Reads the list: CR LF or LF line ends, blank lines skipped, names cut to the Department
// column's size (an employee's Department could never match a longer one).
DepartmentsFile readDepartments(const QString& path);

// Rewrites the file with the names sorted alphabetically (letter case ignored, ties in a fixed
// order), each line ended by CR LF.
bool writeDepartments(const QString& path, const QStringList& names, QString* error = nullptr);

// The list order of the department list: alphabetical, letter case ignored.
QStringList sortedDepartments(QStringList names);

}  // namespace quorva
