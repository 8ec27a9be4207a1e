/*
 * Backs the new-incident form for one employee. It holds the typed hours, date, comment and type,
 * shows the latest row's balances next to the balances the new row would get, and appends that
 * row. The constructor cancels any pending edit in the ledger view, moves to its last row and
 * reads the five balances once. computeAdjusted derives the new balances from those values with
 * the new-incident rules each time the type or hours change. checkEntry and appendIncident run the
 * same checks, and appendIncident works only while the form is open.
 */
#include "leave/new_incident.h"

#include "data/date_check.h"
#include "data/number_format.h"
#include "leave/leave_text.h"
#include "leave/ledger.h"

namespace quorva {

namespace {
// Column names in the order of the Balances fields, so index i of current_, currentTexts_ and
// adjustedTexts_ refers to the same column.
const std::array<QString, 5>& balanceColumns()
{
    static const std::array<QString, 5> columns = {col::VacTaken, col::VacAvail, col::SickTaken,
                                                   col::SickAvail, col::LeaveTotal};
    return columns;
}
}  // namespace

NewIncidentEntry::NewIncidentEntry(Dataset& incidents, const QString& badge, Interaction& ui)
    : incidents_(incidents), badge_(badge), ui_(ui)
{
    // A pending edit or insert is cancelled first, so that the last row read below is a stored
    // row.
    if (incidents_.state() == DatasetState::Edit || incidents_.state() == DatasetState::Insert)
        incidents_.cancel();
    incidents_.last();
    date_ = ui_.shortDateFormat().format(ui_.today());
    const DateFormat format = ui_.shortDateFormat();
    for (size_t i = 0; i < 5; ++i) {
        if (incidents_.isEmpty()) {
            current_[i] = 0.0;  // an empty ledger starts from 0 and shows empty boxes
            continue;
        }
        const QVariant value = incidents_.valueAt(incidents_.currentRow(), incidents_.fieldIndex(balanceColumns()[i]));
        currentTexts_[i] = leavetext::valueText(value, format);
        // An unreadable stored value leaves current_[i] empty while its text is kept, so the error
        // can quote that text later.
        current_[i] = leavetext::storedNumber(value);
    }
}

QString NewIncidentEntry::title() const { return QStringLiteral("New Attendance Record for Employee ") + badge_; }
QString NewIncidentEntry::employeeLabel() const { return QStringLiteral("ID# ") + badge_; }

void NewIncidentEntry::selectType(IncidentType type)
{
    type_ = type;
    // Comment-only rows carry no hours, so any typed hours are dropped.
    if (type == IncidentType::CommentOnly)
        hours_.clear();
    computeAdjusted(false);
}

void NewIncidentEntry::leaveHours()
{
    // Empty hours are allowed while typing; only text that does not read as a number is reported.
    if (hours_.isEmpty())
        return;
    if (!readNumberEntry(hours_)) {
        ui_.error(hours_ + QStringLiteral(" is not a valid number!"));
        return;
    }
    computeAdjusted(false);
}

bool NewIncidentEntry::leaveDate()
{
    if (checkDateEntry(date_, ui_.shortDateFormat(), ui_))
        return true;
    ui_.error(date_ + QStringLiteral(" is not a valid Date!"));
    return false;
}

bool NewIncidentEntry::computeAdjusted(bool report)
{
    // Unreadable hours return false without a message; leaveHours and entryChecks are the ones
    // that report them.
    if (!hours_.isEmpty() && !readNumberEntry(hours_))
        return false;
    Balances previous;
    double* targets[5] = {&previous.vacTaken, &previous.vacAvail, &previous.sickTaken, &previous.sickAvail,
                        &previous.leaveTotal};
    for (size_t i = 0; i < 5; ++i) {
        // A balance of the latest row that is not a number stops the derivation; the message
        // appears only when report is set, so the recalculations made while typing stay quiet.
        if (!current_[i]) {
            if (report)
                ui_.error(leavetext::notANumberMessage(latestRecordName(badge_), balanceColumns()[i], currentTexts_[i]));
            return false;
        }
        *targets[i] = *current_[i];
    }
    // Empty hours count as 0, as on a comment-only row, whose code leaves the previous balances
    // unchanged.
    const double hours = hours_.isEmpty() ? 0.0 : readNumberEntry(hours_).value_or(0.0);
    adjusted_ = deriveLedgerRow(LedgerOperation::NewIncident, previous, hours, categoryText()).balances;
    const double values[5] = {adjusted_.vacTaken, adjusted_.vacAvail, adjusted_.sickTaken, adjusted_.sickAvail,
                              adjusted_.leaveTotal};
    for (size_t i = 0; i < 5; ++i)
        adjustedTexts_[i] = formatGeneral(values[i]);
    return true;
}

bool NewIncidentEntry::entryChecks()
{
    const bool commentOnly = type_ == IncidentType::CommentOnly;
    // Checks run in order: empty hours on any type but Comment Only asks for hours, any hours on
    // Comment Only is refused, then the date is checked, then whether the hours read as a number.
    if (hours_.isEmpty() && !commentOnly) {
        ui_.information(QStringLiteral("Please enter Leave Hours, or Cancel the update!"));
        return false;
    }
    if (!hours_.isEmpty() && commentOnly) {
        ui_.information(QStringLiteral("Leave Hours should be zero for a Comment-Only entry!"));
        return false;
    }
    if (!checkDateEntry(date_, ui_.shortDateFormat(), ui_)) {
        ui_.error(date_ + QStringLiteral(" is not a valid Date!"));
        return false;
    }
    if (hoursEditable() && !readNumberEntry(hours_)) {
        ui_.error(QStringLiteral("Hours: ") + hours_ + QStringLiteral(" is not a valid number!"));
        return false;
    }
    return true;
}

bool NewIncidentEntry::checkEntry()
{
    if (!entryChecks())
        return false;
    if (!hoursEditable() && hours_.isEmpty()) {
        // The comment-only row carries the balances as they are; they must still be readable.
        if (!computeAdjusted(true))
            return false;
        ui_.information(QStringLiteral("Comment-Only Entry Ok!"));
        return true;
    }
    if (!computeAdjusted(true))
        return false;
    ui_.information(QStringLiteral("Entry Ok!"));
    return true;
}

bool NewIncidentEntry::appendIncident()
{
    // A form already appended or cancelled does nothing, so a second press cannot append the row
    // twice.
    if (state_ != State::Open)
        return false;
    if (!entryChecks() || !computeAdjusted(true))
        return false;

    LedgerEntry entry;
    entry.badge = badge_;
    entry.balances = adjusted_;
    entry.hours = hours_.isEmpty() ? 0.0 : readNumberEntry(hours_).value_or(0.0);
    entry.code = categoryText();
    // The date text has passed entryChecks; parseDateEntry turns it into the date that is stored.
    entry.date = parseDateEntry(date_, ui_.shortDateFormat()).value_or(QDate());
    entry.comment = comment_;
    try {
        appendLedgerRow(incidents_, entry);
    } catch (const EngineError& e) {
        // Nothing was stored: the form stays open to try again or cancel.
        ui_.error(e.message());
        return false;
    }
    state_ = State::Appended;
    // Re-read and moved to the last row so the view shows the appended row as the latest.
    incidents_.refresh();
    incidents_.last();
    return true;
}

void NewIncidentEntry::cancelEntry()
{
    state_ = State::Cancelled;
    // Any edit or insert left in the ledger view is cancelled so that it is not posted later.
    if (incidents_.state() == DatasetState::Edit || incidents_.state() == DatasetState::Insert)
        incidents_.cancel();
}

}  // namespace quorva
