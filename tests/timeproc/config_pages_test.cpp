// The "Config.", "Comments" and "Timeclock" pages and the Copy Configuration dialog, driven
// through their widgets with scripted answers.

#include "data/navigator_widget.h"
#include "data/schema.h"
#include "tests/timeproc/time_window_fixture.h"
#include "timeproc/comments_page.h"
#include "timeproc/config_page.h"
#include "timeproc/copy_configuration_dialog.h"
#include "timeproc/timeclock_page.h"

#include "tools/sample_data.h"

#include <QDir>
#include <QFocusEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace quorva;
using namespace quorva::test;

namespace {

class ConfigPagesTest : public TimeWindowTest {
protected:
    // Shows the Config. tab before returning its page, so every test that goes through this helper
    // works on the page that is on screen.
    ScheduleConfigPage& config()
    {
        window().pages()->setCurrentWidget(window().configPage());
        return *window().configPage();
    }

    // Replaces a box's text by typing, then leaves the box as a Tab would.
    static void typeAndLeave(QLineEdit* box, const QString& text)
    {
        // Selecting everything first makes the typed keys replace the old value instead of adding
        // to it.
        box->selectAll();
        // QTest::keyClicks with an empty string types nothing, so an empty value is entered with
        // one Backspace, which deletes the selection.
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, text);
        // The focus-out is sent straight to the box. The page then handles leaving the box just as
        // a Tab would make it, without focus having to move in a window that may not be active.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
    }

    // Calls config(), so reading a value also brings the Config. tab forward.
    QString shown(const QString& column) { return config().box(column)->text(); }

    // Answers the Copy Configuration dialog once it is shown: all employees, or the employee
    // in that row of its grid.
    void answerCopyDialog(std::optional<int> row)
    {
        // The zero-delay timer fires only once an event loop runs, which is the modal loop of the
        // dialog that the caller's next click opens. The lambda then finds the dialog as the
        // active modal widget. If the dialog is missing, ASSERT_NE returns from the lambda alone,
        // and the failure is still recorded.
        QTimer::singleShot(0, [row] {
            auto* dialog = qobject_cast<CopyConfigurationDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            if (row) {
                dialog->selectButton()->setChecked(true);
                // Rows count from 0 in the order the grid lists employees. In
                // CopyConfigurationDialog below, row 1 is 200, as the confirm message shows.
                dialog->employees().moveTo(*row);
            } else {
                dialog->allButton()->setChecked(true);
            }
            dialog->okButton()->click();
        });
    }

};

TEST_F(ConfigPagesTest, TypeBoxCorrectsTheTypeAndSalaryGivesTheRates)
{
    addEmployee("100");
    addSchedule("100");
    ScheduleConfigPage& page = config();
    EXPECT_EQ(shown(col::Badge), "100");
    EXPECT_EQ(shown(col::PayRate), "20.00");

    // The test expects these three entries to give a Pay Rate of 25.00. Overtime is then 1.5 times
    // that (37.50), and Doubletime and Holidayrate are twice that (50.00).
    typeAndLeave(page.box(col::Salary), "4330");
    typeAndLeave(page.box(col::WorkWeek), "40");
    // The lower-case "s" is accepted and shown as "S". The empty log shows that no message was
    // raised, and the Browse state shows that the edit was posted.
    typeAndLeave(page.box(col::Type), "s");
    EXPECT_TRUE(ui.log.isEmpty()) << ui.log.join('\n').toStdString();
    EXPECT_EQ(page.schedule().state(), DatasetState::Browse);
    EXPECT_EQ(shown(col::Type), "S");
    EXPECT_EQ((QStringList{shown(col::PayRate), shown(col::Overtime), shown(col::Doubletime), shown(col::Holidayrate)}),
              (QStringList{"25.00", "37.50", "50.00", "50.00"}));
    // The table keeps the number as 25, and the box formats it with two decimals.
    EXPECT_EQ(column(tables::WorkSchedule, col::PayRate), QStringList{"25"});

    // An invalid Type raises one information message, and the stored Type keeps its earlier "H".
    typeAndLeave(page.box(col::Type), "x");
    EXPECT_EQ(ui.log, QStringList{"information: Type must be H (Hourly) or S (Salaried) only!"});
    EXPECT_EQ(column(tables::WorkSchedule, col::Type), QStringList{"H"});
    EXPECT_TRUE(page.box(col::Type)->property("quorvaWholeTextCopy").toBool());
}

