// The leave windows driven as a user drives them: choices clicked, text typed, buttons
// pressed, with scripted answers to every question.

#include "data/data_grid_widget.h"
#include "leave/anniversary_updates_window.h"
#include "leave/employee_views.h"
#include "leave/latest_records_window.h"
#include "leave/mass_update_dialog.h"
#include "leave/new_incident_dialog.h"
#include "leave/recalculation.h"
#include "leave/record_clearing_dialog.h"
#include "tests/leave/leave_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace quorva;
using namespace quorva::test;

namespace {

// Today is Monday 3 June 2024; dates are typed M/d/yyyy.
class LeaveWidgetsTest : public LeaveTest {
protected:
    void SetUp() override
    {
        LeaveTest::SetUp();
        // The guard is kept until SetUp returns, so every employee and ledger row below is written
        // inside this one batch.
        auto batch = batchWrites();
        addEmployee({"A2", "Shop", "H1", 2});
        addEmployee({"A5", "Shop", "H1", 5});
        // 5.5 years lies outside the 2-to-5 range used by the mass update test, so A55 is left out
        // there.
        addEmployee({"A55", "Shop", "H1", 5.5});
        addEmployee({"a3", "Shop", "h1", 3});  // status stored in lower case
        addEmployee({"B3", "Office", "H1", 3});
        // A5's latest row is the Vac- one. Its balances 5, 36, 2, 30, 4 are what the incident form
        // shows as current and what new rows for A5 start from.
        addLedgerRow({"A5", 40, "Vac+", {1, 40, 2, 30, 4}, {2024, 1, 2}});
        addLedgerRow({"A5", 4, "Vac-", {5, 36, 2, 30, 4}, {2024, 2, 5}});
        // B3 sits in Office, so Shop-only mass updates and clearings must leave its two rows
        // alone.
        addLedgerRow({"B3", 10, "Sic+", {0, 0, 0, 10, 0}, {2024, 1, 2}});
        addLedgerRow({"B3", 2, "Sic-", {0, 0, 2, 8, 0}, {2024, 3, 4}});
    }

    // Reads the five balance boxes in ledger order (Vac Taken, Vac Avail, Sick Taken, Sick Avail,
    // Leave Total). It reads either the current column, filled from the latest ledger row, or the
    // adjusted column that previews the entry.
    static QStringList texts(NewIncidentDialog& d, bool adjusted)
    {
        QStringList out;
        for (int i = 0; i < 5; ++i)
            out << (adjusted ? d.adjustedBox(i) : d.currentBox(i))->text();
        return out;
    }
};

}  // namespace

