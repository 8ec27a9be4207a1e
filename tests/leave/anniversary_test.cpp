/*
 * Tests the anniversary leave updates against a fixture with one employee per case: a probation
 * end, a monthly grant that hits the vacation limit, one already updated this month, and five
 * whose type, configuration or dates are wrong. runAnniversaryCommand and AnniversaryUpdates are
 * driven through a RecordingInteraction, whose scripted answers decide each confirm. The tests
 * read back the ledger, the personal data and snapshots of both employee tables to check what was
 * written. The last test covers StatusConfigEditor::copyRange, which copies one configuration row
 * over a range of years.
 */
#include "leave/anniversary_updates.h"
#include "leave/leave_operations.h"
#include "leave/status_configuration.h"
#include "tests/leave/leave_fixture.h"

using namespace quorva;
using namespace quorva::test;

namespace {

// Today is Monday 3 June 2024.
class AnniversaryTest : public LeaveTest {
protected:
    void SetUp() override
    {
        LeaveTest::SetUp();
        // Every write below stays in the transactions held by batch until it is destroyed at the
        // end of SetUp.
        auto batch = batchWrites();
        addConfig(QStringLiteral("E1"), {{0, 80, 40, "M", "Y", 0, "Y", 0}});
        // H1 has a row for each of the years 0 to 5, with a monthly period and vacation capped at
        // 80. Its 96 vacation and 24 sick hours a year come to 8 and 2 hours a month.
        std::vector<ConfigRow> hourly;
        for (int y = 0; y < 6; ++y)
            hourly.push_back({double(y), 96, 24, "M", "N", 80, "Y", 0});
        addConfig(QStringLiteral("H1"), hourly);
        addConfig(QStringLiteral("E2"), {{0, 10, 10, "W", "Y", 0, "Y", 0}});
        addConfig(QStringLiteral("S1"), {{0, 52, 52, "W", "", 0, "Y", 0}});

        // P1 is still new (New Emp Y) with its anniversary on 1 March, which is 94 days before 3
        // June. Its Sick Update of 1 June leaves it 2 days past due.
        addEmployee({"P1", "", "E1", 0, "Y", {2024, 3, 1}, {2024, 6, 1}});   // probation ended
        // M1 holds 76 vacation hours in its one ledger row, so of the 8 hours due only 4 fit under
        // the cap of 80.
        addEmployee({"M1", "", "H1", 4, "N", {2020, 1, 10}, {2024, 5, 15}});  // monthly, at the limit
        addLedgerRow({"M1", 2, "Sic-", {0, 76, 0, 10, 1}});
        addEmployee({"M2", "", "H1", 4, "N", {2020, 1, 10}, {2024, 6, 1}});   // updated this month
        addEmployee({"X1", "", "ZZ", 0, "N", {2023, 1, 1}, {2024, 1, 1}});
        // Y1 is in its second year, but E2 has only a year 0 row, and the run reports this as a
        // configuration error.
        addEmployee({"Y1", "", "E2", 0, "N", {2023, 4, 1}, {2024, 1, 1}});   // second year, one row
        addEmployee({"B1", "", "S1", 0, "N", {2024, 1, 1}, {2024, 5, 1}});   // VAcc neither Y nor N
        addEmployee({"N1", "", "H1", 0, "N", {}, {2024, 5, 1}});
        addEmployee({"D1", "", "H1", 0, "N", {2020, 1, 1}, {2024, 5, 1}});
        // Stores a text where a date belongs, which only writeRaw can do; the run must report it
        // rather than stop.
        writeRaw(QStringLiteral("quorva2"), QStringLiteral("D1"), 0, QStringLiteral("Anniversary"),
                 QStringLiteral("someday"));
    }

    // The errors that every full run ends with, in the order the fixture adds X1, Y1, B1, N1 and
    // D1; evaluate and perform runs both report them.
    const QStringList problems = {
        "error: Unknown Status Type ZZ for X1!",
        "error: E2 Status Configuration Incorrect: Configuration Year.",
        "error: S1 Status Configuration Incorrect: Accumulate Vacation must be Y or N for Year 0.",
        "error: No Anniversary Date Entered!",
        "error: Personal Data of D1: Anniversary \"someday\" is not a valid Date!",
    };
};

}  // namespace

