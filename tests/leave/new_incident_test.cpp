/*
 * Tests NewIncidentEntry, the state behind the new attendance record form, without any widgets. An
 * entry is opened on one employee, takes a type, hours, date and comment as text, previews
 * adjusted balances from the latest ledger row, checks the entry and appends one row. Employee
 * 1001 has no ledger rows; 1002 has two, the latest with balances 8, 32, 0, 24, 2. Checks report
 * through ui, whose log the tests compare. A snapshot of the stored data shows that failed appends
 * write nothing.
 */
#include "leave/employee_views.h"
#include "data/date_check.h"
#include "leave/new_incident.h"
#include "tests/leave/leave_fixture.h"

using namespace quorva;
using namespace quorva::test;

namespace {

class NewIncidentTest : public LeaveTest {
protected:
    void SetUp() override
    {
        LeaveTest::SetUp();
        addEmployee({QStringLiteral("1001")});
        addEmployee({QStringLiteral("1002")});
        addLedgerRow({"1002", 40, "Vac+", {0, 40, 0, 0, 0}, {2024, 5, 1}, ""});
        addLedgerRow({"1002", 8, "Vac-", {8, 32, 0, 24, 2}, {2024, 5, 20}, "Trip"});
        views = std::make_unique<EmployeeViews>(db);
    }
    // The badge must be located first, so that the incidents view holds that employee's rows when
    // the entry reads its current balances.
    NewIncidentEntry open(const QString& badge)
    {
        EXPECT_TRUE(views->locate(badge));
        return NewIncidentEntry(views->incidents, badge, ui);
    }
    std::unique_ptr<EmployeeViews> views;
};

}  // namespace

TEST_F(NewIncidentTest, FirstIncidentStartsFromZeroBalances)
{
    NewIncidentEntry entry = open(QStringLiteral("1001"));
    EXPECT_EQ(entry.title(), QStringLiteral("New Attendance Record for Employee 1001"));
    EXPECT_EQ(entry.employeeLabel(), QStringLiteral("ID# 1001"));
    // With no rows, all five current texts are empty.
    EXPECT_EQ(entry.currentTexts(), (std::array<QString, 5>{}));
    EXPECT_EQ(entry.dateText(), QStringLiteral("6/3/2024"));
    EXPECT_EQ(entry.categoryText(), QStringLiteral("Vac-"));

    entry.selectType(IncidentType::VacationAvailable);
    entry.setHoursText(QStringLiteral("40"));
    // leaveHours acts as the hours box losing focus, which refreshes the adjusted preview.
    entry.leaveHours();
    EXPECT_EQ(entry.adjustedTexts(), (std::array<QString, 5>{"0", "40", "0", "0", "0"}));
    entry.setComment(QStringLiteral("Granted on hiring, a long comment"));
    ASSERT_TRUE(entry.appendIncident());
    EXPECT_EQ(entry.state(), NewIncidentEntry::State::Appended);
    // A second append on the same entry is refused because its state is already Appended.
    EXPECT_FALSE(entry.appendIncident());  // one showing appends one row

    const auto rows = ledger(QStringLiteral("1001"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].code, QStringLiteral("Vac+"));
    EXPECT_EQ(rows[0].hours, 40);
    EXPECT_EQ(rows[0].balances, (Balances{0, 40, 0, 0, 0}));
    // With no date typed, the row takes the default date, today.
    EXPECT_EQ(rows[0].date, QDate(2024, 6, 3));
    // The excuse keeps the first 20 characters of the comment.
    EXPECT_EQ(rows[0].excuse, QStringLiteral("Granted on hiring, a"));
    EXPECT_TRUE(ui.log.isEmpty());
}

TEST_F(NewIncidentTest, PreviewAndAppendFollowTheEntryRules)
{
    struct Case {
        IncidentType type;
        const char* hours;
        const char* date;
        Balances expected;
    };
    // Latest balances of 1002: 8, 32, 0, 24, 2.
    const Case cases[] = {
        {IncidentType::CompTime, "8", "6/1/2024", {16, 24, 0, 24, 2}},
        {IncidentType::Tardy, "-1.5", "6/2/2024", {16, 24, 0, 24, 0.5}},
        // Dated before the latest row: still appended at the end, from the latest balances.
        {IncidentType::SickTaken, "4", "1/15/2024", {16, 24, 4, 20, 0.5}},
        {IncidentType::Excused, "3", "6/3/2024", {16, 24, 4, 20, 0.5}},
    };
    // Each case opens a fresh entry, so it starts from the row the previous case appended. Comp 8
    // gives 8 + 8 = 16 taken and 32 - 8 = 24 available, and Tardy -1.5 takes Leave Total from 2 to
    // 0.5. Sick 4 gives 4 taken and 24 - 4 = 20 available, and Excused changes nothing.
    for (const Case& c : cases) {
        NewIncidentEntry entry = open(QStringLiteral("1002"));
        entry.selectType(c.type);
        entry.setHoursText(QString::fromLatin1(c.hours));
        entry.setDateText(QString::fromLatin1(c.date));
        ASSERT_TRUE(entry.checkEntry());
        // takeLast removes the check message, so the log printed if the append fails holds only
        // what the append reported.
        EXPECT_EQ(ui.log.takeLast(), QStringLiteral("information: Entry Ok!"));
        ASSERT_TRUE(entry.appendIncident()) << ui.log.join(QLatin1Char('\n'));
        const auto rows = ledger(QStringLiteral("1002"));
        EXPECT_EQ(rows.back().balances, c.expected) << c.hours;
        EXPECT_EQ(rows.back().code, incidentTypeCode(c.type));
        // The stored date is the typed one, parsed with the same format ui uses, not today.
        EXPECT_EQ(rows.back().date, parseDateEntry(QString::fromLatin1(c.date), ui.format));
    }
    // The two fixture rows plus one row per case.
    EXPECT_EQ(ledger(QStringLiteral("1002")).size(), 6u);
}

