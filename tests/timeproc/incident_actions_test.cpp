/*
 * Tests the three commands that act on a numbered clock punch: notifyPunch, importPunch and
 * commentPunch. Punches are addressed by badge and a 1-based number. Each command asks a scripted
 * confirm first and refuses with an error, returning 1, when the punch's state forbids the action.
 * Import appends a row to the Incidents ledger, starting from the balances of the employee's last
 * ledger row. Comment builds a text block per punch and adds it to one Comments record. The
 * fixture's helpers seed a ledger row, read B1's last ledger row as one string, and set a punch's
 * Notified flag.
 */
#include "timeproc/time_operations.h"
#include "timeproc/incident_actions.h"

#include "timeproc_fixture.h"

#include <gtest/gtest.h>

namespace quorva::test {

using namespace quorva::timeproc;

class IncidentActionsTest : public TimeprocTest {
protected:
    void addLedgerRow(const QString& badge, double vacAvail, double vacTaken, double leaveTotal, double sickAvail,
                      double sickTaken)
    {
        auto ds = open(tables::Incidents);
        ds->append();
        ds->field(col::Badge).setString(badge);
        ds->field(col::LastName).setString("Smith");
        ds->field(col::FirstName).setString("Ann");
        ds->field(col::MI).setString("Q");
        ds->field(col::VacAvail).setFloat(vacAvail);
        ds->field(col::VacTaken).setFloat(vacTaken);
        ds->field(col::LeaveTotal).setFloat(leaveTotal);
        ds->field(col::SickAvail).setFloat(sickAvail);
        ds->field(col::SickTaken).setFloat(sickTaken);
        ds->post();
    }

    // The last ledger row of B1 as "Leave Cat Leave Hours | VA VT LT SA ST".
    QString lastLedgerRow()
    {
        auto ds = open(tables::Incidents, {Condition::equals(col::Badge, "B1")});
        if (ds->isEmpty())
            return "<none>";
        ds->last();
        QStringList v;
        for (const char* c : {"Leave Cat", "Leave Hours", "Vac Avail", "Vac Taken", "Leave Total", "Sick Avail",
                              "Sick Taken"})
            v << ds->field(c).asString();
        return v.join(' ');
    }

    void setNotified(int number, const QString& flag)
    {
        auto ds = open(tables::ClockPunches, {Condition::equals(col::Badge, "B1")});
        // Punch numbers start at 1, as in the commands, while dataset rows start at 0.
        ds->moveTo(number - 1);
        ds->edit();
        ds->field(col::Notified).setString(flag);
        ds->post();
    }
};

TEST_F(IncidentActionsTest, ImportAppliesTheImportColumnOfTheLedgerRules)
{
    struct Case {
        const char* category;
        double amount;
        const char* row;  // Leave Cat, Leave Hours, VA VT LT SA ST
        bool unknown = false;
    };
    // From the seeded balances VA 40, VT 10, LT 2, SA 20, ST 5: Tard -0.25 adds 0.25 to Leave
    // Total. Vac- -2 gives VA 42 and VT 8. Sic- -4 gives SA 24 and ST 1. Comp -2 gives VA 38 and
    // VT 12. OT, ExLv and the unknown Zzz leave the balances as they are. Mixed letter case is
    // accepted.
    const Case cases[] = {
        {"Tard", -0.25, "Tard 0.25 40 10 2.25 20 5"},
        {"unex", -1.5, "unex 1.5 40 10 3.5 20 5"},
        {"Vac-", -2, "Vac- -2 42 8 2 20 5"},
        {"VAC+", 3, "VAC+ 3 43 10 2 20 5"},
        {"Sic-", -4, "Sic- -4 40 10 2 24 1"},
        {"sic+", 8, "sic+ 8 40 10 2 28 5"},
        {"Comp", -2, "Comp -2 38 12 2 20 5"},
        {"COMP", 2, "COMP 2 42 10 2 20 5"},
        {"OT", 1.5, "OT 1.5 40 10 2 20 5"},
        {"ExLv", 0.5, "ExLv 0.5 40 10 2 20 5"},
        {"Zzz", 1, "Zzz 1 40 10 2 20 5", true},
    };
    addLedgerRow("B1", 40, 10, 2, 20, 5);
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        // One new punch per case, so the running number always points at the punch just added.
        addPunch("B1", monday, "1", "08:15:00", c.amount, c.category);
        ++number;
        // The punch is marked notified, because import refuses punches that have not been
        // notified.
        setNotified(number, "Y");
        ui.clear();
        ui.confirmAnswers = {true};
        ASSERT_EQ(command::importPunch(db, "B1", number, ui), 0);
        EXPECT_EQ(lastLedgerRow(), c.row);
        QStringList expected = {"confirm: Import this incident to Attendance Incident Records? -> Yes"};
        if (c.unknown)
            expected << "information: Incident Imported but Category unknown!";
        expected << "information: Incident has been Imported!";
        EXPECT_EQ(ui.log, expected);
        // Each import starts again from the first ledger row's balances.
        auto ledger = open(tables::Incidents, {Condition::equals(col::Badge, "B1")});
        ledger->last();
        ledger->deleteRow();
    }
    // Every punch, including the unknown category, ends up marked Imported.
    EXPECT_EQ(column(tables::ClockPunches, "Imported", "B1"), QStringList(QVector<QString>(11, "Y")));
}

