#pragma once
// The employee views the leave operations work on: the Employee Index, optionally limited to
// one department, with Personal Data and Attendance Incidents following its current row by
// Badge/ID#. The main window lends its own views; the command-line tool and the tests open
// one of these.

#include "data/dataset.h"

#include <QHash>
#include <QString>

namespace quorva {

// The department setting names every department when it reads "ALL" in any letter case.
bool isAllDepartments(const QString& department);

class EmployeeViews {
public:
    // Opens the three views; `department` as the department setting holds it.
    EmployeeViews(const Database& db, const QString& department = QStringLiteral("all"));

    Dataset index;
    Dataset personal;
    Dataset incidents;

    // Moves the index to the first employee with this Badge/ID# (exact); false when none.
    bool locate(const QString& badge);
};

// Every employee's rows found in one pass over each whole table: the first Personal Data row
// and the latest ledger row of each Badge/ID#. Walks over all employees use it instead of one
// query per employee, which would read the whole ledger once for each of them. Rows appended
// through `ledger` go to the end of the table, as through an employee's linked view.
class EmployeeRows {
public:
    explicit EmployeeRows(const Database& db);

    Dataset personal;  // all of Personal Data, stored order
    Dataset ledger;    // all of Attendance Incidents, stored order

    int personalRow(const QString& badge) const { return personalRow_.value(badge, -1); }
    int latestRow(const QString& badge) const { return latestRow_.value(badge, -1); }
    // After appending: the row that is now the badge's latest.
    void setLatestRow(const QString& badge, int row) { latestRow_.insert(badge, row); }

private:
    QHash<QString, int> personalRow_;
    QHash<QString, int> latestRow_;
};

}  // namespace quorva
