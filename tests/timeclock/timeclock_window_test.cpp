// The timeclock window and the current punches window, driven through their widgets with
// the scripted interaction answering the password prompts.

#include "shell/command_table.h"
#include "shell/tool_window_host.h"
#include "tests/shell/shell_fixture.h"
#include "timeclock/current_punches_window.h"
#include "timeclock/punch_station.h"
#include "timeclock/timeclock_window.h"
#include "data/data_grid_widget.h"
#include "tools/sample_data.h"

#include "shell/hint_filter.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace quorva;
namespace status = quorva::timeclock::status;

namespace {

class TimeclockWindowTest : public test::ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // Two badges: A100 with a password and B200 without one.
        add(tables::TimeclockConfig, {{"Badge/ID#", "A100"}, {"Password", "secret"}});
        add(tables::TimeclockConfig, {{"Badge/ID#", "B200"}});
    }

    // A timeclock on the fixture's settings, shown; the prompt answers from ui.inputAnswers.
    std::unique_ptr<TimeclockWindow> openTimeclock()
    {
        // The window shares the fixture's settings, passwords and scripted interaction. Settings
        // made before it opens decide its first state.
        auto w = std::make_unique<TimeclockWindow>(db(), store->settings(), store->passwords(), ui);
        w->setPasswordPrompt([this](const QString& caption, const QString& label) {
            // An empty caption becomes "Password Required!". When the answer queue is empty, the
            // prompt returns an empty string.
            return ui.input(caption.isEmpty() ? QStringLiteral("Password Required!") : caption, label, {})
                .value_or(QString());
        });
        w->show();
        return w;
    }
    // Counts log lines starting with beep; each refusal in these tests adds 15.
    int beeps() const { return int(ui.log.filter(QRegularExpression("^beep")).size()); }
    QStringList punchCodes()
    {
        Dataset ds;
        ds.setDatabase(db());
        // Opens the whole punch table and lists every punch as "badge code".
        ds.setQuery({tables::ClockPunches, {}, {}, true});
        ds.open();
        QStringList out;
        for (ds.first(); !ds.eof(); ds.next())
            out << ds.field(col::Badge).asString() + " " + ds.field(col::Occurrence).asString();
        return out;
    }
    void punchAs(TimeclockWindow& w, const QString& badge, const QString& password = {})
    {
        // Sets both boxes before clicking, so an empty password also clears whatever the last
        // attempt left in its box.
        w.badgeBox()->setText(badge);
        w.passwordBox()->setText(password);
        QTest::mouseClick(w.punchButton(), Qt::LeftButton);
    }
};

}  // namespace

TEST_F(TimeclockWindowTest, WithoutEmployeePasswordsABadgeAlonePunches)
{
    // With Eep off, the password group is hidden, the Off button is checked, Clock In is the
    // default type and the Other list is disabled.
    setSetting(Key::Eep, "false");
    auto w = openTimeclock();
    EXPECT_FALSE(w->passwordGroup()->isVisibleTo(w.get()));
    EXPECT_TRUE(w->passwordsOffButton()->isChecked());
    EXPECT_TRUE(w->punchType(1)->isChecked());
    EXPECT_FALSE(w->otherList()->isEnabled());

    // The status time comes from the interaction's now, so the 7:58:09 set here appears in the
    // text.
    ui.nowValue = QTime(7, 58, 9);
    w->punchType(2)->setChecked(true);
    punchAs(*w, "A100");
    EXPECT_EQ(w->statusText(), "A100 Punched at 07:58:09");
    // A stored punch empties the badge box for the next person.
    EXPECT_TRUE(w->badgeBox()->text().isEmpty());
    EXPECT_EQ(beeps(), 0);

    // Another letter case is another badge; the form keeps what was typed, and 15 beeps sound.
    punchAs(*w, "a100");
    EXPECT_EQ(w->statusText(), status::NotFound);
    EXPECT_EQ(w->badgeBox()->text(), "a100");
    EXPECT_EQ(beeps(), 15);

    // Two punches of one code on one day are both stored.
    w->punchType(2)->setChecked(true);
    // Type 2 is chosen again before this punch, and both code-2 punches of A100 end up in the
    // table.
    punchAs(*w, "A100");
    EXPECT_EQ(punchCodes(), QStringList({"A100 2", "A100 2"}));
}

