/*
 * Three password dialogs over the stored password configuration. requiredPassword picks which
 * password the start-up check expects, and PasswordRequiredDialog accepts only an entry that
 * matches it. ChangePasswordDialog replaces the public password once the current one is given.
 * After the master password, it also shows both passwords with buttons to change each one and to
 * switch it on or off. Each change calls save, and switching a password also calls the usage
 * callback. TimeclockPasswordPrompt is a bare, stay-on-top entry box whose static ask returns what
 * was typed.
 */
#include "shell/password_dialogs.h"

#include "shell/help_window.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorva {

namespace {
const QString Incorrect = QStringLiteral("Incorrect Password! Try Again!");
}

QString requiredPassword(const PasswordConfig& passwords)
{
    // The master password is required only when the master is on and the public is off; every
    // other combination requires the public one. For example, public off and master on gives
    // masterPassword, while both on gives publicPassword.
    return !passwords.publicOn && passwords.masterOn ? passwords.masterPassword : passwords.publicPassword;
}

// --- Password Required! ---

PasswordRequiredDialog::PasswordRequiredDialog(const PasswordConfig& passwords, Interaction& ui, QWidget* parent)
    : QDialog(parent), ui_(ui), required_(requiredPassword(passwords))
{
    setWindowTitle(tr("Password Required!"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("Enter password:"), this);
    entry_ = new QLineEdit(this);
    entry_->setEchoMode(QLineEdit::Password);
    entry_->setMaxLength(PasswordConfig::MaxPasswordLength);
    // Makes the field wide enough for about twelve 'W' glyphs in the current font, whatever that
    // font is.
    entry_->setMinimumWidth(entry_->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 12);
    label->setBuddy(entry_);
    layout->addWidget(label);
    layout->addWidget(entry_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &PasswordRequiredDialog::tryAccept);
    // Cancel calls the base done directly; the override below would turn it into Rejected anyway.
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { QDialog::done(Rejected); });
    addHelpKey(this, QStringLiteral("passwords"));
    setFixedSize(sizeHint());
}

// Each show starts with an empty field and passed_ cleared, so a dialog shown again carries over
// neither the old entry nor the old result.
void PasswordRequiredDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    entry_->clear();
    passed_ = false;
    entry_->setFocus();
}

// A wrong entry keeps the dialog open and clears the field for another try; nothing counts or
// limits the attempts.
void PasswordRequiredDialog::tryAccept()
{
    if (entry_->text() == required_) {
        passed_ = true;
        QDialog::done(Accepted);
        return;
    }
    ui_.error(Incorrect);
    entry_->clear();
    entry_->setFocus();
}

void PasswordRequiredDialog::done(int result)
{
    // Only a matched entry can end in Accepted. Any accept() that arrives while passed_ is false
    // is turned into Rejected.
    QDialog::done(result == Accepted && passed_ ? Accepted : Rejected);
}

// --- Change Password ---