TEST_F(ConfigPagesTest, ExemptClearsTheSixValuesAndNotExemptRestoresOnlyThePercentages)
{
    addEmployee("100");
    addSchedule("100");
    ScheduleConfigPage& page = config();
    // A Pay Rate of 20 gives Overtime 30.00, which is 1.5 times 20.
    typeAndLeave(page.box(col::PayRate), "20");
    EXPECT_EQ(shown(col::Overtime), "30.00");

    const QStringList six{col::Overtime, col::OverPct, col::Doubletime, col::DoublePct, col::Holidayrate,
                          col::HolidayPct};
    typeAndLeave(page.box(col::Exempt), "y");
    for (const QString& c : six)
        EXPECT_EQ(shown(c), "") << c.toStdString();
    // Setting Exempt back to "n" refills only the three percentages (1.50, 2.00, 2.00). The three
    // amounts stay blank.
    typeAndLeave(page.box(col::Exempt), "n");
    QStringList texts;
    for (const QString& c : six)
        texts << shown(c);
    EXPECT_EQ(texts, (QStringList{"", "1.50", "", "2.00", "", "2.00"}));
    EXPECT_TRUE(ui.log.isEmpty());
}

TEST_F(ConfigPagesTest, DoubleClicksStampTheEmployeeAndTodayAndTypedDatesAreChecked)
{
    addEmployee("100");
    addEmployee("200");
    addSchedule("100");
    ScheduleConfigPage& page = config();
    // Only 100 has a schedule row, so moving the employee cursor to 200 leaves the page without a
    // record.
    state().employees().next();  // 200 has no schedule: the boxes are empty
    EXPECT_EQ(shown(col::Badge), "");
    typeAndLeave(page.box(col::Exempt), "");  // leaving a box creates no row
    EXPECT_EQ(column(tables::WorkSchedule, col::Badge), QStringList{"100"});

    // Double-clicking the Badge box creates a row for the current employee, 200.
    QTest::mouseDClick(page.box(col::Badge), Qt::LeftButton);
    EXPECT_EQ(column(tables::WorkSchedule, col::Badge), (QStringList{"100", "200"}));
    // Double-clicking Update writes the fixture's "today" (12/12/2026) into 200's row.
    QTest::mouseDClick(page.box(col::Update), Qt::LeftButton);
    EXPECT_EQ(column(tables::WorkSchedule, col::Update, "200"), QStringList{"12/12/2026"});
    EXPECT_EQ(shown(col::Update), "12/12/2026");

    // Month 13 and day 40 are rejected with one error message, and the box is cleared.
    typeAndLeave(page.box(col::PayDate), "13/40/2026");
    EXPECT_EQ(ui.messages("error").size(), 1);
    EXPECT_EQ(shown(col::PayDate), "");
    typeAndLeave(page.box(col::PayDate), "12/01/2026");
    page.navigator()->click(NavButton::Post);
    // The posted date is stored without a leading zero on the day, as 12/1/2026.
    EXPECT_EQ(column(tables::WorkSchedule, col::PayDate, "200"), QStringList{"12/1/2026"});
}

TEST_F(ConfigPagesTest, CopyConfigurationThroughTheDialog)
{
    addEmployee("100");
    addEmployee("200");
    addEmployee("300");
    ScheduleRow source;
    // A Pay Rate of 0 on the source row tests that copying skips a zero rate.
    source.payRate = 0;
    source.clockIn = "06:30:00";
    addSchedule("100", source);
    ScheduleRow other;
    other.payRate = 31;
    addSchedule("200", other);
    ScheduleConfigPage& page = config();

    // To one employee, chosen in the dialog's grid: a Pay Rate of 0 leaves the destination's.
    ui.confirmAnswers = {true};
    // The dialog is answered by row 1 (200), and the confirmation by the single scripted Yes.
    answerCopyDialog(1);
    page.copyButton()->click();
    EXPECT_EQ(ui.log, QStringList{"confirm: Copy configuration for 100 to 200? -> Yes"});
    // 200 keeps its own 31, because the source's rate is 0, while the Clock In of 06:30:00 is
    // copied across.
    EXPECT_EQ(column(tables::WorkSchedule, col::PayRate), (QStringList{"0", "31"}));
    EXPECT_EQ(column(tables::WorkSchedule, col::ClockIn), (QStringList{"06:30:00", "06:30:00"}));

    // To all: 300 gets a row.
    ui.clear();
    ui.confirmAnswers = {true};
    answerCopyDialog(std::nullopt);
    page.copyButton()->click();
    EXPECT_EQ(ui.log, QStringList{"confirm: Copy configuration for 100 to All Employees? -> Yes"});
    // Copying to all employees adds a row for 300, who had no schedule.
    EXPECT_EQ(column(tables::WorkSchedule, col::Badge), (QStringList{"100", "200", "300"}));
    EXPECT_EQ(column(tables::WorkSchedule, col::ClockIn, "300"), QStringList{"06:30:00"});
}

