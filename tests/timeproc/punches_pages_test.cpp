// The Punches, Text and Other pages of the time processing window.

#include "data/data_grid_widget.h"
#include "data/navigator_widget.h"
#include "shell/field_edits.h"
#include "shell/text_page.h"
#include "tests/timeproc/time_window_fixture.h"
#include "timeproc/other_table_page.h"
#include "timeproc/punches_page.h"
#include "timeproc/text_editor_page.h"
#include "tools/table_file_view.h"
#include "tools/sample_data.h"
#include "tools/table_tools.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

using namespace quorva;
using namespace quorva::test;

namespace {

// Gives each test the punches page of the fixture's time processing window.
class PunchesPageTest : public TimeWindowTest {
protected:
    PunchesPage& page() { return *window().punchesPage(); }

    // Which of New Record, Save Record and Cancel Entry are enabled, as "NSC" letters.
    QString entryButtons()
    {
        QString s;
        s += page().newRecordButton()->isEnabled() ? 'N' : '-';
        s += page().saveRecordButton()->isEnabled() ? 'S' : '-';
        s += page().cancelEntryButton()->isEnabled() ? 'C' : '-';
        return s;
    }
};

// Cancelling a new entry discards it, even after a badge was filled in, and the one stored row
// stays untouched.
TEST_F(PunchesPageTest, NewRecordThenCancelEntryLeavesNoRow)
{
    addEmployee("1001");
    addPunch("1001", monday, "1", "08:00:00");
    EXPECT_TRUE(page().inFieldView());
    EXPECT_TRUE(page().fieldViewButton()->isChecked());
    // Browsing a row enables only New Record.
    EXPECT_EQ(entryButtons(), "N--");

    page().newRecordButton()->click();
    EXPECT_EQ(page().punches().state(), DatasetState::Insert);
    EXPECT_EQ(entryButtons(), "-SC");
    // Fills the badge into the pending row before cancelling, so the cancel has a real entry to
    // throw away.
    page().insertBadgeButton()->click();
    page().cancelEntryButton()->click();
    EXPECT_EQ(entryButtons(), "N--");
    EXPECT_EQ(page().punches().rowCount(), 1);
    EXPECT_EQ(column(tables::ClockPunches, col::Badge), QStringList{"1001"});
}

// The Insert buttons take their values from the fixture's today and now, so they are pinned here.
TEST_F(PunchesPageTest, SaveRecordStoresTheEntryWithItsFlagsN)
{
    addEmployee("1001");
    ui.todayValue = QDate(2026, 12, 9);
    ui.nowValue = QTime(7, 5, 9);
    page().newRecordButton()->click();
    page().insertBadgeButton()->click();
    page().insertDateButton()->click();
    page().insertTimeButton()->click();
    // Picking index 3 in the occurrence list puts code "4" into the occurrence box.
    emit page().occurrenceList()->activated(3);
    EXPECT_EQ(page().occurrenceBox()->text(), "4");
    page().saveRecordButton()->click();
    EXPECT_EQ(entryButtons(), "N--");

    auto punches = open(tables::ClockPunches);
    ASSERT_EQ(punches->rowCount(), 1);
    QStringList values;
    for (const char* name : {"Badge/ID#", "Date", "Occurrence", "Time", "Imported", "Notified", "Comment Stored"})
        values << punches->field(name).asString();
    // A new row is saved with Imported, Notified and Comment Stored all set to "N".
    EXPECT_EQ(values, (QStringList{"1001", "12/9/2026", "4", "07:05:09", "N", "N", "N"}));
    // Nothing was entered for the amount, so the page shows it as zero with two decimals.
    EXPECT_EQ(page().amountBox()->text(), "0.00");

    // Saving an edit of a row that was imported keeps its flags.
    punches->edit();
    punches->field(col::Imported).setString("Y");
    punches->post();
    page().punches().refresh();
    // Committing a typed value puts the row into edit, which is what lets Save Record store it.
    page().timeBox()->setTextAndCommit("07:06:00");
    page().saveRecordButton()->click();
    // After the save the imported flag is still "Y", while the new time is stored.
    EXPECT_EQ(column(tables::ClockPunches, col::Imported), QStringList{"Y"});
    EXPECT_EQ(column(tables::ClockPunches, col::Time), QStringList{"07:06:00"});
}

TEST_F(PunchesPageTest, ClosingTheWindowKeepsAPendingEntryAndShowingReopens)
{
    addEmployee("1001");
    page().newRecordButton()->click();
    page().insertBadgeButton()->click();
    // Closing the window stores the pending badge-only entry rather than discarding it, and closes
    // the page's dataset.
    window().close();
    EXPECT_FALSE(page().punches().isActive());
    EXPECT_EQ(column(tables::ClockPunches, col::Badge), QStringList{"1001"});
    // Showing the window again reopens the dataset on the stored row, and the buttons are back in
    // browse state.
    window().show();
    EXPECT_TRUE(page().punches().isActive());
    EXPECT_EQ(page().punches().rowCount(), 1);
    EXPECT_EQ(entryButtons(), "N--");
}

TEST_F(PunchesPageTest, EntryButtonsFollowTheNavigatorAndTheViews)
{
    addEmployee("1001");
    addPunch("1001", monday, "1", "08:00:00");
    addPunch("1001", monday, "2", "17:00:00");
    NavigatorWidget* nav = page().navigator();
    // Each step is a navigator button and the button letters expected after it. Edit and Insert
    // enable Save and Cancel; Cancel, Post and the moves give back New Record alone.
    const std::pair<NavButton, const char*> steps[] = {
        {NavButton::Edit, "-SC"},  {NavButton::Cancel, "N--"}, {NavButton::Last, "N--"},
        {NavButton::Insert, "-SC"}, {NavButton::Cancel, "N--"}, {NavButton::Edit, "-SC"},
        {NavButton::Post, "N--"},  {NavButton::First, "N--"},
    };
    for (const auto& [b, expected] : steps) {
        nav->click(b);
        EXPECT_EQ(entryButtons(), expected) << int(b);
    }
    // Typing into a box puts the row into edit.
    page().timeBox()->setTextAndCommit("08:01:00");
    EXPECT_EQ(entryButtons(), "-SC");
    nav->click(NavButton::Cancel);

    // The grid only becomes visible once the punches page is the current tab.
    window().pages()->setCurrentWidget(&page());
    page().gridViewButton()->click();
    EXPECT_FALSE(page().inFieldView());
    EXPECT_TRUE(page().grid()->isVisible());
    // The grid shows amounts with two decimals.
    const int amount = page().punches().fieldIndex(col::Amount);
    // The row's amount is zero, so this checks the grid's two-decimal form.
    EXPECT_EQ(page().grid()->model()->index(0, amount).data().toString(), "0.00");
    page().fieldViewButton()->click();
    EXPECT_TRUE(page().inFieldView());
}

TEST_F(PunchesPageTest, EvaluateNotifyImportAndCommentThePunchOnThePage)
{
    addEmployee("1001");
    addSchedule("1001");
    addPunch("1001", monday, "1", "08:15:00");
    // Reaches the page once before the first answers are queued.
    page();

    // Not yet calculated, then not yet notified.
    ui.confirmAnswers = {true};
    // Importing before calculating is refused with the first error listed below. Each click is
    // given one Yes in case it asks first.
    page().importButton()->click();
    ui.confirmAnswers = {true};
    // Calculating compares the 08:15 punch with the schedule and fills the amount and category
    // boxes.
    page().calculateButton()->click();
    EXPECT_EQ(page().amountBox()->text(), "-0.25");
    EXPECT_EQ(page().categoryBox()->text(), "Tard");
    ui.confirmAnswers = {true};
    // Now that there is an incident, the import is refused because the employee has not been
    // notified.
    page().importButton()->click();
    EXPECT_EQ(ui.messages("error"),
              (QStringList{"No incident or incident not yet calculated!", "Employee has not been notified yet!"}));

    ui.clear();
    // Notify has to come before import. Each of the three clicks uses one of the queued Yes
    // answers, as the log order shows.
    ui.confirmAnswers = {true, true, true};
    page().notifyButton()->click();
    page().importButton()->click();
    page().commentButton()->click();
    EXPECT_EQ(ui.log, (QStringList{"confirm: Mark This Incident Notified? -> Yes",
                                   "confirm: Import this incident to Attendance Incident Records? -> Yes",
                                   "information: Incident has been Imported!",
                                   "confirm: Add incident record to comment file? -> Yes"}))
        << ui.log.join("\n").toStdString();
    // The incident record holds the hours without the sign of the -0.25 amount.
    EXPECT_EQ(column(tables::Incidents, col::LeaveHours, "1001"), QStringList{"0.25"});
    EXPECT_EQ(column(tables::Incidents, col::LeaveCat, "1001"), QStringList{"Tard"});
    const QStringList comments = column(tables::Comments, col::Comment, "1001");
    ASSERT_EQ(comments.size(), 1);
    EXPECT_TRUE(comments[0].contains("Clock Punch Incident Record"));
    EXPECT_EQ(column(tables::ClockPunches, col::Imported), QStringList{"Y"});
    EXPECT_EQ(column(tables::ClockPunches, col::CommentStored), QStringList{"Y"});

    // The second import is refused.
    ui.clear();
    ui.confirmAnswers = {true};
    page().importButton()->click();
    EXPECT_EQ(ui.messages("error"), QStringList{"Incident has already been Imported!"});
    EXPECT_EQ(column(tables::Incidents, col::LeaveHours, "1001").size(), 1);
}

TEST_F(PunchesPageTest, SavesAndPrintsThePunches)
{
    addEmployee("1001", "Shipping");
    addPunch("1001", monday, "1", "07:05:09", -0.25, "Tard");
    QStringList captions;
    // Collects the captions the window state announces while the text is saved.
    QObject::connect(&state(), &TimeWindowState::captionChanged, [&](const QString& c) { captions << c; });

    const QString path = home.file("punches.txt");
    ui.fileAnswers = {path};
    page().saveTextButton()->click();
    const QStringList lines = readLines(path);
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[0], "Quorva Raw Timeclock Punch Data");
    EXPECT_EQ(lines[1], "For Employee Badge/ID#: 1001");
    EXPECT_EQ(lines[7], " 12/7/2026 07:05:09      1    -0000.25   Tard       N        N        N");
    // The caption shows a saving message during the write and then returns to the window title.
    EXPECT_EQ(captions, (QStringList{"Saving Punches...", "Import to Quorva"}));
    EXPECT_EQ(window().windowTitle(), "Import to Quorva");

