/*
 * Drives the accrual updates for the selected employee or for every employee in the index. The
 * constructor opens the employee list and two views that follow its current row. A Target names
 * where one employee's Personal Data and ledger rows lie, so evaluateOne serves both the selected
 * employee and a run over whole tables. evaluateOne reads the employee and asks planAccrual, then
 * either fills display_ or hands a due plan to performProbation or performPeriodic, which append
 * ledger rows and then stamp the Personal Data row. Bad data end one employee with a message;
 * engine errors pass up to evaluateEmployee or evaluateAll.
 */
#include "leave/anniversary_updates.h"

#include "data/number_format.h"
#include "data/schema.h"
#include "leave/employee_views.h"
#include "leave/leave_text.h"

#include <optional>

namespace quorva {

namespace {
const QString WindowTitle = QStringLiteral("Anniversary Updates");

// The six outcomes that carry an error message; Neither, NotDue and the two due outcomes are not
// errors.
bool isErrorOutcome(AccrualOutcome outcome)
{
    switch (outcome) {
    case AccrualOutcome::NoAnniversary:
    case AccrualOutcome::NoSickUpdate:
    case AccrualOutcome::UnknownStatus:
    case AccrualOutcome::MissingConfiguration:
    case AccrualOutcome::BadConfiguration:
    case AccrualOutcome::BadAccumulationFlag:
        return true;
    default:
        return false;
    }
}

}  // namespace

AnniversaryUpdates::AnniversaryUpdates(const Database& db, Interaction& ui) : ui_(ui), configuration_(db)
{
    employees_.setDatabase(db);
    employees_.setQuery(QueryDef{tables::EmployeeIndex, {}, {}, true});
    // Both detail views are filtered by the Badge/ID# parameter and follow employees_ as their
    // master, so they hold the selected employee's rows.
    for (auto [view, table] : {std::pair{&personal_, tables::PersonalData}, std::pair{&ledger_, tables::Incidents}}) {
        view->setDatabase(db);
        view->setQuery(QueryDef{table, {Condition::byParam(col::Badge, col::Badge)}, {}, true});
        view->setMaster(&employees_);
    }
    employees_.open();
    personal_.open();
    ledger_.open();
    updateSickUpdateLabel();
}

QString AnniversaryUpdates::badge() const
{
    return employees_.isEmpty() ? QString()
                                : employees_.valueAt(employees_.currentRow(), employees_.fieldIndex(col::Badge)).toString();
}

AnniversaryUpdates::Target AnniversaryUpdates::selectedTarget()
{
    // The first Personal Data row and the last ledger row stand for the employee; -1 marks an
    // empty view, as rowCount() - 1 gives when there are no ledger rows.
    return Target{badge(), personal_, personal_.isEmpty() ? -1 : 0, ledger_, ledger_.rowCount() - 1};
}

void AnniversaryUpdates::selectEmployee(int row)
{
    employees_.moveTo(row);
    // Display() resets the label to "Last Updated:", so the label is recomputed for the new
    // employee.
    display_ = Display();
    updateSickUpdateLabel();
}

bool AnniversaryUpdates::locate(const QString& badge)
{
    const int column = employees_.fieldIndex(col::Badge);
    for (int row = 0; row < employees_.rowCount(); ++row) {
        if (employees_.valueAt(row, column).toString() == badge) {
            selectEmployee(row);
            return true;
        }
    }
    return false;
}

void AnniversaryUpdates::updateSickUpdateLabel()
{
    // Reads the selected employee's view, not a Target, so during a run over all employees it
    // still shows the selected employee.
    const bool probation = !personal_.isEmpty() &&
                           personal_.valueAt(0, personal_.fieldIndex(col::NewEmp)).toString().toUpper() ==
                               QLatin1String("Y");
    display_.sickUpdateLabel = probation ? QStringLiteral("Probation End:") : QStringLiteral("Last Updated:");
}

AccrualEmployee AnniversaryUpdates::readEmployee(const Target& t) const
{
    AccrualEmployee e;
    e.badge = t.badge;
    // An employee without Personal Data gets invalid dates, which planAccrual reports as no
    // anniversary date.
    if (t.personalRow < 0)
        return e;  // no Personal Data row: no dates either
    const QString where = QStringLiteral("Personal Data of ") + e.badge;
    e.status = t.personal.valueAt(t.personalRow, t.personal.fieldIndex(col::Status)).toString();
    e.newEmp = t.personal.valueAt(t.personalRow, t.personal.fieldIndex(col::NewEmp)).toString();
    e.anniversary = storedDateAt(t.personal, t.personalRow, col::Anniversary, where);
    e.sickUpdate = storedDateAt(t.personal, t.personalRow, col::SickUpdate, where);
    return e;
}

Balances AnniversaryUpdates::latest(const Target& t) const
{
    // With no ledger rows yet, the balances start from their defaults.
    return t.latestRow < 0 ? Balances{} : balancesAt(t.ledger, t.latestRow, latestRecordName(t.badge));
}

void AnniversaryUpdates::append(Target& t, const LedgerEntry& entry)
{
    appendLedgerRow(t.ledger, entry);
    // Points the Target at the row just written, so the next latest() call builds on it;
    // performProbation and performPeriodic rely on this for their second row.
    t.latestRow = t.ledger.currentRow();
}

AnniversaryUpdates::Result AnniversaryUpdates::evaluateEmployee(Mode mode)
{
    // evaluateOne lets engine errors through; for a single employee they become one error message
    // and an error result.
    try {
        Target target = selectedTarget();
        return evaluateOne(mode, target);
    } catch (const EngineError& e) {
        ui_.error(e.message());
        Result result;
        result.error = true;
        return result;
    }
}

AnniversaryUpdates::Result AnniversaryUpdates::evaluateOne(Mode mode, Target& target)
{
    Result result;
    const QString& badge = target.badge;
    const bool evaluate = mode == Mode::Evaluate;
    try {
        const AccrualEmployee employee = readEmployee(target);
        static const std::vector<StatusConfigRow> none;
        // Only a known status reads a configuration table; any other status gets the empty table,
        // and planAccrual reports it as an unknown status.
        const auto& table = isStatusType(employee.status) ? configuration_.rows(employee.status) : none;
        const AccrualPlan plan = planAccrual(employee, table, ui_.today());
        result.outcome = plan.outcome;

        // These two outcomes leave before the result lines, the due-mark message and the label
        // refresh below, so the display stays as it was.
        if (plan.outcome == AccrualOutcome::NoAnniversary || plan.outcome == AccrualOutcome::NoSickUpdate) {
            ui_.error(plan.error);
            result.error = true;
            return result;
        }
        if (evaluate)
            display_.resultLines = plan.resultLines();

        if (isErrorOutcome(plan.outcome)) {
            // Nothing is granted from a rule that could not be read.
            ui_.error(plan.error);
            result.error = true;
            display_.dueMark = false;
            display_.dueName.clear();
        } else if (plan.outcome == AccrualOutcome::ProbationDue || plan.outcome == AccrualOutcome::PeriodicDue) {
            // Evaluate only shows the due update; Perform asks and writes, taking its row count
            // and error flag from the perform step.
            if (evaluate) {
                display_.dueMark = true;
                display_.dueName = plan.dueName();
            } else {
                const Result done = plan.outcome == AccrualOutcome::ProbationDue ? performProbation(plan, target)
                                                                                 : performPeriodic(plan, target);
                result.rowsAppended = done.rowsAppended;
                result.error = done.error;
            }
        } else if (plan.outcome == AccrualOutcome::NotDue) {
            display_.dueMark = false;
            display_.dueName.clear();
            ui_.information(QStringLiteral("No Update Due for ") + badge + QStringLiteral("!"));
        }
    } catch (const BadInput& bad) {
        ui_.error(bad.message());
        result.error = true;
        display_.dueMark = false;
        display_.dueName.clear();
    }

    // In a run over all employees each employee's display is wiped, so a due employee is announced
    // by a message instead.
    if (allFlag_ && evaluate && display_.dueMark)
        ui_.information(QStringLiteral("Update Due for ") + badge + QStringLiteral("!"));
    updateSickUpdateLabel();
    if (!evaluate)
        display_ = Display{false, QString(), QStringList(4), display_.sickUpdateLabel};
    return result;
}

AnniversaryUpdates::RunResult AnniversaryUpdates::evaluateAll(Mode mode)
{
    RunResult run;
    const bool evaluate = mode == Mode::Evaluate;
    // A declined question changes nothing and is not counted as an error.
    if (!ui_.confirmYesNo(evaluate ? QStringLiteral("Evaluate All Employees for Updates Due?")
                                   : QStringLiteral("Perform Updates on All Employees?"))) {
        run.declined = true;
        return run;
    }
    // Set only for an evaluation run, and cleared after the run even when an engine error ends it.
    allFlag_ = evaluate;
    try {
        BusyScope busy(ui_);
        // The window's views are brought out of any pending change before the run writes to the
        // same tables through its own views.
        employees_.checkBrowseMode();
        dropPendingChange(personal_);
        dropPendingChange(ledger_);

        EmployeeRows rows(employees_.database());
        // One transaction per table for the whole run: thousands of employees are written
        // without a commit each.
        WalkTransaction ledgerWalk(rows.ledger.tableFile());
        WalkTransaction personalWalk(rows.personal.tableFile());
        const int indexBadge = employees_.fieldIndex(col::Badge);
        for (int row = 0; row < employees_.rowCount(); ++row) {
            const QString badge = employees_.valueAt(row, indexBadge).toString();
            ui_.progress(QStringLiteral("Employee ") + badge);
            display_ = Display();
            Target target{badge, rows.personal, rows.personalRow(badge), rows.ledger, rows.latestRow(badge)};
            const Result r = evaluateOne(mode, target);
            // Keeps the lookup in step with the rows appended, so a later index entry with the
            // same Badge/ID# starts from the newest row.
            if (r.rowsAppended > 0)
                rows.setLatestRow(badge, target.latestRow);
            ++run.employees;
            run.rowsAppended += r.rowsAppended;
            // An employee's error is counted and the run goes on; only an engine error reaches the
            // catch below and ends the run.
            if (r.error)
                ++run.errors;
        }
        // The two commits are reached only when every employee finished without an engine error.
        personalWalk.commit();
        ledgerWalk.commit();
    } catch (const EngineError& e) {
        ui_.error(e.message());
        ++run.errors;
    }
    allFlag_ = false;
    // The selected employee's views catch up with what the run wrote.
    personal_.refresh();
    ledger_.refresh();
    updateSickUpdateLabel();
    ui_.progress(WindowTitle);
    return run;
}

void AnniversaryUpdates::stampPersonalData(Target& t, int daysSinceAnniversary)
{
    const QDate today = ui_.today();
    t.personal.moveTo(t.personalRow);
    t.personal.edit();
    // Setting NewEmp to N ends probation, and today becomes the last update that the due table
    // measures from.
    t.personal.field(col::NewEmp).setString(QStringLiteral("N"));
    t.personal.field(col::SickUpdate).setDate(today);
    t.personal.field(col::Update).setDate(today);
    // YearsOnJob takes whole years by integer division: 800 days give 2.
    t.personal.field(col::YearsOnJob).setFloat(double(daysSinceAnniversary / 365));
    t.personal.post();
}

AnniversaryUpdates::Result AnniversaryUpdates::performProbation(const AccrualPlan& plan, Target& t)
{
    Result result;
    // A No answer returns an empty result: no rows and no error.
    if (!ui_.confirmYesNo(QStringLiteral("Perform Probation Update for ") + t.badge + QStringLiteral("?")))
        return result;
    try {
        BusyScope busy(ui_);
        const QDate today = ui_.today();
        const QString excuse = QStringLiteral("Probation End Update");
        const ProbationGrant grant = probationGrant(plan.config, plan.daysSinceAnniversary);

        const Balances previous = latest(t);
        const Balances afterVac =
            deriveLedgerRow(LedgerOperation::NewIncident, previous, grant.vacHours, leavecodes::VacAvail).balances;
        append(t, {t.badge, grant.vacHours, leavecodes::VacAvail, today, excuse, afterVac});
        ++result.rowsAppended;

        // The sick row starts from latest(t), which is now the vacation row just appended, so its
        // balances carry the vacation grant.
        const Balances afterSick =
            deriveLedgerRow(LedgerOperation::NewIncident, latest(t), grant.sickHours, leavecodes::SickAvail).balances;
        append(t, {t.badge, grant.sickHours, leavecodes::SickAvail, today, excuse, afterSick});
        ++result.rowsAppended;

        // Personal Data is stamped only after both rows are appended.
        stampPersonalData(t, plan.daysSinceAnniversary);
    } catch (const BadInput& bad) {
        ui_.error(bad.message());
        result.error = true;
    } catch (const EngineError&) {
        // Pending changes of both views are dropped before the engine error travels on to the
        // caller.
        dropPendingChange(t.ledger);
        dropPendingChange(t.personal);
        throw;
    }
    return result;
}

AnniversaryUpdates::Result AnniversaryUpdates::performPeriodic(const AccrualPlan& plan, Target& t)
{
    Result result;
    const UpdatePeriod& period = *plan.period;
    if (!ui_.confirmYesNo(QStringLiteral("Perform ") + period.updateText + QStringLiteral(" for ") + t.badge +
                          QStringLiteral("?")))
        return result;

    ui_.progress(QStringLiteral("Please wait, Updating Records..."));
    BusyScope busy(ui_);
    const QDate today = ui_.today();
    // Both flags were checked by the plan: a due grant always has them.
    const bool vacAccumulates = accumulationFlag(plan.config.vAcc).value_or(false);
    const bool sickAccumulates = accumulationFlag(plan.config.sAcc).value_or(false);
    try {
        // One grant: capped at its limit, posted unless the user declines losing the excess.
        // Answers whether the row was posted.
        const auto grant = [&](double hoursPerYear, double (Balances::*avail), bool accumulates, double limit,
                               const QString& code, const QString& limitQuestion) {
            // Reads the balances afresh on each call, so the sick grant builds on the vacation row
            // if one was written.
            Balances b = latest(t);
            const LeaveGrant g = periodicGrant(hoursPerYear, period.perYear, b.*avail, accumulates, limit);
            // Declining the loss writes no row; a declined vacation grant does not stop the sick
            // grant.
            if (g.overLimit && !ui_.confirmYesNo(limitQuestion.arg(formatGeneral(g.hoursLost))))
                return false;
            b.*avail = g.newAvail;
            append(t, {t.badge, g.hours, code, today, period.updateText, b});
            ++result.rowsAppended;
            return true;
        };
        grant(plan.config.vac, &Balances::vacAvail, vacAccumulates, plan.config.vAccTo, leavecodes::VacAvail,
              QStringLiteral("Vac. Limit reached - Employee will lose %1 hours vacation! Update anyway?"));
        // Only a posted sick row marks the update as done; otherwise it stays due.
        if (grant(plan.config.sic, &Balances::sickAvail, sickAccumulates, plan.config.sAccTo, leavecodes::SickAvail,
                  QStringLiteral("Sick Limit reached - Employee will lose %1 hours sick leave! Update anyway?")))
            stampPersonalData(t, plan.daysSinceAnniversary);
    } catch (const BadInput& bad) {
        ui_.error(bad.message());
        result.error = true;
    } catch (const EngineError&) {
        dropPendingChange(t.ledger);
        dropPendingChange(t.personal);
        // The wait message is replaced by the window title on every way out, this error path
        // included.
        ui_.progress(WindowTitle);
        throw;
    }
    ui_.progress(WindowTitle);
    return result;
}

}  // namespace quorva
