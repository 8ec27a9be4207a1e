#pragma once
// The leave ledger's rules in one place: the category codes, the nine incident types of the
// entry form, and the arithmetic by which each operation derives a row's running balances
// from the row before it. Everything that writes ledger rows takes its arithmetic from here.
//
// Pure functions on plain values: no tables, no messages.

#include <QString>
#include <QStringList>
#include <optional>

namespace quorva {

// Category codes as they are written into "Leave Cat".
namespace leavecodes {
inline const QString VacTaken = QStringLiteral("Vac-");
inline const QString VacAvail = QStringLiteral("Vac+");
inline const QString SickTaken = QStringLiteral("Sic-");
inline const QString SickAvail = QStringLiteral("Sic+");
inline const QString Tardy = QStringLiteral("Tard");
inline const QString Unexcused = QStringLiteral("UnEx");
inline const QString Excused = QStringLiteral("ExLv");
inline const QString Comp = QStringLiteral("Comp");
inline const QString CommentOnly = QStringLiteral("    ");  // four blanks
inline const QString Overtime = QStringLiteral("OT");
inline const QString Doubletime = QStringLiteral("DT");
}  // namespace leavecodes

// The nine incident types of the entry form, index 0 to 8, and their codes.
enum class IncidentType {
    VacationTaken, VacationAvailable, SickTaken, SickAvailable, Tardy,
    OtherUnexcused, Excused, CompTime, CommentOnly
};
inline constexpr int IncidentTypeCount = 9;

const QStringList& incidentTypeCaptions();          // "Vacation Taken" ... "Comment Only"
QString incidentTypeCode(IncidentType type);        // "Vac-" ... "    "
// The type whose caption matches the text (letter case ignored); nullopt for any other text.
std::optional<IncidentType> incidentTypeFromCaption(const QString& caption);

// The five balance columns of a ledger row.
struct Balances {
    double vacTaken = 0;
    double vacAvail = 0;
    double sickTaken = 0;
    double sickAvail = 0;
    double leaveTotal = 0;  // the unexcused total

    bool operator==(const Balances&) const = default;
};

// The operations that derive a row's balances. Each has its own column of rules; they differ
// on purpose (a comp row entered by hand and the same row recalculated give different
// balances) and are kept apart exactly.
enum class LedgerOperation { NewIncident, Recalculation, Import, MassUpdate };

struct DerivedRow {
    Balances balances;
    double hours = 0;              // the hours to store (the import stores Tard and UnEx unsigned)
    bool unknownCategory = false;  // import only: a code outside the table other than OT and DT
};

// The new row's balances from the previous row's, the row's hours and its category code.
// Codes are compared without regard to letter case, so "vac+", "VAC+" and "Vac+" are one
// code; the entry form and the mass update only ever pass the mixed-case form.
DerivedRow deriveLedgerRow(LedgerOperation operation, const Balances& previous, double hours,
                           const QString& code);

// The code compared by recalculation and import: the stored code in upper case.
inline QString comparableCode(const QString& code) { return code.toUpper(); }
bool isCommentOnlyCode(const QString& code);

}  // namespace quorva