TEST_F(AnniversaryTest, PerformAllGrantsWhatIsDueAndIsSafeToRepeat)
{
    // Keeps the rows the perform run must not touch, leaving out every row that mentions P1 and
    // M1's rows in quorva2 and quorva4.
    const QStringList untouched = [&] {
        QStringList rows;
        for (const QString& row : snapshot())
            if (!row.contains(QStringLiteral("|P1|")) && !row.startsWith(QStringLiteral("quorva2:P1|")) &&
                !row.startsWith(QStringLiteral("quorva2:M1|")) && !row.startsWith(QStringLiteral("quorva4:M1|")))
                rows << row;
        return rows;
    }();

    // Twenty Yes answers cover every confirm the run can ask; answers left unused are not checked.
    ui.answerYes(20);
    // Returns 1 because five employees end in errors, even though P1 and M1 are updated.
    EXPECT_EQ(runAnniversaryCommand(db, true, true, QString(), ui), 1);  // some employees could not be updated
    QStringList expected = {
        "confirm: Perform Updates on All Employees? -> Yes",
        "confirm: Perform Probation Update for P1? -> Yes",
        "confirm: Perform Monthly Update for M1? -> Yes",
        "confirm: Vac. Limit reached - Employee will lose 4 hours vacation! Update anyway? -> Yes",
        "information: No Update Due for M2!",
    };
    expected += problems;
    EXPECT_EQ(ui.log, expected);

    // Probation: prorated over 364 days by the 94 days employed, no limit.
    const auto p1 = ledger(QStringLiteral("P1"));
    ASSERT_EQ(p1.size(), 2u);
    // EXPECT_EQ compares doubles exactly, so these are computed as 80.0 / 364 * 94 (about 20.66)
    // and 40.0 / 364 * 94 (about 10.33) to match the stored hours bit for bit.
    const double vac = 80.0 / 364 * 94, sick = 40.0 / 364 * 94;
    EXPECT_EQ(p1[0].code, QStringLiteral("Vac+"));
    EXPECT_EQ(p1[0].hours, vac);
    EXPECT_EQ(p1[0].balances, (Balances{0, vac, 0, 0, 0}));
    EXPECT_EQ(p1[0].excuse, QStringLiteral("Probation End Update"));
    EXPECT_EQ(p1[1].code, QStringLiteral("Sic+"));
    // The sick row also carries the vacation granted by the row before it, because each ledger row
    // holds all the running balances.
    EXPECT_EQ(p1[1].balances, (Balances{0, vac, 0, sick, 0}));
    EXPECT_EQ(p1[1].date, ui.todayValue);
    EXPECT_EQ(personalValue(QStringLiteral("P1"), QStringLiteral("New Emp")), QVariant(QStringLiteral("N")));
    EXPECT_EQ(personalValue(QStringLiteral("P1"), QStringLiteral("Sick Update")), QVariant(ui.todayValue));
    EXPECT_EQ(personalValue(QStringLiteral("P1"), QStringLiteral("Update")), QVariant(ui.todayValue));
    EXPECT_EQ(personalValue(QStringLiteral("P1"), QStringLiteral("Years On Job")), QVariant(0.0));

    // Monthly at the limit: 8 due, 4 fit under 80; sick accumulates.
    const auto m1 = ledger(QStringLiteral("M1"));
    ASSERT_EQ(m1.size(), 3u);
    // m1[0] is the fixture's Sic- row. The Vac+ row grants only the 4 hours that fit under the
    // cap, and the other 4 are the hours the limit question said would be lost.
    EXPECT_EQ(m1[1].hours, 4);
    EXPECT_EQ(m1[1].balances, (Balances{0, 80, 0, 10, 1}));
    EXPECT_EQ(m1[1].excuse, QStringLiteral("Monthly Update"));
    // SAcc Y with SAccTo 0 does not stop H1's sick grant, so the full 2 hours go in and 10 becomes
    // 12.
    EXPECT_EQ(m1[2].hours, 2);
    EXPECT_EQ(m1[2].balances, (Balances{0, 80, 0, 12, 1}));
    // daysTo gives 1606 days from 10 January 2020 to 3 June 2024. The integer division by 365
    // yields 4 before the conversion to double, so only whole years are stored.
    EXPECT_EQ(personalValue(QStringLiteral("M1"), QStringLiteral("Years On Job")),
              QVariant(double(QDate(2020, 1, 10).daysTo(ui.todayValue) / 365)));

    // Nothing else changed, and a second run the same day grants nothing.
    QStringList rest;
    // Rebuilds untouched from the current snapshot; equality shows that every untouched row is
    // still present, unchanged and in the same order.
    for (const QString& row : snapshot())
        if (untouched.contains(row))
            rest << row;
    EXPECT_EQ(rest, untouched);
    const QStringList afterFirst = snapshot();
    ui.clear();
    ui.answerYes(20);
    // On a second run the same day, P1 is no longer new and M1's Sick Update is today. Nothing is
    // due, so the snapshot must not move.
    EXPECT_EQ(runAnniversaryCommand(db, true, true, QString(), ui), 1);
    expected = QStringList{"confirm: Perform Updates on All Employees? -> Yes", "information: No Update Due for P1!",
                           "information: No Update Due for M1!", "information: No Update Due for M2!"} +
               problems;
    EXPECT_EQ(ui.log, expected);
    EXPECT_EQ(snapshot(), afterFirst);
}

