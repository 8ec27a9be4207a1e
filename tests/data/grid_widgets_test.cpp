// The grid and the navigator bound to a dataset, on real widgets.

#include "data/data_grid_widget.h"
#include "data/navigator_widget.h"
#include "tests/support/temp_dataset.h"

#include <gtest/gtest.h>

using namespace quorva;
using quorva::test::TempHome;

namespace {

// Each test starts with a dataset created in its own temporary home, and an employee index open on
// it that holds three rows with badges 1, 2 and 3. index is declared after home, so it is
// destroyed before the temporary home goes away.
class GridWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        createDataset(home.path());
        index.setDatabase(Database(Connections(home.path(), home.path()), LocalConnection));
        index.setQuery({tables::EmployeeIndex, {}, {}, true});
        index.open();
        // Each append, field write and post adds one row, so the loop ends with the dataset on the
        // last of the three rows.
        for (const char* badge : {"1", "2", "3"}) {
            index.append();
            index.field(col::Badge).setString(badge);
            index.post();
        }
        // The navigator test relies on this return to row 0 when it expects First to start
        // disabled.
        index.first();
    }

    TempHome home;
    Dataset index;
};

}  // namespace

TEST_F(GridWidgetsTest, GridAndDatasetShareTheCurrentRow)
{
    DataGridWidget grid;
    grid.setDataset(&index);
    // The third entry is the number of decimals, and -1 leaves numbers in their general form. The
    // first column takes its header from the second entry, here "Badge".
    grid.setColumns({{"Badge/ID#", "Badge", -1, 12}, {"Last Name", {}, -1, 20}});
    ASSERT_EQ(grid.model()->rowCount(), 3);
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), "Badge");

    // The current row is kept in step both ways: moving the dataset moves the grid's current
    // index, and choosing a grid index moves the dataset.
    index.last();
    EXPECT_EQ(grid.currentIndex().row(), 2);
    grid.setCurrentIndex(grid.model()->index(1, 0));
    EXPECT_EQ(index.currentRow(), 1);

    // Typing into a cell edits the row; leaving the row posts it.
    grid.setCurrentIndex(grid.model()->index(1, 1));
    grid.setCurrentText("Baker");
    EXPECT_EQ(index.state(), DatasetState::Edit);
    // Moving the dataset off the edited row posts the edit, so the state is back to Browse and row
    // 1 shows the new text.
    index.first();
    EXPECT_EQ(grid.datasetModel()->displayText(1, 1), "Baker");
    EXPECT_EQ(index.state(), DatasetState::Browse);
}

// A column with decimals shows the stored number rounded half away from zero on its decimal
// value, every digit before the point kept.
TEST_F(GridWidgetsTest, NumberColumnsShowTheirDecimals)
{
    Dataset schedule;
    schedule.setDatabase(index.database());
    schedule.setQuery({tables::WorkSchedule, {}, {}, true});
    schedule.open();
    schedule.append();
    schedule.field("Badge/ID#").setString("1");
    schedule.post();
    DataGridWidget grid;
    grid.setDataset(&schedule);
    grid.setColumns({{"Badge/ID#", {}, -1, 12}, {"Pay Rate", {}, 2, 10}, {"Work Week", {}, -1, 10}});
    // 1.005 is held as a binary value just below the decimal, yet it shows as "1.01". 12345.5
    // keeps all five integer digits. The Work Week column has -1 decimals, so its text must match
    // the 15-significant-digit general form.
    const std::pair<double, const char*> cases[] = {{1.005, "1.01"}, {0.285, "0.29"}, {12345.5, "12345.50"}};
    for (const auto& [value, text] : cases) {
        schedule.edit();
        schedule.field("Pay Rate").setFloat(value);
        schedule.field("Work Week").setFloat(value);
        schedule.post();
        EXPECT_EQ(grid.datasetModel()->displayText(0, 1), text);
        EXPECT_EQ(grid.datasetModel()->displayText(0, 2), QString::number(value, 'g', 15));
    }
}

TEST_F(GridWidgetsTest, ReadOnlyGridReportsTheRefusal)
{
    Dataset sorted;
    sorted.setDatabase(index.database());
    // Naming an order column makes this query's result read-only, so no cell is editable and the
    // refused edit goes to the error handler.
    sorted.setQuery({tables::EmployeeIndex, {}, {"Badge/ID#"}, true});
    sorted.open();
    DataGridWidget grid;
    QStringList errors;
    grid.setErrorHandler([&](const QString& m) { errors << m; });
    grid.setDataset(&sorted);
    EXPECT_FALSE(grid.model()->flags(grid.model()->index(0, 0)) & Qt::ItemIsEditable);
    grid.setCurrentIndex(grid.model()->index(0, 0));
    grid.setCurrentText("x");
    EXPECT_EQ(errors, QStringList({"Cannot modify a read-only dataset."}));
}

TEST_F(GridWidgetsTest, NavigatorButtonsFollowTheDatasetAndCanBeIntercepted)
{
    NavigatorWidget nav;
    nav.setDataset(&index);
    EXPECT_FALSE(nav.button(NavButton::First)->isEnabled());
    EXPECT_TRUE(nav.button(NavButton::Next)->isEnabled());
    EXPECT_FALSE(nav.button(NavButton::Post)->isEnabled());

    nav.click(NavButton::Last);
    EXPECT_EQ(index.currentRow(), 2);
    EXPECT_FALSE(nav.button(NavButton::Next)->isEnabled());

    nav.click(NavButton::Edit);
    EXPECT_TRUE(nav.button(NavButton::Post)->isEnabled());
    nav.click(NavButton::Cancel);

    // A window may take over a button, as the main window does with Insert.
    QList<NavButton> seen;
    // Returning false skips the button's own action. Insert is taken over, so the dataset stays in
    // Browse, while Delete still runs and removes the current row.
    nav.setBeforeAction([&](NavButton b) {
        seen << b;
        return b != NavButton::Insert;
    });
    nav.click(NavButton::Insert);
    EXPECT_EQ(index.state(), DatasetState::Browse);
    nav.click(NavButton::Delete);
    EXPECT_EQ(index.rowCount(), 2);
    EXPECT_EQ(seen, QList<NavButton>({NavButton::Insert, NavButton::Delete}));
}
