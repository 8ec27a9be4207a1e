/*
 * Tests recalculateLedger, which after a confirmation rewrites the balances of every ledger row
 * after the first from the row before it. It also tests runRecalcCommand, which runs a
 * recalculation for a badge and returns an exit status. The recalc helper builds fresh views,
 * locates the badge and runs one recalculation, so each call reads the ledger as stored. The cases
 * cover a full rebuild over mixed codes, a repeat run, ledgers too short to rebuild, a row whose
 * hours are not a number, and a declined question.
 */
#include "leave/employee_views.h"
#include "leave/leave_operations.h"
#include "leave/recalculation.h"
#include "tests/leave/leave_fixture.h"

using namespace quorva;
using namespace quorva::test;

namespace {

class RecalculationTest : public LeaveTest {
protected:
    RecalcOutcome recalc(const QString& badge)
    {
        EmployeeViews views(db);
        EXPECT_TRUE(views.locate(badge));
        return recalculateLedger(views.incidents, badge, ui);
    }
};

}  // namespace

TEST_F(RecalculationTest, RebuildsEveryRowAfterTheFirst)
{
    addEmployee({QStringLiteral("7")});
    // The first row's balances are wrong on purpose: they stay and propagate.
    addLedgerRow({"7", 40, "Vac+", {1, 41, 0, 10, 0}});
    addLedgerRow({"7", 8, "Comp", {9, 33, 0, 10, 0}});    // entered: charged against vacation
    addLedgerRow({"7", 4, "Vac-", {4, 41, 0, 10, 0}});    // mass update: Vac Taken only
    addLedgerRow({"7", 2, "sic-", {0, 0, 0, 0, 0}});      // typed by hand, lower case
    addLedgerRow({"7", -0.5, "TARD", {0, 0, 0, 0, 0}});
    addLedgerRow({"7", 3, "OT", {0, 0, 0, 0, 0}});
    addLedgerRow({"7", -8, "Comp", {0, 0, 0, 0, 0}});
    addLedgerRow({"7", 1, "Xyz", {0, 0, 0, 0, 0}});

    // One Yes for each of the two runs below.
    ui.answerYes(2);
    ASSERT_EQ(recalc(QStringLiteral("7")), RecalcOutcome::Done);
    EXPECT_EQ(ui.log, QStringList{"confirm: Recalculate All Incident Entries for 7? -> Yes"});
    // Each row is derived from the previous one. Comp 8 adds 8 available (49). Vac- 4 gives 5
    // taken and 45 available. sic- 2 gives 2 taken and 8 available. TARD -0.5 puts the leave total
    // at -0.5, and OT and Xyz change nothing. Comp -8 takes 8 from taken and adds 8 available: 5 -
    // 8 = -3 and 45 + 8 = 53.
    const std::vector<Balances> expected = {
        {1, 41, 0, 10, 0},     {1, 49, 0, 10, 0},    {5, 45, 0, 10, 0},    {5, 45, 2, 8, 0},
        {5, 45, 2, 8, -0.5},   {5, 45, 2, 8, -0.5},  {-3, 53, 2, 8, -0.5}, {-3, 53, 2, 8, -0.5},
    };
    auto balances = [&] {
        std::vector<Balances> out;
        for (const LedgerRow& r : ledger(QStringLiteral("7")))
            out.push_back(r.balances);
        return out;
    };
    EXPECT_EQ(balances(), expected);
    const auto codes = ledger(QStringLiteral("7"));
    EXPECT_EQ(codes[3].code, QStringLiteral("sic-"));  // codes and hours are never rewritten
    EXPECT_EQ(codes[4].hours, -0.5);

    // A second run gives the same ledger.
    ASSERT_EQ(recalc(QStringLiteral("7")), RecalcOutcome::Done);
    EXPECT_EQ(balances(), expected);
}

TEST_F(RecalculationTest, ShortLedgersDeclinedRunsAndBadInputChangeNothing)
{
    addEmployee({QStringLiteral("1")});
    addEmployee({QStringLiteral("2")});
    addEmployee({QStringLiteral("3")});
    addLedgerRow({"2", 40, "Vac+", {0, 40, 0, 0, 0}});
    addLedgerRow({"3", 40, "Vac+", {0, 40, 0, 0, 0}});
    addLedgerRow({"3", 8, "Vac-", {0, 0, 0, 0, 0}});
    addLedgerRow({"3", 8, "Vac-", {0, 0, 0, 0, 0}});
    // Row 1, counted from 0, is the second of employee 3's three rows, which the error calls
    // record 2 of 3.
    writeRaw(QStringLiteral("quorva4"), QStringLiteral("3"), 1, QStringLiteral("Leave Hours"), QStringLiteral("eight"));
    const QStringList before = snapshot();

    // The first three calls use up all three Yes answers, so each asks before counting or reading
    // rows, and the fourth finds none left.
    ui.answerYes(3);
    EXPECT_EQ(recalc(QStringLiteral("1")), RecalcOutcome::TooFewRows);
    EXPECT_EQ(recalc(QStringLiteral("2")), RecalcOutcome::TooFewRows);
    EXPECT_EQ(recalc(QStringLiteral("3")), RecalcOutcome::BadInput);
    EXPECT_EQ(recalc(QStringLiteral("3")), RecalcOutcome::Declined);  // no answers left: No
    EXPECT_EQ(ui.messages(QStringLiteral("information")),
              QStringList(2, QStringLiteral("Insufficient number of records to recalculate!")));
    EXPECT_EQ(ui.messages(QStringLiteral("error")),
              QStringList{"Incident record 2 of 3: Leave Hours \"eight\" is not a valid number!"});
    // The failed parse left every stored row as it was.
    EXPECT_EQ(snapshot(), before);
    // Every busy state begun by these runs was ended, including on the early exits.
    EXPECT_EQ(ui.busyDepth, 0);
}

TEST_F(RecalculationTest, CommandExitStatus)
{
    addEmployee({QStringLiteral("5")});
    addLedgerRow({"5", 40, "Vac+", {0, 40, 0, 0, 0}});
    addLedgerRow({"5", 8, "Vac-", {8, 40, 0, 0, 0}});
    EXPECT_EQ(runRecalcCommand(db, QStringLiteral("5"), ui), 0);  // answered No: ran to its end
    // The run was declined, so the second row keeps its stored 40.
    EXPECT_EQ(ledger(QStringLiteral("5"))[1].balances.vacAvail, 40);
    ui.answerYes(1);
    EXPECT_EQ(runRecalcCommand(db, QStringLiteral("5"), ui), 0);
    // After a Yes, the second row is rebuilt from the first: 40 - 8 = 32.
    EXPECT_EQ(ledger(QStringLiteral("5"))[1].balances.vacAvail, 32);
    // An unknown badge exits with 1 and reports that the employee was not found.
    EXPECT_EQ(runRecalcCommand(db, QStringLiteral("nobody"), ui), 1);
    EXPECT_EQ(ui.log.last(), QStringLiteral("error: Employee not found!"));
}