TEST_F(LeaveWidgetsTest, IncidentFormPreviewsAndChecksTheEntry)
{
    EmployeeViews views(db);
    ASSERT_TRUE(views.locate("A5"));
    NewIncidentDialog d(views.incidents, "A5", ui);
    EXPECT_EQ(d.windowTitle(), "New Attendance Record for Employee A5");
    EXPECT_EQ(d.employeeLabel()->text(), "ID# A5");
    // The form opens dated today and set to the first incident type, whose code is Vac-.
    EXPECT_EQ(d.dateBox()->text(), "6/3/2024");
    EXPECT_EQ(d.categoryBox()->text(), "Vac-");
    EXPECT_TRUE(d.typeGroup()->button(0)->isChecked());
    EXPECT_EQ(texts(d, false), QStringList({"5", "36", "2", "30", "4"}));

    // Comp time previews as entered: taken up, available down; the preview follows the typing.
    d.typeGroup()->choose(7);
    EXPECT_EQ(d.categoryBox()->text(), "Comp");
    QTest::keyClicks(d.hoursBox(), "8");
    // 8 comp hours on A5's latest 5, 36 give Vac Taken 5 + 8 = 13 and Vac Avail 36 - 8 = 28. The
    // sick and leave columns are carried over.
    EXPECT_EQ(texts(d, true), QStringList({"13", "28", "2", "30", "4"}));
    // Typing continues after the 8, so the box now holds 8.5 and the preview gives 13.5 and 27.5.
    QTest::keyClicks(d.hoursBox(), ".5");
    EXPECT_EQ(texts(d, true), QStringList({"13.5", "27.5", "2", "30", "4"}));
    // Check only reports and appends nothing, as the ledger size at the end of the test shows.
    d.checkButton()->click();
    EXPECT_EQ(ui.log, QStringList({"information: Entry Ok!"}));

    // Negative hours are a number: a tardy of -1.5 lowers the unexcused total.
    ui.clear();
    d.typeGroup()->choose(4);
    d.hoursBox()->clear();
    QTest::keyClicks(d.hoursBox(), "-1.5");
    // Type 4 is Tardy, which moves only Leave Total: 4 + (-1.5) = 2.5.
    EXPECT_EQ(d.adjustedBox(4)->text(), "2.5");

    // Comment only empties and locks the hours box and carries the balances unchanged.
    d.typeGroup()->choose(8);
    EXPECT_EQ(d.hoursBox()->text(), "");
    EXPECT_TRUE(d.hoursBox()->isReadOnly());
    // The comment-only code is four spaces, not an empty string.
    EXPECT_EQ(d.categoryBox()->text(), "    ");
    EXPECT_EQ(texts(d, true), texts(d, false));
    d.checkButton()->click();
    EXPECT_EQ(ui.log, QStringList({"information: Comment-Only Entry Ok!"}));

    // Each failed check answers in its own words, in order, and keeps the form open.
    struct Case {
        int type;
        const char* hours;
        const char* date;
        QStringList messages;
    };
    const QByteArray huge = "1" + QByteArray(308, '0');  // a number, but beyond any ledger
    // The cases run in this order against one open form. The last one needs two messages because
    // June has only 30 days: first the day range, then the whole date.
    const Case cases[] = {
        {4, "", "6/3/2024", {"information: Please enter Leave Hours, or Cancel the update!"}},
        {4, "1x", "6/3/2024", {"error: Hours: 1x is not a valid number!"}},
        {4, huge.constData(), "6/3/2024", {"error: Hours: " + QString::fromLatin1(huge) + " is not a valid number!"}},
        {4, "1", "6/31/2024",
         {"error: Incorrect Day Entry! Day value must be 1 to 30.", "error: 6/31/2024 is not a valid Date!"}},
    };
    // The form is shown first so that the isVisible check below can tell a form that stayed open
    // from one that closed after a failed append.
    d.show();
    for (const Case& c : cases) {
        ui.clear();
        d.typeGroup()->choose(c.type);
        // Both boxes are cleared before typing, so text typed for one case never joins text left
        // from the previous case.
        d.hoursBox()->clear();
        QTest::keyClicks(d.hoursBox(), c.hours);
        d.dateBox()->clear();
        QTest::keyClicks(d.dateBox(), c.date);
        d.appendButton()->click();
        EXPECT_EQ(ui.log, c.messages) << c.hours << " " << c.date;
        EXPECT_TRUE(d.isVisible());
    }
    // Neither check nor any failed append added a row: A5 still has only its two fixture rows.
    EXPECT_EQ(ledger("A5").size(), 2u);
}