    // A cancelled dialog writes nothing.
    QFile::remove(path);
    // No file answer is left queued, so this dialog is the cancelled one.
    page().saveTextButton()->click();
    EXPECT_FALSE(QFile::exists(path));

    // The print question names the badge; the fixture records the question instead of printing.
    page().printButton()->click();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].question, "Print Timeclock Punches for 1001?");
}

// --- Text ---

TEST_F(TimeWindowTest, TextPageOpensSavesClearsAndPrints)
{
    TimeTextPage& page = *window().textPage();
    QPlainTextEdit* memo = page.editor()->editor();
    // No wrapping, tabs typed into the text, and a fixed-pitch font, which the equal widths of
    // "iiii" and "WWWW" show.
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_FALSE(memo->tabChangesFocus());
    const QFontMetrics metrics(memo->font());
    EXPECT_EQ(metrics.horizontalAdvance("iiii"), metrics.horizontalAdvance("WWWW"));

    const QString source = home.file("notes.txt");
    {
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file uses CRLF line ends and a tab, to check how they survive the open.
        f.write("col\tumn\r\nsecond line\r\n");
    }
    ui.fileAnswers = {source};
    page.openButton()->click();
    // Opening turns CRLF into LF, keeps the tab, and shows the file's path in the status text.
    EXPECT_EQ(memo->toPlainText(), "col\tumn\nsecond line\n");
    EXPECT_EQ(page.editor()->statusText(), source);

    const QString copy = home.file("copy.txt");
    ui.fileAnswers = {copy};
    page.saveButton()->click();
    // Saving writes both lines back, including the final line break.
    EXPECT_EQ(readLines(copy), (QStringList{"col\tumn", "second line", ""}));

    page.printButton()->click();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].question, "Print Text File?");

    // Clear asks; No keeps the text.
    ui.clear();
    ui.confirmAnswers = {false};
    page.clearButton()->click();
    EXPECT_FALSE(memo->toPlainText().isEmpty());
    ui.confirmAnswers = {true};
    page.clearButton()->click();
    EXPECT_EQ(ui.messages("confirm"),
              (QStringList{"Clear Text Editor Contents? -> No", "Clear Text Editor Contents? -> Yes"}));
    EXPECT_TRUE(memo->toPlainText().isEmpty());
    EXPECT_TRUE(page.editor()->statusText().isEmpty());
}

