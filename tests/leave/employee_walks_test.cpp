// Operations that walk the listed employees: mass updates, record clearing, latest records.

#include "leave/employee_views.h"
#include "leave/latest_records.h"
#include "leave/leave_operations.h"
#include "leave/mass_update.h"
#include "leave/record_clearing.h"
#include "tests/leave/leave_fixture.h"

#include <QFile>
#include <QTemporaryDir>

using namespace quorva;
using namespace quorva::test;

namespace {

class EmployeeWalkTest : public LeaveTest {
protected:
    void SetUp() override
    {
        LeaveTest::SetUp();
        auto batch = batchWrites();
        // Each employee differs in one way from the mass update filter below: years of 2, 5 and
        // 5.5, status H2, status h1 in lower case, or department Office.
        addEmployee({"A2", "Shop", "H1", 2});
        addEmployee({"A5", "Shop", "H1", 5});
        addEmployee({"A55", "Shop", "H1", 5.5});
        addEmployee({"A3", "Shop", "H2", 3});
        addEmployee({"a3", "Shop", "h1", 3});  // status stored in lower case
        addEmployee({"B3", "Office", "H1", 3});
        // A5 gets two rows; the later one, with Vac Taken 5, is the base for any new balances.
        addLedgerRow({"A5", 40, "Vac+", {1, 40, 2, 30, 4}});
        addLedgerRow({"A5", 4, "Vac-", {5, 36, 2, 30, 4}});
        addLedgerRow({"B3", 10, "Sic+", {0, 0, 0, 10, 0}});
        addLedgerRow({"A3", 10, "Sic+", {0, 0, 0, 10, 0}});
    }

    // Lists the badge once for each ledger row with the given excuse, walking the badges in
    // fixture order, so an employee updated twice would appear twice.
    std::vector<QString> badgesWithRowsBy(const QString& excuse)
    {
        std::vector<QString> out;
        for (const char* b : {"A2", "A5", "A55", "A3", "a3", "B3"})
            for (const LedgerRow& r : ledger(QString::fromLatin1(b)))
                if (r.excuse == excuse)
                    out.push_back(r.badge);
        return out;
    }
};

}  // namespace

TEST_F(EmployeeWalkTest, MassUpdateOfADepartmentAndARange)
{
    // The views hold only department Shop, so B3 is excluded before the status and range checks.
    EmployeeViews views(db, QStringLiteral("Shop"));
    MassUpdateRequest request;
    request.category = MassCategory::VacationTaken;
    request.status = QStringLiteral("H1");
    // The range 2 to 5 includes both ends: A2 and A5 qualify, while A55 at 5.5 years does not.
    request.specifyRange = true;
    request.fromText = QStringLiteral("2");
    request.toText = QStringLiteral("5");
    request.hoursText = QStringLiteral("8");
    ui.answerYes(1);
    const MassUpdateResult result = performMassUpdate(views.index, views.incidents, request, ui);
    EXPECT_EQ(result.outcome, MassUpdateOutcome::Done);
    EXPECT_EQ(ui.log, QStringList{"confirm: Perform Mass Update for Vac. Taken category, on H1 Status Type(s), for "
                                  "Selected Employment Length Range of 2 to 5 years? -> Yes"});
    // Not: 5.5 years, status H2, status "h1", the other department.
    EXPECT_EQ(badgesWithRowsBy(QStringLiteral("Mass Update Vac-")), (std::vector<QString>{"A2", "A5"}));
    const LedgerRow a5 = ledger(QStringLiteral("A5")).back();
    // Only Vac Taken moves, from 5 to 13; the other balances are carried from A5's latest row.
    EXPECT_EQ(a5.balances, (Balances{13, 36, 2, 30, 4}));  // Vac Taken only
    EXPECT_EQ(a5.code, QStringLiteral("Vac-"));
    EXPECT_EQ(a5.hours, 8);
    EXPECT_EQ(a5.date, ui.todayValue);
    // A2 had no ledger row, so its balances start from zero and the 8 hours make up its whole Vac
    // Taken.
    EXPECT_EQ(ledger(QStringLiteral("A2")).back().balances, (Balances{8, 0, 0, 0, 0}));
    EXPECT_EQ(ui.progressLog, (QStringList{"Searching...", "Updating Employee A2", "Updating Employee A5", "Done!"}));
}

