// The main window driven as a user would: start-up, commands, settings and key changes.

#include "data/departments_file.h"
#include "data/navigator_widget.h"
#include "employees/department_list_dialog.h"
#include "reports/printing_font_dialog.h"
#include "reports/printing_window.h"
#include "shell/password_dialogs.h"
#include "shell/path_dialog.h"
#include "shell/startup.h"
#include "shell/text_page.h"
#include "tests/shell/shell_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <sqlite3.h>

using namespace quorva;
using namespace quorva::test;

namespace {

using MainWindowTest = ShellFixture;

// Drives MainWindow through the shared fixture as a user would. Tests set the scripted ui's
// answers (confirmAnswers, inputAnswers, fileAnswers) before triggering a command, then check the
// messages ui logged, the tables through badges and the ini file through iniText. Settings stored
// with setSetting before openWindow are expected to show up as checked actions and open views.
// BadgeChangeTest seeds two keys that differ only in case, and three rows in each of six linked
// tables, so a key change must touch exact matches only. Other tests cover first start, table
// failures and locks, text files, paths, aliases, the toolbar and start-up.
TEST_F(MainWindowTest, FirstStartInAnEmptyDirectoryCreatesTheDatasetAndConfigOnce)
{
    TempHome empty;
    // A second empty home gives the store paths with no dataset and no config.
    SettingsStore fresh(AppPaths{empty.path(), empty.path()});
    {
        // The block destroys the first window before the second start, so the second start finds
        // only the files the first one created.
        MainWindow w(ui, fresh);
        ASSERT_TRUE(w.setUp());
        // setUp is expected to create every required file and the calendar database in the empty
        // directory.
        EXPECT_TRUE(hasRequiredFiles(empty.path()));
        EXPECT_TRUE(QFile::exists(empty.file("CALENDAR.DB")));
        EXPECT_EQ(ui.messages("information"),
                  QStringList{"Config file QRX.CFG missing! Created new one with default settings."});
        EXPECT_TRUE(w.views().index().isActive());
    }
    // Clearing the log means the empty check below covers only the second start, which with
    // everything present must report nothing.
    ui.clear();
    SettingsStore again(AppPaths{empty.path(), empty.path()});
    MainWindow w(ui, again);
    ASSERT_TRUE(w.setUp());
    EXPECT_TRUE(ui.log.isEmpty()) << ui.log.join(" | ").toStdString();
}

TEST_F(MainWindowTest, StoredViewsModesAndChecksAreApplied)
{
    setSetting(Key::ViewAtndDb, "false");
    setSetting(Key::EmpIndex, "manual");
    setSetting(Key::Deletion, "automatic");
    setSetting(Key::TimeDataOpen, "TRUE");
    // Saved to the ini file so the window reads these values at start-up; TRUE in capitals is
    // still taken as true.
    store->settings().save(store->paths().iniFile());
    auto w = openWindow();
    EXPECT_TRUE(w->incidentsPanel()->isHidden());
    EXPECT_FALSE(w->action(Cmd::ViewIncidents)->isChecked());
    EXPECT_TRUE(w->action(Cmd::IndexManualEdit)->isChecked());
    EXPECT_TRUE(w->action(Cmd::DeletionAutomatic)->isChecked());
    EXPECT_TRUE(w->action(Cmd::TimeDatabasesOpen)->isChecked());
    EXPECT_TRUE(w->views().workSchedule().isActive());
    EXPECT_TRUE(w->action(Cmd::SortUnsorted)->isChecked());
    EXPECT_TRUE(w->action(Cmd::ImportUtility)->isEnabled());
    // The toolbar holds 30 actions: the 24 buttons listed in the toolbar test plus 6 separators.
    EXPECT_EQ(w->toolbar()->actions().size() - 6, 24);  // 24 buttons and 6 separators
}

TEST_F(MainWindowTest, ATableThatCannotBeOpenedIsNamedAndTheRestStillOpens)
{
    addEmployee("1", "One");
    // QUORVA3.DB is removed and QUORVA4.DB is replaced with plain text, so two tables fail in
    // different ways.
    QFile::remove(home.file("QUORVA3.DB"));
    {
        QFile junk(home.file("QUORVA4.DB"));
        QFile::remove(home.file("QUORVA4.DB"));
        junk.open(QIODevice::WriteOnly);
        junk.write("this is not a table file at all, just text");
    }
    auto w = openWindow();
    const QStringList errors = ui.messages("error");
    // One error per failed table, in table order; the log is streamed to help diagnose a failure.
    ASSERT_EQ(errors.size(), 2) << ui.log.join(" | ").toStdString();
    EXPECT_TRUE(errors[0].contains("QUORVA3", Qt::CaseInsensitive) || errors[0].contains("quorva3"));
    EXPECT_TRUE(errors[1].contains("QUORVA4", Qt::CaseInsensitive) || errors[1].contains("quorva4"));
    // The index and personal views still open despite the two failures.
    EXPECT_TRUE(w->views().index().isActive());
    EXPECT_TRUE(w->views().personal().isActive());
}

TEST_F(MainWindowTest, ATableLockedByAnotherProgramIsNamedAndNothingTypedIsLost)
{
    addEmployee("1", "One");
    setSetting(Key::EmpIndex, "manual");
    auto w = openWindow();
    // A short busy timeout makes the blocked post fail quickly; the larger value is set back
    // before the retry.
    TableFile::setBusyTimeout(50);
    sqlite3* other = nullptr;
    sqlite3_open(QFile::encodeName(home.file("QUORVA1.DB")).constData(), &other);
    // A second SQLite connection holds an exclusive transaction on the index table file, so the
    // window's write cannot go through.
    sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);

