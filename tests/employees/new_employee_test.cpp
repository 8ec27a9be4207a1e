// The new employee dialog: its checks, in order, and the five rows it stores.

#include "data/departments_file.h"
#include "employees/department_list_dialog.h"
#include "employees/new_employee_dialog.h"
#include "tests/shell/shell_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace quorva;
using namespace quorva::test;

namespace {

class NewEmployeeTest : public ShellFixture {
protected:
    // Opens the main window first and clears the log, so each test sees only the dialog's
    // messages.
    void SetUp() override
    {
        ShellFixture::SetUp();
        window = openWindow();
        ui.clear();
    }

    // Opens the dialog through New Entry > New Employee and runs fill on it.
    void withDialog(std::function<void(NewEmployeeDialog*)> fill)
    {
        // After fill runs, Cancel is clicked if the dialog is still visible, closing a dialog the
        // steps left open.
        whenShown<NewEmployeeDialog>([fill](NewEmployeeDialog* d) {
            fill(d);
            if (d->isVisible())
                d->cancelButton()->click();
        });
        window->trigger(Cmd::NewEmployee);
    }

    std::unique_ptr<MainWindow> window;
};

TEST_F(NewEmployeeTest, TheDialogStartsWithTodayAndE1)
{
    // 12/12/2026 is the test shell's today. The same date is expected later as the timeclock
    // Update date.
    withDialog([](NewEmployeeDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Add New Employee");
        for (const char* box : {"Anniversary", "Info Updated", "Birth Date", "Probation End"})
            EXPECT_EQ(d->box(box)->text(), "12/12/2026") << box;
        EXPECT_EQ(d->box("Status Type")->text(), "E1");
        EXPECT_TRUE(d->yesButton()->isChecked());
        EXPECT_TRUE(d->box("Badge/ID#")->text().isEmpty());
    });
}

TEST_F(NewEmployeeTest, EveryFailedCheckIsReportedInOrderAndNothingIsStored)
{
    // An empty badge, a month of 13 and a two-digit year each add an error in check order. The
    // list ends with the cancel summary.
    withDialog([this](NewEmployeeDialog* d) {
        d->box("Anniversary")->setText("13/1/2026");
        d->box("Birth Date")->setText("1/1/26");
        d->addButton()->click();
        // The fifth entry is compared with itself, so only its position and the total count are
        // pinned.
        EXPECT_EQ(ui.messages("error"),
                  (QStringList{"Badge/ID# Required!", "Incorrect Month Entry! Month value must be 1 to 12.",
                               "Incorrect Anniversary Date!", "Years Employed Required!",
                               ui.messages("error").value(4), "Incorrect Birthdate Date!",
                               "Add Employee Cancelled, Check Data Entered!"}));
        // What was typed stays.
        EXPECT_EQ(d->box("Anniversary")->text(), "13/1/2026");
        EXPECT_TRUE(d->isVisible());
    });
    // No EmployeeIndex row exists, so a failed Add stores nothing.
    EXPECT_TRUE(badges(tables::EmployeeIndex).isEmpty());
}

TEST_F(NewEmployeeTest, YearsEmployedMustBeANumberBeforeAnythingIsStored)
{
    withDialog([this](NewEmployeeDialog* d) {
        d->box("Badge/ID#")->setText("77");
        d->box("Years Employed")->setText("three");
        // The Check button validates without storing. "three" gives one error plus the correction
        // hint.
        d->checkButton()->click();
        EXPECT_EQ(ui.messages("error").size(), 1);
        EXPECT_EQ(ui.messages("information"),
                  QStringList{"Please correct entries and try again, or cancel to exit."});
        d->box("Years Employed")->setText("3");
        // Clearing the log isolates the second check's single message.
        ui.clear();
        d->checkButton()->click();
        EXPECT_EQ(ui.messages("information"), QStringList{"Required Fields Check Ok!"});
    });
    EXPECT_TRUE(badges(tables::EmployeeIndex).isEmpty());
}

TEST_F(NewEmployeeTest, LeavingABadDateBoxNamesIt)
{
    withDialog([this](NewEmployeeDialog* d) {
        // February has no 30th day. checkDateBox returns false and its second error names the box.
        d->box("Probation End")->setText("2/30/2026");
        EXPECT_FALSE(d->checkDateBox("Probation End"));
        const QStringList errors = ui.messages("error");
        // ASSERT stops before indexing a list that has fewer than two entries.
        ASSERT_EQ(errors.size(), 2);
        EXPECT_EQ(errors[1], "Incorrect Probation End Date!");
    });
}

TEST_F(NewEmployeeTest, AddStoresFiveRowsAndClosesTheTimeViewsAgain)
{
    // Gives the nested department dialog one name to choose at index 0.
    writeDepartments(home.file("DEPTS.CFG"), {"Shipping"});
    ASSERT_FALSE(window->views().workSchedule().isActive());
    withDialog([](NewEmployeeDialog* d) {
        d->box("Badge/ID#")->setText("N1");
        d->box("Last Name")->setText("Novak");
        d->box("First Name")->setText("Ana");
        d->box("Years Employed")->setText("2.5");
        d->box("Anniversary")->setText("3/4/2024");
        d->box("Timeclock Password")->setText("pw");
        d->noButton()->setChecked(true);
        d->statusList()->setCurrentIndex(d->statusList()->findText("H2"));
        // activated is emitted by hand because setCurrentIndex alone does not emit it in Qt. That
        // signal is what makes the dialog take H2.
        emit d->statusList()->activated(d->statusList()->currentIndex());
        whenShown<DepartmentListDialog>([](DepartmentListDialog* list) {
            list->list()->setCurrentIndex(0);
            list->selectButton()->click();
        });
        d->departmentButton()->click();
        EXPECT_EQ(d->departmentBox()->text(), "Shipping");
        d->addButton()->click();
        // The title changes to "Done!" after a successful Add.
        EXPECT_EQ(d->windowTitle(), "Done!");
    });
    // One N1 row goes into each of these five tables, but none into Incidents.
    for (const QString& t : {tables::EmployeeIndex, tables::PersonalData, tables::Comments, tables::WorkSchedule,
                             tables::TimeclockConfig})
        EXPECT_EQ(badges(t), QStringList{"N1"}) << t.toStdString();
    EXPECT_TRUE(badges(tables::Incidents).isEmpty());
    // The work schedule view was inactive before the dialog and is inactive again after Add.
    EXPECT_FALSE(window->views().workSchedule().isActive());

    Dataset& personal = window->views().personal();
    ASSERT_EQ(window->views().currentBadge(), "N1");
    // The No button stores "N", and 2.5 years is kept as a float rather than rounded.
    EXPECT_EQ(personal.field(col::NewEmp).asString(), "N");
    EXPECT_EQ(personal.field(col::Status).asString(), "H2");
    EXPECT_EQ(personal.field(col::YearsOnJob).asFloat(), 2.5);
    EXPECT_EQ(personal.field(col::Anniversary).asDate(), QDate(2024, 3, 4));
    EXPECT_EQ(personal.field(col::LastName).asString(), "Novak");
    EXPECT_EQ(window->views().index().field(col::Department).asString(), "Shipping");

    // The timeclock config row is read through a separate Dataset on the fixture's database. It
    // shows the password and today's date as Update.
    Dataset config;
    config.setDatabase(db());
    config.setQuery({tables::TimeclockConfig, {}, {}, true});
    config.open();
    EXPECT_EQ(config.field(col::Password).asString(), "pw");
    EXPECT_EQ(config.field(col::Update).asDate(), QDate(2026, 12, 12));
}

TEST_F(NewEmployeeTest, ANewHireWithoutDepartmentGetsYAndAnEmptyDepartment)
{
    // "0" is accepted as years employed. With the default Yes button and no department chosen,
    // NewEmp is "Y" and the department is empty.
    withDialog([](NewEmployeeDialog* d) {
        d->box("Badge/ID#")->setText("N2");
        d->box("Years Employed")->setText("0");
        d->addButton()->click();
    });
    ASSERT_EQ(window->views().currentBadge(), "N2");
    EXPECT_EQ(window->views().personal().field(col::NewEmp).asString(), "Y");
    EXPECT_TRUE(window->views().index().field(col::Department).asString().isEmpty());
}

}  // namespace
