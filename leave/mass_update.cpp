/*
 * Runs a mass update: it checks the typed hours and range, asks for confirmation, then walks the
 * listed employees twice. The first pass picks the employees whose years on the job and status
 * match. It also reads each one's latest balances, so an unreadable stored value stops the run
 * before any row is written. The second pass runs inside one walk transaction: it derives each new
 * row with the mass-update rules and appends it to that employee's ledger. The caption, label and
 * code tables share the MassCategory order, and the result tells the dialog whether to stay open
 * or close.
 */
#include "leave/mass_update.h"

#include "data/date_check.h"
#include "data/number_format.h"
#include "data/schema.h"
#include "leave/leave_text.h"
#include "leave/employee_views.h"
#include "leave/ledger.h"
#include "leave/ledger_rules.h"

#include <cmath>
#include <vector>

namespace quorva {

const QStringList& massCategoryCaptions()
{
    static const QStringList captions = {QStringLiteral("Vacation Taken"), QStringLiteral("Vacation Available"),
                                         QStringLiteral("Sick Taken"), QStringLiteral("Sick Available")};
    return captions;
}

QString massCategoryLabel(MassCategory category)
{
    static const QStringList labels = {QStringLiteral("Vac. Taken"), QStringLiteral("Vac. Avail"),
                                       QStringLiteral("Sick Taken"), QStringLiteral("Sick Avail")};
    // Indexed by the enum value, so this list and the code list below must follow the MassCategory
    // order.
    return labels[int(category)];
}

QString massCategoryCode(MassCategory category)
{
    static const QStringList codes = {leavecodes::VacTaken, leavecodes::VacAvail, leavecodes::SickTaken,
                                      leavecodes::SickAvail};
    return codes[int(category)];
}

std::optional<MassCategory> massCategoryFromCaption(const QString& caption)
{
    const QStringList& captions = massCategoryCaptions();
    for (int i = 0; i < captions.size(); ++i)
        if (captions[i].compare(caption.trimmed(), Qt::CaseInsensitive) == 0)
            return MassCategory(i);
    return std::nullopt;
}

const QStringList& massStatusChoices()
{
    static const QStringList choices = {
        QStringLiteral("E1 (Exempt 1)"),    QStringLiteral("E2 (Exempt 2)"),    QStringLiteral("H1 (Hourly 1)"),
        QStringLiteral("H2 (Hourly 2)"),    QStringLiteral("O1 (Other 1)"),     QStringLiteral("O2 (Other 2)"),
        QStringLiteral("S1 (Salaried 1)"),  QStringLiteral("S2 (Salaried 2)"),  QStringLiteral("T1 (Temporary 1)"),
        QStringLiteral("T2 (Temporary 2)"), QStringLiteral("All (All Types)")};
    return choices;
}

QString massStatusText(int choice)
{
    // Choices 0 to 9 give the status types; 10, the "All (All Types)" entry, and any index outside
    // 0 to 9 give "All".
    return choice >= 0 && choice < 10 ? statusTypes()[choice] : QStringLiteral("All");
}

namespace {

std::optional<double> readBox(const QString& label, const QString& text, Interaction& ui)
{
    // Reports a box that does not read as a number, naming its label and text, so the caller only
    // has to return.
    const std::optional<double> value = readNumberEntry(text);
    if (!value)
        ui.error(label + QStringLiteral(": ") + text + QStringLiteral(" is not a valid number!"));
    return value;
}

}  // namespace

MassUpdateResult performMassUpdate(Dataset& index, Dataset& incidents, const MassUpdateRequest& request,
                                   Interaction& ui)
{
    // The outcome keeps its default, Refused, on every early return made before the question is
    // asked.
    MassUpdateResult result;

    const std::optional<double> hours = readBox(QStringLiteral("Hours"), request.hoursText, ui);
    if (!hours)
        return result;
    double from = 0, to = 0;
    if (request.specifyRange) {
        const std::optional<double> f = readBox(QStringLiteral("From"), request.fromText, ui);
        if (!f)
            return result;
        const std::optional<double> t = readBox(QStringLiteral("To"), request.toText, ui);
        if (!t)
            return result;
        // Range limits are rounded to whole years before they are compared: From 2.4 and To 2.5
        // become 2 and 3.
        from = std::round(*f);
        to = std::round(*t);
        // Order is checked before sign: From 5 and To -1 reports the order message, while From -3
        // and To 2 reports the sign message.
        if (to < from) {
            ui.error(QStringLiteral("Employment Length: \"From\" must be less than \"To\"!"));
            return result;
        }
        if (from < 0 || to < 0) {
            ui.error(QStringLiteral("Employment Length: Values must be greater than or equal to 0!"));
            return result;
        }
    }
    // The zero check on the hours comes after the range checks, so zero hours with a bad range
    // reports the range first.
    if (*hours == 0) {
        ui.error(QStringLiteral("Update hours: Value must be other than 0!"));
        return result;
    }

    const QString label = massCategoryLabel(request.category);
    const QString code = massCategoryCode(request.category);
    QString question = QStringLiteral("Perform Mass Update for ") + label + QStringLiteral(" category, on ") +
                       request.status + QStringLiteral(" Status Type(s), for ");
    if (request.specifyRange)
        question += QStringLiteral("Selected Employment Length Range of %1 to %2 years?")
                        .arg(formatGeneral(from), formatGeneral(to));
    else
        question += QStringLiteral("All Employment Length Ranges?");
    if (!ui.confirmYesNo(question)) {
        result.outcome = MassUpdateOutcome::Declined;
        return result;
    }

    // Matches the text massStatusText gives for the last choice; any other filter compares the
    // stored status exactly.
    const bool allTypes = request.status == QLatin1String("All");
    const int badgeColumn = index.fieldIndex(col::Badge);
    try {
        BusyScope busy(ui);
        ui.progress(QStringLiteral("Searching..."));
        index.checkBrowseMode();
        // Any change left pending in the linked ledger view is dropped before the walk, so it
        // cannot be posted along with the new rows.
        dropPendingChange(incidents);
        EmployeeRows rows(index.database());
        const int statusColumn = rows.personal.fieldIndex(col::Status);

        // Who qualifies, with every value the update reads checked before anything is written.
        std::vector<QString> qualifying;
        try {
            for (int row = 0; row < index.rowCount(); ++row) {
                const QString badge = index.valueAt(row, badgeColumn).toString();
                const int personalRow = rows.personalRow(badge);
                if (request.specifyRange) {
                    const QString where = QStringLiteral("Personal Data of ") + badge;
                    // An employee with no personal row counts as 0 years, so they qualify only
                    // when From is 0.
                    const double years = personalRow >= 0
                                             ? storedNumberAt(rows.personal, personalRow, col::YearsOnJob, where)
                                             : 0.0;
                    if (years < from || years > to)
                        continue;
                }
                if (!allTypes) {
                    // With no personal row the status reads as empty and never equals a chosen
                    // status, so that employee is skipped.
                    const QString status =
                        personalRow >= 0 ? rows.personal.valueAt(personalRow, statusColumn).toString() : QString();
                    if (status != request.status)
                        continue;
                }
                // The balances are read and thrown away: this makes an unreadable balance throw
                // BadInput now, before the second pass writes anything.
                if (rows.latestRow(badge) >= 0)
                    balancesAt(rows.ledger, rows.latestRow(badge), latestRecordName(badge));
                qualifying.push_back(badge);
            }
        } catch (const BadInput& bad) {
            ui.error(bad.message());
            result.outcome = MassUpdateOutcome::BadInput;
            return result;
        }

        {
            // All appends of the second pass run under one walk transaction, which is committed
            // only after the last employee.
            WalkTransaction walk(rows.ledger.tableFile());
            const QDate today = ui.today();
            for (const QString& badge : qualifying) {
                ui.progress(QStringLiteral("Updating Employee ") + badge);
                const int latest = rows.latestRow(badge);
                // An employee with no ledger rows starts from all-zero balances.
                const Balances previous =
                    latest >= 0 ? balancesAt(rows.ledger, latest, latestRecordName(badge)) : Balances{};
                const DerivedRow derived = deriveLedgerRow(LedgerOperation::MassUpdate, previous, *hours, code);
                appendLedgerRow(rows.ledger, {badge, *hours, code, today, QStringLiteral("Mass Update ") + code,
                                              derived.balances});
                // Points the employee's latest row at the row just appended.
                rows.setLatestRow(badge, rows.ledger.currentRow());
                ++result.updated;
            }
            walk.commit();
        }
        // Re-read so the linked view shows the appended rows.
        if (incidents.isActive())
            incidents.refresh();
        ui.progress(QStringLiteral("Done!"));
        result.outcome = MassUpdateOutcome::Done;
    } catch (const BadInput& bad) {
        ui.error(bad.message());
        result.outcome = MassUpdateOutcome::BadInput;
    } catch (const EngineError& e) {
        dropPendingChange(incidents);
        ui.error(e.message());
        result.outcome = MassUpdateOutcome::Failed;
    }
    return result;
}

}  // namespace quorva