    Dataset& index = w->views().index();
    index.last();
    index.edit();
    index.field(col::LastName).setString("Changed");
    w->indexNavigator()->click(NavButton::Post);
    EXPECT_EQ(ui.messages("error"),
              QStringList{"Table QUORVA1.DB is locked by another program. Try again when it is free."});
    EXPECT_EQ(index.state(), DatasetState::Edit);  // the typing waits for another try

    // Committing and closing the other connection releases the file, so the same pending edit can
    // now be posted.
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    TableFile::setBusyTimeout(5000);
    w->indexNavigator()->click(NavButton::Post);
    EXPECT_EQ(index.state(), DatasetState::Browse);
    // Refreshing rereads the table, so the check sees what was written rather than the edit
    // buffer.
    index.refresh();
    index.last();
    EXPECT_EQ(index.field(col::LastName).asString(), "Changed");
}

TEST_F(MainWindowTest, ASettingsToggleIsWrittenToTheIniFileAtOnce)
{
    auto w = openWindow();
    // Each toggle is checked against the ini text straight away, without saving or closing the
    // window.
    w->trigger(Cmd::ShowHints);
    EXPECT_TRUE(iniText().contains("showhints=true"));
    EXPECT_TRUE(w->action(Cmd::ShowHints)->isChecked());
    w->trigger(Cmd::ViewIndex);
    EXPECT_TRUE(iniText().contains("index=false"));
    EXPECT_TRUE(w->indexPanel()->isHidden());
    w->trigger(Cmd::DeletionManual);
    EXPECT_TRUE(iniText().contains("deletion=manual"));
    w->trigger(Cmd::TimeDatabasesOpen);
    EXPECT_TRUE(iniText().contains("timedataopen=true"));
    EXPECT_TRUE(w->views().clockPunches().isActive());
}

TEST_F(MainWindowTest, VerticalPrintSpacingTakesOnlyIntegersFrom1To100)
{
    auto w = openWindow();
    // Each case types one answer and expects exactly one error message for it.
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {
        {"0", "Error: Number out of range! Please enter an integer between 1 and 100"},
        {"101", "Error: Number out of range! Please enter an integer between 1 and 100"},
        {"abc", "Error: Invalid Number! Please enter an integer between 1 and 100"},
        {"5.5", "Error: Invalid Number! Please enter an integer between 1 and 100"},
    };
    for (const auto& c : cases) {
        // The log is cleared per case, so each check sees only that trigger's error.
        ui.clear();
        ui.inputAnswers = {QString::fromLatin1(c.typed)};
        w->trigger(Cmd::VerticalPrintSpacing);
        EXPECT_EQ(ui.messages("error"), QStringList{c.message}) << c.typed;
        // Rejected input leaves the stored spacing at 5, its value at the start.
        EXPECT_EQ(store->settings().value(Key::VerticalPrintSpacing), "5");
    }
    // 100, the upper bound, is accepted and written to the ini file.
    ui.inputAnswers = {QStringLiteral("100")};
    w->trigger(Cmd::VerticalPrintSpacing);
    EXPECT_TRUE(iniText().contains("verticalprintspacing=100"));
}

