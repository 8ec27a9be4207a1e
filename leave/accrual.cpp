/*
 * Decides which leave accrual is due for one employee on a given day, and how many hours it
 * grants. planAccrual checks the two dates, then the status and the configuration row for the year
 * of service. A probation plan is decided by the end date alone; any other plan goes through the
 * row's update period and the due table, and the accumulation flags are checked only for a due
 * grant. probationGrant and periodicGrant then turn the plan's row and period into hours.
 */
#include "leave/accrual.h"

#include "data/schema.h"

#include <cstdint>
#include <optional>

namespace quorva {

const std::vector<UpdatePeriod>& updatePeriods()
{
    // A function-local static, built on the first call and kept until the program exits, so the
    // pointers that findUpdatePeriod hands out stay valid.
    static const std::vector<UpdatePeriod> periods = {
        {QStringLiteral("A"), QStringLiteral("Anniversary"), 1, QStringLiteral("Anniversary Update")},
        {QStringLiteral("C"), QStringLiteral("Calendar"), 1, QStringLiteral("Calendar Update")},
        {QStringLiteral("Q"), QStringLiteral("Quarterly"), 4, QStringLiteral("Quarterly Update")},
        {QStringLiteral("M"), QStringLiteral("Monthly"), 12, QStringLiteral("Monthly Update")},
        {QStringLiteral("S"), QStringLiteral("Semi-Weekly"), 26, QStringLiteral("Semi-Weekly Update")},
        {QStringLiteral("W"), QStringLiteral("Weekly"), 52, QStringLiteral("Weekly Update")},
    };
    return periods;
}

const UpdatePeriod* findUpdatePeriod(const QString& code)
{
    for (const UpdatePeriod& p : updatePeriods())
        if (p.code == code)
            return &p;
    return nullptr;
}

std::optional<bool> accumulationFlag(const QString& flag)
{
    // Surrounding blanks and letter case are ignored: " y " reads as true, while an empty flag or
    // "Yes" gives nullopt.
    const QString f = flag.trimmed().toUpper();
    if (f == QLatin1String("Y"))
        return true;
    if (f == QLatin1String("N"))
        return false;
    return std::nullopt;
}

// Integer division truncates toward zero: 729 days give year 1 and -200 days give year 0, while
// -400 days give -1, which planAccrual rejects as a missing row.
int accrualYearIndex(int daysSinceAnniversary) { return daysSinceAnniversary / 365; }

QString AccrualPlan::dueName() const
{
    if (outcome == AccrualOutcome::ProbationDue)
        return QStringLiteral("Probation");
    if (outcome == AccrualOutcome::PeriodicDue && period)
        return period->name;
    return {};
}

QStringList AccrualPlan::resultLines() const
{
    QString updateLine;
    if (!onProbation)
        updateLine = QStringLiteral("Days since last Update: ");
    else if (probationPast)
        updateLine = QStringLiteral("Days Past Due: ");
    else
        updateLine = QStringLiteral("Days to Probation Update: ");
    return {QStringLiteral("Day of Year: ") + QString::number(dayOfYear),
            QStringLiteral("Days since Anniversary: ") + QString::number(daysSinceAnniversary),
            probationPast ? QStringLiteral("Needs Probation Update!") : QString(),
            updateLine + QString::number(updateDays)};
}

namespace {

// Neither means the table has no answer: an unknown code, or, for Q and M, a last update in a
// later year than today.
enum class Due { Yes, No, Neither };

// The due table of the periodic updates. d is the update days.
Due periodicDue(const QString& period, const QDate& today, const QDate& sickUpdate, const QDate& anniversary,
                int d)
{
    const int Y = today.year(), M = today.month(), D = today.day();
    const int SY = sickUpdate.year(), SM = sickUpdate.month();
    const int AM = anniversary.month(), AD = anniversary.day();
    // Month and day are tested separately, not as one date: with an anniversary of 10 March, 5
    // April fails because 5 < 10, although the date has passed.
    if (period == QLatin1String("A"))
        return (d > 365 && M >= AM && D >= AD) ? Due::Yes : Due::No;
    if (period == QLatin1String("C"))
        return (d > 334 && M == 1) ? Due::Yes : Due::No;
    if (period == QLatin1String("Q")) {
        if (SY == Y) {
            // The month difference is taken unsigned (16 bits): a last update later in the
            // same year than today's month wraps to a large number and counts as due.
            const std::uint16_t months = std::uint16_t(M - SM);
            return months >= 3 ? Due::Yes : Due::No;
        }
        // Across a year end the month gap wraps by 12: a last update in November and today in
        // January give 1 + 12 - 11 = 2, not due; February gives 3, due.
        if (SY < Y)
            return (M + 12 - SM >= 3) ? Due::Yes : Due::No;
        return Due::Neither;
    }
    if (period == QLatin1String("M")) {
        if (SY == Y)
            return M > SM ? Due::Yes : Due::No;
        // With the last update in an earlier year, M + 12 is at least 13 and exceeds any month, so
        // this branch always answers Yes.
        if (SY < Y)
            return (M + 12 > SM) ? Due::Yes : Due::No;
        return Due::Neither;
    }
    if (period == QLatin1String("S"))
        return d >= 14 ? Due::Yes : Due::No;
    if (period == QLatin1String("W"))
        return d >= 7 ? Due::Yes : Due::No;
    return Due::Neither;
}

}  // namespace

AccrualPlan planAccrual(const AccrualEmployee& e, const std::vector<StatusConfigRow>& table, const QDate& today)
{
    AccrualPlan plan;
    // Returns a copy of the plan with the outcome and message set, so whatever was computed before
    // the failure, such as the day counts, still travels with it.
    auto fail = [&plan](AccrualOutcome outcome, const QString& message) {
        plan.outcome = outcome;
        plan.error = message;
        return plan;
    };

    if (!e.anniversary.isValid())
        return fail(AccrualOutcome::NoAnniversary, QStringLiteral("No Anniversary Date Entered!"));
    if (!e.sickUpdate.isValid())
        return fail(AccrualOutcome::NoSickUpdate, QStringLiteral("No Probation End Date or Last Update Date!"));

    const QString newEmp = e.newEmp.toUpper();
    plan.onProbation = newEmp == QLatin1String("Y");
    plan.dayOfYear = today.dayOfYear();
    plan.daysSinceAnniversary = int(e.anniversary.daysTo(today));
    plan.yearIndex = accrualYearIndex(plan.daysSinceAnniversary);
    // A NewEmp other than Y or N leaves updateDays at 0, so A, C, S and W are never due for it.
    if (plan.onProbation) {
        plan.probationPast = e.sickUpdate <= today;
        // Days until the end date before it, days since it from then on.
        plan.updateDays = plan.probationPast ? int(e.sickUpdate.daysTo(today)) : int(today.daysTo(e.sickUpdate));
    } else if (newEmp == QLatin1String("N")) {
        plan.updateDays = int(e.sickUpdate.daysTo(today));  // negative for a date ahead of today
    }

    // The configuration row of the year of service. Nothing is granted by a rule that could
    // not be read: an unknown status and a missing row stop the evaluation here, for a
    // probation update too.
    if (!isStatusType(e.status)) {
        if (e.status.trimmed().isEmpty())
            return fail(AccrualOutcome::UnknownStatus, QStringLiteral("No Status Type Entered for %1!").arg(e.badge));
        return fail(AccrualOutcome::UnknownStatus,
                    QStringLiteral("Unknown Status Type %1 for %2!").arg(e.status, e.badge));
    }
    if (plan.yearIndex < 0 || plan.yearIndex >= int(table.size()))
        return fail(AccrualOutcome::MissingConfiguration,
                    e.status + QStringLiteral(" Status Configuration Incorrect: Configuration Year."));
    plan.config = table[size_t(plan.yearIndex)];
    if (!plan.config.readError.isEmpty())
        return fail(AccrualOutcome::BadConfiguration, plan.config.readError);

    if (plan.onProbation) {
        // An end date of today is past but gives 0 days, so the grant waits one day: it is due
        // from the day after the end date.
        const bool due = plan.probationPast && plan.updateDays >= 1;
        plan.outcome = due ? AccrualOutcome::ProbationDue : AccrualOutcome::NotDue;
        return plan;
    }

    const UpdatePeriod* period = findUpdatePeriod(plan.config.period);
    const Due due = period ? periodicDue(period->code, today, e.sickUpdate, e.anniversary, plan.updateDays)
                           : Due::Neither;
    if (due == Due::Neither) {
        plan.outcome = AccrualOutcome::Neither;
        return plan;
    }
    if (due == Due::No) {
        plan.outcome = AccrualOutcome::NotDue;
        return plan;
    }

    // A due grant needs both accumulation flags to know how to treat the limits.
    const QString year = QString::number(plan.yearIndex);
    // The flags are read only for a due grant, so a bad flag in a row that is not due passes
    // unreported.
    if (!accumulationFlag(plan.config.vAcc))
        return fail(AccrualOutcome::BadAccumulationFlag,
                    QStringLiteral("%1 Status Configuration Incorrect: Accumulate Vacation must be Y or N for Year %2.")
                        .arg(e.status, year));
    if (!accumulationFlag(plan.config.sAcc))
        return fail(AccrualOutcome::BadAccumulationFlag,
                    QStringLiteral("%1 Status Configuration Incorrect: Accumulate Sick must be Y or N for Year %2.")
                        .arg(e.status, year));
    plan.period = period;
    plan.outcome = AccrualOutcome::PeriodicDue;
    return plan;
}

ProbationGrant probationGrant(const StatusConfigRow& config, int daysSinceAnniversary)
{
    // Example: vac 80 and 182 days give 80 / 364 * 182 = 40 hours; the result is not rounded.
    return {config.vac / 364 * daysSinceAnniversary, config.sic / 364 * daysSinceAnniversary};
}

LeaveGrant periodicGrant(double perYear, int periodsPerYear, double previousAvail, bool accumulate, double limit)
{
    LeaveGrant g;
    // Example: 80 hours a year, monthly, is 6.67 per grant; with 100 available and a limit of 104
    // without accumulation, the row gets 4 hours, the balance becomes 104 and 2.67 is lost.
    const double grant = perYear / periodsPerYear;
    if (!accumulate && previousAvail + grant > limit) {
        g.overLimit = true;
        g.newAvail = limit;
        g.hours = limit - previousAvail;
        g.hoursLost = previousAvail + grant - limit;
    } else {
        g.newAvail = previousAvail + grant;
        g.hours = grant;
    }
    return g;
}

}  // namespace quorva
