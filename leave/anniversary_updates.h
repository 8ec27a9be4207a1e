#pragma once
// The anniversary and probation updates: for the selected employee or for all, decide what
// accrual is due today and perform it by appending "Vac+" and "Sic+" rows to the ledger and
// stamping the Personal Data row. The window binds its employee list, result lines and
// due mark to this; the command-line tool runs the same operations.

#include "data/dataset.h"
#include "leave/accrual.h"
#include "leave/ledger.h"
#include "leave/status_configuration.h"
#include "interaction/interaction.h"

#include <QStringList>

namespace quorva {

class AnniversaryUpdates {
public:
    enum class Mode { Evaluate, Perform };

    // What the window shows of the selected employee.
    struct Display {
        bool dueMark = false;
        QString dueName;
        QStringList resultLines = QStringList(4);
        QString sickUpdateLabel = QStringLiteral("Last Updated:");
    };

    struct Result {
        AccrualOutcome outcome = AccrualOutcome::Neither;
        bool error = false;  // ended on an error message
        int rowsAppended = 0;
    };

    struct RunResult {
        bool declined = false;  // the question for all employees was not answered Yes
        int employees = 0;
        int errors = 0;         // employees whose evaluation ended on an error message
        int rowsAppended = 0;
    };

    // Opens the window's own views: the whole Employee Index in stored order, the selected
    // employee's Personal Data and ledger, and the ten status configuration tables.
    AnniversaryUpdates(const Database& db, Interaction& ui);

    Dataset& employees() { return employees_; }
    Dataset& personal() { return personal_; }
    Dataset& ledger() { return ledger_; }
    StatusConfigTables& configuration() { return configuration_; }
    const Display& display() const { return display_; }

    // Selecting another employee clears the result of the last evaluation.
    void selectEmployee(int row);
    // Selects the first employee with this Badge/ID#; false when there is none.
    bool locate(const QString& badge);

    // Evaluates, or performs, the updates due for the selected employee.
    Result evaluateEmployee(Mode mode);
    // Asks first, then evaluates or performs for every employee from the first to the last.
    // An engine error ends the run; an employee whose data are unusable is reported and
    // skipped.
    RunResult evaluateAll(Mode mode);

private:
    // Where one employee's rows are: the selected employee's linked views, or, in a run over
    // all employees, whole-table views read once with each employee's rows looked up.
    struct Target {
        QString badge;
        Dataset& personal;
        int personalRow;  // -1: no Personal Data row
        Dataset& ledger;
        int latestRow;    // -1: no ledger rows
    };

    Result evaluateOne(Mode mode, Target& target);  // lets engine errors through
    QString badge() const;
    Target selectedTarget();
    AccrualEmployee readEmployee(const Target& target) const;
    Balances latest(const Target& target) const;
    void append(Target& target, const LedgerEntry& entry);
    Result performProbation(const AccrualPlan& plan, Target& target);
    Result performPeriodic(const AccrualPlan& plan, Target& target);
    void stampPersonalData(Target& target, int daysSinceAnniversary);
    void updateSickUpdateLabel();

    Interaction& ui_;
    Dataset employees_;
    Dataset personal_;
    Dataset ledger_;
    StatusConfigTables configuration_;
    Display display_;
    bool allFlag_ = false;
};

}  // namespace quorva
