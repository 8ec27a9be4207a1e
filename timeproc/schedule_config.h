#pragma once
// Keeping the Work Schedule and Timeclock Configuration rows: the checks and rate computations
// that run when the Type, Pay Rate, Salary and Exempt boxes are left, copying one employee's
// schedule to others, filling the Timeclock Configuration from the employee list and
// assigning random timeclock passwords. The configuration pages of the time processing window
// and quorva-cli run the same functions.

#include "interaction/interaction.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace quorva {
class Database;
class Dataset;
}

namespace quorva::timeproc {

// A box of the Work Schedule row: its column and the label it carries on the "Config." page.
struct ScheduleField {
    QString column;
    QString label;
};

// The boxes in the order the page shows them (Badge/ID# first).
const std::vector<ScheduleField>& scheduleFields();
// The column named by a label ("Type (H/S)") or a column name ("Type"), in any letter case;
// nullopt when neither.
std::optional<QString> scheduleColumnNamed(const QString& name);

// Weeks to a month, for the hourly equivalent of a monthly salary.
inline constexpr double WeeksPerMonth = 4.33;

// The leave handlers. Each works on the current row of `schedule` (a live Work Schedule
// dataset): it puts the row into edit, corrects or computes what its box governs, and posts.
// Rates are stored rounded to 2 decimals. A value that does not read as a number ends the
// handler with the engine's message and leaves the row in edit; the answer is then false.
// An empty result that is not starting a new row is left alone: leaving a box of an employee
// without a schedule creates no row.
//
// Type: upper case; anything but "H" or "S" is "H" after "Type must be H (Hourly) or S
// (Salaried) only!". Not exempt: blank percentages take their defaults (1.5, 2.0, 2.0).
// Hourly with a Pay Rate: the three rates from it; salaried with Work Week and Salary: Pay
// Rate and the three rates from Salary / 4.33 / Work Week. A blank Pay Rate becomes 0.
bool leaveTypeBox(Dataset& schedule, Interaction& ui);
// Pay Rate: hourly with a Pay Rate above 0, the three rates from it; a blank Pay Rate is 0.
bool leavePayRateBox(Dataset& schedule, Interaction& ui);
// Salary: salaried with Work Week and Salary filled, the rates as for the Type box.
bool leaveSalaryBox(Dataset& schedule, Interaction& ui);
// Exempt: upper case; anything but "Y" or "N" is "N" after "Exempt must be Y or N only!".
// "Y" clears the three rates and their percentages; "N" gives blank percentages their
// defaults.
bool leaveExemptBox(Dataset& schedule, Interaction& ui);
// The handler of a column's box, for the four columns that have one; false for the others
// (nothing done).
bool hasLeaveHandler(const QString& column);
bool runLeaveHandler(const QString& column, Dataset& schedule, Interaction& ui);

// Copy Configuration: the Work Schedule row of `source` written into the row of
// `destination` (nullopt: of every Employee Index row), after the question "Copy
// configuration for SOURCE to DESTINATION?" ("to All Employees?"). A destination without a
// row gets one. Texts that are not blank and numbers above 0 are copied; a blank or zero
// value of the source leaves the destination's as it is. The schedule table's write lock is
// held from the reading of the source to the last row stored.
RunStatus copyConfiguration(const Database& db, const QString& source, const std::optional<QString>& destination,
                            Interaction& ui);

// Update Configuration To Employee Index: after "Update Timeclock Configuration from Index?",
// every employee of the list (the department's, when one is given) gets a Timeclock
// Configuration row dated today (a new row has no password; an existing one keeps its own),
// then "Timeclock Configuration Updated.".
RunStatus updateTimeclockFromIndex(const Database& db, const std::optional<QString>& department, Interaction& ui);

// Assign Random Timeclock Passwords: after the question, every Timeclock Configuration row's
// Password becomes a random number from 10000 to 64999 (the system's random source), then
// "Random Passwords Assigned.".
RunStatus assignRandomPasswords(const Database& db, Interaction& ui);

// A random timeclock password: the decimal text of a number below 55000 plus 10000.
QString randomTimeclockPassword();

namespace command {

// schedule set BADGE FIELD=VALUE...: each value written into the employee's Work Schedule row
// in the order given, the leave handler of its box run after it; dates pass the date entry
// check. An employee of the index without a row gets one. All or nothing: a value refused
// leaves the row as it was. Answers the exit status (0, or 1 after an error message).
int setScheduleFields(const Database& db, const QString& badge,
                      const std::vector<std::pair<QString, QString>>& assignments, Interaction& ui);

// schedule copy BADGE (--to BADGE or --all).
int copySchedule(const Database& db, const QString& source, const std::optional<QString>& destination,
                 Interaction& ui);

}  // namespace command

}  // namespace quorva::timeproc
