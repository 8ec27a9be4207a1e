#include "leave/anniversary_updates.h"

#include "data/number_format.h"
#include "data/schema.h"
#include "leave/leave_text.h"
#include "leave/ledger.h"

#include <optional>

namespace quorva {

namespace {
const QString BadgeColumn = QStringLiteral("Badge/ID#");
const QString WindowTitle = QStringLiteral("Anniversary Updates");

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
    for (auto [view, table] : {std::pair{&personal_, tables::PersonalData}, std::pair{&ledger_, tables::Incidents}}) {
        view->setDatabase(db);
        view->setQuery(QueryDef{table, {Condition::byParam(BadgeColumn, BadgeColumn)}, {}, true});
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
                                : employees_.valueAt(employees_.currentRow(), employees_.fieldIndex(BadgeColumn)).toString();
}

void AnniversaryUpdates::selectEmployee(int row)
{
    employees_.moveTo(row);
    display_ = Display();
    updateSickUpdateLabel();
}

bool AnniversaryUpdates::locate(const QString& badge)
{
    const int column = employees_.fieldIndex(BadgeColumn);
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
    const bool probation = !personal_.isEmpty() &&
                           personal_.valueAt(0, personal_.fieldIndex(QStringLiteral("New Emp"))).toString().toUpper() ==
                               QLatin1String("Y");
    display_.sickUpdateLabel = probation ? QStringLiteral("Probation End:") : QStringLiteral("Last Updated:");
}

AccrualEmployee AnniversaryUpdates::readEmployee() const
{
    AccrualEmployee e;
    e.badge = badge();
    if (personal_.isEmpty())
        return e;  // no Personal Data row: no dates either
    const QString where = QStringLiteral("Personal Data of ") + e.badge;
    e.status = personal_.valueAt(0, personal_.fieldIndex(QStringLiteral("Status"))).toString();
    e.newEmp = personal_.valueAt(0, personal_.fieldIndex(QStringLiteral("New Emp"))).toString();
    e.anniversary = storedDateAt(personal_, 0, QStringLiteral("Anniversary"), where);
    e.sickUpdate = storedDateAt(personal_, 0, QStringLiteral("Sick Update"), where);
    return e;
}

AnniversaryUpdates::Result AnniversaryUpdates::evaluateEmployee(Mode mode)
{
    try {
        return evaluateOne(mode);
    } catch (const EngineError& e) {
        ui_.error(e.message());
        Result result;
        result.error = true;
        return result;
    }
}

AnniversaryUpdates::Result AnniversaryUpdates::evaluateOne(Mode mode)
{
    Result result;
    const QString badge = this->badge();
    const bool evaluate = mode == Mode::Evaluate;
    try {
        const AccrualEmployee employee = readEmployee();
        static const std::vector<StatusConfigRow> none;
        const auto& table = isStatusType(employee.status) ? configuration_.rows(employee.status) : none;
        const AccrualPlan plan = planAccrual(employee, table, ui_.today());
        result.outcome = plan.outcome;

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
            if (evaluate) {
                display_.dueMark = true;
                display_.dueName = plan.dueName();
            } else {
                const Result done = plan.outcome == AccrualOutcome::ProbationDue ? performProbation(plan, badge)
                                                                                 : performPeriodic(plan, badge);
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
    if (!ui_.confirmYesNo(evaluate ? QStringLiteral("Evaluate All Employees for Updates Due?")
                                   : QStringLiteral("Perform Updates on All Employees?"))) {
        run.declined = true;
        return run;
    }
    allFlag_ = evaluate;
    try {
        // One transaction per table for the whole run: thousands of employees are written
        // without a commit each.
        WalkTransaction ledgerWalk(ledger_.tableFile());
        WalkTransaction personalWalk(personal_.tableFile());
        employees_.checkBrowseMode();
        for (int row = 0; row < employees_.rowCount(); ++row) {
            selectEmployee(row);
            ui_.progress(QStringLiteral("Employee ") + badge());
            const Result r = evaluateOne(mode);
            ++run.employees;
            run.rowsAppended += r.rowsAppended;
            if (r.error)
                ++run.errors;
        }
    } catch (const EngineError& e) {
        ui_.error(e.message());
        ++run.errors;
    }
    allFlag_ = false;
    ui_.progress(WindowTitle);
    return run;
}

void AnniversaryUpdates::stampPersonalData(int daysSinceAnniversary)
{
    const QDate today = ui_.today();
    personal_.first();
    personal_.edit();
    personal_.field(QStringLiteral("New Emp")).setString(QStringLiteral("N"));
    personal_.field(QStringLiteral("Sick Update")).setDate(today);
    personal_.field(QStringLiteral("Update")).setDate(today);
    personal_.field(QStringLiteral("Years On Job")).setFloat(double(daysSinceAnniversary / 365));
    personal_.post();
}

AnniversaryUpdates::Result AnniversaryUpdates::performProbation(const AccrualPlan& plan, const QString& badge)
{
    Result result;
    if (!ui_.confirmYesNo(QStringLiteral("Perform Probation Update for ") + badge + QStringLiteral("?")))
        return result;
    try {
        BusyScope busy(ui_);
        const QDate today = ui_.today();
        const QString excuse = QStringLiteral("Probation End Update");
        const ProbationGrant grant = probationGrant(plan.config, plan.daysSinceAnniversary);

        const Balances previous = latestBalances(ledger_, badge);
        const Balances afterVac =
            deriveLedgerRow(LedgerOperation::NewIncident, previous, grant.vacHours, leavecodes::VacAvail).balances;
        appendLedgerRow(ledger_, {badge, grant.vacHours, leavecodes::VacAvail, today, excuse, afterVac});
        ++result.rowsAppended;

        const Balances afterSick =
            deriveLedgerRow(LedgerOperation::NewIncident, afterVac, grant.sickHours, leavecodes::SickAvail).balances;
        appendLedgerRow(ledger_, {badge, grant.sickHours, leavecodes::SickAvail, today, excuse, afterSick});
        ++result.rowsAppended;

        stampPersonalData(plan.daysSinceAnniversary);
    } catch (const BadInput& bad) {
        ui_.error(bad.message());
        result.error = true;
    } catch (const EngineError&) {
        dropPendingChange(ledger_);
        dropPendingChange(personal_);
        throw;
    }
    return result;
}

AnniversaryUpdates::Result AnniversaryUpdates::performPeriodic(const AccrualPlan& plan, const QString& badge)
{
    Result result;
    const UpdatePeriod& period = *plan.period;
    if (!ui_.confirmYesNo(QStringLiteral("Perform ") + period.updateText + QStringLiteral(" for ") + badge +
                          QStringLiteral("?")))
        return result;

    ui_.progress(QStringLiteral("Please wait, Updating Records..."));
    BusyScope busy(ui_);
    const QDate today = ui_.today();
    // Both flags were checked by the plan: a due grant always has them.
    const bool vacAccumulates = accumulationFlag(plan.config.vAcc).value_or(false);
    const bool sickAccumulates = accumulationFlag(plan.config.sAcc).value_or(false);
    try {
        Balances previous = latestBalances(ledger_, badge);
        const LeaveGrant vac =
            periodicGrant(plan.config.vac, period.perYear, previous.vacAvail, vacAccumulates, plan.config.vAccTo);
        bool post = true;
        if (vac.overLimit)
            post = ui_.confirmYesNo(QStringLiteral("Vac. Limit reached - Employee will lose ") +
                                    formatGeneral(vac.hoursLost) +
                                    QStringLiteral(" hours vacation! Update anyway?"));
        if (post) {
            Balances b = previous;
            b.vacAvail = vac.newAvail;
            appendLedgerRow(ledger_, {badge, vac.hours, leavecodes::VacAvail, today, period.updateText, b});
            ++result.rowsAppended;
        }

        previous = latestBalances(ledger_, badge);
        const LeaveGrant sick =
            periodicGrant(plan.config.sic, period.perYear, previous.sickAvail, sickAccumulates, plan.config.sAccTo);
        post = true;
        if (sick.overLimit)
            post = ui_.confirmYesNo(QStringLiteral("Sick Limit reached - Employee will lose ") +
                                    formatGeneral(sick.hoursLost) +
                                    QStringLiteral(" hours sick leave! Update anyway?"));
        if (post) {
            Balances b = previous;
            b.sickAvail = sick.newAvail;
            appendLedgerRow(ledger_, {badge, sick.hours, leavecodes::SickAvail, today, period.updateText, b});
            ++result.rowsAppended;
            // Only a posted sick row marks the update as done; otherwise it stays due.
            stampPersonalData(plan.daysSinceAnniversary);
        }
    } catch (const BadInput& bad) {
        ui_.error(bad.message());
        result.error = true;
    } catch (const EngineError&) {
        dropPendingChange(ledger_);
        dropPendingChange(personal_);
        ui_.progress(WindowTitle);
        throw;
    }
    ui_.progress(WindowTitle);
    return result;
}

}  // namespace quorva