TEST_F(ConfigPagesTest, SaveAndPrintTheConfiguration)
{
    addEmployee("100");
    addSchedule("100");
    ScheduleConfigPage& page = config();
    QStringList captions;
    // Every caption the window state emits during the save is recorded, in order.
    QObject::connect(&state(), &TimeWindowState::captionChanged, [&](const QString& c) { captions << c; });
    const QString path = home.file("config.txt");
    // The scripted file dialog answers with this path, so the save writes to the test's home
    // directory.
    ui.fileAnswers = {path};
    page.saveButton()->click();
    EXPECT_EQ(captions, (QStringList{"Saving Configuration...", "Import to Quorva"}));
    const QStringList lines = readLines(path);
    // The saved text has 26 lines. The first four are a title, the badge, a timestamp built from
    // the fixture's clock, and a blank line.
    ASSERT_EQ(lines.size(), 26);
    EXPECT_EQ(lines.mid(0, 4), (QStringList{"Quorva Timeclock Schedule Configuration", "For Employee Badge/ID#: 100",
                                            "Saved on: 12/12/2026 at 09:00:00", ""}));
    EXPECT_EQ(lines[7], "Pay Rate: 20.00");

    // Printing goes through a question, which the fixture records in printed.
    page.printButton()->click();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].question, "Print Import (Schedule) Configuration for 100?");
}

TEST_F(ConfigPagesTest, TimeclockPageBulkOperations)
{
    addEmployee("100");
    addEmployee("200");
    addTimeclockRow("100", "11111");
    window().pages()->setCurrentWidget(window().timeclockPage());
    TimeclockConfigPage& page = *window().timeclockPage();
    EXPECT_EQ(page.passwordBox()->text(), "11111");
    EXPECT_TRUE(page.passwordBox()->property("quorvaWholeTextCopy").toBool());

    ui.confirmAnswers = {true};
    // With the scripted Yes, Update from Index adds a Timeclock row for each indexed employee
    // missing one. 200 gets a row with an empty password, and 100 keeps 11111.
    page.updateFromIndexButton()->click();
    EXPECT_EQ(ui.messages("information"), QStringList{"Timeclock Configuration Updated."});
    EXPECT_EQ(column(tables::TimeclockConfig, col::Badge), (QStringList{"100", "200"}));
    EXPECT_EQ(column(tables::TimeclockConfig, col::Password), (QStringList{"11111", ""}));
    EXPECT_EQ(page.updateBox()->text(), "12/12/2026");

    ui.clear();
    ui.confirmAnswers = {true};
    // Each assigned password is checked to be five digits in the range 10000 to 64999.
    page.randomPasswordsButton()->click();
    EXPECT_EQ(ui.messages("information"), QStringList{"Random Passwords Assigned."});
    const QStringList passwords = column(tables::TimeclockConfig, col::Password);
    for (const QString& p : passwords) {
        EXPECT_EQ(p.size(), 5) << p.toStdString();
        EXPECT_TRUE(p.toInt() >= 10000 && p.toInt() < 65000) << p.toStdString();
    }
    // The box shows the first row's new password, so the page re-reads the table after the bulk
    // change.
    EXPECT_EQ(page.passwordBox()->text(), passwords[0]);
}

TEST_F(ConfigPagesTest, CommentsFollowTheEmployeeAndTheDoubleClicksFillTheBoxes)
{
    addEmployee("100");
    addEmployee("200");
    {
        // The comment row is written directly into the table, before the page is shown.
        auto ds = open(tables::Comments);
        ds->append();
        ds->field(col::Badge).setString("200");
        ds->field(col::Comment).setString("late twice");
        ds->post();
    }
    window().pages()->setCurrentWidget(window().commentsPage());
    TimeCommentsPage& page = *window().commentsPage();
    EXPECT_EQ(page.badgeBox()->toolTip(), "Badge/ID# - Double Click to insert Badge/ID#");
    EXPECT_EQ(page.updateBox()->toolTip(), "Last Update - Double Click for Today's Date");
    EXPECT_EQ(page.memo()->toPlainText(), "");
    // The memo follows the employee cursor: empty for 100, and 200's text once the cursor moves to
    // 200.
    state().employees().next();
    EXPECT_EQ(page.memo()->toPlainText(), "late twice");

    // Double-clicking Update puts the comments dataset into Edit and fills in today's date. The
    // date reaches the table only after Post.
    QTest::mouseDClick(page.updateBox(), Qt::LeftButton);
    EXPECT_EQ(page.comments().state(), DatasetState::Edit);
    EXPECT_EQ(page.updateBox()->text(), "12/12/2026");
    page.navigator()->click(NavButton::Post);
    EXPECT_EQ(column(tables::Comments, col::Update), QStringList{"12/12/2026"});

    // A new record takes the employee's Badge/ID#.
    page.navigator()->click(NavButton::Insert);
    // On the inserted record, double-clicking the Badge box fills in the current employee, 200, so
    // the table ends with two rows for 200.
    QTest::mouseDClick(page.badgeBox(), Qt::LeftButton);
    page.memo()->setPlainText("new note");
    page.navigator()->click(NavButton::Post);
    EXPECT_EQ(column(tables::Comments, col::Badge), (QStringList{"200", "200"}));
}