TEST_F(LeaveWidgetsTest, EnterInTheHoursBoxAppendsWhatWasTyped)
{
    // An employee without rows: empty current boxes, the first row starts from 0.
    EmployeeViews views(db);
    ASSERT_TRUE(views.locate("A2"));
    NewIncidentDialog d(views.incidents, "A2", ui);
    // A2 has no ledger rows, so the current column shows empty text rather than zeros.
    EXPECT_EQ(texts(d, false), QStringList({"", "", "", "", ""}));
    d.show();
    d.typeGroup()->choose(1);  // Vacation Available
    d.dateBox()->clear();
    QTest::keyClicks(d.dateBox(), "1/15/2024");  // before today: still the new latest row
    QTest::keyClicks(d.commentBox(), "Brought forward from the old system");
    // The comment box holds at most 20 characters, so the rest of the typed text is dropped, and
    // the stored excuse is cut the same way.
    EXPECT_EQ(d.commentBox()->text(), "Brought forward from");
    // The Tab check below depends on the hours box really losing focus, so the form is made the
    // active window first.
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));

    // Leaving the hours box by Tab checks the number; a message box taking the focus does not.
    d.hoursBox()->setFocus();
    QTest::keyClicks(d.hoursBox(), "4x");
    QTest::keyClick(d.hoursBox(), Qt::Key_Tab);
    // The focus-leave check words its message without the Hours: prefix that the append check
    // uses.
    EXPECT_EQ(ui.log, QStringList({"error: 4x is not a valid number!"}));
    ui.clear();

    d.hoursBox()->setFocus();
    d.hoursBox()->clear();
    QTest::keyClicks(d.hoursBox(), "40");
    // Return in the hours box appends the entry and accepts the form without the Append button
    // being pressed.
    QTest::keyClick(d.hoursBox(), Qt::Key_Return);

    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(ui.log.isEmpty()) << ui.log.join("\n");
    const std::vector<LedgerRow> rows = ledger("A2");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].code, "Vac+");
    EXPECT_EQ(rows[0].hours, 40);
    // From empty balances, Vac+ 40 adds only to Vac Avail: 0 + 40.
    EXPECT_EQ(rows[0].balances, (Balances{0, 40, 0, 0, 0}));
    // The typed date is stored even though it is earlier than today.
    EXPECT_EQ(rows[0].date, QDate(2024, 1, 15));
    EXPECT_EQ(rows[0].excuse, "Brought forward from");
}

TEST_F(LeaveWidgetsTest, CancelAppendsNothingAndRecalculationRewritesAnEnteredCompRow)
{
    EmployeeViews views(db);
    ASSERT_TRUE(views.locate("A5"));
    {
        NewIncidentDialog d(views.incidents, "A5", ui);
        d.typeGroup()->choose(0);
        QTest::keyClicks(d.hoursBox(), "8");
        // Cancel rejects the form and leaves the entry Cancelled, and the 8 typed hours are never
        // written.
        d.cancelButton()->click();
        EXPECT_EQ(d.result(), QDialog::Rejected);
        EXPECT_EQ(d.entry().state(), NewIncidentEntry::State::Cancelled);
    }
    EXPECT_EQ(ledger("A5").size(), 2u);

    {
        NewIncidentDialog d(views.incidents, "A5", ui);
        d.typeGroup()->choose(7);
        QTest::keyClicks(d.hoursBox(), "8");
        d.appendButton()->click();
        // Comp typed in the form is charged like vacation taken: 5 + 8 = 13 taken and 36 - 8 = 28
        // available.
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(ledger("A5").back().balances, (Balances{13, 28, 2, 30, 4}));

    // The Recalculate button: comp time recalculated is time added to what is available.
    ui.answerYes(1);
    EXPECT_EQ(recalculateLedger(views.incidents, "A5", ui), RecalcOutcome::Done);
    EXPECT_EQ(ui.messages("confirm"), QStringList({"Recalculate All Incident Entries for A5? -> Yes"}));
    // Recalculation keeps the first row and rebuilds the others from it. The Vac- 4 row becomes 1
    // + 4 = 5 taken and 40 - 4 = 36 available. The Comp 8 row then adds 8 available, 36 + 8 = 44,
    // without touching Vac Taken.
    EXPECT_EQ(ledger("A5").back().balances, (Balances{5, 44, 2, 30, 4}));
}

TEST_F(LeaveWidgetsTest, MassUpdateOfADepartmentAndARange)
{
    EmployeeViews views(db, "Shop");
    MassUpdateDialog d(views.index, views.incidents, "Shop", ui);
    EXPECT_EQ(d.departmentLabel()->text(), "Current Department: Shop");
    // The range boxes stay disabled until Specify Range is chosen.
    EXPECT_FALSE(d.fromBox()->isEnabled());

    d.categoryGroup()->choose(1);  // Vacation Available
    d.statusGroup()->choose(2);    // H1 (Hourly 1)
    d.lengthGroup()->choose(1);    // Specify Range
    EXPECT_TRUE(d.fromBox()->isEnabled());
    // Each box is cleared before typing so the text replaces whatever it held; the hours box, for
    // one, starts at 0.
    for (auto [box, text] : {std::pair{d.fromBox(), "2"}, std::pair{d.toBox(), "5"}, std::pair{d.hoursBox(), "8"}}) {
        box->clear();
        QTest::keyClicks(box, text);
    }
    // One Yes for the confirmation; with no Yes scripted, the question would be answered No.
    ui.answerYes(1);
    d.updateButton()->click();

    EXPECT_EQ(ui.messages("confirm"),
              QStringList({"Perform Mass Update for Vac. Avail category, on H1 Status Type(s), for Selected "
                           "Employment Length Range of 2 to 5 years? -> Yes"}));
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.statusLine()->text(), "Done!");
    // Only the first progress message is pinned; later ones are not checked.
    EXPECT_EQ(ui.progressLog.mid(0, 1), QStringList({"Searching..."}));
    // A2 and A5 qualify; 5.5 years, a lower-case status and another department do not.
    EXPECT_EQ(ledger("A2").size(), 1u);
    // A2 had no rows, so its single new row starts from zero: Vac Avail 0 + 8.
    EXPECT_EQ(ledger("A2").back().balances, (Balances{0, 8, 0, 0, 0}));
    // The range is inclusive. A5, at exactly 5 years, gets 36 + 8 = 44 Vac Avail on top of its
    // latest row.
    EXPECT_EQ(ledger("A5").back().balances, (Balances{5, 44, 2, 30, 4}));
    EXPECT_EQ(ledger("A5").back().excuse, "Mass Update Vac+");
    // The mass update row is dated today.
    EXPECT_EQ(ledger("A5").back().date, QDate(2024, 6, 3));
    EXPECT_TRUE(ledger("A55").empty());
    EXPECT_TRUE(ledger("a3").empty());
    EXPECT_EQ(ledger("B3").size(), 2u);
}