// --- Other ---

TEST_F(TimeWindowTest, OtherPageOpensATableAndRefusesOtherFiles)
{
    // A separate temporary directory holds both the real table file and a file that is not a
    // table.
    TempHome elsewhere;
    const QString table = elsewhere.file("Parts.db");
    createTableFile(table);
    const QString notTable = elsewhere.file("notes.db");
    {
        QFile f(notTable);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a table");
    }
    OtherTablePage& page = *window().otherPage();
    window().pages()->setCurrentWidget(&page);
    TableFileView& view = *page.view();

    // The first answer leaves the dialog without a file and no error appears. The empty name is
    // reported as invalid. The third answer opens the table.
    ui.fileAnswers = {std::nullopt, QString(), table};
    page.openButton()->click();
    page.openButton()->click();
    page.openButton()->click();
    EXPECT_EQ(ui.messages("error"), QStringList{"Invalid file name!"});
    EXPECT_TRUE(view.dataset().isActive());
    // The table opens live, and the status panel shows its absolute path.
    EXPECT_TRUE(view.dataset().isLive());
    EXPECT_EQ(view.statusPanel()->text(), QFileInfo(table).absoluteFilePath());

    // Rows are added through the navigator and the grid.
    view.navigator()->click(NavButton::Insert);
    view.dataset().field(0).setString("bolt");
    view.navigator()->click(NavButton::Post);
    EXPECT_EQ(view.dataset().rowCount(), 1);

    ui.clear();
    // A file that is not a table is refused with one error, and the table already open stays open.
    ui.fileAnswers = {notTable};
    page.openButton()->click();
    ASSERT_EQ(ui.messages("error").size(), 1);
    EXPECT_TRUE(ui.messages("error")[0].contains("not a readable table file")) << ui.log.join("\n").toStdString();
    EXPECT_EQ(view.fileName(), QFileInfo(table).absoluteFilePath());

    // Closing the window also closes the other page's dataset.
    window().close();
    EXPECT_FALSE(view.dataset().isActive());
}