TEST_F(AnniversaryTest, DecliningALimitQuestion)
{
    AnniversaryUpdates updates(db, ui);
    ASSERT_TRUE(updates.locate(QStringLiteral("M1")));
    // Declining the vacation limit skips only the vacation grant; the sick grant and the Sick
    // Update date still go through.
    ui.confirmAnswers = {true, false};  // perform, but not beyond the vacation limit
    EXPECT_FALSE(updates.evaluateEmployee(AnniversaryUpdates::Mode::Perform).error);
    auto m1 = ledger(QStringLiteral("M1"));
    ASSERT_EQ(m1.size(), 2u);
    EXPECT_EQ(m1[1].code, QStringLiteral("Sic+"));
    // Vacation stays at 76 because no Vac+ row is written, and sick goes from 10 to 12.
    EXPECT_EQ(m1[1].balances, (Balances{0, 76, 0, 12, 1}));
    EXPECT_EQ(personalValue(QStringLiteral("M1"), QStringLiteral("Sick Update")), QVariant(ui.todayValue));

    // Declining the sick limit leaves the update due: Sick Update stays as it was.
    addConfig(QStringLiteral("T1"), {{0, 52, 52, "W", "Y", 0, "N", 20}});
    addEmployee({"W1", "", "T1", 0, "N", {2024, 1, 1}, {2024, 5, 20}});
    addLedgerRow({"W1", 20, "Sic+", {0, 0, 0, 20, 0}});
    AnniversaryUpdates again(db, ui);
    ASSERT_TRUE(again.locate(QStringLiteral("W1")));
    ui.clear();
    ui.confirmAnswers = {true, false};
    again.evaluateEmployee(AnniversaryUpdates::Mode::Perform);
    EXPECT_EQ(ui.log, (QStringList{"confirm: Perform Weekly Update for W1? -> Yes",
                                   "confirm: Sick Limit reached - Employee will lose 1 hours sick leave! Update "
                                   "anyway? -> No"}));
    const auto w1 = ledger(QStringLiteral("W1"));
    ASSERT_EQ(w1.size(), 2u);
    // Only the 1 vacation hour is written. Unlike the vacation case above, declining here also
    // keeps Sick Update at 20 May, so the update stays due.
    EXPECT_EQ(w1[1].balances, (Balances{0, 1, 0, 20, 0}));
    EXPECT_EQ(personalValue(QStringLiteral("W1"), QStringLiteral("Sick Update")), QVariant(QDate(2024, 5, 20)));
}

TEST_F(AnniversaryTest, EvaluateShowsWhatIsDue)
{
    AnniversaryUpdates updates(db, ui);
    ASSERT_TRUE(updates.locate(QStringLiteral("P1")));
    // The label reads Probation End: while P1's New Emp is Y, and Last Updated: otherwise, as
    // selectEmployee(1) shows below.
    EXPECT_EQ(updates.display().sickUpdateLabel, QStringLiteral("Probation End:"));
    // Evaluate mode only fills the display: no dialog is shown and nothing is written.
    updates.evaluateEmployee(AnniversaryUpdates::Mode::Evaluate);
    EXPECT_TRUE(ui.log.isEmpty());
    EXPECT_TRUE(updates.display().dueMark);
    EXPECT_EQ(updates.display().dueName, QStringLiteral("Probation"));
    // 155 is the day of the year of 3 June 2024 (31+29+31+30+31+3 in a leap year). It is 94 days
    // since 1 March and 2 days past the 1 June Sick Update.
    EXPECT_EQ(updates.display().resultLines, (QStringList{"Day of Year: 155", "Days since Anniversary: 94",
                                                          "Needs Probation Update!", "Days Past Due: 2"}));
    // Moving to another employee clears the due mark and leaves four empty result lines.
    updates.selectEmployee(1);
    EXPECT_FALSE(updates.display().dueMark);
    EXPECT_EQ(updates.display().resultLines, QStringList(4));
    EXPECT_EQ(updates.display().sickUpdateLabel, QStringLiteral("Last Updated:"));

    const QStringList before = snapshot();
    ui.answerYes(1);
    // One Yes answers the opening confirm, and Evaluate mode asks no per-employee questions. The
    // counts cover all 8 employees, 5 of them in error.
    const auto run = updates.evaluateAll(AnniversaryUpdates::Mode::Evaluate);
    EXPECT_EQ(run.employees, 8);
    EXPECT_EQ(run.errors, 5);
    const QStringList expected = QStringList{"confirm: Evaluate All Employees for Updates Due? -> Yes",
                                             "information: Update Due for P1!", "information: Update Due for M1!",
                                             "information: No Update Due for M2!"} +
                                 problems;
    EXPECT_EQ(ui.log, expected);
    EXPECT_EQ(snapshot(), before);

    ui.clear();
    // With both flags false, the command reports on the named employee and returns 0; an unknown
    // badge returns 1.
    EXPECT_EQ(runAnniversaryCommand(db, false, false, QStringLiteral("M2"), ui), 0);
    EXPECT_EQ(ui.log, QStringList{"information: No Update Due for M2!"});
    EXPECT_EQ(runAnniversaryCommand(db, false, false, QStringLiteral("none"), ui), 1);
    // No scripted answer is left, and an unanswered confirm reads as No, so the perform run is
    // declined before it reaches any employee.
    EXPECT_TRUE(updates.evaluateAll(AnniversaryUpdates::Mode::Perform).declined);
}