TEST_F(LeaveWidgetsTest, MassUpdateRefusalClosesTheWindowAndChangesNothing)
{
    EmployeeViews views(db, "all");
    MassUpdateDialog d(views.index, views.incidents, "ALL", ui);
    // Both "all" for the views and "ALL" for the dialog end up labelled All Departments.
    EXPECT_EQ(d.departmentLabel()->text(), "Current Department: All Departments");
    const QStringList before = snapshot();
    d.updateButton()->click();  // hours still 0
    EXPECT_EQ(ui.log, QStringList({"error: Update hours: Value must be other than 0!"}));
    // A refused hours value closes the window as rejected rather than leaving it open for another
    // try.
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(snapshot(), before);

    // The hours box takes the amounts the new incident form takes.
    MassUpdateDialog again(views.index, views.incidents, "ALL", ui);
    // This is the same oversized amount the incident form refuses, and the message wording matches
    // too.
    const QString huge = "1" + QString(308, '0');
    again.hoursBox()->setText(huge);
    ui.clear();
    again.updateButton()->click();
    EXPECT_EQ(ui.log, QStringList({"error: Hours: " + huge + " is not a valid number!"}));
    // Both refusals leave every stored table as it was.
    EXPECT_EQ(snapshot(), before);
}

TEST_F(LeaveWidgetsTest, ClearingTheSelectedEmployeeOrAllListedKeepsTheLatestRows)
{
    // A5 now has three rows, with the Tard one as the latest.
    addLedgerRow({"A5", 1, "Tard", {5, 36, 2, 30, 5}, {2024, 3, 1}});
    {
        EmployeeViews views(db, "all");
        ASSERT_TRUE(views.locate("A5"));
        RecordClearingDialog d(views.index, views.incidents, ui);
        EXPECT_EQ(d.employeeLabel()->text(), "Currently Selected Employee: A5");
        EXPECT_EQ(d.optionGroup()->currentIndex(), 0);
        // Option 1 acts on the selected employee and keeps only that employee's latest row.
        d.optionGroup()->choose(1);
        ui.answerYes(1);
        d.clearButton()->click();
        // The scripted Yes is reported as OK, the wording this confirmation uses.
        EXPECT_EQ(ui.messages("confirm"), QStringList({"Clear All But Last Attendance Record for A5? -> OK"}));
        EXPECT_EQ(d.statusLine()->text(), "Done!");
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    ASSERT_EQ(ledger("A5").size(), 1u);
    // The kept row is the Tard row added above, so its balances are its own, not those of the
    // first row.
    EXPECT_EQ(ledger("A5")[0].balances, (Balances{5, 36, 2, 30, 5}));

    // Option 3 over one department: the other department's ledger stays whole.
    addLedgerRow({"A5", 2, "Vac-", {7, 34, 2, 30, 5}, {2024, 4, 1}});
    ui.clear();
    {
        EmployeeViews views(db, "Shop");
        RecordClearingDialog d(views.index, views.incidents, ui);
        // Option 3 covers every employee listed in the Shop view, though the question speaks of
        // All Employees.
        d.optionGroup()->choose(3);
        ui.answerYes(1);
        d.clearButton()->click();
        EXPECT_EQ(ui.messages("confirm"), QStringList({"Clear All But Last Records for All Employees? -> OK"}));
    }
    ASSERT_EQ(ledger("A5").size(), 1u);
    // A5's newly added Vac- row, dated later, is the one kept.
    EXPECT_EQ(ledger("A5")[0].balances, (Balances{7, 34, 2, 30, 5}));
    // B3 is in Office, outside the Shop view, so its two rows stay.
    EXPECT_EQ(ledger("B3").size(), 2u);

    // Declining deletes nothing; the window still closes.
    ui.clear();
    EmployeeViews views(db, "all");
    ASSERT_TRUE(views.locate("B3"));
    // The dialog is left at its default option 0, which clears all of B3's rows if confirmed.
    RecordClearingDialog d(views.index, views.incidents, ui);
    d.show();
    // No Yes is scripted, so the question is answered Cancel.
    d.clearButton()->click();
    EXPECT_EQ(ui.messages("confirm"), QStringList({"Clear All Attendance Records for B3? -> Cancel"}));
    // The window closes even though nothing was cleared.
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(ledger("B3").size(), 2u);
}

TEST_F(LeaveWidgetsTest, LatestRecordsListAndTextFile)
{
    EmployeeViews views(db, "Shop");
    // The window takes its department from a callable, which here always returns Shop.
    LatestRecordsWindow w(views.index, [] { return QStringLiteral("Shop"); }, ui);
    EXPECT_FALSE(w.printAction()->isEnabled());
    w.show();
    EXPECT_EQ(w.windowTitle(), "Latest Information for Department: Shop");
    QTableWidget* grid = w.grid();
    ASSERT_EQ(grid->rowCount(), 4);  // A2, A5, A55, a3
    EXPECT_EQ(grid->horizontalHeaderItem(9)->text(), "Excuse");
    EXPECT_EQ(grid->columnWidth(0), 80);
    EXPECT_EQ(grid->columnWidth(9), 163);
    QStringList a5;
    for (int c = 0; c < 10; ++c)
        a5 << grid->item(1, c)->text();
    // Balances and hours show two decimals, the date uses M/d/yyyy, and the empty excuse shows as
    // empty text.
    EXPECT_EQ(a5, QStringList({"A5", "5.00", "36.00", "2.00", "30.00", "4.00", "Vac-", "4.00", "2/5/2024", ""}));
    EXPECT_EQ(grid->item(0, 0)->text(), "");  // no ledger rows
    // An employee with no rows still shows zero balances, formatted as 0.00.
    EXPECT_EQ(grid->item(0, 1)->text(), "0.00");

    QTemporaryDir dir;
    ui.fileAnswers.push_back(dir.filePath("latest"));  // the extension is added
    // saveAs asks for the file name through ui, which answers with the queued path.
    ASSERT_TRUE(w.saveAs());
    EXPECT_EQ(ui.log, QStringList({"save: Save As..."}));
    // Saving does not change the window title.
    EXPECT_EQ(w.windowTitle(), "Latest Information for Department: Shop");
    QFile file(dir.filePath("latest.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // SkipEmptyParts drops blank lines, so the count below covers only lines with text.
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4 + 4);  // title, date, heading, rule and one line per grid row
    EXPECT_EQ(lines[0], "Quorva - Latest Data for Employees in Department: Shop");
    // Index 5 is the second grid row, A5, after the four heading lines. The badge is right-aligned
    // in 12 characters, each number in 9 with two decimals, and trailing spaces pad the empty
    // excuse column.
    EXPECT_EQ(lines[5], "          A5     5.00    36.00     2.00    30.00     4.00 Vac-     4.00   2/5/2024"
                        "                     ");
}

TEST_F(LeaveWidgetsTest, AnniversaryWindowEvaluatesAndPerformsOnASmallSample)
{
    {
        auto batch = batchWrites();
        addConfig("E1", {{0, 96, 24, "M", "N", 80, "Y", 0}, {1, 96, 24, "M", "N", 80, "Y", 0}});
        // M1's last sick update is 5/15/2024, the date the evaluation below counts from.
        addEmployee({"M1", "", "E1", 1, "N", {2023, 1, 10}, {2024, 5, 15}});
        // M1's latest balances are 0, 76, 0, 10, 1, so Vac Avail sits 4 hours under the 80 that
        // the update below stops at.
        addLedgerRow({"M1", 2, "Sic-", {0, 76, 0, 10, 1}, {2024, 5, 20}});
    }
    AnniversaryUpdatesWindow w(db, ui);
    EXPECT_EQ(w.windowTitle(), "Anniversary Updates");
    EXPECT_EQ(w.dateLabel()->text(), "Current Date is Monday, June 3, 2024.");
    EXPECT_FALSE(w.printButton()->isEnabled());
    EXPECT_EQ(w.statusTypeList()->currentText(), "E1");
    ASSERT_TRUE(w.updates().locate("M1"));
    EXPECT_EQ(w.employeeBox("Status")->text(), "E1");
    EXPECT_EQ(w.employeeBox("Sick Update")->text(), "5/15/2024");
    EXPECT_EQ(w.sickUpdateLabel()->text(), "Last Updated:");

    w.evaluateAction()->trigger();
    EXPECT_FALSE(w.dueMark()->isHidden());
    EXPECT_EQ(w.dueName()->text(), "Monthly");
    // 3 June 2024 falls in a leap year: 31 + 29 + 31 + 30 + 31 = 152 days to the end of May, plus
    // 3 = 155.
    EXPECT_EQ(w.resultLine(0)->text(), "Day of Year: 155");
    // From 15 May to 3 June is 16 days left in May plus 3 = 19.
    EXPECT_EQ(w.resultLine(3)->text(), "Days since last Update: 19");

    // Perform: the vacation grant is capped at the limit after the question, the sick
    // grant is not, and the employee's last update becomes today.
    ui.answerYes(2);
    w.performAction()->trigger();
    EXPECT_EQ(ui.messages("confirm"),
              QStringList({"Perform Monthly Update for M1? -> Yes",
                           "Vac. Limit reached - Employee will lose 4 hours vacation! Update anyway? -> Yes"}));
    const std::vector<LedgerRow> rows = ledger("M1");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].code, "Vac+");
    // The grant that would lose 4 hours stores only 4, bringing Vac Avail from 76 to 80.
    EXPECT_EQ(rows[1].hours, 4);
    // After both grants, Vac Avail is 80 and Sick Avail is 10 + 2 = 12, while the taken columns
    // and the leave total are carried over.
    EXPECT_EQ(rows[2].balances, (Balances{0, 80, 0, 12, 1}));
    // The Sick Update date moves to today and the due mark is hidden again.
    EXPECT_EQ(w.employeeBox("Sick Update")->text(), "6/3/2024");
    EXPECT_TRUE(w.dueMark()->isHidden());
    EXPECT_EQ(w.windowTitle(), "Anniversary Updates");
}