TEST_F(EmployeeWalkTest, MassUpdateRefusalsChangeNothing)
{
    struct Case {
        bool range;
        const char* from;
        const char* to;
        const char* hours;
        const char* message;
    };
    // With specifyRange false, From and To are not checked, so 9 to 2 passes and it is the zero
    // hours that are refused. The last case is valid but has no scripted answer, so its confirm is
    // declined.
    const Case cases[] = {
        {true, "5", "2", "8", "error: Employment Length: \"From\" must be less than \"To\"!"},
        {true, "-1", "2", "8", "error: Employment Length: Values must be greater than or equal to 0!"},
        {true, "1", "2", "0", "error: Update hours: Value must be other than 0!"},
        {false, "9", "2", "0", "error: Update hours: Value must be other than 0!"},
        {false, "0", "0", "eight", "error: Hours: eight is not a valid number!"},
        {true, "x", "2", "8", "error: From: x is not a valid number!"},
        {false, "0", "0", "8", "confirm: Perform Mass Update for Sick Avail category, on All Status Type(s), for All "
                               "Employment Length Ranges? -> No"},
    };
    const QStringList before = snapshot();
    EmployeeViews views(db);
    for (const Case& c : cases) {
        ui.clear();
        MassUpdateRequest request;
        request.category = MassCategory::SickAvailable;
        request.status = QStringLiteral("All");
        request.specifyRange = c.range;
        request.fromText = QString::fromLatin1(c.from);
        request.toText = QString::fromLatin1(c.to);
        request.hoursText = QString::fromLatin1(c.hours);
        const MassUpdateResult result = performMassUpdate(views.index, views.incidents, request, ui);
        // Each case must end with no employee updated and the case's message as the only log line.
        EXPECT_EQ(result.updated, 0);
        EXPECT_EQ(ui.log, QStringList{QString::fromLatin1(c.message)});
    }

    // A balance typed by hand in any qualifying ledger stops the whole update before it writes.
    writeRaw(QStringLiteral("quorva4"), QStringLiteral("B3"), 0, QStringLiteral("Vac Taken"), QStringLiteral("n/a"));
    const QStringList withBadValue = snapshot();
    ui.clear();
    ui.answerYes(1);
    // Category is left at its default and no range is set, so every listed employee qualifies and
    // B3's bad balance is reached.
    MassUpdateRequest request;
    request.status = QStringLiteral("All");
    request.hoursText = QStringLiteral("-2.5");
    EXPECT_EQ(performMassUpdate(views.index, views.incidents, request, ui).outcome,
              MassUpdateOutcome::BadInput);
    EXPECT_EQ(ui.log.last(), QStringLiteral("error: Latest incident record of B3: Vac Taken \"n/a\" is not a valid number!"));
    // The snapshot equals the one taken after the bad write, so no employee received a row even
    // though others qualify. The inequality with before shows that the raw write itself landed.
    EXPECT_EQ(snapshot(), withBadValue);
    EXPECT_NE(before, withBadValue);
}

TEST_F(EmployeeWalkTest, MassUpdateCommandTakesCaptionsAndTheDepartment)
{
    ui.answerYes(1);
    // The category is given by caption in any letter case, department Office keeps only B3, and -2
    // hours lower B3's Sick Avail from 10 to 8 under a Sic+ excuse.
    EXPECT_EQ(runMassUpdateCommand(db, QStringLiteral("Office"), QStringLiteral("sick available"), QStringLiteral("All"),
                                   QStringLiteral("-2"), std::nullopt, ui),
              0);
    EXPECT_EQ(badgesWithRowsBy(QStringLiteral("Mass Update Sic+")), std::vector<QString>{"B3"});
    EXPECT_EQ(ledger(QStringLiteral("B3")).back().balances.sickAvail, 8);
    EXPECT_EQ(runMassUpdateCommand(db, QStringLiteral("all"), QStringLiteral("Comp Time"), QStringLiteral("All"),
                                   QStringLiteral("2"), std::nullopt, ui),
              2);
    EXPECT_EQ(runMassUpdateCommand(db, QStringLiteral("all"), QStringLiteral("Sick Taken"), QStringLiteral("h1"),
                                   QStringLiteral("2"), std::nullopt, ui),
              2);
}