ChangePasswordDialog::ChangePasswordDialog(SettingsStore& store, Interaction& ui, std::function<void(bool)> usageChanged,
                                           QWidget* parent)
    : QDialog(parent), store_(store), ui_(ui), usageChanged_(std::move(usageChanged))
{
    setWindowTitle(tr("Change Password"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QGridLayout;
    current_ = new QLineEdit(this);
    current_->setEchoMode(QLineEdit::Password);
    current_->setMaxLength(PasswordConfig::MaxPasswordLength);
    // The new password is shown as it is typed; only the current one is masked.
    new_ = new QLineEdit(this);
    new_->setMaxLength(PasswordConfig::MaxPasswordLength);
    auto* currentLabel = new QLabel(tr("Enter current password:"), this);
    auto* newLabel = new QLabel(tr("Enter new password:"), this);
    currentLabel->setBuddy(current_);
    newLabel->setBuddy(new_);
    form->addWidget(currentLabel, 0, 0);
    form->addWidget(current_, 0, 1);
    form->addWidget(newLabel, 1, 0);
    form->addWidget(new_, 1, 1);
    layout->addLayout(form);

    auto* row = new QHBoxLayout;
    auto* ok = new QPushButton(tr("OK"), this);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    master_ = new QPushButton(tr("&Master"), this);
    master_->setToolTip(tr("Show the master controls (needs the master password)"));
    ok->setDefault(true);
    row->addWidget(master_);
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);

    panel_ = new QWidget(this);
    auto* pl = new QGridLayout(panel_);
    pl->setContentsMargins(0, 6, 0, 0);
    // Three selectable lines: a status line, then the public password, then the master password.
    for (int i = 0; i < 3; ++i) {
        lines_[i] = new QLabel(panel_);
        lines_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        pl->addWidget(lines_[i], i, 0, 1, 2);
    }
    changePublic_ = new QPushButton(tr("Change Public"), panel_);
    changeMaster_ = new QPushButton(tr("Change Master"), panel_);
    publicState_ = new QPushButton(panel_);
    masterState_ = new QPushButton(panel_);
    pl->addWidget(changePublic_, 3, 0);
    pl->addWidget(changeMaster_, 3, 1);
    pl->addWidget(publicState_, 4, 0);
    pl->addWidget(masterState_, 4, 1);
    layout->addWidget(panel_);

    connect(ok, &QPushButton::clicked, this, &ChangePasswordDialog::okClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(master_, &QPushButton::clicked, this, &ChangePasswordDialog::masterClicked);
    connect(changePublic_, &QPushButton::clicked, this, &ChangePasswordDialog::changePublic);
    connect(changeMaster_, &QPushButton::clicked, this, &ChangePasswordDialog::changeMaster);
    connect(publicState_, &QPushButton::clicked, this, &ChangePasswordDialog::togglePublic);
    connect(masterState_, &QPushButton::clicked, this, &ChangePasswordDialog::toggleMaster);
    addHelpKey(this, QStringLiteral("passwords"));
    prepare();
}

void ChangePasswordDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Each show clears both fields and resets the master panel, so a reopened dialog hides the
    // passwords again.
    prepare();
}

QStringList ChangePasswordDialog::masterLines() const
{
    return {lines_[0]->text(), lines_[1]->text(), lines_[2]->text()};
}

void ChangePasswordDialog::prepare()
{
    current_->clear();
    new_->clear();
    hideMasterControls();
    const PasswordConfig& p = store_.passwords();
    masterOnlyMode_ = !p.publicOn && p.masterOn;
    // When only the master password is on, the panel opens at once with no master prompt. In every
    // other case it stays hidden until Master is pressed and the master password is given.
    if (masterOnlyMode_)
        showMasterControls(QStringLiteral("Master Password Activated."));
    current_->setFocus();
}

void ChangePasswordDialog::showMasterControls(const QString& firstLine)
{
    const PasswordConfig& p = store_.passwords();
    lines_[0]->setText(firstLine);
    lines_[1]->setText(QStringLiteral("Public Password: ") + p.publicPassword);
    lines_[2]->setText(QStringLiteral("Master Password: ") + p.masterPassword);
    updateStateCaptions();
    panel_->show();
    masterShown_ = true;
    // Resizes the dialog to fit the panel now shown; hideMasterControls does the same after hiding
    // it.
    adjustSize();
}

void ChangePasswordDialog::hideMasterControls()
{
    for (QLabel* l : lines_)
        l->clear();
    panel_->hide();
    masterShown_ = false;
    adjustSize();
}

void ChangePasswordDialog::updateStateCaptions()
{
    const PasswordConfig& p = store_.passwords();
    publicState_->setText(p.publicOn ? tr("Public On") : tr("Public Off"));
    masterState_->setText(p.masterOn ? tr("Master On") : tr("Master Off"));
}

void ChangePasswordDialog::masterClicked()
{
    // In master-only mode the button only hides the panel. Otherwise it does nothing when the
    // panel is already shown, and returns silently when the prompt is cancelled.
    if (masterOnlyMode_) {
        hideMasterControls();
        return;
    }
    if (masterShown_)
        return;
    const auto answer = ui_.input(QStringLiteral("Activate Master Controls"), QStringLiteral("Enter Master Password:"),
                                  QString());
    if (!answer)
        return;
    if (*answer != store_.passwords().masterPassword) {
        ui_.error(Incorrect);
        return;
    }
    showMasterControls(QStringLiteral("Master Controls Activated."));
    save();
}

void ChangePasswordDialog::okClicked()
{
    save();
    // With the master panel shown, OK closes without checking or changing the public password.
    if (masterShown_) {
        accept();
        return;
    }
    // Otherwise the current entry must equal the public password. On a mismatch both fields are
    // cleared and the dialog stays open; on a match the new entry becomes the public password, cut
    // to MaxPasswordLength characters.
    if (current_->text() != store_.passwords().publicPassword) {
        ui_.error(Incorrect);
        current_->clear();
        new_->clear();
        return;
    }
    store_.passwords().publicPassword = new_->text().left(PasswordConfig::MaxPasswordLength);
    save();
    accept();
}

std::optional<QString> ChangePasswordDialog::askNewPassword(const QString& title, const QString& prompt)
{
    // Returns nullopt when the prompt is cancelled or the answer is refused, so only 1 to 11
    // characters get through. For example, "abc" passes, while an empty answer or a 12-character
    // one gets a message.
    const auto answer = ui_.input(title, prompt, QString());
    if (!answer)
        return std::nullopt;
    if (answer->isEmpty()) {
        ui_.error(QStringLiteral("Passwords must be at least 1 character long!"));
        return std::nullopt;
    }
    if (answer->size() >= 12) {
        ui_.error(QStringLiteral("Passwords must be less than 12 characters long!"));
        return std::nullopt;
    }
    return answer;
}

void ChangePasswordDialog::changePublic()
{
    if (const auto p = askNewPassword(QStringLiteral("Change Public Password"), QStringLiteral("Enter New Public Password"))) {
        store_.passwords().publicPassword = *p;
        // The shown line is updated along with the store, so the panel keeps showing the current
        // value.
        lines_[1]->setText(QStringLiteral("Public Password: ") + *p);
        save();
        ui_.information(QStringLiteral("Public Password Changed Successfully!"));
    }
}

void ChangePasswordDialog::changeMaster()
{
    if (const auto p = askNewPassword(QStringLiteral("Change Master Password"), QStringLiteral("Enter New Master Password"))) {
        store_.passwords().masterPassword = *p;
        lines_[2]->setText(QStringLiteral("Master Password: ") + *p);
        save();
        ui_.information(QStringLiteral("Master Password Changed Successfully!"));
    }
}

void ChangePasswordDialog::togglePublic()
{
    PasswordConfig& p = store_.passwords();
    // Switching public on switches master off; switching public off leaves master as it was. For
    // example, public off and master on becomes public on and master off.
    if (!p.publicOn) {
        p.publicOn = true;
        p.masterOn = false;
    } else {
        p.publicOn = false;
    }
    updateStateCaptions();
    masterOnlyMode_ = !p.publicOn && p.masterOn;
    // The callback receives only the new state of the password that was toggled.
    if (usageChanged_)
        usageChanged_(p.publicOn);
    save();
}

// The same as togglePublic with the roles swapped: switching master on switches public off.
void ChangePasswordDialog::toggleMaster()
{
    PasswordConfig& p = store_.passwords();
    if (!p.masterOn) {
        p.masterOn = true;
        p.publicOn = false;
    } else {
        p.masterOn = false;
    }
    updateStateCaptions();
    masterOnlyMode_ = !p.publicOn && p.masterOn;
    if (usageChanged_)
        usageChanged_(p.masterOn);
    save();
}

// --- Timeclock prompt ---

TimeclockPasswordPrompt::TimeclockPasswordPrompt(bool mask, QWidget* parent, const QString& caption,
                                                 const QString& labelText)
    : QDialog(parent)
{
    // An empty caption or label falls back to the default texts.
    setWindowTitle(caption.isEmpty() ? tr("Password Required!") : caption);
    setWindowModality(Qt::ApplicationModal);
    // Blocks the whole application, stays above other windows and has no close button.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(labelText.isEmpty() ? tr("Enter Password:") : labelText, this);
    label->setAlignment(Qt::AlignCenter);
    entry_ = new QLineEdit(this);
    entry_->setMaxLength(10);
    if (mask) {
        entry_->setEchoMode(QLineEdit::Password);
        entry_->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));  // "*"
    }
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);
    layout->addWidget(label);
    layout->addWidget(entry_);
    layout->addWidget(ok, 0, Qt::AlignCenter);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(sizeHint());
}

// Builds the prompt on the stack, runs it modally and returns the field's text once it closes.
QString TimeclockPasswordPrompt::ask(bool mask, QWidget* parent, const QString& caption, const QString& label)
{
    TimeclockPasswordPrompt prompt(mask, parent, caption, label);
    prompt.exec();
    return prompt.entry()->text();
}

}  // namespace quorva