TEST_F(ConfigPagesTest, RowsCloseWithTheWindowKeepingWhatWasTypedAndOpenAgainWithIt)
{
    addEmployee("100");
    addSchedule("100");
    ScheduleConfigPage& page = config();
    // The text is typed but never posted. Closing the window must store it.
    QTest::keyClicks(page.box(col::Comment), "nights");
    // Rejecting the window closes both the schedule and the Timeclock datasets.
    window().reject();
    EXPECT_FALSE(page.schedule().isActive());
    EXPECT_FALSE(window().timeclockPage()->config().isActive());
    EXPECT_EQ(column(tables::WorkSchedule, col::Comment), QStringList{"nights"});

    // This row is added while the datasets are closed. The page shows it after show(), so the
    // datasets are opened again with the window.
    addTimeclockRow("100", "22222");
    window().show();
    EXPECT_EQ(shown(col::Comment), "nights");
    EXPECT_EQ(window().timeclockPage()->passwordBox()->text(), "22222");
}

// With sample data the three pages and the dialog fit the window at its first size and
// larger, and every box shows its whole value; pictures go to $QUORVA_SCREENSHOT_DIR when set.
TEST_F(ConfigPagesTest, PagesFitWithSampleData)
{
    const QString dir = home.file("sample");
    SampleOptions options;
    options.employees = 12;
    options.days = 3;
    options.today = ui.todayValue;
    // The sample has 12 employees over 3 days, dated from the fixture's "today", in a separate
    // directory with its own Database.
    createSampleDataset(dir, options);
    const Database sample(Connections(dir, dir), dir);
    TimeProcessingWindow w(sample, ui);
    w.show();
    const QString shots = qEnvironmentVariable("QUORVA_SCREENSHOT_DIR");
    const QList<QWidget*> pages{w.configPage(), w.commentsPage(), w.timeclockPage()};
    // Each page is checked at the window's first size and at a larger one.
    for (const QSize size : {QSize(1000, 640), QSize(1280, 800)}) {
        w.resize(size);
        for (QWidget* page : pages) {
            w.pages()->setCurrentWidget(page);
            // Processing events lets the layout settle before sizes and text widths are measured.
            QApplication::processEvents();
            SCOPED_TRACE(w.pages()->tabText(w.pages()->currentIndex()).toStdString());
            EXPECT_GE(w.width(), w.minimumSizeHint().width());
            for (QLineEdit* box : page->findChildren<QLineEdit*>()) {
                if (!box->isVisible())
                    continue;
                // The usable text width is the contents width less both text margins and 4 more
                // pixels. Each visible box's text must fit into that.
                const int room = box->contentsRect().width() - box->textMargins().left() - box->textMargins().right() - 4;
                EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), room) << box->objectName().toStdString();
            }
            // Screenshots are taken only when QUORVA_SCREENSHOT_DIR is set. Their names carry the
            // page class and the window width.
            if (!shots.isEmpty())
                w.grab().save(QDir(shots).filePath(QStringLiteral("timeproc-%1-%2.png")
                                                       .arg(page->metaObject()->className())
                                                       .arg(size.width())));
        }
    }
    CopyConfigurationDialog dialog(sample, state().currentBadge().isEmpty() ? "1001" : w.state().currentBadge());
    dialog.show();
    QApplication::processEvents();
    // The dialog must not be narrower than its minimum size hint.
    EXPECT_GE(dialog.width(), dialog.minimumSizeHint().width());
    if (!shots.isEmpty())
        dialog.grab().save(QDir(shots).filePath(QStringLiteral("copy-configuration.png")));
}

}  // namespace
