#pragma once
// Punch incident evaluation: each punch is compared with the matching scheduled time, and its
// Amount (hours, signed in the employer's favour) and Category are stored in the row.

#include "data/dataset.h"
#include "timeclock/punch_codes.h"
#include "timeproc/work_schedule.h"

#include <QString>
#include <QTime>
#include <optional>

namespace quorva {
class Database;
class Interaction;
}

namespace quorva::timeproc {

struct PunchEvaluation {
    enum class Outcome {
        UnknownCode,    // the Occurrence is none of the 21 codes: the row is left alone
        NotConfigured,  // the code's scheduled time is 00:00:00: the row is left alone
        Evaluated,      // store amount and, when set, category
    };
    Outcome outcome = Outcome::UnknownCode;
    double amount = 0;
    std::optional<QString> category;  // nullopt: the row keeps its category
    QString message;                  // NotConfigured: "Clock In not configured for B!"
    // What was read: the code's index (0 for none of the codes) and the punch time.
    int codeIndex = 0;
    std::optional<QTime> time;
};

// Evaluates one punch against a schedule. A blank punch time counts as 00:00:00.
PunchEvaluation evaluatePunch(const QString& occurrence, const std::optional<QTime>& punchTime,
                              const WorkSchedule& schedule);
// The same for an Occurrence whose code index is known (punch::punchCodeIndex).
PunchEvaluation evaluatePunch(int codeIndex, const std::optional<QTime>& punchTime, const WorkSchedule& schedule);

// "Clock In not configured for " + badge + "!" and the like, for the code's scheduled time.
QString notConfiguredMessage(const punch::PunchCode& code, const QString& badge);

struct EvaluationCounts {
    int evaluated = 0;
    int notConfigured = 0;
    int unknown = 0;
};

// Evaluates the row under a live punch dataset's cursor and, when it is evaluated, posts its
// amount and category.
class PunchRowEvaluator {
public:
    explicit PunchRowEvaluator(Dataset& punches) : punches_(punches) {}
    PunchEvaluation evaluateCurrent(const WorkSchedule& schedule);
    // The two halves of evaluateCurrent, for a walk that stores its results later: the
    // evaluation of the current row, and the storing of an evaluation into the current row.
    PunchEvaluation readCurrent(const WorkSchedule& schedule);
    void store(const PunchEvaluation& evaluation);

private:
    Dataset& punches_;
    std::optional<Field> time_, occurrence_, amount_, category_;
    int timeColumn_ = -1, occurrenceColumn_ = -1;
};

// Evaluates every row of a live punch dataset from its first row to its end, posting each
// evaluated row; a not-configured time shows one error per row and the walk goes on.
EvaluationCounts evaluatePunchRows(Dataset& punches, const WorkSchedule& schedule, Interaction& ui);

// Evaluates all punches of one employee against the employee's Work Schedule row.
EvaluationCounts evaluateEmployee(const Database& db, const QString& badge, Interaction& ui);

}  // namespace quorva::timeproc