TEST_F(MainWindowTest, ThePrintingFontOffersSizes8To12AndKeepsTheChoiceForTheSession)
{
    auto w = openWindow();
    whenShown<PrintingFontDialog>([](PrintingFontDialog* d) {
        QStringList offered;
        for (int i = 0; i < d->sizeBox()->count(); ++i)
            offered << d->sizeBox()->itemText(i);
        EXPECT_EQ(offered, QStringList({"8", "9", "10", "11", "12"}));
        EXPECT_FALSE(d->familyBox()->isEditable());
        EXPECT_FALSE(d->sizeBox()->currentText().isEmpty());  // the starting font's nearest size
        d->sizeBox()->setCurrentText("12");
        d->styleBox()->setCurrentIndex(1);  // Bold
        d->underlineBox()->setChecked(true);
        // The sample follows the choices before they are accepted.
        EXPECT_EQ(d->sample()->font().pointSize(), 12);
        d->accept();
    });
    w->trigger(Cmd::SetPrintingFont);
    // The accepted choices end up as the printing window's font.
    QFont chosen = w->printing().font();
    EXPECT_EQ(chosen.pointSize(), 12);
    EXPECT_TRUE(chosen.bold());
    EXPECT_TRUE(chosen.underline());
    EXPECT_FALSE(chosen.strikeOut());

    // Cancel keeps the font chosen before, and the dialog starts from it.
    whenShown<PrintingFontDialog>([](PrintingFontDialog* d) {
        // The second dialog opens on the choice accepted before.
        EXPECT_EQ(d->sizeBox()->currentText(), "12");
        EXPECT_TRUE(d->underlineBox()->isChecked());
        d->sizeBox()->setCurrentText("8");
        d->reject();
    });
    w->trigger(Cmd::SetPrintingFont);
    // Reject drops the change to 8.
    EXPECT_EQ(w->printing().font(), chosen);
}

TEST_F(MainWindowTest, NewEmployeeIsRefusedWhileTheIndexIsSorted)
{
    addEmployee("1", "One");
    auto w = openWindow();
    // Sorting by last name makes the index sorted, which blocks new employees.
    w->trigger(Cmd::SortLastName);
    EXPECT_TRUE(w->action(Cmd::SortLastName)->isChecked());
    w->trigger(Cmd::NewEmployee);
    EXPECT_EQ(ui.messages("error"), QStringList{"Can't add new Employee when Index is Sorted!"});
    EXPECT_EQ(badges(tables::EmployeeIndex), QStringList{"1"});
}

TEST_F(MainWindowTest, DeletingFromTheNavigatorAsksAndCascades)
{
    addEmployee("ABC", "Upper");
    addEmployee("abc", "Lower");
    add(tables::Comments, {{"Badge/ID#", "ABC"}});
    add(tables::Comments, {{"Badge/ID#", "abc"}});
    setSetting(Key::Deletion, "automatic");
    auto w = openWindow();
    // The first answer is No, so nothing is deleted; the next, Yes, deletes the current row ABC
    // and only its comment.
    ui.confirmAnswers = {false};
    w->indexNavigator()->click(NavButton::Delete);
    EXPECT_EQ(badges(tables::EmployeeIndex), (QStringList{"ABC", "abc"}));
    ui.confirmAnswers = {true};
    w->indexNavigator()->click(NavButton::Delete);
    EXPECT_EQ(badges(tables::EmployeeIndex), QStringList{"abc"});
    EXPECT_EQ(badges(tables::Comments), QStringList{"abc"});
    // The title is back to Quorva after the cascade.
    EXPECT_EQ(w->windowTitle(), "Quorva");
}

