#pragma once
// The employee views the leave operations work on: the Employee Index, optionally limited to
// one department, with Personal Data and Attendance Incidents following its current row by
// Badge/ID#. The main window lends its own views; the command-line tool and the tests open
// one of these.

#include "data/dataset.h"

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

}  // namespace quorva
