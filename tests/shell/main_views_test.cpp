// The shared views: index filter and sort, finds, stamps and the deletion cascade.

#include "tests/shell/shell_fixture.h"

using namespace quorva;
using namespace quorva::test;

namespace {

// Tests MainViews on its own, without the main window. Each test seeds tables through the fixture;
// open() then builds the views on the fixture's store and ui, points them at the home directory
// and opens every dataset. The tests cover the index's department filter and sort order, finds in
// the index and the incidents that ignore case, the employee's key being given to posted linked
// rows, and deletion in automatic and manual mode. indexBadges reads the index's badge column in
// row order, which is how filtering and sorting are checked.
class MainViewsTest : public ShellFixture {
protected:
    void open()
    {
        // Built after the rows are added, so the datasets see them when opened; settings stored
        // beforehand, such as the department, take effect at open.
        views = std::make_unique<MainViews>(*store, ui);
        // Both arguments are the fixture's home directory, where the seeded tables are.
        views->setConnections(Connections(home.path(), home.path()));
        views->setDatabaseName(LocalConnection);
        views->openAll();
    }

    QStringList indexBadges()
    {
        Dataset& ix = views->index();
        QStringList out;
        for (int r = 0; r < ix.rowCount(); ++r)
            out << ix.valueAt(r, ix.fieldIndex(col::Badge)).toString();
        return out;
    }