// --- Looks ---

// The three pages over sample data fit the window at its size and larger; pictures go to
// $QUORVA_SCREENSHOT_DIR when it is set.
TEST_F(PunchesPageTest, PagesFitTheWindowWithSampleData)
{
    TempHome sample;
    // Builds a fresh sample database in its own directory, using the fixture's today.
    createSampleDataset(sample.path(), {12, 14, 7, ui.todayValue});
    const Database data(Connections(sample.path(), sample.path()), sample.path());
    // A separate window over the sample data, so the page sizes reflect real rows rather than the
    // fixture's empty tables.
    TimeProcessingWindow w(data, ui);
    // Selects an employee past the first, so the pages show that employee's data.
    w.state().employees().moveTo(3);
    const QString notes = home.file("notes.txt");
    {
        QFile f(notes);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The 200-character line must not push the text page's minimum width past the window,
        // since the checks below compare against the minimum size hint.
        f.write("Week 50\tpunches checked\nLong line: " + QByteArray(200, 'x') + "\n");
    }
    // The first answer opens the notes in the text page; the second opens a table from the sample
    // data in the other page.
    ui.fileAnswers = {notes, sample.path() + "/QUORVA1.DB"};
    w.textPage()->openButton()->click();
    w.otherPage()->openButton()->click();
    const QString dir = qEnvironmentVariable("QUORVA_SCREENSHOT_DIR");
    w.show();
    for (const QSize size : {QSize(1000, 640), QSize(1280, 800)}) {
        w.resize(size);
        const std::pair<QWidget*, QString> pages[] = {
            {w.punchesPage(), "punches-field"}, {w.punchesPage(), "punches-grid"}, {w.textPage(), "text"},
            {w.otherPage(), "other"}};
        for (const auto& [page, name] : pages) {
            w.pages()->setCurrentWidget(page);
            // The punches page is checked twice, once in each of its views.
            if (name == "punches-grid")
                w.punchesPage()->showGridView();
            else if (name == "punches-field")
                w.punchesPage()->showFieldView();
            // Lets pending layout events run so the sizes read below are settled.
            QApplication::processEvents();
            EXPECT_GE(page->width(), page->minimumSizeHint().width()) << name.toStdString();
            EXPECT_GE(page->height(), page->minimumSizeHint().height()) << name.toStdString();
            // Pictures are saved only when the environment variable is set, named by the page and
            // the window width.
            if (!dir.isEmpty())
                w.grab().save(QDir(dir).filePath(QStringLiteral("timeproc-%1-%2.png").arg(name).arg(size.width())));
        }
    }
}

}  // namespace
