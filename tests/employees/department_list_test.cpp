// The Department List: adding, refusing duplicates, deleting and selecting.

#include "data/departments_file.h"
#include "data/data_grid_widget.h"
#include "employees/department_list_dialog.h"
#include "tests/shell/shell_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

using namespace quorva;
using namespace quorva::test;

namespace {

class DepartmentListTest : public ShellFixture {
protected:
    // Reads DEPTS.CFG directly, so the checks see what the dialog saved, not just its list.
    QStringList fileNames() { return readDepartments(home.file("DEPTS.CFG")).names; }
};

TEST_F(DepartmentListTest, AMissingFileIsANoteAndNothingCanBeSelected)
{
    // With no DEPTS.CFG, prepare shows one note and the panel shows "all". Selecting then refuses
    // and leaves selected() false.
    DepartmentListDialog d(*store, ui);
    d.prepare();
    EXPECT_EQ(ui.messages("information"), QStringList{"Note: No department names found!"});
    EXPECT_EQ(d.panelText(), "Current Department Display: all");
    d.selectAndExit();
    EXPECT_EQ(ui.messages("information").last(), "No Department selected! Please select one first.");
    EXPECT_FALSE(d.selected());
}

TEST_F(DepartmentListTest, AddingRefusesANameThatDiffersOnlyInCase)
{
    writeDepartments(home.file("DEPTS.CFG"), {"Sales"});
    DepartmentListDialog d(*store, ui);
    d.prepare();
    // Each newDepartment call takes the next input answer. The third answer, nullopt, adds nothing
    // and shows no message.
    ui.inputAnswers = {QStringLiteral("sales"), QStringLiteral("Office"), std::nullopt};
    d.newDepartment();
    d.newDepartment();
    d.newDepartment();
    EXPECT_EQ(ui.messages("information"),
              (QStringList{"Department sales is already in the Department list!", "Department Office added."}));
    // "sales" is refused as a case-insensitive duplicate. The names come back in sorted order and
    // are already written to the file.
    EXPECT_EQ(d.names(), (QStringList{"Office", "Sales"}));
    EXPECT_EQ(fileNames(), (QStringList{"Office", "Sales"}));
    // Cancel and Exit keeps what was added.
    d.cancelAndExit();
    EXPECT_FALSE(d.selected());
    EXPECT_EQ(fileNames(), (QStringList{"Office", "Sales"}));
}

TEST_F(DepartmentListTest, DeletingAsksFirstAndNeedsAChoice)
{
    writeDepartments(home.file("DEPTS.CFG"), {"Sales", "Office"});
    DepartmentListDialog d(*store, ui);
    d.prepare();
    // With no current entry, deletion reports this without asking for confirmation.
    d.deleteDepartment();
    EXPECT_EQ(ui.messages("information"), QStringList{"No Department selected! Select one and try again."});
    d.list()->setCurrentIndex(d.list()->findText("Sales"));
    // The answers are used one per confirmation: false leaves the file alone, and true then
    // deletes Sales.
    ui.confirmAnswers = {false, true};
    d.deleteDepartment();
    EXPECT_EQ(fileNames(), (QStringList{"Office", "Sales"}));
    d.deleteDepartment();
    EXPECT_TRUE(ui.log.contains("confirm: Really Delete Department Sales? -> Yes"));
    EXPECT_EQ(ui.messages("information").last(), "Department deleted.");
    EXPECT_EQ(fileNames(), QStringList{"Office"});
}

TEST_F(DepartmentListTest, DisplayByDepartmentFiltersTheIndexWithTheSelectedName)
{
    writeDepartments(home.file("DEPTS.CFG"), {"Sales", "Office"});
    addEmployee("1", "One", "Sales");
    addEmployee("2", "Two", "Office");
    // Clears the messages left by adding employees, so only the window's own messages are logged.
    ShellFixture::ui.clear();
    auto w = openWindow();
    // whenShown runs the lambda once the dialog appears, choosing Office and pressing Select.
    whenShown<DepartmentListDialog>([](DepartmentListDialog* d) {
        d->list()->setCurrentIndex(d->list()->findText("Office"));
        d->selectButton()->click();
    });
    w->trigger(Cmd::DisplayByDepartment);
    // Only employee 2 is in Office, so the index keeps one row. The choice is also written to the
    // INI and shown in the grid's tooltip.
    EXPECT_EQ(w->views().index().rowCount(), 1);
    EXPECT_EQ(w->views().currentBadge(), "2");
    EXPECT_TRUE(w->action(Cmd::DisplayByDepartment)->isChecked());
    EXPECT_TRUE(iniText().contains("departmentname=Office"));
    EXPECT_EQ(w->indexGrid()->toolTip(), "Employee Index Data Grid, Department: Office");

    // Cancelled: the filter and its check stay.
    whenShown<DepartmentListDialog>([](DepartmentListDialog* d) { d->cancelButton()->click(); });
    w->trigger(Cmd::DisplayByDepartment);
    EXPECT_TRUE(w->action(Cmd::DisplayByDepartment)->isChecked());

    // DisplayAll restores both rows and writes departmentname=all back.
    w->trigger(Cmd::DisplayAll);
    EXPECT_EQ(w->views().index().rowCount(), 2);
    EXPECT_TRUE(iniText().contains("departmentname=all"));
}

}  // namespace