TEST_F(NewIncidentTest, CommentOnlyCarriesTheBalances)
{
    NewIncidentEntry entry = open(QStringLiteral("1002"));
    EXPECT_EQ(entry.currentTexts(), (std::array<QString, 5>{"8", "32", "0", "24", "2"}));
    entry.setHoursText(QStringLiteral("5"));
    // Selecting Comment-Only after typing hours empties the box and makes it read-only.
    entry.selectType(IncidentType::CommentOnly);
    EXPECT_TRUE(entry.hoursText().isEmpty());
    EXPECT_FALSE(entry.hoursEditable());
    EXPECT_EQ(entry.adjustedTexts(), entry.currentTexts());
    ASSERT_TRUE(entry.checkEntry());
    EXPECT_EQ(ui.log, QStringList{QStringLiteral("information: Comment-Only Entry Ok!")});
    entry.setComment(QStringLiteral("Called in"));
    ASSERT_TRUE(entry.appendIncident());
    const LedgerRow last = ledger(QStringLiteral("1002")).back();
    EXPECT_EQ(last.code, QStringLiteral("    "));
    // Stored hours are 0, not the 5 typed before the type was changed.
    EXPECT_EQ(last.hours, 0);
    EXPECT_EQ(last.balances, (Balances{8, 32, 0, 24, 2}));
}

TEST_F(NewIncidentTest, FailedChecksReportAndAppendNothing)
{
    struct Case {
        IncidentType type;
        const char* hours;
        const char* date;
        QStringList messages;
    };
    // Hours typed after Comment-Only is chosen are refused, not cleared. 2024 is a leap year, so
    // February allows days 1 to 29. A comma and a trailing dot are not accepted in a number.
    const Case cases[] = {
        {IncidentType::Tardy, "", "6/3/2024", {"information: Please enter Leave Hours, or Cancel the update!"}},
        {IncidentType::CommentOnly, "2", "6/3/2024",
         {"information: Leave Hours should be zero for a Comment-Only entry!"}},
        {IncidentType::VacationTaken, "8", "2/30/2024",
         {"error: Incorrect Day Entry! Day value must be 1 to 29.", "error: 2/30/2024 is not a valid Date!"}},
        {IncidentType::VacationTaken, "1,5", "6/3/2024", {"error: Hours: 1,5 is not a valid number!"}},
        {IncidentType::VacationTaken, "8.", "6/3/2024", {"error: Hours: 8. is not a valid number!"}},
    };
    const QStringList before = snapshot();
    for (const Case& c : cases) {
        ui.clear();
        NewIncidentEntry entry = open(QStringLiteral("1002"));
        entry.selectType(c.type);
        entry.setHoursText(QString::fromLatin1(c.hours));
        entry.setDateText(QString::fromLatin1(c.date));
        EXPECT_FALSE(entry.appendIncident());
        // A refused append leaves the entry Open, ready for another try.
        EXPECT_EQ(entry.state(), NewIncidentEntry::State::Open);
        EXPECT_EQ(ui.log, c.messages);
    }
    EXPECT_EQ(snapshot(), before);

    // Leaving the boxes reports a bad number or date as the user moves on.
    ui.clear();
    NewIncidentEntry entry = open(QStringLiteral("1002"));
    entry.setHoursText(QStringLiteral("abc"));
    // The focus-leave message omits the Hours: prefix that the append check adds.
    entry.leaveHours();
    entry.setDateText(QStringLiteral("13/1/2024"));
    // A bad month gives its own message, then the whole-date one, and leaveDate returns false.
    EXPECT_FALSE(entry.leaveDate());
    EXPECT_EQ(ui.log, (QStringList{"error: abc is not a valid number!",
                                   "error: Incorrect Month Entry! Month value must be 1 to 12.",
                                   "error: 13/1/2024 is not a valid Date!"}));
}

TEST_F(NewIncidentTest, BalanceTypedByHandIsReportedNotUsed)
{
    // Row 1, counted from 0, is 1002's second and latest row. Its Sick Avail is replaced by text
    // that cannot be read as a number.
    writeRaw(QStringLiteral("quorva4"), QStringLiteral("1002"), 1, QStringLiteral("Sick Avail"), QStringLiteral("24 h"));
    const QStringList before = snapshot();
    NewIncidentEntry entry = open(QStringLiteral("1002"));
    // The current column shows the stored text exactly as it is.
    EXPECT_EQ(entry.currentTexts()[3], QStringLiteral("24 h"));
    entry.setHoursText(QStringLiteral("8"));
    // The append reads the latest balances as numbers and refuses when one is not, writing
    // nothing.
    EXPECT_FALSE(entry.appendIncident());
    EXPECT_EQ(ui.log, QStringList{"error: Latest incident record of 1002: Sick Avail \"24 h\" is not a valid number!"});
    EXPECT_EQ(snapshot(), before);
}