TEST_F(IncidentActionsTest, ImportRefusalsInOrderAndTheLedgerRowItWrites)
{
    addPunch("B1", monday, "1", "08:15:00");  // not evaluated yet
    addPunch("B1", monday, "1", "08:15:00", -0.25, "Tard");
    ui.confirmAnswers = {true, true};
    // Punch 1 has no amount or category yet, so it is refused. Punch 2 is evaluated but still not
    // notified.
    EXPECT_EQ(command::importPunch(db, "B1", 1, ui), 1);
    EXPECT_EQ(command::importPunch(db, "B1", 2, ui), 1);
    EXPECT_EQ(ui.messages("error"),
              QStringList({"No incident or incident not yet calculated!", "Employee has not been notified yet!"}));

    // Notify (once), import (once).
    ui.clear();
    ui.confirmAnswers = {true, true, true};
    EXPECT_EQ(command::notifyPunch(db, "B1", 2, ui), 0);
    EXPECT_EQ(command::notifyPunch(db, "B1", 2, ui), 1);
    EXPECT_EQ(command::importPunch(db, "B1", 2, ui), 0);
    EXPECT_EQ(command::importPunch(db, "B1", 2, ui), 1);
    EXPECT_EQ(ui.log, QStringList({"confirm: Mark This Incident Notified? -> Yes", "error: Employee already notified!",
                                   "confirm: Import this incident to Attendance Incident Records? -> Yes",
                                   "information: Incident has been Imported!",
                                   "confirm: Import this incident to Attendance Incident Records? -> Yes",
                                   "error: Incident has already been Imported!"}));
    // An employee without ledger rows: empty names, balances from 0.
    auto ledger = open(tables::Incidents, {Condition::equals(col::Badge, "B1")});
    // B1 had no ledger row, so the import wrote the only one. Its Update is the punch's date, its
    // names are empty, and its balances start from 0, giving LT 0.25.
    ASSERT_EQ(ledger->rowCount(), 1);
    ledger->first();
    EXPECT_EQ(ledger->field(col::LastName).asString(), "");
    EXPECT_EQ(ledger->field(col::Update).asDate(), monday);
    EXPECT_EQ(ledger->field(col::Excuse).asString(), "Imported Record");
    EXPECT_EQ(lastLedgerRow(), "Tard 0.25 0 0 0.25 0 0");

    // A blank Notified counts as notified; an unknown punch number is refused.
    addPunch("B1", monday, "2", "17:30:00", 0.5, "OT");
    // An empty Notified flag is accepted as notified.
    setNotified(3, "");
    ui.clear();
    ui.confirmAnswers = {true};
    EXPECT_EQ(command::importPunch(db, "B1", 3, ui), 0);
    EXPECT_EQ(command::importPunch(db, "B1", 9, ui), 1);
    EXPECT_EQ(ui.messages("error"), QStringList({"No punch record 9 for B1!"}));
}