TEST_F(MainWindowTest, ManualIndexInsertLeavesABlankRowOnlyInTheIndex)
{
    setSetting(Key::EmpIndex, "manual");
    auto w = openWindow();
    // In manual mode the navigator's insert opens an insert row in the index itself rather than a
    // form.
    w->indexNavigator()->click(NavButton::Insert);
    Dataset& ix = w->views().index();
    EXPECT_EQ(ix.state(), DatasetState::Insert);
    ix.field(col::Badge).setString("M1");
    ix.post();
    EXPECT_EQ(badges(tables::EmployeeIndex), QStringList{"M1"});
    // Posting creates no personal or schedule rows.
    EXPECT_TRUE(badges(tables::PersonalData).isEmpty());
    EXPECT_TRUE(badges(tables::WorkSchedule).isEmpty());
}

TEST_F(MainWindowTest, FindEmployeeShowsTheIndexAndReportsAMiss)
{
    addEmployee("ABC", "Miller");
    // The index starts hidden; finding an employee must show it even when the find fails.
    setSetting(Key::ViewIndex, "false");
    auto w = openWindow();
    ui.inputAnswers = {QStringLiteral("nobody")};
    w->trigger(Cmd::ToolFindEmployee);
    EXPECT_FALSE(w->indexPanel()->isHidden());
    EXPECT_EQ(ui.messages("information"), QStringList{"Employee not found!"});
    // The input prompt is logged as its title and label, separated by a slash.
    EXPECT_TRUE(ui.log.contains("input: Find Employee / Enter Badge/ID# of Employee:"));
}

class BadgeChangeTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        addEmployee("ABC", "Upper");
        addEmployee("abc", "Lower");
        // Three rows per table, ABC, abc, ABC, so a change of ABC must reach the first and third
        // rows and skip the middle one.
        for (const QString& t : {tables::PersonalData, tables::Comments, tables::Incidents, tables::WorkSchedule,
                                 tables::TimeclockConfig, tables::ClockPunches}) {
            add(t, {{"Badge/ID#", "ABC"}});
            add(t, {{"Badge/ID#", "abc"}});
            add(t, {{"Badge/ID#", "ABC"}});
        }
    }
};

TEST_F(BadgeChangeTest, TheNewKeyReachesAllSevenTablesAlsoWithTheTimeViewsClosed)
{
    // With time data closed, the time tables must still be updated while their views stay closed.
    setSetting(Key::TimeDataOpen, "false");
    auto w = openWindow();
    // XYZ answers the prompt for the current badge, ABC.
    ui.inputAnswers = {QStringLiteral("XYZ")};
    w->trigger(Cmd::ChangeBadgeId);
    EXPECT_TRUE(ui.log.contains("input: Change Badge/ID# for ABC / Enter A New Badge/ID#"));
    EXPECT_EQ(badges(tables::EmployeeIndex), (QStringList{"XYZ", "abc"}));
    for (const QString& t : {tables::PersonalData, tables::Comments, tables::Incidents, tables::WorkSchedule,
                             tables::TimeclockConfig, tables::ClockPunches})
        EXPECT_EQ(badges(t), (QStringList{"XYZ", "abc", "XYZ"})) << t.toStdString();
    EXPECT_FALSE(w->views().workSchedule().isActive());
    EXPECT_EQ(w->windowTitle(), "Quorva");
    EXPECT_EQ(w->views().currentBadge(), "XYZ");
}

