/*
 * The supervisor actions on the current punch row. Each one checks that a row is selected, asks a
 * yes/no question and refuses when the row's flags or values rule the action out. It then writes
 * and posts its target row before setting the punch's own flag through setPunchFlag.
 * importIncident copies the names and five balances from the employee's last ledger row, applies
 * importRule for the punch's Category and Amount, and appends a new ledger row. addIncidentComment
 * adds the lines of incidentCommentLines to the comment dataset's current row, or to a new row
 * when that dataset is empty.
 */
#include "timeproc/incident_actions.h"

#include "data/dataset.h"
#include "interaction/interaction.h"
#include "timeclock/punch_codes.h"
#include "timeproc/report_text.h"

#include <cmath>

namespace quorva::timeproc {

namespace {

// The five running balances of a ledger row.
struct Balances {
    double vacTaken = 0;
    double vacAvail = 0;
    double sickTaken = 0;
    double sickAvail = 0;
    double leaveTotal = 0;
};

struct ImportedIncident {
    Balances balances;
    double leaveHours = 0;
    bool known = true;  // false: imported with the balances copied, and reported
};

// The ledger's import rule: the new row's hours and balances from the latest row's balances.
ImportedIncident importRule(const QString& category, double h, const Balances& previous)
{
    // The result starts as a copy of the previous balances with leaveHours set to h, so each
    // branch only changes what its category touches. For example, with vacTaken 8, vacAvail 40,
    // category VAC- and h 4, the row gets vacTaken 12 and vacAvail 36, and its leave hours are the
    // signed 4.
    ImportedIncident out{previous, h, true};
    Balances& b = out.balances;
    // Every comparison below is made against this normalized form of the category, not the raw
    // text.
    const QString code = punch::normalizedCategory(category);
    if (code == QLatin1String("VAC-")) {
        b.vacTaken += h;
        b.vacAvail -= h;
    } else if (code == QLatin1String("VAC+")) {
        b.vacAvail += h;
    } else if (code == QLatin1String("SIC-")) {
        b.sickTaken += h;
        b.sickAvail -= h;
    } else if (code == QLatin1String("SIC+")) {
        b.sickAvail += h;
    } else if (code == QLatin1String("TARD") || code == QLatin1String("UNEX")) {
        // Tardy and unexcused hours always count positive: an amount of -1.5 records 1.5 leave
        // hours and adds 1.5 to leaveTotal.
        out.leaveHours = std::abs(h);
        b.leaveTotal += std::abs(h);
    } else if (code == QLatin1String("COMP")) {
        // COMP always moves vacAvail by h, and a negative amount also counts as taken: h = -2
        // lowers vacAvail by 2 and raises vacTaken by 2.
        b.vacAvail += h;
        if (h < 0)
            b.vacTaken -= h;
    } else if (code != QLatin1String("EXLV") && code != QLatin1String("OT") && code != QLatin1String("DT")) {
        out.known = false;
    }
    return out;
}

// Returns true only for an active, non-empty dataset with a current row; in every other case it
// shows the error and returns false.
bool requireRow(Dataset& punches, Interaction& ui)
{
    if (punches.isActive() && !punches.isEmpty() && punches.currentRow() >= 0)
        return true;
    ui.error(QStringLiteral("No punch record selected!"));
    return false;
}

// Edits, writes and posts at once, so the flag is stored even if the caller does nothing more with
// the row.
void setPunchFlag(Dataset& punches, const QString& column)
{
    punches.edit();
    punches.field(column).setString(punch::FlagYes);
    punches.post();
}

}  // namespace

ActionStatus markNotified(Dataset& punches, Interaction& ui)
{
    if (!requireRow(punches, ui))
        return ActionStatus::Refused;
    // This check runs before the question, so an already-notified row is refused without asking.
    if (punches.field(col::Notified).asString().trimmed().toUpper() == punch::FlagYes) {
        ui.error(QStringLiteral("Employee already notified!"));
        return ActionStatus::Refused;
    }
    if (!ui.confirmYesNo(QStringLiteral("Mark This Incident Notified?")))
        return ActionStatus::Declined;
    setPunchFlag(punches, col::Notified);
    return ActionStatus::Done;
}

ActionStatus importIncident(Dataset& punches, const Database& db, Interaction& ui)
{
    if (!requireRow(punches, ui))
        return ActionStatus::Refused;
    if (!ui.confirmYesNo(QStringLiteral("Import this incident to Attendance Incident Records?")))
        return ActionStatus::Declined;
    // These checks run after the Yes answer. Each refusal shows its error and changes nothing.
    const QString category = punches.field(col::Category).asString();
    if (category.trimmed().isEmpty()) {
        ui.error(QStringLiteral("No incident or incident not yet calculated!"));
        return ActionStatus::Refused;
    }
    // Only a Notified value that flagIsNo accepts refuses the import; any other value lets it go
    // on.
    if (punch::flagIsNo(punches.field(col::Notified).asString())) {
        ui.error(QStringLiteral("Employee has not been notified yet!"));
        return ActionStatus::Refused;
    }
    if (punch::flagIsYes(punches.field(col::Imported).asString())) {
        ui.error(QStringLiteral("Incident has already been Imported!"));
        return ActionStatus::Refused;
    }
    const QString badge = punches.field(col::Badge).asString();
    const double amount = punches.field(col::Amount).asFloat();
    const QDate date = punches.field(col::Date).asDate();

    Dataset ledger;
    ledger.setDatabase(db);
    ledger.setQuery({tables::Incidents, {Condition::equals(col::Badge, badge)}, {}, true});
    ledger.open();
    Balances previous;
    QString lastName, firstName, mi;
    // An employee without ledger rows starts from zero balances and empty names.
    if (!ledger.isEmpty()) {
        // The last row of the query's order is taken as the latest balances.
        ledger.last();
        lastName = ledger.field(col::LastName).asString();
        firstName = ledger.field(col::FirstName).asString();
        mi = ledger.field(col::MI).asString();
        previous.vacAvail = ledger.field(col::VacAvail).asFloat();
        previous.vacTaken = ledger.field(col::VacTaken).asFloat();
        previous.leaveTotal = ledger.field(col::LeaveTotal).asFloat();
        previous.sickAvail = ledger.field(col::SickAvail).asFloat();
        previous.sickTaken = ledger.field(col::SickTaken).asFloat();
    }
    const ImportedIncident incident = importRule(category, amount, previous);

    ledger.append();
    ledger.field(col::Badge).setString(badge);
    // Names are written only when the previous row had them, so the employee's first ledger row
    // leaves those columns unset.
    if (!lastName.isEmpty())
        ledger.field(col::LastName).setString(lastName);
    if (!firstName.isEmpty())
        ledger.field(col::FirstName).setString(firstName);
    if (!mi.isEmpty())
        ledger.field(col::MI).setString(mi);
    ledger.field(col::Update).setDate(date);
    ledger.field(col::Excuse).setString(QStringLiteral("Imported Record"));
    ledger.field(col::LeaveCat).setString(category);
    ledger.field(col::LeaveHours).setFloat(incident.leaveHours);
    ledger.field(col::VacAvail).setFloat(incident.balances.vacAvail);
    ledger.field(col::VacTaken).setFloat(incident.balances.vacTaken);
    ledger.field(col::LeaveTotal).setFloat(incident.balances.leaveTotal);
    ledger.field(col::SickAvail).setFloat(incident.balances.sickAvail);
    ledger.field(col::SickTaken).setFloat(incident.balances.sickTaken);
    // The unknown-category notice is shown before posting, and the row is still posted with the
    // copied balances.
    if (!incident.known)
        ui.information(QStringLiteral("Incident Imported but Category unknown!"));
    ledger.post();

    // The ledger row is posted before the punch is flagged: should flagging fail, the row
    // stays and the punch can be imported again.
    setPunchFlag(punches, col::Imported);
    ui.information(QStringLiteral("Incident has been Imported!"));
    return ActionStatus::Done;
}

QStringList incidentCommentLines(const IncidentDescription& incident)
{
    QStringList lines;
    // The blank first and last lines separate this entry from the text around it in the comment
    // record.
    lines << QStringLiteral(" ") << QStringLiteral("Clock Punch Incident Record")
          << QStringLiteral("Occurrence Date: ") + incident.date << QStringLiteral("Occurrence Type:");
    // The label line is added only when the Occurrence names a known code; otherwise "Occurrence
    // Type:" is followed directly by the time line.
    if (const punch::PunchCode* code = punch::findPunchCode(incident.occurrence))
        lines << QString::fromLatin1(code->commentLabel);
    lines << QStringLiteral("Occurrence Time: ") + incident.time
          << QStringLiteral("Occurrence Amount: ") + amountText(incident.amount)
          << QStringLiteral("Category: ") + incident.category << QStringLiteral("Imported: ") + incident.imported
          << QStringLiteral("Notified: ") + incident.notified << QStringLiteral("Comment Stored: Y")
          << QStringLiteral(" ");
    return lines;
}

ActionStatus addIncidentComment(Dataset& punches, Dataset& comments, Interaction& ui)
{
    if (!requireRow(punches, ui))
        return ActionStatus::Refused;
    if (!ui.confirmYesNo(QStringLiteral("Add incident record to comment file?")))
        return ActionStatus::Declined;
    // Checked after the question, so answering Yes on a row already stored ends in AlreadyDone
    // with nothing written.
    if (punch::flagIsYes(punches.field(col::CommentStored).asString())) {
        ui.information(QStringLiteral("Comment already stored!"));
        return ActionStatus::AlreadyDone;
    }
    IncidentDescription incident;
    incident.date = ui.shortDateFormat().format(punches.field(col::Date).asDate());
    incident.occurrence = punches.field(col::Occurrence).asString();
    Field time = punches.field(col::Time);
    // A null Time field gives an empty time text rather than a midnight time.
    incident.time = time.isNull() ? QString() : time.asTime().toString(QStringLiteral("hh:mm:ss"));
    incident.amount = punches.field(col::Amount).asFloat();
    incident.category = punches.field(col::Category).asString();
    incident.imported = punches.field(col::Imported).asString();
    incident.notified = punches.field(col::Notified).asString();
    const QString badge = punches.field(col::Badge).asString();

    // An empty comment dataset gets a new record; otherwise the current record is edited and
    // extended.
    if (comments.isEmpty())
        comments.append();
    else
        comments.edit();
    // An existing record keeps its Badge/ID#; the punch's badge is written only into an empty one.
    if (comments.field(col::Badge).asString().isEmpty())
        comments.field(col::Badge).setString(badge);
    comments.field(col::Update).setDate(ui.today());
    QString text = comments.field(col::Comment).asString();
    // Ends the existing text with a line break so the first added line starts on its own line:
    // "abc" becomes "abc\n" before the entry is appended.
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    for (const QString& line : incidentCommentLines(incident))
        text += line + QLatin1Char('\n');
    comments.field(col::Comment).setString(text);
    comments.post();

    // Flagged only after the comment is posted, so a failed post leaves the punch free to be added
    // again.
    setPunchFlag(punches, col::CommentStored);
    return ActionStatus::Done;
}

}  // namespace quorva::timeproc