TEST_F(AnniversaryTest, CopyConfigurationOverARangeOfYears)
{
    std::vector<ConfigRow> rows;
    // Every column is derived from its year so that a copied row shows where it came from: year y
    // has vac 10y, sic 5y and VAccTo 100+y.
    for (int y = 0; y <= 10; ++y)
        rows.push_back({double(y), 10.0 * y, 5.0 * y, "A", "N", 100.0 + y, "Y", 0});
    addConfig(QStringLiteral("T2"), rows);
    StatusConfigEditor editor(db);
    ASSERT_TRUE(editor.showType(QStringLiteral("T2"), ui));
    auto vacByRow = [&] {
        std::vector<double> out;
        for (const StatusConfigRow& r : readStatusConfigRows(editor.view(), QStringLiteral("T2")))
            out.push_back(r.vac);
        return out;
    };
    auto yearsByRow = [&] {
        std::vector<double> out;
        for (const StatusConfigRow& r : readStatusConfigRows(editor.view(), QStringLiteral("T2")))
            out.push_back(r.year);
        return out;
    };
    const std::vector<double> years = yearsByRow();

    // The current row is year 2, with vac 20, and it is the source of each copy.
    editor.view().moveTo(2);
    using C = StatusConfigEditor::CopyOutcome;
    // A From above To is refused with an error. 0 to 4 and 5 to 5 come back as Nothing without a
    // message, and a To that is not a whole number is refused. A valid range with no scripted
    // answer is declined.
    EXPECT_EQ(editor.copyRange(QStringLiteral("6"), QStringLiteral("3"), ui), C::Refused);
    EXPECT_EQ(editor.copyRange(QStringLiteral("0"), QStringLiteral("4"), ui), C::Nothing);
    EXPECT_EQ(editor.copyRange(QStringLiteral("5"), QStringLiteral("5"), ui), C::Nothing);
    EXPECT_EQ(editor.copyRange(QStringLiteral("3"), QStringLiteral("six"), ui), C::Refused);
    EXPECT_EQ(editor.copyRange(QStringLiteral("3"), QStringLiteral("6"), ui), C::Declined);
    EXPECT_EQ(ui.log, (QStringList{"error: Error entering year values!", "error: To Year: six is not a valid whole number!",
                                   "confirm: Copy status configuration from year 3 to year 6? -> No"}));
    EXPECT_EQ(vacByRow(), (std::vector<double>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));

    ui.answerYes(2);
    EXPECT_EQ(editor.copyRange(QStringLiteral("3"), QStringLiteral("6"), ui), C::Done);
    // Years 3 to 6 now hold year 2's values, while each row keeps its own Year.
    EXPECT_EQ(vacByRow(), (std::vector<double>{0, 10, 20, 20, 20, 20, 20, 70, 80, 90, 100}));
    EXPECT_EQ(yearsByRow(), years);
    const auto copied = readStatusConfigRows(editor.view(), QStringLiteral("T2"))[5];
    // The rest of the row is copied too: VAccTo 102 and sic 10 are year 2's values.
    EXPECT_EQ(copied.vAccTo, 102);
    EXPECT_EQ(copied.sic, 10);

    // A To year that no later row holds copies to the end.
    editor.view().moveTo(1);
    // The source is now year 1, with vac 10. No Year reaches 99, so the copy runs to the last row
    // and overwrites years 9 and 10.
    EXPECT_EQ(editor.copyRange(QStringLiteral("9"), QStringLiteral("99"), ui), C::Done);
    EXPECT_EQ(vacByRow(), (std::vector<double>{0, 10, 20, 20, 20, 20, 20, 70, 80, 10, 10}));

    // An unknown type is rejected and leaves the view closed.
    EXPECT_FALSE(editor.showType(QStringLiteral("Z9"), ui));
    EXPECT_FALSE(editor.view().isActive());
}