TEST_F(TimeclockWindowTest, EmployeePasswordsAndChangePassword)
{
    // With Eep on, the password group is shown, and the boxes take at most 10 password characters
    // and 12 badge characters.
    setSetting(Key::Eep, "true");
    setSetting(Key::Mep, "true");
    auto w = openTimeclock();
    ASSERT_TRUE(w->passwordGroup()->isVisibleTo(w.get()));
    EXPECT_EQ(w->passwordBox()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w->passwordBox()->maxLength(), 10);
    EXPECT_EQ(w->badgeBox()->maxLength(), 12);

    punchAs(*w, "A100");
    EXPECT_EQ(w->statusText(), status::NoPassword);
    punchAs(*w, "Z999", "x");
    EXPECT_EQ(w->statusText(), status::WrongPassword);
    punchAs(*w, "B200", "x");
    EXPECT_EQ(w->statusText(), status::NoStoredPassword);
    // Three refusals at 15 beeps each give 45.
    EXPECT_EQ(beeps(), 45);

    // B200 has none: Change Password with the box empty asks for one.
    w->badgeBox()->setText("B200");
    w->passwordBox()->clear();
    // Eleven characters is one over the limit, so the change is refused and the badge stays in the
    // box.
    ui.inputAnswers = {QString("12345678901")};
    QTest::mouseClick(w->changePasswordButton(), Qt::LeftButton);
    EXPECT_EQ(w->statusText(), status::BadNewPassword);
    EXPECT_EQ(w->badgeBox()->text(), "B200");
    ui.inputAnswers = {QString("pin4")};
    QTest::mouseClick(w->changePasswordButton(), Qt::LeftButton);
    EXPECT_EQ(w->statusText(), status::PasswordChanged);
    // A successful change empties the badge box, as a punch does.
    EXPECT_TRUE(w->badgeBox()->text().isEmpty());
    // Both attempts showed the same prompt because the box was empty.
    EXPECT_EQ(ui.log.filter("input:"), QStringList(2, "input: Change Password / Enter Password:"));

    punchAs(*w, "B200", "pin4");
    EXPECT_EQ(w->statusText().left(16), "B200 Punched at ");
    // Only this punch was stored; the refused attempts left no rows.
    EXPECT_EQ(punchCodes(), QStringList({"B200 1"}));
}

TEST_F(TimeclockWindowTest, F9ChoosesOtherClockoutWhichNeedsACode)
{
    auto w = openTimeclock();
    // The key clicks below are sent to the window, so the test first waits until it is active.
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTest::keyClick(w.get(), Qt::Key_F9);
    // F9 picks type 9, enables the Other list and puts the focus in the badge box.
    EXPECT_TRUE(w->punchType(9)->isChecked());
    EXPECT_TRUE(w->otherList()->isEnabled());
    EXPECT_TRUE(w->badgeBox()->hasFocus());
    punchAs(*w, "A100");
    EXPECT_EQ(w->statusText(), status::NoOtherCode);
    // The list holds the thirteen Other codes from 9A to 9M. Choosing index 2 fills the code box
    // with 9C.
    ASSERT_EQ(w->otherList()->count(), 13);
    EXPECT_EQ(w->otherList()->itemText(0), "9A - Personal leave, excused (unpaid)");
    EXPECT_EQ(w->otherList()->itemText(12), "9M - Other Unexcused");
    w->otherList()->setCurrentIndex(2);
    EXPECT_EQ(w->otherCode()->text(), "9C");
    punchAs(*w, "A100");
    EXPECT_EQ(punchCodes(), QStringList({"A100 9C"}));
    // The code box is emptied once the punch is stored.
    EXPECT_TRUE(w->otherCode()->text().isEmpty());

    // Another type empties and disables the Other list.
    w->otherList()->setCurrentIndex(4);
    // F3 picks type 3, which clears the entry chosen just before, along with the code box.
    QTest::keyClick(w.get(), Qt::Key_F3);
    EXPECT_TRUE(w->punchType(3)->isChecked());
    EXPECT_FALSE(w->otherList()->isEnabled());
    EXPECT_EQ(w->otherList()->currentIndex(), -1);
    EXPECT_TRUE(w->otherCode()->text().isEmpty());
}

