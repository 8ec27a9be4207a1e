#pragma once
// The time processing commands as plain functions: what a window button or a quorva-cli
// command runs. Each takes plain values, talks to the user through the interaction, and
// returns the exit status: 0 when it ran to its end (also when a question was answered No),
// 1 when it ended on an error message. Engine errors are shown as their message and end the
// command; rows already posted stay posted.
//
// Dates are the texts as typed; each command checks them where its window would, so that a
// question the window asks first comes before the date check's messages.

#include "timeproc/advance_punches.h"
#include "timeproc/statistics.h"

#include <QDate>
#include <QString>
#include <optional>

namespace quorva {
class Database;
class Interaction;
}

namespace quorva::timeproc::command {

// evaluate BADGE: asks "Calculate all incidents for Employee?", evaluates every punch of the
// employee and shows "Calculation Done."; a Badge/ID# that is not in the index is refused
// with "Employee not found!" before anything is asked.
int evaluate(const Database& db, const QString& badge, Interaction& ui);

// calc-one BADGE [--from DATE --to DATE] [--floating] [--round15] --out FILE: the
// one-employee calculation over all records (no dates) or a date range, then the calculation
// grid report to outPath (none when empty). Set mode ignores round15.
int calcOne(const Database& db, const QString& badge, const std::optional<DateEntry>& from,
            const std::optional<DateEntry>& to,
            bool floating, bool round15, const QString& outPath, Interaction& ui);

// report punch-query BADGE [--from DATE --to DATE] --out FILE: the punch query report of the
// employee's punches, all of them or those of a date range ordered by date and code.
int savePunchQuery(const Database& db, const QString& badge, const std::optional<DateEntry>& from,
                   const std::optional<DateEntry>& to, const QString& outPath, Interaction& ui);
// report punches BADGE --out FILE: the raw punches report, every punch in stored order.
int saveRawPunches(const Database& db, const QString& badge, const QString& outPath, Interaction& ui);
// report schedule BADGE --out FILE: the schedule configuration report of the employee's
// Work Schedule row.
int saveScheduleConfig(const Database& db, const QString& badge, const QString& outPath, Interaction& ui);

// calc-all --start --end [--floating] [--round15] [--department NAME] --out FILE.
int calcAll(const Database& db, const DateEntry& start, const DateEntry& end, const std::optional<QString>& department,
            bool floating, bool round15, const QString& outPath, Interaction& ui);

// import / notify / comment BADGE --punch N: the employee's N-th punch row (1-based, stored order).
int importPunch(const Database& db, const QString& badge, int punchNumber, Interaction& ui);
int notifyPunch(const Database& db, const QString& badge, int punchNumber, Interaction& ui);
int commentPunch(const Database& db, const QString& badge, int punchNumber, Interaction& ui);

// advance --start --end --days ... --sets ... (BADGE or --all).
int advance(const Database& db, const AdvanceOptions& options, Interaction& ui);

// statistics --start --end (BADGE or --all) [--floating] [--round15] --out FILE.
int statistics(const Database& db, const StatisticsOptions& options, Interaction& ui);

}  // namespace quorva::timeproc::command
