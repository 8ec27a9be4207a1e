// The start-up password, Password Usage and the Change Password dialog.

#include "shell/password_dialogs.h"
#include "tests/shell/shell_fixture.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

using namespace quorva;
using namespace quorva::test;

namespace {

// Writes QRX.CFG before each start, because setUp reads the passwords from it and may show the
// prompt.
class PasswordTest : public ShellFixture {
protected:
    void setPasswords(bool publicOn, bool masterOn)
    {
        // Starts from the defaults and changes only the two on flags and the two passwords.
        PasswordConfig p = PasswordConfig::defaults();
        p.publicOn = publicOn;
        p.masterOn = masterOn;
        p.publicPassword = "Jex";
        p.masterPassword = "Warden";
        writePasswordConfig(home.file("QRX.CFG"), p);
    }

    // Types each answer into the "Password Required!" dialog in turn and presses OK; an
    // empty optional presses Cancel.
    void answerPrompts(std::vector<std::optional<QString>> answers)
    {
        // Shared, so the queue and the step outlive this call: the handlers fire later from a
        // timer, while setUp is blocked in the dialog.
        auto next = std::make_shared<std::vector<std::optional<QString>>>(std::move(answers));
        // The step captures itself so that a refused try can arm the watch again within the same
        // showing.
        auto step = std::make_shared<std::function<void()>>();
        *step = [this, next, step] {
            whenShown<PasswordRequiredDialog>([this, next, step](PasswordRequiredDialog* d) {
                // Counts each time the dialog is found up, retries included, so two tries in one
                // showing count 2.
                ++prompts;
                if (next->empty())
                    return;
                const auto a = next->front();
                next->erase(next->begin());
                if (!a) {
                    // An empty optional presses Cancel, which refuses the dialog.
                    d->reject();
                    return;
                }
                d->entry()->setText(*a);
                d->tryAccept();
                // tryAccept closes the dialog only on a match; if it is still visible, the try was
                // refused and the next answer is armed.
                if (d->isVisible())
                    (*step)();
            });
        };
        (*step)();
    }

    bool start()
    {
        window = std::make_unique<MainWindow>(ui, *store);
        // The quit handler counts quits instead of ending the test process.
        window->setQuitHandler([this] { ++quits; });
        // Returns false when the start-up prompt is cancelled, as the cancel test checks.
        return window->setUp();
    }

    std::unique_ptr<MainWindow> window;
    int prompts = 0;
};

TEST_F(PasswordTest, NoPasswordMeansNoPrompt)
{
    setPasswords(false, false);
    ASSERT_TRUE(start());
    EXPECT_EQ(prompts, 0);
    EXPECT_FALSE(window->action(Cmd::PasswordUsage)->isChecked());
}

TEST_F(PasswordTest, ThePublicPasswordIsAskedOnceAndComparedExactly)
{
    setPasswords(true, false);
    // "jex" differs from "Jex" only in case and is refused, so the comparison is exact.
    answerPrompts({QStringLiteral("jex"), QStringLiteral("Jex")});
    ASSERT_TRUE(start());
    EXPECT_EQ(prompts, 2);  // two tries in one showing
    EXPECT_EQ(ui.messages("error"), QStringList{"Incorrect Password! Try Again!"});
    EXPECT_TRUE(window->action(Cmd::PasswordUsage)->isChecked());
}

TEST_F(PasswordTest, WithOnlyTheMasterOnTheMasterPasswordIsRequired)
{
    setPasswords(false, true);
    // With only the master on, the public password "Jex" is refused and "Warden" is accepted.
    answerPrompts({QStringLiteral("Jex"), QStringLiteral("Warden")});
    ASSERT_TRUE(start());
    EXPECT_EQ(ui.messages("error"), QStringList{"Incorrect Password! Try Again!"});
}

TEST_F(PasswordTest, CancellingTheStartUpPromptEndsTheProgram)
{
    setPasswords(true, false);
    answerPrompts({std::nullopt});
    EXPECT_FALSE(start());
}

TEST_F(PasswordTest, TurningPasswordUsageOffAsksFirstAndTurnsBothOff)
{
    setPasswords(true, true);
    answerPrompts({QStringLiteral("Jex")});
    ASSERT_TRUE(start());
    // Turning usage off asks for the password first; this answer lets it go through.
    answerPrompts({QStringLiteral("Jex")});
    window->trigger(Cmd::PasswordUsage);
    EXPECT_FALSE(store->passwords().publicOn);
    EXPECT_FALSE(store->passwords().masterOn);
    EXPECT_FALSE(window->action(Cmd::PasswordUsage)->isChecked());
    // Saved to the INI as variables=false and to the store with both flags off.
    EXPECT_TRUE(iniText().contains("variables=false"));
    // The next start asks nothing.
    prompts = 0;
    // A fresh store on the same paths reads the saved files, so no prompt shows that the change
    // reached the disk.
    SettingsStore again(store->paths());
    MainWindow next(ui, again);
    EXPECT_TRUE(next.setUp());
    EXPECT_EQ(prompts, 0);

    // On again: only the public password.
    window->trigger(Cmd::PasswordUsage);
    EXPECT_TRUE(store->passwords().publicOn);
    EXPECT_TRUE(window->action(Cmd::PasswordUsage)->isChecked());
}

TEST_F(PasswordTest, ARefusedPromptBeforeChangePasswordEndsTheProgram)
{
    setPasswords(false, false);
    ASSERT_TRUE(start());
    answerPrompts({std::nullopt});
    // With passwords off, Change Password still asks first, and a cancel there quits once.
    window->trigger(Cmd::ChangePassword);
    EXPECT_EQ(quits, 1);
}

// Builds the dialog directly on a store whose passwords are set in memory; usage records the
// on/off value the dialog reports.
class ChangePasswordTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        store->passwords() = PasswordConfig::defaults();
        store->passwords().publicPassword = "Jex";
        store->passwords().masterPassword = "Warden";
        dialog = std::make_unique<ChangePasswordDialog>(*store, ui, [this](bool on) { usage = on; });
    }
    std::unique_ptr<ChangePasswordDialog> dialog;
    std::optional<bool> usage;
};

