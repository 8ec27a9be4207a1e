#pragma once
// The leave commands of the command-line tool, one function each, running the same
// operations as the windows. Each opens what it needs on `db`, talks only through `ui`, and
// returns the exit status: 0 when it ran to its end (a question answered No included), 1 when
// it ended on an error or a refusal, 2 for an argument outside its choices.
//
// A badge named on the command line is looked up in the whole Employee Index; `department`
// (the department setting, "all" for every department) limits the walks over all listed
// employees the way the main window's department filter does.

#include "data/database.h"
#include "interaction/interaction.h"

#include <QString>
#include <optional>
#include <utility>

namespace quorva {

// incident BADGE --type TYPE --hours H --date DATE [--comment TEXT]
// TYPE is one of the nine captions ("Vacation Taken" ... "Comment Only"); an empty date keeps
// the form's default, today.
int runIncidentCommand(const Database& db, const QString& badge, const QString& type, const QString& hours,
                       const QString& date, const QString& comment, Interaction& ui);

// recalc BADGE
int runRecalcCommand(const Database& db, const QString& badge, Interaction& ui);

// mass-update --category CAPTION --status CODE --hours H [--range FROM TO]
int runMassUpdateCommand(const Database& db, const QString& department, const QString& category,
                         const QString& status, const QString& hours,
                         const std::optional<std::pair<QString, QString>>& range, Interaction& ui);

// clear --option N [BADGE]; options 0 and 1 need the badge.
int runClearCommand(const Database& db, const QString& department, int option, const QString& badge,
                    Interaction& ui);

// latest --out FILE
int runLatestCommand(const Database& db, const QString& department, const QString& outPath, Interaction& ui);

// anniversary evaluate|perform (BADGE or --all)
int runAnniversaryCommand(const Database& db, bool perform, bool all, const QString& badge, Interaction& ui);

}  // namespace quorva
