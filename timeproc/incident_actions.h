#pragma once
// What a supervisor does with an evaluated punch: mark the employee notified, import the
// incident into the leave ledger, and add it to the employee's comment record. Each sets its
// flag in the punch row, so each is done at most once.

#include <QDate>
#include <QString>
#include <QStringList>

namespace quorva {
class Database;
class Dataset;
class Interaction;
}

namespace quorva::timeproc {

enum class ActionStatus {
    Done,      // the rows were changed
    Declined,  // the question was answered No
    Refused,   // a check refused it with an error; nothing changed
    AlreadyDone,  // the incident was already in the comment record (information shown)
};

// Each works on the current row of a live punch dataset.
ActionStatus markNotified(Dataset& punches, Interaction& ui);
// Appends the ledger row to the employee's Attendance Incidents and flags the punch.
ActionStatus importIncident(Dataset& punches, const Database& db, Interaction& ui);
// Adds the incident's lines to the current row of a live comment dataset of the employee
// (a new comment record when it is empty) and flags the punch.
ActionStatus addIncidentComment(Dataset& punches, Dataset& comments, Interaction& ui);

// The lines added to the comment record for a punch (without the trailing line breaks).
struct IncidentDescription {
    QString date;        // the punch's date in the short date format
    QString occurrence;
    QString time;        // hh:mm:ss, empty when blank
    double amount = 0;
    QString category;
    QString imported;
    QString notified;
};
QStringList incidentCommentLines(const IncidentDescription& incident);

}  // namespace quorva::timeproc
