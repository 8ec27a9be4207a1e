#pragma once
// Adding an employee and changing an employee's key or department, on the main window's
// shared views. No widgets: the dialogs collect the values, these functions check and store.

#include "shell/main_views.h"

#include <functional>

namespace quorva {

// What the new employee dialog collects, as typed.
struct NewEmployee {
    bool newHire = true;        // New Emp "Y", else "N"
    QString badge, lastName, firstName, mi;
    QString street, apt, city, state, zip, phone, ssn;
    QString anniversary;        // date texts in the short date format
    QString yearsEmployed;
    QString infoUpdated;
    QString status = QStringLiteral("E1");
    QString unionName;
    QString birthDate;
    QString probationEnd;
    QString timeclockPassword;
    QString department;
};

// The required-field check, in its fixed order; every failure shows its message and the
// check goes on to the end. Years Employed must also be a number. True when none failed.
bool checkNewEmployee(const NewEmployee& e, const DateFormat& format, Interaction& ui);

// Appends and posts the employee's rows: Employee Index, Personal Data, Comment Records,
// Timeclock Configuration and Work Schedule, opening the time views for the last two when
// they are closed (and closing them again), then re-reads the index. The values must have
// passed checkNewEmployee. An engine error stops at its row; earlier rows stay posted.
void addNewEmployee(MainViews& views, const NewEmployee& e, Interaction& ui);

// Change Badge/ID#: asks for the new key, then rewrites it in the current index row and in
// every row of the six other employee tables keyed exactly with the old one. setCaption shows
// the progress caption and is given "Quorva" at the end. False when nothing was changed.
bool changeBadgeId(MainViews& views, Interaction& ui, const std::function<void(const QString&)>& setCaption);

// Rewrites the key in the six linked tables (not the index); answers the rows changed.
int rewriteEmployeeKey(const Database& db, const QString& oldKey, const QString& newKey, Dataset& scratch);

// Writes a department into the current index row.
void setEmployeeDepartment(MainViews& views, const QString& department);

}  // namespace quorva