TEST_F(EmployeeWalkTest, ClearingKeepsLatestRowsOrNothing)
{
    // A5 now has three rows and B3 two, so the keep-latest options have rows to delete.
    addLedgerRow({"A5", 1, "Tard", {5, 36, 2, 30, 5}});
    addLedgerRow({"B3", 2, "Sic-", {0, 0, 2, 8, 0}});

    // Option 1 for one employee: only the latest row stays, balances untouched.
    {
        EmployeeViews views(db);
        ASSERT_TRUE(views.locate(QStringLiteral("A5")));
        ui.answerYes(1);
        // Two of A5's three rows are deleted. The Tard row stays with its stored balances, which
        // are not recomputed.
        const ClearResult r = clearRecords(views.index, views.incidents, ClearOption::EmployeeKeepLatest, ui);
        EXPECT_EQ(r.deleted, 2);
        EXPECT_EQ(ui.log, QStringList{"confirm: Clear All But Last Attendance Record for A5? -> OK"});
        EXPECT_EQ(ui.progressLog, (QStringList{"Clearing Records for A5", "Done!"}));
    }
    ASSERT_EQ(ledger(QStringLiteral("A5")).size(), 1u);
    EXPECT_EQ(ledger(QStringLiteral("A5"))[0].balances, (Balances{5, 36, 2, 30, 5}));

    // Cancel clears nothing.
    const QStringList before = snapshot();
    {
        EmployeeViews views(db);
        // No answer is scripted, so the confirm is declined and nothing is deleted.
        EXPECT_EQ(clearRecords(views.index, views.incidents, ClearOption::AllEmployees, ui).outcome,
                  RunStatus::Declined);
    }
    EXPECT_EQ(snapshot(), before);

    // Option 3 through the department filter: the office keeps its latest row, the shop is
    // untouched; option 2 then empties the shop's ledgers.
    ui.answerYes(2);
    // Option 3 keeps only the latest row of each Office employee: B3 keeps its Sic- row, and A3 in
    // Shop keeps its one row.
    EXPECT_EQ(runClearCommand(db, QStringLiteral("Office"), 3, QString(), ui), 0);
    EXPECT_EQ(ledger(QStringLiteral("B3")).size(), 1u);
    EXPECT_EQ(ledger(QStringLiteral("B3"))[0].code, QStringLiteral("Sic-"));
    EXPECT_EQ(ledger(QStringLiteral("A3")).size(), 1u);
    // Department names are compared exactly, so shop lists no one; the command still returns 0 and
    // A3 keeps its row.
    EXPECT_EQ(runClearCommand(db, QStringLiteral("shop"), 2, QString(), ui), 0);  // department compared exactly
    EXPECT_EQ(ledger(QStringLiteral("A3")).size(), 1u);
    ui.answerYes(1);
    // Option 2 deletes every ledger row of Shop's employees and leaves Office's B3 as it was.
    EXPECT_EQ(runClearCommand(db, QStringLiteral("Shop"), 2, QString(), ui), 0);
    EXPECT_TRUE(ledger(QStringLiteral("A3")).empty());
    EXPECT_TRUE(ledger(QStringLiteral("A5")).empty());
    EXPECT_EQ(ledger(QStringLiteral("B3")).size(), 1u);
    // 0 is not a clearing option, and the command returns 2.
    EXPECT_EQ(runClearCommand(db, QStringLiteral("all"), 0, QString(), ui), 2);
}

TEST_F(EmployeeWalkTest, LatestRecordsTextFile)
{
    // A 12-character badge and a five-digit balance check that the columns keep their widths; L2
    // has no ledger row.
    addEmployee({"EMPLOYEE0012", "Lab", "H1", 1});
    addEmployee({"L2", "Lab", "H1", 1});
    // The fifth balance prints under LTotal and the row's hours under LHours.
    addLedgerRow({"EMPLOYEE0012", 1.5, "Comp", {12.5, 12345.5, 0, 118.75, -0.25}, {2024, 5, 31}, "Twenty characters!!!"});

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("latest.txt"));
    // Fixing the time, with today fixed by the fixture, makes the header's date and time
    // repeatable.
    ui.nowValue = QTime(14, 5, 9);
    ASSERT_EQ(runLatestCommand(db, QStringLiteral("Lab"), path, ui), 0) << ui.log.join(QLatin1Char('\n'));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // The file ends with a newline, so split leaves an empty last element, which is the final
    // entry of expected.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // L2's line has blanks for badge, category, date and excuse and 0.00 for the six numbers. Its
    // widths (12 + 5×9 + 5 + 9 + 11 + 21) add up to the same 103 characters as the header.
    const QStringList expected = {
        "Quorva - Latest Data for Employees in Department: Lab",
        "Search performed on: 6/3/2024 at 14:05:09",
        "",
        "   Badge/ID#   VTaken   VAvail   STaken   SAvail   LHours LCat   LTotal       Date               Excuse",
        QString(103, QLatin1Char('-')),
        "",
        "EMPLOYEE0012    12.50 12345.50     0.00   118.75     1.50 Comp    -0.25  5/31/2024 Twenty characters!!!",
        QString(12, QLatin1Char(' ')) + QStringLiteral("     0.00").repeated(5) + QString(5, QLatin1Char(' ')) +
            QStringLiteral("     0.00") + QString(11 + 21, QLatin1Char(' ')),
        "",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(lines[3].size(), 103);

    EmployeeViews all(db);
    // Rows follow the index order, so row 1 is A5, and column 2 holds its latest Vac Avail of 36
    // in two-decimal form.
    const LatestRecords records = collectLatestRecords(all.index, QStringLiteral("ALL"), ui.format);
    EXPECT_EQ(records.title, QStringLiteral("Latest Information for All Employees"));
    EXPECT_EQ(records.rows.size(), 8u);
    EXPECT_EQ(records.rows[1][0], QStringLiteral("A5"));
    EXPECT_EQ(records.rows[1][2], QStringLiteral("36.00"));

    // A path inside a missing directory cannot be opened, so the command returns 1 with an error
    // that begins with the path.
    EXPECT_EQ(runLatestCommand(db, QStringLiteral("all"), dir.filePath(QStringLiteral("no/such/dir/x.txt")), ui), 1);
    EXPECT_TRUE(ui.log.last().startsWith(QStringLiteral("error: ") + dir.filePath(QStringLiteral("no/such/dir/x.txt"))));
}
