// The pages' conveniences: field boxes, the status list, date stamps, Clear Date, Copy and
// Paste by focus, and the timeclock options.

#include "data/data_grid_widget.h"
#include "data/navigator_widget.h"
#include "shell/comment_page.h"
#include "shell/personal_page.h"
#include "shell/tool_window_host.h"
#include "tests/shell/shell_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QTest>

using namespace quorva;
using namespace quorva::test;

namespace {

// Every test starts with badge 1001 in the index, in personal data and with one comment, on a
// shown, active window. The window is made active so that setFocus gives real keyboard focus,
// which Copy, Paste and Clear Date follow.
class PagesTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        addEmployee("1001", "Lopez");
        // New Emp "y" chooses the probation label, and Anniversary is the date the boxes and Copy
        // show.
        add(tables::PersonalData, {{"Badge/ID#", "1001"}, {"Last Name", "Lopez"}, {"New Emp", "y"},
                                   {"Anniversary", QDate(2020, 5, 1)}, {"BirthDate", QDate(1980, 1, 2)}});
        add(tables::Comments, {{"Badge/ID#", "1001"}, {"Update", QDate(2026, 1, 5)}, {"Comment", "Hired"}});
        window = openWindow();
        window->show();
        QApplication::setActiveWindow(window.get());
        // Clears the messages left by start-up, so each test counts only its own errors and notes.
        ui.clear();
    }

    // The dataset behind the personal page; the tests read its state and fields after posts.
    Dataset& personal() { return window->views().personal(); }
    // Gives a widget the keyboard focus, as clicking into it would.
    void focus(QWidget* w)
    {
        w->setFocus(Qt::MouseFocusReason);
        // Lets the focus-in handling run before the next keystroke or command.
        QApplication::processEvents();
    }

    std::unique_ptr<MainWindow> window;
};

TEST_F(PagesTest, BoxesShowTheRowAndTypingIsStoredOnPost)
{
    PersonalPage* page = window->personalPage();
    // The box shows the stored date as month/day/year text.
    EXPECT_EQ(page->edit("Anniversary")->text(), "5/1/2020");
    EXPECT_EQ(page->badgeLabel()->text(), "1001");
    // New Emp "y" upper-cased is "Y": the box under it is the probation end.
    EXPECT_EQ(page->sickUpdateLabel()->text(), "Probation End");

    FieldLineEdit* city = page->edit("City");
    focus(city);
    // Typed text stays in the box and the edit until Post writes it to the field.
    QTest::keyClicks(city, "Springfield");
    FieldLineEdit* born = page->edit("BirthDate");
    focus(born);
    // Selecting first makes the typed date replace the old one instead of being inserted into it.
    born->selectAll();
    QTest::keyClicks(born, "2/3/1981");
    page->navigator()->click(NavButton::Post);
    EXPECT_EQ(personal().state(), DatasetState::Browse);
    EXPECT_EQ(personal().field(col::City).asString(), "Springfield");
    EXPECT_EQ(personal().field(col::BirthDate).asDate(), QDate(1981, 2, 3));

    // A bad date is refused by the engine with its message; the text stays for correction.
    focus(born);
    born->selectAll();
    // February has no 30th, so the engine refuses this post.
    QTest::keyClicks(born, "2/30/1981");
    page->navigator()->click(NavButton::Post);
    // Exactly one error: the engine's message, with no second one from the page.
    EXPECT_EQ(ui.messages("error").size(), 1);
    EXPECT_EQ(born->text(), "2/30/1981");
    // Cancel drops the edit, and the box reloads the last posted value, "2/3/1981".
    personal().cancel();
    EXPECT_EQ(born->text(), "2/3/1981");
}