TEST_F(ChangePasswordTest, OkNeedsTheCurrentPublicPasswordAndMayLeaveAnEmptyOne)
{
    dialog->currentEntry()->setText("wrong");
    dialog->newEntry()->setText("New1");
    // A wrong current password gives an error, clears both entries and keeps the old password.
    dialog->okClicked();
    EXPECT_EQ(ui.messages("error"), QStringList{"Incorrect Password! Try Again!"});
    EXPECT_TRUE(dialog->currentEntry()->text().isEmpty());
    EXPECT_TRUE(dialog->newEntry()->text().isEmpty());
    EXPECT_EQ(store->passwords().publicPassword, "Jex");

    dialog->currentEntry()->setText("Jex");
    // The new entry was cleared by the failed try, so this OK sets the public password to "".
    dialog->okClicked();
    EXPECT_EQ(store->passwords().publicPassword, "");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The start-up prompt then accepts an empty entry.
    PasswordRequiredDialog prompt(store->passwords(), ui);
    prompt.tryAccept();
    EXPECT_EQ(prompt.result(), QDialog::Accepted);
}

TEST_F(ChangePasswordTest, MasterControlsNeedTheMasterPassword)
{
    EXPECT_FALSE(dialog->masterControlsShown());
    ui.inputAnswers = {QStringLiteral("warden"), QStringLiteral("Warden")};
    // The master password is asked for through input; "warden" is refused on case, and "Warden" on
    // the next click shows the controls.
    dialog->masterClicked();
    EXPECT_FALSE(dialog->masterControlsShown());
    EXPECT_EQ(ui.messages("error"), QStringList{"Incorrect Password! Try Again!"});
    dialog->masterClicked();
    ASSERT_TRUE(dialog->masterControlsShown());
    EXPECT_EQ(dialog->masterLines(),
              (QStringList{"Master Controls Activated.", "Public Password: Jex", "Master Password: Warden"}));
    // The buttons read Off, matching the defaults the fixture set.
    EXPECT_EQ(dialog->publicStateButton()->text(), "Public Off");
    EXPECT_EQ(dialog->masterStateButton()->text(), "Master Off");
}

TEST_F(ChangePasswordTest, NewPasswordsTakeOneToElevenCharacters)
{
    // Answers of 0, 12 and 11 characters: the first two are refused, and only the third is stored,
    // so the allowed lengths are 1 to 11.
    ui.inputAnswers = {QStringLiteral(""), QStringLiteral("123456789012"), QStringLiteral("12345678901")};
    dialog->changePublic();
    dialog->changePublic();
    dialog->changePublic();
    EXPECT_EQ(ui.messages("error"), (QStringList{"Passwords must be at least 1 character long!",
                                                 "Passwords must be less than 12 characters long!"}));
    EXPECT_EQ(ui.messages("information"), QStringList{"Public Password Changed Successfully!"});
    EXPECT_EQ(store->passwords().publicPassword, "12345678901");

    ui.inputAnswers = {QStringLiteral("Boss")};
    dialog->changeMaster();
    EXPECT_EQ(store->passwords().masterPassword, "Boss");
    EXPECT_TRUE(ui.log.contains("input: Change Master Password / Enter New Master Password"));
}

TEST_F(ChangePasswordTest, TheStateButtonsKeepAtMostOnePasswordOn)
{
    // Turning the public password on reports usage as on through the callback.
    dialog->togglePublic();
    EXPECT_TRUE(store->passwords().publicOn);
    EXPECT_EQ(usage, true);
    dialog->toggleMaster();
    EXPECT_TRUE(store->passwords().masterOn);
    // Turning the master on turns the public off, so at most one is on.
    EXPECT_FALSE(store->passwords().publicOn);
    EXPECT_EQ(dialog->publicStateButton()->text(), "Public Off");
    EXPECT_EQ(dialog->masterStateButton()->text(), "Master On");
    dialog->toggleMaster();
    EXPECT_FALSE(store->passwords().masterOn);
    EXPECT_EQ(usage, false);
    // Saved at once.
    QStringList problems;
    // Reads QRX.CFG straight from the file, to show the toggles were written at once.
    QFile cfg(home.file("QRX.CFG"));
    cfg.open(QIODevice::ReadOnly);
    const PasswordConfig written = PasswordConfig::fromRecord(cfg.readAll(), &problems);
    EXPECT_FALSE(written.masterOn);
    EXPECT_FALSE(written.publicOn);
}

TEST_F(ChangePasswordTest, WithOnlyTheMasterOnTheControlsShowAtOnce)
{
    store->passwords().masterOn = true;
    // Master on before the dialog is built shows the controls at once; the empty callback is never
    // called here.
    ChangePasswordDialog shown(*store, ui, {});
    ASSERT_TRUE(shown.masterControlsShown());
    EXPECT_EQ(shown.masterLines()[0], "Master Password Activated.");
    shown.masterClicked();
    // Clicking Master with the controls up hides them and blanks the first line.
    EXPECT_FALSE(shown.masterControlsShown());
    EXPECT_TRUE(shown.masterLines()[0].isEmpty());
}

}  // namespace