TEST_F(TimeclockWindowTest, GuardedActionsAndTheCloseCheck)
{
    store->passwords().publicOn = true;  // the administrator password is the public one
    store->passwords().publicPassword = "Jex";
    // Today is the 12th, so only the first of the two punches added below counts as today's.
    ui.todayValue = QDate(2026, 12, 12);
    add(tables::ClockPunches, {{"Badge/ID#", "A100"}, {"Date", QDate(2026, 12, 12)}, {"Time", QTime(9, 0)}, {"Occurrence", "1"}});
    add(tables::ClockPunches, {{"Badge/ID#", "A100"}, {"Date", QDate(2026, 12, 11)}, {"Time", QTime(9, 0)}, {"Occurrence", "1"}});
    auto w = openTimeclock();
    EXPECT_EQ(w->panel(), TimeclockWindow::Panel::Picture);

    ui.inputAnswers = {QString("wrong")};
    // A wrong administrator answer leaves Hide down and the picture panel showing, and sounds 15
    // beeps.
    QTest::mouseClick(w->showGridsButton(), Qt::LeftButton);
    EXPECT_EQ(w->statusText(), status::IncorrectAdministrator);
    EXPECT_TRUE(w->hideGridsButton()->isChecked());
    EXPECT_EQ(w->panel(), TimeclockWindow::Panel::Picture);
    EXPECT_EQ(beeps(), 15);

    ui.inputAnswers = {QString("Jex")};
    QTest::mouseClick(w->showGridsButton(), Qt::LeftButton);
    EXPECT_EQ(w->panel(), TimeclockWindow::Panel::Grids);
    // The config grid holds the two badges added in SetUp.
    EXPECT_EQ(w->configGrid()->model()->rowCount(), 2);
    QTest::mouseClick(w->hideGridsButton(), Qt::LeftButton);
    EXPECT_EQ(w->panel(), TimeclockWindow::Panel::Picture);

    // Passwords on, refused: the Off button stays down.
    ui.inputAnswers = {QString("nope")};
    QTest::mouseClick(w->passwordsOnButton(), Qt::LeftButton);
    EXPECT_TRUE(w->passwordsOffButton()->isChecked());
    EXPECT_FALSE(w->passwordGroup()->isVisibleTo(w.get()));
    ui.inputAnswers = {QString("Jex")};
    QTest::mouseClick(w->passwordsOnButton(), Qt::LeftButton);
    EXPECT_TRUE(w->passwordGroup()->isVisibleTo(w.get()));

    // Today's punches only.
    ui.inputAnswers = {QString("Jex")};
    // Current Punches toggles: the first click shows a grid with today's single punch, and the
    // second returns to the picture.
    QTest::mouseClick(w->currentPunchesButton(), Qt::LeftButton);
    EXPECT_EQ(w->panel(), TimeclockWindow::Panel::TodaysPunches);
    EXPECT_EQ(w->todayGrid()->model()->rowCount(), 1);
    QTest::mouseClick(w->currentPunchesButton(), Qt::LeftButton);
    EXPECT_EQ(w->panel(), TimeclockWindow::Panel::Picture);

    // The close check.
    ui.inputAnswers = {QString("wrong")};
    // A wrong answer keeps the window open and reports it in the status line.
    QTest::mouseClick(w->exitButton(), Qt::LeftButton);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->statusText(), status::IncorrectAdministrator);
    ui.inputAnswers = {QString("Jex")};
    QTest::mouseClick(w->exitButton(), Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(TimeclockWindowTest, WithoutAnAdministratorPasswordGuardedActionsWarnAndCloseAtOnce)
{
    // With no administrator password set, Show Grids opens at once with an AdministratorInactive
    // warning and no prompt, and Exit closes without asking.
    auto w = openTimeclock();
    QTest::mouseClick(w->showGridsButton(), Qt::LeftButton);
    EXPECT_EQ(w->panel(), TimeclockWindow::Panel::Grids);
    EXPECT_EQ(w->statusText(), status::AdministratorInactive);
    EXPECT_TRUE(ui.log.filter("input:").isEmpty());
    QTest::mouseClick(w->exitButton(), Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(TimeclockWindowTest, MessageFileAndClock)
{
    // The message file goes in the fixture home and is named by TcMessageFile. With TcMessage on,
    // the window opens on the message panel and shows the file's text unchanged.
    QFile message(home.file("message.txt"));
    ASSERT_TRUE(message.open(QIODevice::WriteOnly));
    message.write("Staff meeting at 3.\nWear your badge.\n");
    message.close();
    setSetting(Key::TcMessage, "true");
    setSetting(Key::TcMessageFile, message.fileName());
    // At 15:00 the hour hand points straight right, to (180,120), and the digital clock reads in
    // 12-hour form. The date line comes from the interaction's today.
    ui.nowValue = QTime(15, 0, 0);
    auto w = openTimeclock();
    EXPECT_EQ(w->panel(), TimeclockWindow::Panel::Message);
    EXPECT_EQ(w->messageBox()->toPlainText(), "Staff meeting at 3.\nWear your badge.\n");
    EXPECT_EQ(w->clockFace()->hands().hour, QPoint(180, 120));
    EXPECT_EQ(w->dateLine()->text(), "Saturday December 12, 2026");
    EXPECT_EQ(w->digitalClock()->text(), "3:00:00 PM");
}

TEST_F(TimeclockWindowTest, TheMainWindowOpensTheTimeclockAndTheCurrentPunches)
{
    auto main = openWindow();
    ASSERT_TRUE(main->commands().action(Cmd::InternalTimeclock)->isEnabled());
    ASSERT_TRUE(main->commands().action(Cmd::CurrentClockPunches)->isEnabled());
    QString forwarded;
    // The preparer runs on the window before it is shown. A zero-delay timer then acts once the
    // window's loop runs: it checks the timeclock counts as open, forwards a hint and closes the
    // window. The value checked after trigger shows that trigger returns only after this.
    main->tools().setTimeclockPreparer([&](TimeclockWindow& w) {
        QTimer::singleShot(0, &w, [&] {
            EXPECT_TRUE(main->tools().timeclockOpen());
            // The main window's hint forwarder writes into the status line.
            hintFilter()->forward("Type your Badge/ID# In This Box");
            forwarded = w.statusText();
            w.done(QDialog::Accepted);
        });
    });
    main->commands().trigger(Cmd::InternalTimeclock);
    EXPECT_EQ(forwarded, "Type your Badge/ID# In This Box");
    // After the window is done, the tools no longer report the timeclock as open.
    EXPECT_FALSE(main->tools().timeclockOpen());

    // Two punches today and one yesterday. The window lists only today's two, with A100 first even
    // though it was added second.
    ui.todayValue = QDate(2026, 12, 12);
    add(tables::ClockPunches, {{"Badge/ID#", "B200"}, {"Date", QDate(2026, 12, 12)}, {"Time", QTime(8, 0)}, {"Occurrence", "1"}});
    add(tables::ClockPunches, {{"Badge/ID#", "A100"}, {"Date", QDate(2026, 12, 12)}, {"Time", QTime(8, 5)}, {"Occurrence", "1"}});
    add(tables::ClockPunches, {{"Badge/ID#", "A100"}, {"Date", QDate(2026, 12, 11)}, {"Time", QTime(7, 0)}, {"Occurrence", "1"}});
    main->commands().trigger(Cmd::CurrentClockPunches);
    CurrentPunchesWindow* punches = main->tools().currentPunches();
    EXPECT_TRUE(punches->isVisible());
    EXPECT_EQ(punches->windowTitle(), "Current Timeclock Punches");
    // The window opens at a fixed 435 by 300.
    EXPECT_EQ(punches->size(), QSize(435, 300));
    ASSERT_EQ(punches->punches().rowCount(), 2);
    punches->punches().first();
    EXPECT_EQ(punches->punches().field(col::Badge).asString(), "A100");
    // File > Print is report 10 of the print engine, which asks first.
    ASSERT_TRUE(punches->printAction()->isEnabled());
    punches->printAction()->trigger();
    // confirmAnswers is empty, so the print question is answered No.
    EXPECT_TRUE(ui.log.contains("confirm: Print Current Timeclock Punches? -> No")) << ui.log.join('\n').toStdString();
    punches->exitAction()->trigger();
    EXPECT_FALSE(punches->isVisible());
}

// Pictures of the timeclock's panels and the current punches window over sample data, for
// looking at them as a user would: written to $QUORVA_SCREENSHOT_DIR when it is set. Each
// window must fit its contents.
TEST_F(TimeclockWindowTest, Screenshots)
{
    // Pictures are saved only when the variable is set; the size checks run either way.
    const QString dir = qEnvironmentVariable("QUORVA_SCREENSHOT_DIR");
    test::TempHome sample;
    SampleOptions options;
    options.employees = 40;
    options.days = 5;
    options.today = ui.todayValue;
    // The sample dataset gets its own temporary home, and the DataSet settings point the program
    // at it.
    createSampleDataset(sample.path(), options);
    setSetting(Key::DataSet, "SPECIFY");
    setSetting(Key::DataSetPath, sample.path());
    setSetting(Key::Eep, "true");
    setSetting(Key::TcMessage, "true");
    const auto shoot = [&](QWidget* w, const QString& name, QSize fits) {
        QApplication::processEvents();
        // The contents fit a screen of the size given (the timeclock scrolls on a smaller one).
        QWidget* contents = w;
        // When the window has a scroll area, its inner widget is measured, because the scroll
        // area's own minimum does not show the contents' size.
        if (auto* scroll = w->findChild<QScrollArea*>())
            contents = scroll->widget();
        EXPECT_LE(contents->minimumSizeHint().width(), fits.width()) << name.toStdString();
        EXPECT_LE(contents->minimumSizeHint().height(), fits.height()) << name.toStdString();
        if (!dir.isEmpty())
            w->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
    };
    // Built directly on the sample directory rather than through openTimeclock, so no password
    // prompt is set on it.
    TimeclockWindow w(Database(Connections(home.path(), home.path()), sample.path()), store->settings(),
                      store->passwords(), ui);
    w.show();
    // The window state is cleared before the geometry is set, and every panel must fit 1024 by
    // 768.
    w.setWindowState(Qt::WindowNoState);
    w.setGeometry(0, 0, 1024, 768);
    w.setStatusText("A100 Punched at 09:00:00");
    shoot(&w, "timeclock", {1024, 768});
    // Panels are switched by calling the window's methods instead of clicking its buttons.
    w.showGrids();
    shoot(&w, "timeclock-grids", {1024, 768});
    w.toggleTodaysPunches();
    shoot(&w, "timeclock-today", {1024, 768});
    w.done(QDialog::Accepted);

    auto main = openWindow();
    main->commands().trigger(Cmd::CurrentClockPunches);
    // The current punches window is checked against its fixed 435 by 300 size.
    shoot(main->tools().currentPunches(), "current-punches", {435, 300});
}
