/*
 * Maps the entry form's nine incident types to captions and category codes, and derives a ledger
 * row's five running balances from the previous row's balances, the row's hours and its code.
 * classify upper-cases the stored code and sorts it into one of eleven categories. deriveLedgerRow
 * then applies the rule for that category and operation; the four vacation and sick codes return
 * early, before any operation-specific rule. No state is kept beyond the function-local caption
 * list.
 */
#include "leave/ledger_rules.h"

#include <cmath>

namespace quorva {

namespace {

enum class Code { VacTaken, VacAvail, SickTaken, SickAvail, Tardy, Unexcused, Excused, Comp,
                  Overtime, Doubletime, Other };

// Compares the upper-cased code against upper-case literals, so "vac-", "VAC-" and "Vac-" all give
// VacTaken.
Code classify(const QString& code)
{
    const QString upper = comparableCode(code);
    if (upper == QLatin1String("VAC-")) return Code::VacTaken;
    if (upper == QLatin1String("VAC+")) return Code::VacAvail;
    if (upper == QLatin1String("SIC-")) return Code::SickTaken;
    if (upper == QLatin1String("SIC+")) return Code::SickAvail;
    if (upper == QLatin1String("TARD")) return Code::Tardy;
    if (upper == QLatin1String("UNEX")) return Code::Unexcused;
    if (upper == QLatin1String("EXLV")) return Code::Excused;
    if (upper == QLatin1String("COMP")) return Code::Comp;
    if (upper == QLatin1String("OT")) return Code::Overtime;
    if (upper == QLatin1String("DT")) return Code::Doubletime;
    return Code::Other;  // the comment-only code and anything typed by hand
}

}  // namespace

const QStringList& incidentTypeCaptions()
{
    // The order matches IncidentType, so index i of this list is the caption of IncidentType(i);
    // incidentTypeFromCaption depends on that order.
    static const QStringList captions = {
        QStringLiteral("Vacation Taken"), QStringLiteral("Vacation Available"),
        QStringLiteral("Sick Taken"),     QStringLiteral("Sick Available"),
        QStringLiteral("Tardy"),          QStringLiteral("Other Unexcused"),
        QStringLiteral("Excused"),        QStringLiteral("Comp Time"),
        QStringLiteral("Comment Only")};
    return captions;
}

QString incidentTypeCode(IncidentType type)
{
    switch (type) {
    case IncidentType::VacationTaken: return leavecodes::VacTaken;
    case IncidentType::VacationAvailable: return leavecodes::VacAvail;
    case IncidentType::SickTaken: return leavecodes::SickTaken;
    case IncidentType::SickAvailable: return leavecodes::SickAvail;
    case IncidentType::Tardy: return leavecodes::Tardy;
    case IncidentType::OtherUnexcused: return leavecodes::Unexcused;
    case IncidentType::Excused: return leavecodes::Excused;
    case IncidentType::CompTime: return leavecodes::Comp;
    case IncidentType::CommentOnly: return leavecodes::CommentOnly;
    }
    // Reached only for a value outside the nine enumerators, which then reads as comment-only.
    return leavecodes::CommentOnly;
}

std::optional<IncidentType> incidentTypeFromCaption(const QString& caption)
{
    const QStringList& captions = incidentTypeCaptions();
    // The text is trimmed and compared without letter case, so " sick taken " gives SickTaken;
    // text matching no caption, including empty text, gives nullopt.
    for (int i = 0; i < captions.size(); ++i)
        if (captions[i].compare(caption.trimmed(), Qt::CaseInsensitive) == 0)
            return IncidentType(i);
    return std::nullopt;
}

bool isCommentOnlyCode(const QString& code)
{
    // Stored as four blanks; a store that trims trailing blanks gives it back empty.
    return code.trimmed().isEmpty();
}

// Starts from a copy of the previous balances and the given hours, so any column a rule does not
// set carries over unchanged.
DerivedRow deriveLedgerRow(LedgerOperation operation, const Balances& p, double h, const QString& code)
{
    DerivedRow out;
    out.balances = p;
    out.hours = h;
    Balances& b = out.balances;
    const Code c = classify(code);

    // Taken and granted vacation and sick leave: one rule for every operation, except that a
    // mass update of a "taken" column raises that column alone.
    switch (c) {
    case Code::VacTaken:
        b.vacTaken = p.vacTaken + h;
        // Example: a mass update of Vac- with 8 hours on vacTaken 10 and vacAvail 20 gives 18 and
        // 20; any other operation gives 18 and 12.
        if (operation != LedgerOperation::MassUpdate)
            b.vacAvail = p.vacAvail - h;
        return out;
    case Code::VacAvail:
        b.vacAvail = p.vacAvail + h;
        return out;
    case Code::SickTaken:
        b.sickTaken = p.sickTaken + h;
        if (operation != LedgerOperation::MassUpdate)
            b.sickAvail = p.sickAvail - h;
        return out;
    case Code::SickAvail:
        b.sickAvail = p.sickAvail + h;
        return out;
    default:
        break;
    }

    // A mass update only ever writes the four codes above.
    if (operation == LedgerOperation::MassUpdate)
        return out;

    switch (c) {
    case Code::Tardy:
    case Code::Unexcused:
        // Only the import drops the sign: -2 hours of Tard adds 2 to leaveTotal and stores 2,
        // while other operations add -2 and keep it.
        if (operation == LedgerOperation::Import)
            out.hours = std::fabs(h);
        b.leaveTotal = p.leaveTotal + out.hours;
        break;
    case Code::Comp:
        // With previous vacTaken 10 and vacAvail 20: a new incident of 4 gives 14 and 16, and of
        // -4 gives 6 and 24. A recalculation of 4 gives 10 and 24, and of -4 gives 6 and 24. An
        // import of 4 gives 10 and 24, and of -4 gives 14 and 16.
        switch (operation) {
        case LedgerOperation::NewIncident:
            // Entered comp time is charged against vacation, whatever its sign.
            b.vacTaken = p.vacTaken + h;
            b.vacAvail = p.vacAvail - h;
            break;
        case LedgerOperation::Recalculation:
            if (h >= 0) {
                b.vacAvail = p.vacAvail + h;
            } else {
                b.vacTaken = p.vacTaken + h;
                b.vacAvail = p.vacAvail - h;
            }
            break;
        case LedgerOperation::Import:
            b.vacAvail = p.vacAvail + h;
            if (h < 0)
                b.vacTaken = p.vacTaken - h;
            break;
        case LedgerOperation::MassUpdate:
            break;
        }
        break;
    // Excused, overtime and doubletime rows keep the previous balances as they are.
    case Code::Excused:
    case Code::Overtime:
    case Code::Doubletime:
        break;
    default:
        // Any other code leaves the balances unchanged; only the import marks it as unknown.
        out.unknownCategory = operation == LedgerOperation::Import;
        break;
    }
    return out;
}

}  // namespace quorva
