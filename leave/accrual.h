#pragma once
// Leave granted by rule: which accrual is due for an employee today, and how much it grants.
//
// Pure functions on plain values. The anniversary updates (anniversary_updates.h) read the
// employee's dates, the status configuration and the ledger, ask these functions what to do,
// and write the rows.

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace quorva {

// One update period of a status configuration row.
struct UpdatePeriod {
    QString code;        // "A", "C", "Q", "M", "S", "W"
    QString name;        // "Anniversary" ... shown as the due update
    int perYear;         // grants per year
    QString updateText;  // the Excuse of the rows it appends: "Monthly Update"
};
// The six periods in their fixed order (A, C, Q, M, S, W).
const std::vector<UpdatePeriod>& updatePeriods();
// The period of a code; nullptr for any other text.
const UpdatePeriod* findUpdatePeriod(const QString& code);

// One row of a status configuration table: the rule for one year of service.
struct StatusConfigRow {
    double year = 0;
    double vac = 0;
    double sic = 0;
    double comp = 0;
    QString period;
    QString vAcc;
    QString sAcc;
    QString cAcc;
    double vAccTo = 0;
    double sAccTo = 0;
    double cAccTo = 0;
    QString readError;  // a value of the row could not be read: the row grants nothing

    bool operator==(const StatusConfigRow&) const = default;
};

// What the accrual rules read of an employee's Personal Data.
struct AccrualEmployee {
    QString badge;
    QString status;      // E1 ... T2
    QString newEmp;      // "Y" on probation, "N" afterwards (any letter case)
    QDate anniversary;   // hire date
    QDate sickUpdate;    // probation end while on probation, else the last update
};

enum class AccrualOutcome {
    NoAnniversary,         // "No Anniversary Date Entered!"
    NoSickUpdate,          // "No Probation End Date or Last Update Date!"
    UnknownStatus,         // a status outside the ten types
    MissingConfiguration,  // no configuration row for the year of service
    BadConfiguration,      // the row holds a value that is no number
    BadAccumulationFlag,   // VAcc or SAcc of the row is neither "Y" nor "N"
    Neither,               // neither due nor not due: nothing at all happens
    NotDue,
    ProbationDue,
    PeriodicDue,
};

struct AccrualPlan {
    AccrualOutcome outcome = AccrualOutcome::Neither;
    QString error;  // the error message of the first five outcomes

    // The values computed for the employee (whole numbers).
    int dayOfYear = 0;
    int daysSinceAnniversary = 0;
    int yearIndex = 0;      // row of the status configuration table: years of service
    int updateDays = 0;
    bool onProbation = false;
    bool probationPast = false;

    const UpdatePeriod* period = nullptr;  // PeriodicDue: the period to grant
    StatusConfigRow config;                // the row for the year of service

    bool isError() const { return !error.isEmpty(); }
    // "Probation" or the period's name while an update is due, else empty.
    QString dueName() const;
    // The four result lines of an evaluation: day of year, days since anniversary, the
    // probation line (may be empty) and the update-days line.
    QStringList resultLines() const;
};

// Decides what is due today. `table` holds the rows of the employee's status configuration
// table in stored order (row n for year of service n); it is ignored for a status outside the
// ten types.
AccrualPlan planAccrual(const AccrualEmployee& employee, const std::vector<StatusConfigRow>& table,
                        const QDate& today);

// The year of service: whole years of 365 days since the anniversary date.
int accrualYearIndex(int daysSinceAnniversary);

// The probation end grant, prorated by the days employed over 364 days; no limit applies.
struct ProbationGrant {
    double vacHours = 0;
    double sickHours = 0;
};
ProbationGrant probationGrant(const StatusConfigRow& config, int daysSinceAnniversary);

// One periodic grant of vacation or sick leave against the available balance and its limit.
struct LeaveGrant {
    double hours = 0;        // Leave Hours of the row (reduced, even negative, at the limit)
    double newAvail = 0;     // the available balance after it
    bool overLimit = false;  // the limit cut the grant: the user is asked first
    double hoursLost = 0;    // by how much the limit cut it
};
// `accumulate` is the row's VAcc or SAcc read as "Y" (true) or "N" (false).
LeaveGrant periodicGrant(double perYear, int periodsPerYear, double previousAvail, bool accumulate,
                         double limit);

// Reads an accumulation flag: "Y" or "N" in either case; nullopt for anything else.
std::optional<bool> accumulationFlag(const QString& flag);

}  // namespace quorva
