// The frame of the time processing window: its pages, its employee list and its menus, the
// department selection, Copy and Paste, and its opening from the main window.

#include "data/data_grid_widget.h"
#include "data/departments_file.h"
#include "data/navigator_widget.h"
#include "employees/department_list_dialog.h"
#include "shell/command_table.h"
#include "shell/field_edits.h"
#include "shell/tool_window_host.h"
#include "tests/shell/shell_fixture.h"
#include "tests/timeproc/time_window_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace quorva;
using namespace quorva::test;

namespace {

using Command = TimeProcessingWindow::Command;

// Adds helpers to TimeWindowTest: naming employees, triggering the window's menu commands, and
// focusing widgets of the test's own on a page of the window.
class TimeFrameTest : public TimeWindowTest {
protected:
    // addEmployee leaves the last name unset, so it is written and posted through an Employee
    // Index dataset filtered on the badge.
    void addNamed(const QString& badge, const QString& last, const QString& department = {})
    {
        addEmployee(badge, department);
        auto ds = open(tables::EmployeeIndex, {Condition::equals(col::Badge, badge)});
        ds->edit();
        ds->field(col::LastName).setString(last);
        ds->post();
    }

    // Goes through the window's QAction, the same path a menu item or shortcut takes.
    void trigger(Command command) { window().action(command)->trigger(); }

    // A page of the test's own widgets in the window, so that the window's focus handling
    // sees them as its own.
    QWidget* testPage()
    {
        // Created on first use and then reused. The tab is made current so that the widgets on it
        // are visible and can take focus.
        if (!testPage_) {
            testPage_ = new QWidget;
            // The layout is installed on the page here; addWidget depends on layout() being set.
            new QVBoxLayout(testPage_);
            // addTab gives the page to the tab widget, which deletes it along with the window.
            window().pages()->addTab(testPage_, "test");
            window().pages()->setCurrentWidget(testPage_);
        }
        return testPage_;
    }
    template <typename W>
    W* addWidget(W* w)
    {
        testPage()->layout()->addWidget(w);
        return w;
    }
    void focus(QWidget* w)
    {
        // The window must be the active one for focus to land; processEvents delivers the focus
        // change before focusWidget is checked.
        QApplication::setActiveWindow(&window());
        w->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        // A fatal assertion in a helper ends only the helper, so the test goes on after a failed
        // focus.
        ASSERT_EQ(QApplication::focusWidget(), w);
    }

private:
    // Null until testPage first runs.
    QWidget* testPage_ = nullptr;
};

TEST_F(TimeFrameTest, PagesInOrderAndTheListFollowsTheIndex)
{
    // Both employees are named so that the Last Name column has values to show.
    addNamed("100", "Smith");
    addNamed("200", "Jones");
    TimeProcessingWindow& w = window();
    EXPECT_EQ(w.windowTitle(), "Import to Quorva");
    QStringList captions;
    for (int i = 0; i < w.pages()->count(); ++i)
        captions << w.pages()->tabText(i);
    EXPECT_EQ(captions, QStringList({"Calculate All", "Punches", "Calculate One", "Advance", "Statistics", "Config.",
                                     "Comments", "Timeclock", "Text", "Other"}));
    QStringList headers;
    for (int c = 0; c < w.employeeGrid()->model()->columnCount(); ++c)
        headers << w.employeeGrid()->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headers, QStringList({"Badge/ID#", "Last Name", "First Name", "MI", "Department"}));
    EXPECT_EQ(w.employeeGrid()->toolTip(), "Employee Index, All Departments");