TEST_F(BadgeChangeTest, RefusedAnswersAndASortedIndexChangeNothing)
{
    auto w = openWindow();
    // The first answer is a cancel (nullopt); the second has 13 characters, one over the limit of
    // 12.
    ui.inputAnswers = {std::nullopt, QStringLiteral("1234567890123")};
    w->trigger(Cmd::ChangeBadgeId);
    w->trigger(Cmd::ChangeBadgeId);
    EXPECT_EQ(ui.messages("error"),
              (QStringList{"Must enter a new Badge/ID#!", "Badge/ID# length limited to 12 characters!"}));

    ui.clear();
    // Sorting makes the index read-only, so the change fails with the dataset's error before any
    // table is touched.
    w->trigger(Cmd::SortBadgeId);
    ui.inputAnswers = {QStringLiteral("XYZ")};
    w->trigger(Cmd::ChangeBadgeId);
    EXPECT_EQ(ui.messages("error"), QStringList{"Cannot modify a read-only dataset."});
    EXPECT_EQ(badges(tables::Incidents), (QStringList{"ABC", "abc", "ABC"}));
    // Neither the incidents nor the index changed.
    EXPECT_EQ(badges(tables::EmployeeIndex), (QStringList{"ABC", "abc"}));
    EXPECT_EQ(w->windowTitle(), "Quorva");
}

TEST_F(MainWindowTest, ChangeDepartmentWritesTheChosenName)
{
    addEmployee("1", "One");
    // The two names in the department file fill the dialog's list.
    writeDepartments(home.file("DEPTS.CFG"), {"Sales", "Office"});
    auto w = openWindow();
    whenShown<DepartmentListDialog>([](DepartmentListDialog* d) {
        d->list()->setCurrentIndex(d->list()->findText("Sales"));
        // Selecting Sales leads to a confirmation question, which is answered Yes below.
        d->selectButton()->click();
    });
    ui.confirmAnswers = {true};
    w->trigger(Cmd::ChangeDepartment);
    EXPECT_TRUE(ui.log.contains("confirm: Change Department for 1? -> Yes"));
    w->views().index().first();
    // The only employee, badge 1, now has department Sales.
    EXPECT_EQ(w->views().index().field(col::Department).asString(), "Sales");
}