TEST_F(PagesTest, ATextTheFieldRefusesStopsAMoveWithItsMessageAndNoCrash)
{
    // A second employee, so the index grid has a row 1 to move to.
    addEmployee("1002", "Watson");
    window->views().refresh();
    PersonalPage* page = window->personalPage();
    FieldLineEdit* city = page->edit("City");
    focus(city);
    QTest::keyClicks(city, "Dover");
    FieldLineEdit* born = page->edit("BirthDate");
    focus(born);
    born->selectAll();
    // Month 13 cannot be a date.
    QTest::keyClicks(born, "13/13/1981");
    // Moving to the next employee posts the row, which the bad date stops.
    window->indexGrid()->setCurrentIndex(window->indexGrid()->model()->index(1, 0));
    EXPECT_FALSE(ui.messages("error").isEmpty());
    EXPECT_EQ(born->text(), "13/13/1981");
    // The refused post stopped the move, so nothing was stored for 1002.
    EXPECT_EQ(badges(tables::PersonalData), QStringList{"1001"});
}

TEST_F(PagesTest, StatusListPostsAtOnceAndDataUpdatedTakesToday)
{
    PersonalPage* page = window->personalPage();
    // setCurrentIndex does not emit activated, which Qt sends only for a user's pick, so the test
    // emits it itself.
    page->statusList()->setCurrentIndex(page->statusList()->findText("T2"));
    emit page->statusList()->activated(page->statusList()->currentIndex());
    // The pick posts at once: back in Browse, and still one row, with the status changed in place.
    EXPECT_EQ(personal().state(), DatasetState::Browse);
    EXPECT_EQ(badges(tables::PersonalData), QStringList{"1001"});
    EXPECT_EQ(personal().field(col::Status).asString(), "T2");

    // A double-click on the Update box stamps the scripted today; it is stored only at the post
    // below.
    emit page->edit("Update")->doubleClicked();
    EXPECT_EQ(page->edit("Update")->text(), "12/12/2026");
    personal().post();
    EXPECT_EQ(personal().field(col::Update).asDate(), QDate(2026, 12, 12));
}

TEST_F(PagesTest, ClearDateBlanksTheDateUnderTheFocus)
{
    focus(window->personalPage()->edit("Anniversary"));
    window->trigger(Cmd::ClearDate);
    // Only the focused Anniversary is blanked, BirthDate keeps its value, and the clear is posted
    // at once.
    EXPECT_TRUE(personal().field(col::Anniversary).isNull());
    EXPECT_EQ(personal().field(col::BirthDate).asDate(), QDate(1980, 1, 2));
    EXPECT_EQ(personal().state(), DatasetState::Browse);

    // The focus elsewhere: nothing is blanked.
    focus(window->personalPage()->edit("City"));
    // City is not a date box, so Clear Date leaves every field alone.
    window->trigger(Cmd::ClearDate);
    EXPECT_EQ(personal().field(col::BirthDate).asDate(), QDate(1980, 1, 2));
}

TEST_F(PagesTest, CommentBoxesStampKeyAndToday)
{
    CommentPage* page = window->commentPage();
    // The comment page is made current so that its boxes belong to the active page.
    window->notebook()->setCurrentWidget(page);
    Dataset& comments = window->views().comments();
    comments.append();
    // The badge box stamps the current employee's key, 1001, and the updated box stamps today.
    emit page->badgeBox()->doubleClicked();
    emit page->updatedBox()->doubleClicked();
    comments.post();
    // last() moves to the appended row, since the post leaves the dataset on another row.
    comments.last();
    EXPECT_EQ(comments.field(col::Badge).asString(), "1001");
    EXPECT_EQ(comments.field(col::Update).asDate(), QDate(2026, 12, 12));
}

TEST_F(PagesTest, CopyAndPasteFollowTheFocus)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    FieldLineEdit* city = window->personalPage()->edit("Anniversary");
    focus(city);
    // With the focus in a box, Copy takes that box's text.
    window->trigger(Cmd::Copy);
    EXPECT_EQ(clipboard->text(), "5/1/2020");

    clipboard->setText("6/7/2021");
    // Paste replaces the focused box's text; the post stores it as a date.
    window->trigger(Cmd::Paste);
    personal().post();
    EXPECT_EQ(personal().field(col::Anniversary).asDate(), QDate(2021, 6, 7));

    focus(window->indexGrid());
    // With the focus on the grid, Copy takes the current cell: row 0, column 1, holding the last
    // name.
    window->indexGrid()->setCurrentIndex(window->indexGrid()->model()->index(0, 1));
    window->trigger(Cmd::Copy);
    EXPECT_EQ(clipboard->text(), "Lopez");
}