    // The list opens on its first row.
    EXPECT_EQ(state().currentBadge(), "100");
    QStringList changes;
    QObject::connect(&state(), &TimeWindowState::employeeChanged, [&](const QString& b) { changes << b; });
    // One step with the navigator moves the current employee and emits employeeChanged once, with
    // the new badge.
    w.employeeNavigator()->click(NavButton::Next);
    EXPECT_EQ(state().currentBadge(), "200");
    EXPECT_EQ(changes, QStringList{"200"});
    // The list is for choosing an employee: its rows are not edited here.
    EXPECT_EQ(w.employeeGrid()->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(TimeFrameTest, ViewsOpenOnShowAndCloseWithTheWindow)
{
    addNamed("100", "Smith");
    int opened = 0, closing = 0;
    TimeProcessingWindow& w = window();
    QObject::connect(&state(), &TimeWindowState::windowOpened, [&] { ++opened; });
    QObject::connect(&state(), &TimeWindowState::windowClosing, [&] { ++closing; });
    // Escape, typed into a box of a page, does not close the window.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(closing, 0);
    // Exit emits windowClosing once, closes the employees dataset and hides the window.
    trigger(Command::Exit);
    EXPECT_EQ(closing, 1);
    EXPECT_FALSE(state().employees().isActive());
    EXPECT_FALSE(w.isVisible());
    // An employee added while the window is closed appears when it is shown again: showing emits
    // windowOpened and reopens the list at its first row.
    addNamed("200", "Jones");
    w.show();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(state().employees().rowCount(), 2);
    EXPECT_EQ(state().currentBadge(), "100");
}

TEST_F(TimeFrameTest, FindByBadgeOrLastNameInUpperCase)
{
    addNamed("a1", "Smith");
    addNamed("B2", "Jones");
    addNamed("C3", "jones");
    window();
    // Each case scripts the text typed into the prompt. An empty expected badge means the employee
    // is not found and the information message is shown.
    const struct {
        Command command;
        QString entry;
        QString badge;  // the list's current row afterwards; empty: not found
    } cases[] = {
        {Command::FindBadge, "b2", "B2"},
        {Command::FindBadge, "A1", "a1"},
        {Command::FindLastName, "JONES", "B2"},  // the first of two equal names
        {Command::FindLastName, "smith", "a1"},
        {Command::FindBadge, "Smith", ""},
        {Command::FindLastName, "Jon", ""},
    };
    // Badges match in any case. Last names must match whole, in any case, and the first match is
    // taken: "Jon" finds nothing, and JONES finds B2 before C3.
    for (const auto& c : cases) {
        ui.clear();
        // Every case starts from the same row, so where the list ends depends only on this case's
        // search.
        state().employees().moveTo(1);
        ui.inputAnswers = {c.entry};
        trigger(c.command);
        const QString title = c.command == Command::FindBadge ? "Enter Badge/ID# of Employee:"
                                                               : "Enter Last Name of Employee:";
        // The first log entry is the prompt, titled by the command.
        EXPECT_EQ(ui.log.value(0), "input: Find Employee / " + title);
        if (c.badge.isEmpty()) {
            EXPECT_EQ(ui.messages("information"), QStringList{"Employee not found!"}) << c.entry.toStdString();
        } else {
            EXPECT_EQ(state().currentBadge(), c.badge) << c.entry.toStdString();
            EXPECT_TRUE(ui.messages("information").isEmpty());
        }
    }
    // Cancelled: nothing moves, nothing is said.
    ui.clear();
    state().employees().moveTo(1);
    // With no answer scripted the prompt is cancelled: the log holds only the prompt, and the
    // current row stays where it was.
    trigger(Command::FindBadge);
    EXPECT_EQ(state().currentBadge(), "B2");
    EXPECT_EQ(ui.log.size(), 1);
}

TEST_F(TimeFrameTest, DepartmentChosenLimitsTheListAndDecliningReturnsToAll)
{
    addNamed("1", "One", "Sales");
    addNamed("2", "Two", "Office");
    addNamed("3", "Three", "Sales");
    window();
    // heard records each departmentChanged value, and duringSwitch records whether the switching
    // guard was up at the time.
    std::vector<std::optional<QString>> heard;
    std::vector<bool> duringSwitch;
    QObject::connect(&state(), &TimeWindowState::departmentChanged, [&](const std::optional<QString>& d) {
        heard.push_back(d);
        duringSwitch.push_back(state().switchingGroups());
        // A group switched to follow the change calls back: the guard ignores it.
        state().departmentOptionChosen();
        state().allOptionChosen();
    });
    // The first ask returns Sales and the second declines.
    std::deque<std::optional<QString>> answers = {QString("Sales"), std::nullopt};
    int asked = 0;
    state().askDepartment = [&] {
        ++asked;
        auto a = answers.front();
        answers.pop_front();
        return a;
    };

    // Choosing Sales limits the list to employees 1 and 3 and moves to the first of them.
    state().departmentOptionChosen();
    EXPECT_EQ(state().department(), std::optional<QString>("Sales"));
    EXPECT_EQ(state().employees().rowCount(), 2);
    EXPECT_EQ(state().currentBadge(), "1");
    EXPECT_EQ(window().employeeGrid()->toolTip(), "Employee Index, Department: Sales");

    state().departmentOptionChosen();  // declined
    // Declining returns to all three employees and to the All Departments tooltip.
    EXPECT_EQ(state().department(), std::nullopt);
    EXPECT_EQ(state().employees().rowCount(), 3);
    EXPECT_EQ(window().employeeGrid()->toolTip(), "Employee Index, All Departments");

    // Only two asks: the calls made from inside the signal handler were ignored, or askDepartment
    // would have been called again.
    EXPECT_EQ(asked, 2);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], std::optional<QString>("Sales"));
    EXPECT_EQ(heard[1], std::nullopt);
    // The guard is up while each signal is sent and down afterwards.
    EXPECT_EQ(duringSwitch, (std::vector<bool>{true, true}));
    EXPECT_FALSE(state().switchingGroups());