TEST_F(LeaveWidgetsTest, ConfigurationChoicesAreBoundToTheSelectedYear)
{
    {
        auto batch = batchWrites();
        std::vector<ConfigRow> rows;
        // Six years, 0 to 5, are all set to Anniversary (A) with the same amounts.
        for (int y = 0; y < 6; ++y)
            rows.push_back({double(y), 80, 40, "A", "Y", 0, "Y", 0});
        addConfig("H1", rows);
    }
    AnniversaryUpdatesWindow w(db, ui);
    w.statusTypeList()->setCurrentText("H1");
    // showStatusType loads H1's rows into the editor, and the list selection is set to match.
    w.showStatusType("H1");
    Dataset& view = w.editor().view();
    ASSERT_EQ(view.rowCount(), 6);
    view.moveTo(2);
    EXPECT_EQ(w.yearLabel()->text(), "2");
    // Choice 0 of the period group stands for the stored A.
    EXPECT_EQ(w.periodGroup()->currentIndex(), 0);  // Anniversary

    // Year 2 becomes weekly with a vacation limit of 120, then is saved.
    w.periodGroup()->choose(5);
    w.vacationAccumulation()->choose(1);
    w.vacationLimit()->setText("120");
    // setText does not emit editingFinished, so it is emitted here to make the window take the
    // typed limit.
    emit w.vacationLimit()->editingFinished();
    w.saveButton()->click();
    // Saving returns the view to browsing.
    EXPECT_EQ(view.state(), DatasetState::Browse);
    const std::vector<StatusConfigRow>& saved = w.updates().configuration().rows("H1");
    EXPECT_EQ(saved[2].period, "W");
    EXPECT_EQ(saved[2].vAcc, "N");
    EXPECT_EQ(saved[2].vAccTo, 120);
    // Year 1 is untouched, because the edit applies only to the row the view was moved to.
    EXPECT_EQ(saved[1].period, "A");

    // Copy year 2 over years 3 to 4; the boxes empty after the copy ran.
    QTest::keyClicks(w.fromYearBox(), "3");
    QTest::keyClicks(w.toYearBox(), "4");
    ui.answerYes(1);
    w.copyButton()->click();
    // The question names the two box values, 3 and 4, as from and to.
    EXPECT_EQ(ui.messages("confirm"), QStringList({"Copy status configuration from year 3 to year 4? -> Yes"}));
    EXPECT_EQ(w.fromYearBox()->text(), "");
    const std::vector<StatusConfigRow>& copied = w.updates().configuration().rows("H1");
    EXPECT_EQ(copied[3].period, "W");
    EXPECT_EQ(copied[4].vAccTo, 120);
    // The year column is not copied, so row 4 keeps its own year.
    EXPECT_EQ(copied[4].year, 4);
    // Year 5, outside the range, keeps A.
    EXPECT_EQ(copied[5].period, "A");

    // A wrong range is refused in the window's words.
    ui.clear();
    // From year 6 to year 3 runs backwards, so only the error is logged: nothing is asked and no
    // copy runs.
    QTest::keyClicks(w.fromYearBox(), "6");
    QTest::keyClicks(w.toYearBox(), "3");
    w.copyButton()->click();
    EXPECT_EQ(ui.log, QStringList({"error: Error entering year values!"}));

    // A choice made and not saved is kept when another status type is shown.
    view.moveTo(0);
    w.periodGroup()->choose(3);  // Monthly
    w.showStatusType("E1");
    w.updates().configuration().refresh();
    // Showing E1 wrote the pending Monthly choice for year 0, without the save button, and its
    // stored code reads back as M.
    EXPECT_EQ(w.updates().configuration().rows("H1")[0].period, "M");
}