TEST_F(PagesTest, MessageActiveWarnsAboutAMissingFile)
{
    // The first trigger turns the message on; with no file chosen, both notes are shown and the
    // flag is saved as tcmessage=true.
    window->trigger(Cmd::MessageActive);
    EXPECT_EQ(ui.messages("information"),
              (QStringList{"Note: You should select a Text File to be used for the message!",
                           "Warning: The currently selected Timeclock Message file does not exist!"}));
    EXPECT_TRUE(iniText().contains("tcmessage=true"));
    ui.clear();
    // The second trigger turns it off without a message and saves false.
    window->trigger(Cmd::MessageActive);
    EXPECT_TRUE(ui.log.isEmpty());
    EXPECT_TRUE(iniText().contains("tcmessage=false"));

    // The scripted open dialog returns this file; the log shows the dialog's title.
    ui.fileAnswers = {home.file("note.txt")};
    window->trigger(Cmd::SelectMessageFile);
    EXPECT_EQ(ui.messages("information"), QStringList{home.file("note.txt") + " will be used for the Timeclock Message."});
    EXPECT_TRUE(ui.log.contains("open: Specify Timeclock Message File"));
}

TEST_F(PagesTest, CalendarAlarmsStartTheTimerAndSavesTakeItsInterval)
{
    window->trigger(Cmd::CalendarAlarms);
    EXPECT_TRUE(window->alarmTimer().isActive());
    EXPECT_TRUE(iniText().contains("alarmson=true"));
    // Turning the alarms off saves the timer's current interval, so the 5000 set here is what
    // lands as alarmcheckfreq.
    window->alarmTimer().setInterval(5000);
    window->trigger(Cmd::CalendarAlarms);
    EXPECT_FALSE(window->alarmTimer().isActive());
    EXPECT_TRUE(iniText().contains("alarmcheckfreq=5000"));
}

TEST_F(PagesTest, ExternalTimeclockMissingAndSearchDeclinedDoesNothingMore)
{
    // Answering No at the search offer ends the command: the log holds the confirm and nothing
    // after it.
    ui.confirmAnswers = {false};
    window->trigger(Cmd::ExternalTimeclock);
    EXPECT_EQ(ui.log, QStringList{"confirm: Error opening External Timeclock, would you like to search for it? -> No"});
}

}  // namespace

namespace {

TEST_F(PagesTest, TheTimeclockStopsTheAlarmsAndCannotBeOpenedTwice)
{
    window->trigger(Cmd::CalendarAlarms);
    ASSERT_TRUE(window->alarmTimer().isActive());
    int inner = 0;
    // The callback runs while the timeclock counts as open and the alarm timer is stopped.
    window->tools().runTimeclock([&] {
        EXPECT_TRUE(window->tools().timeclockOpen());
        EXPECT_FALSE(window->alarmTimer().isActive());
        // A second run while one is open is refused, so inner stays 0.
        window->tools().runTimeclock([&] { ++inner; });
    });
    EXPECT_EQ(inner, 0);
    EXPECT_FALSE(window->tools().timeclockOpen());
    // When the run ends, the timeclock is closed and the alarms that were on start again.
    EXPECT_TRUE(window->alarmTimer().isActive());

    // Alarms off before stay off after.
    window->trigger(Cmd::CalendarAlarms);
    // The alarms were turned off before this run, so nothing restarts them after it.
    window->tools().runTimeclock([] {});
    EXPECT_FALSE(window->alarmTimer().isActive());
}

}  // namespace