    std::unique_ptr<MainViews> views;
};

TEST_F(MainViewsTest, SortingKeepsTheDepartmentFilterAndOnlyUnsortedIsEditable)
{
    addEmployee("30", "Young", "Sales");
    addEmployee("10", "Adams", "Office");
    addEmployee("20", "Brown", "Sales");
    store->settings().set(Key::DepartmentName, "Sales");
    open();
    // Only the Sales rows remain, in insertion order 30 then 20, because the unsorted index keeps
    // table order.
    EXPECT_EQ(indexBadges(), (QStringList{"30", "20"}));
    EXPECT_TRUE(views->index().isLive());

    views->setSort(IndexSort::LastName);
    // By last name Brown (20) comes before Young (30), and the Sales filter still applies.
    EXPECT_EQ(indexBadges(), (QStringList{"20", "30"}));
    EXPECT_FALSE(views->index().isLive());
    // A sorted index is not live, so edit throws EngineError; only the unsorted index can be
    // edited.
    EXPECT_THROW(views->index().edit(), EngineError);

    views->setSort(IndexSort::BadgeId);
    EXPECT_EQ(indexBadges(), (QStringList{"20", "30"}));
    views->setDepartmentFilter(QString());
    EXPECT_EQ(indexBadges(), (QStringList{"10", "20", "30"}));
    // Clearing the filter with an empty name is stored as all.
    EXPECT_EQ(store->settings().value(Key::DepartmentName), "all");
}

TEST_F(MainViewsTest, AutomaticDeletionRemovesEveryRowOfTheExactKeyOnly)
{
    // Rows of ABC adjacent, interleaved with abc, and last in each table.
    addEmployee("abc", "Lower");
    addEmployee("ABC", "Upper");
    for (const QString& t : {tables::PersonalData, tables::Comments, tables::Incidents, tables::WorkSchedule,
                             tables::TimeclockConfig, tables::ClockPunches}) {
        // Seven rows per table, five ABC and two abc; after the cascade each table must hold
        // exactly the two abc rows.
        for (const char* b : {"ABC", "ABC", "abc", "ABC", "abc", "ABC", "ABC"})
            add(t, {{"Badge/ID#", QString::fromLatin1(b)}});
    }
    store->settings().set(Key::Deletion, "automatic");
    // With time data open the time views are open from the start, so the test can check that they
    // are open again after the cascade.
    store->settings().set(Key::TimeDataOpen, "true");
    open();
    QStringList captions;
    // Only the first hook is set; it records each caption, which is the wait message during the
    // deletion and Quorva after it.
    views->setDeletionHooks({[&](const QString& c) { captions << c; }, {}, {}});
    // abc was added first, so the last row of the unsorted index is ABC.
    views->index().last();
    views->index().deleteRow();

    EXPECT_EQ(captions, (QStringList{"Please wait, deleting all records for ABC", "Quorva"}));
    // The key is matched exactly, with case: abc stays.
    EXPECT_EQ(badges(tables::EmployeeIndex), QStringList{"abc"});
    for (const QString& t : {tables::PersonalData, tables::Comments, tables::Incidents, tables::WorkSchedule,
                             tables::TimeclockConfig, tables::ClockPunches})
        EXPECT_EQ(badges(t), (QStringList{"abc", "abc"})) << t.toStdString();
    // The linked views are open again, the time views too.
    EXPECT_TRUE(views->personal().isActive());
    EXPECT_TRUE(views->clockPunches().isActive());
    // A busy depth of zero shows that each busy mark set during the cascade was cleared.
    EXPECT_EQ(ui.busyDepth, 0);
}

TEST_F(MainViewsTest, ManualDeletionLeavesTheOtherTablesAlone)
{
    addEmployee("7", "Seven");
    add(tables::Incidents, {{"Badge/ID#", "7"}});
    store->settings().set(Key::Deletion, "manual");
    open();
    // The index holds one row, so the current row is employee 7.
    views->index().deleteRow();
    EXPECT_TRUE(badges(tables::EmployeeIndex).isEmpty());
    // In manual mode only the index row goes; the incident for 7 stays.
    EXPECT_EQ(badges(tables::Incidents), QStringList{"7"});
}

TEST_F(MainViewsTest, IndexFindsIgnoreCaseAndStayOnTheLastRowWhenNothingMatches)
{
    addEmployee("ABC", "Miller");
    addEmployee("XYZ", "Jones");
    addEmployee("Q1", "Adams");
    open();
    // The find ignores case: abc finds ABC.
    EXPECT_TRUE(views->findEmployeeByBadge("abc"));
    EXPECT_EQ(views->currentBadge(), "ABC");
    EXPECT_TRUE(views->findEmployeeByLastName("JONES"));
    EXPECT_EQ(views->currentBadge(), "XYZ");
    EXPECT_FALSE(views->findEmployeeByBadge("nobody"));
    // A miss leaves the index on its last row, row 2 of three.
    EXPECT_EQ(views->index().currentRow(), 2);
}

TEST_F(MainViewsTest, IncidentFindsWalkOnFromTheCurrentRow)
{
    addEmployee("5", "Five");
    add(tables::Incidents, {{"Badge/ID#", "5"}, {"Leave Cat", "Vac-"}, {"Update", QDate(2026, 3, 2)}, {"Excuse", "Family"}});
    add(tables::Incidents, {{"Badge/ID#", "5"}, {"Leave Cat", "Sic-"}, {"Update", QDate(2026, 3, 9)}, {"Excuse", "Doctor visit"}});
    add(tables::Incidents, {{"Badge/ID#", "5"}, {"Leave Cat", "Vac-"}, {"Update", QDate(2026, 4, 1)}, {"Excuse", ""}});
    open();
    Dataset& inc = views->incidents();
    inc.first();
    // The starting row is not examined: the next Vac- is the third row.
    EXPECT_TRUE(views->findIncident(IncidentFind::Category, "vac-"));
    EXPECT_EQ(inc.currentRow(), 2);
    // At the last row, the last row itself is compared.
    EXPECT_TRUE(views->findIncident(IncidentFind::Category, "VAC-"));
    EXPECT_EQ(inc.currentRow(), 2);

    inc.first();
    // Excuse finds match part of the text, ignoring case: doc finds Doctor visit on row 1.
    EXPECT_TRUE(views->findIncident(IncidentFind::Excuse, "doc"));
    EXPECT_EQ(inc.currentRow(), 1);

    inc.first();
    // Dates are typed as month/day/year; 3/9/2026 matches the second row.
    EXPECT_TRUE(views->findIncident(IncidentFind::Date, "3/9/2026"));
    EXPECT_EQ(inc.currentRow(), 1);
    inc.first();
    // Typed in ISO form the date matches no row, and the walk ends on the last row, row 2.
    EXPECT_FALSE(views->findIncident(IncidentFind::Date, "2026-03-09"));
    EXPECT_EQ(inc.currentRow(), 2);
}

TEST_F(MainViewsTest, PostedLinkedRowsTakeTheEmployeesKey)
{
    addEmployee("42", "Doe");
    // A row for another key must stay first and untouched after the new row is posted.
    add(tables::PersonalData, {{"Badge/ID#", "other"}});
    open();
    // A personal row added through its navigator gets key and names.
    Dataset& personal = views->personal();
    // The badge of the new row is never set; post is expected to fill in 42.
    personal.append();
    personal.field(col::City).setString("Springfield");
    personal.post();
    // An incident typed for another key is given the employee's.
    Dataset& inc = views->incidents();
    inc.append();
    inc.field(col::Badge).setString("wrong");
    inc.field(col::LeaveCat).setString("Tard");
    inc.post();
    EXPECT_EQ(badges(tables::PersonalData), (QStringList{"other", "42"}));
    EXPECT_EQ(badges(tables::Incidents), QStringList{"42"});
    personal.last();
    // The last personal row is the new one, and its last name was copied from the employee, Doe.
    EXPECT_EQ(personal.field(col::LastName).asString(), "Doe");
}

}  // namespace
