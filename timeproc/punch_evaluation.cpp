/*
 * Compares punches with the schedule time that each punch code is measured against, and stores the
 * signed hours and any category in the punch row. evaluatePunch does the arithmetic and the
 * category choice. PunchRowEvaluator reads the current row's code and time, finding its columns
 * once, and writes the results. evaluatePunchRows walks a dataset from first row to end inside one
 * transaction and counts the outcomes. evaluateEmployee opens one employee's punches and runs that
 * walk.
 */
#include "timeproc/punch_evaluation.h"

#include "data/dataset.h"
#include "interaction/interaction.h"


namespace quorva::timeproc {

using punch::ScheduleTime;
namespace cat = punch::category;

namespace {

// The category of an evaluated amount by code index, nullopt when the row keeps its own.
std::optional<QString> categoryFor(int index, double a)
{
    // The 4-hour limit splits codes 2, 7 and 8. For code 2, a positive amount under 4 is overtime
    // and 4 or more is doubletime. For codes 7 and 8, 4 or more keeps the row's category.
    constexpr double limit = 4.0;
    // A zero amount gives nullopt, so a punch exactly on time keeps its stored category. For code
    // 1, +0.25 gives Excused and -0.25 gives Tardy.
    const auto bySign = [a](const QString& positive, const QString& negative) -> std::optional<QString> {
        if (a > 0)
            return positive;
        if (a < 0)
            return negative;
        return std::nullopt;
    };
    switch (index) {
    case 1: return bySign(cat::Excused, cat::Tardy);
    case 2: return bySign(a < limit ? cat::Overtime : cat::Doubletime, cat::Unexcused);
    case 3:
    case 5: return bySign(cat::Excused, cat::Unexcused);
    case 4:
    case 6: return bySign(cat::Excused, cat::Tardy);
    case 7:
        if (a >= limit)
            return std::nullopt;
        return bySign(cat::Excused, cat::Unexcused);
    case 8:
        if (a >= limit)
            return std::nullopt;
        return bySign(cat::Excused, cat::Tardy);
    case 10:  // 9B
    case 14:  // 9F
        return bySign(cat::Excused, cat::Unexcused);
    case 13: return bySign(cat::VacationPlus, cat::VacationMinus);  // 9E
    case 15: return bySign(cat::Excused, cat::VacationMinus);       // 9G
    case 16: return bySign(cat::Excused, cat::SickMinus);           // 9H
    // Code 21 is unexcused whatever the amount, zero included.
    case 21: return cat::Unexcused;                                 // 9M
    }
    // Every index not listed above gets Excused, even for a zero amount.
    return cat::Excused;  // 9A, 9C, 9D, 9I, 9J, 9K, 9L: excused whatever the sign
}

}  // namespace

QString notConfiguredMessage(const punch::PunchCode& code, const QString& badge)
{
    QString what;
    switch (code.measuredAgainst) {
    case ScheduleTime::ClockIn: what = QStringLiteral("Clock In"); break;
    case ScheduleTime::ClockOut: what = QStringLiteral("Clock Out"); break;
    case ScheduleTime::BreakOutA: what = QStringLiteral("Break A Clockout"); break;
    case ScheduleTime::BreakInA: what = QStringLiteral("Break A Clockin"); break;
    case ScheduleTime::LunchOut: what = QStringLiteral("Lunch Clockout"); break;
    case ScheduleTime::LunchIn: what = QStringLiteral("Lunch Clockin"); break;
    case ScheduleTime::BreakOutB: what = QStringLiteral("Break B Clockout"); break;
    case ScheduleTime::BreakInB: what = QStringLiteral("Break B Clockin"); break;
    }
    return what + QStringLiteral(" not configured for ") + badge + QLatin1Char('!');
}

PunchEvaluation evaluatePunch(const QString& occurrence, const std::optional<QTime>& punchTime,
                              const WorkSchedule& schedule)
{
    return evaluatePunch(punch::punchCodeIndex(occurrence), punchTime, schedule);
}

PunchEvaluation evaluatePunch(int codeIndex, const std::optional<QTime>& punchTime, const WorkSchedule& schedule)
{
    PunchEvaluation result;
    result.codeIndex = codeIndex;
    result.time = punchTime;
    // Out-of-range indices return the default UnknownCode outcome with amount 0 and no category.
    if (codeIndex <= 0 || codeIndex > punch::PunchCodeCount)
        return result;
    const punch::PunchCode& code = punch::punchCode(codeIndex);
    const int scheduled = schedule.seconds(code.measuredAgainst);
    // A scheduled time of 0 seconds (00:00:00) counts as unset, so the punch cannot be measured.
    if (scheduled == 0) {
        result.outcome = PunchEvaluation::Outcome::NotConfigured;
        result.message = notConfiguredMessage(code, schedule.badge);
        return result;
    }
    const int punched = secondsOfDay(punchTime);
    // Positive favours the employer. For a coming-in code scheduled at 08:00 (28800 s) and punched
    // at 08:15 (29700 s), the difference is -900 s, an amount of -0.25. For a going-out code,
    // leaving late is positive.
    const int difference = code.comingIn ? scheduled - punched : punched - scheduled;
    result.outcome = PunchEvaluation::Outcome::Evaluated;
    result.amount = difference / 3600.0;
    result.category = categoryFor(code.index, result.amount);
    return result;
}

PunchEvaluation PunchRowEvaluator::evaluateCurrent(const WorkSchedule& schedule)
{
    PunchEvaluation e = readCurrent(schedule);
    store(e);
    return e;
}

PunchEvaluation PunchRowEvaluator::readCurrent(const WorkSchedule& schedule)
{
    // The columns are found at the first row; a field reads whichever row is current.
    if (!time_) {
        time_ = punches_.field(col::Time);
        occurrence_ = punches_.field(col::Occurrence);
        timeColumn_ = punches_.fieldIndex(col::Time);
        occurrenceColumn_ = punches_.fieldIndex(col::Occurrence);
    }
    // The forms the clock stores, a code as text and a time as hh:mm:ss or blank, are read
    // from the stored cells; any other form through the fields, which report a bad value.
    const std::optional<StoredRow::Cell> code = punches_.storedCell(occurrenceColumn_);
    // A text cell is decoded straight from its stored bytes; any other form goes through the
    // field's text.
    const int codeIndex = code && code->isText() ? punch::storedPunchCodeIndex(code->bytes)
                                                               : punch::punchCodeIndex(occurrence_->asString());
    std::optional<QTime> punchTime;
    const std::optional<StoredRow::Cell> time = punches_.storedCell(timeColumn_);
    // If the stored text gives no time and the cell is not blank, the time is read through the
    // field below. A blank cell leaves no time, which counts as midnight.
    if (time && time->isText())
        punchTime = storedTime(time->bytes);
    if (!punchTime && !(time && time->isBlank())) {
        // One read of the time: a stored value of another kind is left to asTime() to report.
        const QVariant storedValue = time_->value();
        // A null value also leaves no time.
        if (!storedValue.isNull())
            punchTime = storedValue.typeId() == QMetaType::QTime ? storedValue.toTime() : time_->asTime();
    }
    return evaluatePunch(codeIndex, punchTime, schedule);
}

void PunchRowEvaluator::store(const PunchEvaluation& e)
{
    // Only evaluated rows are edited. The Amount and Category fields are looked up on the first
    // write and reused for later rows.
    if (e.outcome == PunchEvaluation::Outcome::Evaluated) {
        punches_.edit();
        if (!amount_)
            amount_ = punches_.field(col::Amount);
        amount_->setFloat(e.amount);
        // Without a category the row keeps the one it has; only the amount is written.
        if (e.category) {
            if (!category_)
                category_ = punches_.field(col::Category);
            category_->setString(*e.category);
        }
        punches_.post();
    }
}

EvaluationCounts evaluatePunchRows(Dataset& punches, const WorkSchedule& schedule, Interaction& ui)
{
    EvaluationCounts counts;
    ControlsSuspended quiet(punches);
    WalkTransaction transaction(punches.tableFile());
    PunchRowEvaluator evaluator(punches);
    const std::shared_ptr<TableFile> file = punches.tableFile();
    for (punches.first(); !punches.eof(); punches.next()) {
        // Each row's evaluation stands on its own: a long walk commits in steps.
        file->commitIfDue();
        const PunchEvaluation e = evaluator.evaluateCurrent(schedule);
        switch (e.outcome) {
        case PunchEvaluation::Outcome::UnknownCode:
            ++counts.unknown;
            break;
        case PunchEvaluation::Outcome::NotConfigured:
            ++counts.notConfigured;
            // Each not-configured row shows its own error, and the walk goes on to the next row.
            ui.error(e.message);
            break;
        case PunchEvaluation::Outcome::Evaluated:
            ++counts.evaluated;
            break;
        }
    }
    // Commits whatever the last step left open once the walk reaches the end.
    transaction.commit();
    return counts;
}

EvaluationCounts evaluateEmployee(const Database& db, const QString& badge, Interaction& ui)
{
    // The schedule is loaded once and used for every row of the employee.
    const WorkSchedule schedule = loadSchedule(db, badge);
    Dataset punches;
    punches.setDatabase(db);
    // The date format is set before the dataset is opened, so the rows are read with the user's
    // short date format.
    punches.setDateFormat(ui.shortDateFormat());
    punches.setQuery({tables::ClockPunches, {Condition::equals(col::Badge, badge)}, {}, true});
    punches.open();
    return evaluatePunchRows(punches, schedule, ui);
}

}  // namespace quorva::timeproc