TEST_F(MainWindowTest, TextPageOpensSavesAndCloses)
{
    auto w = openWindow();
    TextPage* page = w->textPage();
    const QString first = home.file("first.txt");
    const QString second = home.file("second.txt");
    QFile f1(first);
    f1.open(QIODevice::WriteOnly);
    // CRLF line ends in the file come back as LF in the editor.
    f1.write("one\r\ntwo\r\n");
    f1.close();
    QFile f2(second);
    f2.open(QIODevice::WriteOnly);
    f2.write("other");
    f2.close();

    // One file answer for each of the two open commands, used in order.
    ui.fileAnswers = {first, second};
    w->trigger(Cmd::OpenTextFile);
    EXPECT_EQ(page->editor()->toPlainText(), "one\ntwo\n");
    // The status shows the path of the open file.
    EXPECT_EQ(page->statusText(), first);
    w->trigger(Cmd::OpenTextFile);
    EXPECT_EQ(page->editor()->toPlainText(), "other");

    page->editor()->setPlainText("a\nb");
    const QString saved = home.file("saved.txt");
    ui.fileAnswers = {saved};
    w->trigger(Cmd::SaveTextFile);
    QFile out(saved);
    out.open(QIODevice::ReadOnly);
    // Saving writes CRLF line ends and also ends the last line, so a\nb becomes a\r\nb\r\n.
    EXPECT_EQ(out.readAll(), QByteArray("a\r\nb\r\n"));
    EXPECT_TRUE(ui.log.contains("save: Save As..."));

    // A name that reaches a table file of the open dataset is refused; the table stays.
    QFile table(home.file("QUORVA1.DB"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    const QByteArray tableBytes = table.readAll();
    table.close();
    ui.clear();
    // The name in lower case, quorva1.db, is still expected to be refused as the table file.
    ui.fileAnswers = {home.file("quorva1.db")};
    w->trigger(Cmd::SaveTextFile);
    EXPECT_EQ(ui.messages("error"), QStringList({"Cannot save to " + home.file("quorva1.db") +
                                                 ": it is a table file of the dataset. Choose another file name."}));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    // The table's bytes are unchanged, and the status still names the last saved file.
    EXPECT_EQ(table.readAll(), tableBytes);
    EXPECT_EQ(page->statusText(), saved);

    w->trigger(Cmd::CloseTextFile);
    // Closing clears both the text and the status.
    EXPECT_TRUE(page->editor()->toPlainText().isEmpty());
    EXPECT_TRUE(page->statusText().isEmpty());
}

TEST_F(MainWindowTest, ThePathDialogTakesOnlyADirectoryWithEveryRequiredFile)
{
    TempHome other;
    createDataset(other.path());
    // With one required file removed, the directory fails the check.
    QFile::remove(other.file("QUORVA3.MB"));
    PathDialog dialog(ui, other.path());
    EXPECT_FALSE(dialog.checkRequiredFiles());
    // usePath runs the check again, hence the same error twice, and does not succeed.
    dialog.usePath();
    EXPECT_FALSE(dialog.succeeded());
    const QString refused = "Error: Required Files not contained in " + QDir::toNativeSeparators(other.path());
    EXPECT_EQ(ui.messages("error"), (QStringList{refused, refused}));
    EXPECT_TRUE(dialog.fileNames().contains("QUORVA1.DB"));

    // An empty file of that name is enough for the check to pass.
    QFile mb(other.file("QUORVA3.MB"));
    mb.open(QIODevice::WriteOnly);
    mb.close();
    ui.clear();
    EXPECT_TRUE(dialog.checkRequiredFiles());
    EXPECT_EQ(ui.messages("information"),
              QStringList{"Ok! Required Files Exist in " + QDir::toNativeSeparators(other.path())});
}

TEST_F(MainWindowTest, SpecifyingAPathSwitchesTheViewsAndIsRemembered)
{
    TempHome other;
    createDataset(other.path());
    {
        // A separate dataset in the other directory gets one index row, ELSEWHERE, so a switch
        // shows up in the current badge; the block ends it before the window opens.
        Dataset ix;
        ix.setDatabase(Database(Connections(), other.path()));
        ix.setQuery({tables::EmployeeIndex, {}, {}, true});
        ix.open();
        ix.append();
        ix.field(col::Badge).setString("ELSEWHERE");
        ix.post();
    }
    auto w = openWindow();
    whenShown<PathDialog>([&](PathDialog* d) {
        d->setCurrentDirectory(other.path());
        d->usePath();
    });
    w->trigger(Cmd::SpecifyPath);
    EXPECT_EQ(w->views().currentBadge(), "ELSEWHERE");
    EXPECT_TRUE(w->action(Cmd::SpecifyPath)->isChecked());
    // The choice is saved under dataSet as SPECIFY.
    EXPECT_TRUE(iniText().contains("dataSet=SPECIFY"));

    // A cancelled dialog keeps the connection.
    whenShown<PathDialog>([](PathDialog* d) { d->reject(); });
    w->trigger(Cmd::SpecifyPath);
    // Cancelling reports the failure and leaves the specify action checked.
    EXPECT_EQ(ui.messages("error"), QStringList{"Can't assign new path!"});
    EXPECT_TRUE(w->action(Cmd::SpecifyPath)->isChecked());

    // The next start uses the chosen path.
    SettingsStore again(store->paths());
    MainWindow next(ui, again);
    ASSERT_TRUE(next.setUp());
    EXPECT_EQ(next.views().currentBadge(), "ELSEWHERE");

    // Back to the local files, after the question.
    ui.confirmAnswers = {true};
    w->trigger(Cmd::UseLocalFiles);
    EXPECT_TRUE(w->action(Cmd::UseLocalFiles)->isChecked());
    // The local home has no employees, so the current badge is empty.
    EXPECT_TRUE(w->views().currentBadge().isEmpty());
}

TEST_F(MainWindowTest, ExitAsksAndSavesOnlyOnYes)
{
    auto w = openWindow();
    // No leaves the program running and writes no ini file; Yes quits once and saves.
    ui.confirmAnswers = {false};
    w->trigger(Cmd::Exit);
    EXPECT_EQ(quits, 0);
    EXPECT_FALSE(QFile::exists(store->paths().iniFile()));
    ui.confirmAnswers = {true};
    w->trigger(Cmd::Exit);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(QFile::exists(store->paths().iniFile()));
}

}  // namespace

namespace {

TEST_F(MainWindowTest, TheAliasComesFromConnectionsIniAndAnUndefinedOneIsReported)
{
    auto w = openWindow();
    ui.confirmAnswers = {true};
    w->trigger(Cmd::UseAlias);
    ASSERT_EQ(ui.messages("error").size(), 1);  // told once, not once per view
    // The message names the alias Quorva1.
    EXPECT_TRUE(ui.messages("error")[0].contains("Quorva1"));
    // The confirm question is the first entry in the log.
    EXPECT_TRUE(ui.log[0].startsWith("confirm: Use File Set Defined in BDE Alias Quorva1?\n(NOTE:"));
    // The alias choice is saved even though it could not be found.
    EXPECT_TRUE(iniText().contains("dataSet=Quorva1"));

    TempHome aliased;
    createDataset(aliased.path());
    // connections.ini under config in the home defines Quorva1 with the other directory as its
    // PATH.
    QFile ini(home.file("config/connections.ini"));
    ini.open(QIODevice::WriteOnly);
    ini.write("[Quorva1]\nPATH=" + aliased.path().toUtf8() + "\n");
    ini.close();
    ui.clear();
    ui.confirmAnswers = {true};
    w->trigger(Cmd::UseAlias);
    EXPECT_TRUE(ui.messages("error").isEmpty()) << ui.log.join(" | ").toStdString();
    EXPECT_TRUE(w->views().index().isActive());
    // The index table now opens from the alias's directory.
    EXPECT_EQ(w->views().index().tableFile()->path(), QDir(aliased.path()).filePath("QUORVA1.DB"));
}

}  // namespace

namespace {

TEST_F(MainWindowTest, TheToolbarHasItsButtonsInOrderWithTheirHints)
{
    auto w = openWindow();
    QStringList hints;
    for (QAction* a : w->toolbar()->actions())
        if (!a->isSeparator())
            hints << a->toolTip();
    // The hints follow toolbar order with separators skipped, 24 entries in all.
    EXPECT_EQ(hints, (QStringList{"Exit Quorva", "Show Hints", "Automatic Deletion", "Manual Deletion",
                                  "Show Employee Index", "Find Employee", "Form Index Entry", "Manual Index Entry",
                                  "Show Attendance Incidents", "Find Incident by Date", "Form Incident Entry",
                                  "Manual Incident Entry", "Show Personal Data, Comments", "File Clearing",
                                  "Import Utility", "Mass Updates", "Query & Chart", "Starts Internal Timeclock",
                                  "Latest Records", "Calendar & Alarms", "Anniversary Updates & Config.",
                                  "Raw Data Viewer", "Current Clock Punches", "Help"}));
    for (QAction* a : w->toolbar()->actions())
        EXPECT_TRUE(a->isSeparator() || !a->icon().isNull()) << a->toolTip().toStdString();
    // Exactly one of each pair is down.
    w->trigger(Cmd::IncidentManualEdit);
    EXPECT_FALSE(w->action(Cmd::IncidentFormEntry)->isChecked());
    EXPECT_TRUE(w->action(Cmd::IncidentManualEdit)->isChecked());
    // The switch is written to the ini file at once.
    EXPECT_TRUE(iniText().contains("quorvaincidents=manual"));
}

TEST_F(MainWindowTest, StartUpStepsTheGaugeToTheEndAndCreatesTheLongLivedWindows)
{
    SplashWindow splash;
    // startUp gets an empty string argument and a splash, whose gauge must reach 100.
    auto w = startUp(ui, *store, QString(), &splash);
    ASSERT_TRUE(w);
    EXPECT_EQ(splash.progress(), 100);
    // The department list and password dialogs are created at start-up as children of the window.
    EXPECT_TRUE(w->findChild<DepartmentListDialog*>());
    EXPECT_TRUE(w->findChild<PasswordRequiredDialog*>());
    w->show();
    // Once shown, the window is 640 by 480 at the origin.
    EXPECT_EQ(w->size(), QSize(640, 480));
    EXPECT_EQ(w->pos(), QPoint(0, 0));
}

}  // namespace