TEST_F(IncidentActionsTest, DeclinedQuestionsChangeNothing)
{
    addPunch("B1", monday, "1", "08:15:00", -0.25, "Tard");
    // Without scripted answers all three questions are answered No. Each command still returns 0
    // but writes nothing, and Notified stays N.
    EXPECT_EQ(command::notifyPunch(db, "B1", 1, ui), 0);
    EXPECT_EQ(command::importPunch(db, "B1", 1, ui), 0);
    EXPECT_EQ(command::commentPunch(db, "B1", 1, ui), 0);
    EXPECT_EQ(ui.messages("confirm").size(), 3);
    EXPECT_EQ(column(tables::ClockPunches, "Notified", "B1"), QStringList({"N"}));
    EXPECT_EQ(column(tables::Incidents, "Badge/ID#"), QStringList());
    EXPECT_EQ(column(tables::Comments, "Badge/ID#"), QStringList());
}

TEST_F(IncidentActionsTest, CommentRecordGetsTheIncidentLinesOnce)
{
    addPunch("B1", monday, "9G", "15:00:00", -2, "Vac-");
    // A punch with code Q and no time, used to check a block without a type label.
    addPunch("B1", monday, "Q", "");
    ui.confirmAnswers = {true, true, true};
    EXPECT_EQ(command::commentPunch(db, "B1", 1, ui), 0);
    EXPECT_EQ(command::commentPunch(db, "B1", 2, ui), 0);
    // Commenting punch 1 again only gives an information message. Its block is not added twice.
    EXPECT_EQ(command::commentPunch(db, "B1", 1, ui), 0);
    EXPECT_EQ(ui.messages("information"), QStringList({"Comment already stored!"}));

    auto comments = open(tables::Comments, {Condition::equals(col::Badge, "B1")});
    ASSERT_EQ(comments->rowCount(), 1);  // a new record, then the same one
    comments->first();
    EXPECT_EQ(comments->field(col::Update).asDate(), ui.todayValue);
    const QStringList lines = comments->field(col::Comment).asString().split('\n');
    // Each block starts and ends with a line holding one space. The date is the fixture's monday,
    // and the amount has two decimals. The final empty string comes from the text ending in a
    // newline.
    const QStringList expected = {" ",
                                  "Clock Punch Incident Record",
                                  "Occurrence Date: 12/7/2026",
                                  "Occurrence Type:",
                                  "9G Emerg. Family Medical (using Vacation)",
                                  "Occurrence Time: 15:00:00",
                                  "Occurrence Amount: -2.00",
                                  "Category: Vac-",
                                  "Imported: N",
                                  "Notified: N",
                                  "Comment Stored: Y",
                                  " ",
                                  // The second punch: no code, no label line, blank time.
                                  " ",
                                  "Clock Punch Incident Record",
                                  "Occurrence Date: 12/7/2026",
                                  "Occurrence Type:",
                                  "Occurrence Time: ",
                                  "Occurrence Amount: 0.00",
                                  "Category: ",
                                  "Imported: N",
                                  "Notified: N",
                                  "Comment Stored: Y",
                                  " ",
                                  ""};
    EXPECT_EQ(lines, expected);
    // Both punches are marked as having their comment stored.
    EXPECT_EQ(column(tables::ClockPunches, "Comment Stored", "B1"), QStringList({"Y", "Y"}));
}

}  // namespace quorva::test