    // With no dialog to ask (a window on its own), a department option is declined.
    state().askDepartment = {};
    state().departmentOptionChosen();
    EXPECT_EQ(state().department(), std::nullopt);
    // departmentChanged is still sent, although the department was already all departments.
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(TimeFrameTest, CopyAndPasteFollowTheFocus)
{
    addNamed("100", "Smith");
    QClipboard* clipboard = QGuiApplication::clipboard();
    TimeProcessingWindow& w = window();

    // The employee list: the selected field.
    focus(w.employeeGrid());
    // Column 1 is Last Name, so Copy takes Smith.
    w.employeeGrid()->setCurrentIndex(w.employeeGrid()->model()->index(0, 1));
    trigger(Command::Copy);
    EXPECT_EQ(clipboard->text(), "Smith");

    // A grid of a table: the selected field, both ways.
    auto comments = open(tables::Comments);
    // A comment row for the grid to show; its Comment field is copied, then replaced by a paste.
    comments->append();
    comments->field(col::Badge).setString("100");
    comments->field(col::Comment).setString("first");
    comments->post();
    auto* grid = addWidget(new DataGridWidget);
    grid->setDataset(comments.get());
    focus(grid);
    grid->setCurrentIndex(grid->model()->index(0, comments->fieldIndex(col::Comment)));
    trigger(Command::Copy);
    EXPECT_EQ(clipboard->text(), "first");
    clipboard->setText("pasted");
    trigger(Command::Paste);
    // post stores the pasted text before it is read back.
    comments->post();
    EXPECT_EQ(comments->field(col::Comment).asString(), "pasted");

    // Another table (a result grid): the current cell.
    auto* table = addWidget(new QTableWidget(2, 3));
    table->setItem(1, 2, new QTableWidgetItem("8.50"));
    focus(table);
    table->setCurrentCell(1, 2);
    trigger(Command::Copy);
    EXPECT_EQ(clipboard->text(), "8.50");
    // Cell (0, 1) has no item before the paste; the paste gives it the text.
    table->setCurrentCell(0, 1);
    clipboard->setText("cell");
    trigger(Command::Paste);
    EXPECT_EQ(table->item(0, 1)->text(), "cell");

    // A memo: the selection, and the clipboard at the caret.
    auto* memo = addWidget(new QPlainTextEdit("alpha beta"));
    focus(memo);
    QTextCursor cursor = memo->textCursor();
    // Characters 6 to 10 select beta.
    cursor.setPosition(6);
    cursor.setPosition(10, QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
    trigger(Command::Copy);
    EXPECT_EQ(clipboard->text(), "beta");
    // Setting only the position drops the selection, so the paste inserts at caret 5, right after
    // alpha.
    cursor.setPosition(5);
    memo->setTextCursor(cursor);
    clipboard->setText(",");
    trigger(Command::Paste);
    EXPECT_EQ(memo->toPlainText(), "alpha, beta");

    // An edit box marked for it: its whole text, whatever is selected; a bound box stores it.
    comments->first();
    auto* bound = addWidget(new FieldLineEdit);
    bound->bind(comments.get(), col::Badge);
    bound->setProperty("quorvaWholeTextCopy", true);
    focus(bound);
    // Only the first character is selected, yet Copy takes the whole 100.
    bound->setSelection(0, 1);
    trigger(Command::Copy);
    EXPECT_EQ(clipboard->text(), "100");
    clipboard->setText("200");
    trigger(Command::Paste);
    comments->post();
    EXPECT_EQ(comments->field(col::Badge).asString(), "200");
    // An unbound box with the property takes the pasted text as its whole content.
    auto* dateBox = addWidget(new QLineEdit("12/1/2026"));
    dateBox->setProperty("quorvaWholeTextCopy", true);
    focus(dateBox);
    clipboard->setText("12/5/2026");
    trigger(Command::Paste);
    EXPECT_EQ(dateBox->text(), "12/5/2026");

    // Any other box: nothing, either way.
    auto* plain = addWidget(new QLineEdit("plain"));
    // A plain line edit without the property: Copy leaves the clipboard as it was, Paste leaves
    // the text, and neither shows an error.
    focus(plain);
    plain->selectAll();
    clipboard->setText("kept");
    trigger(Command::Copy);
    EXPECT_EQ(clipboard->text(), "kept");
    trigger(Command::Paste);
    EXPECT_EQ(plain->text(), "plain");
    EXPECT_TRUE(ui.messages("error").isEmpty()) << ui.log.join(" | ").toStdString();
}

TEST_F(TimeFrameTest, PrintingMenuItemsRunTheHooksAndDoNothingWithout)
{
    window();
    trigger(Command::PrinterSetup);  // no hooks: nothing happens
    trigger(Command::PrintingFont);
    QStringList ran;
    // Once set, each command runs its own hook once, in the order triggered.
    state().printerSetup = [&] { ran << "setup"; };
    state().chooseFont = [&] { ran << "font"; };
    trigger(Command::PrinterSetup);
    trigger(Command::PrintingFont);
    EXPECT_EQ(ran, QStringList({"setup", "font"}));
}

// The window opened from the main window's Tools menu, with the main window's department
// list and printing.
class TimeWindowFromMainTest : public ShellFixture {};

TEST_F(TimeWindowFromMainTest, ImportUtilityOpensTheWindowWithTheDepartmentList)
{
    // The department dialog offers the departments written to DEPTS.CFG.
    writeDepartments(home.file("DEPTS.CFG"), {"Sales", "Office"});
    addEmployee("1", "One", "Sales");
    addEmployee("2", "Two", "Office");
    auto w = openWindow();
    ASSERT_TRUE(w->action(Cmd::ImportUtility)->isEnabled());
    bool shown = false;
    // The checks run in this callback while the window opened by the Tools command is shown; shown
    // proves that the callback ran.
    whenShown<TimeProcessingWindow>([&](TimeProcessingWindow* t) {
        shown = true;
        TimeWindowState& s = t->state();
        // Opened from the main window, all three printing hooks are set and the tool is recorded
        // as open.
        EXPECT_TRUE(s.print && s.printerSetup && s.chooseFont);
        EXPECT_TRUE(w->tools().isOpen(Cmd::ImportUtility));
        // The dialog's answer: Office is chosen and Select clicked, so the list holds only
        // employee 2.
        whenShown<DepartmentListDialog>([](DepartmentListDialog* d) {
            d->list()->setCurrentIndex(d->list()->findText("Office"));
            d->selectButton()->click();
        });
        s.departmentOptionChosen();
        EXPECT_EQ(s.department(), std::optional<QString>("Office"));
        EXPECT_EQ(s.currentBadge(), "2");
        // Cancel in the dialog declines, which returns the list to both employees.
        whenShown<DepartmentListDialog>([](DepartmentListDialog* d) { d->cancelButton()->click(); });
        s.departmentOptionChosen();
        EXPECT_EQ(s.department(), std::nullopt);
        EXPECT_EQ(s.employees().rowCount(), 2);
        // Exit closes the window, after which the main window no longer lists the tool as open.
        t->action(TimeProcessingWindow::Command::Exit)->trigger();
    });
    w->trigger(Cmd::ImportUtility);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(w->tools().isOpen(Cmd::ImportUtility));
}

}  // namespace
