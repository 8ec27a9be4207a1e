#pragma once
// The password dialogs: "Password Required!" (start-up and before the password settings
// change), "Change Password" with its master controls, and the timeclock's password prompt.

#include "data/password_config.h"
#include "data/settings_store.h"
#include "interaction/interaction.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace quorva {

// The password a prompt requires: the master password when only it is on, the public
// password in every other case.
QString requiredPassword(const PasswordConfig& passwords);

class PasswordRequiredDialog : public QDialog {
    Q_OBJECT
public:
    PasswordRequiredDialog(const PasswordConfig& passwords, Interaction& ui, QWidget* parent = nullptr);

    void setPasswords(const PasswordConfig& passwords) { required_ = requiredPassword(passwords); }
    QLineEdit* entry() const { return entry_; }
    // OK: closes when the entry is the required password, else says so and empties it.
    void tryAccept();

    // Accepted only when the required password was given; any other way of closing rejects.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Interaction& ui_;
    QString required_;
    QLineEdit* entry_ = nullptr;
    bool passed_ = false;
};

class ChangePasswordDialog : public QDialog {
    Q_OBJECT
public:
    // usageChanged is told the new state of Password Usage when a state button changes it.
    ChangePasswordDialog(SettingsStore& store, Interaction& ui, std::function<void(bool)> usageChanged,
                         QWidget* parent = nullptr);

    QLineEdit* currentEntry() const { return current_; }
    QLineEdit* newEntry() const { return new_; }
    QPushButton* publicStateButton() const { return publicState_; }
    QPushButton* masterStateButton() const { return masterState_; }
    bool masterControlsShown() const { return masterShown_; }
    QStringList masterLines() const;

    void prepare();
    void masterClicked();
    void okClicked();
    void changePublic();
    void changeMaster();
    void togglePublic();
    void toggleMaster();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showMasterControls(const QString& firstLine);
    void hideMasterControls();
    void updateStateCaptions();
    void save() { store_.save(ui_); }
    std::optional<QString> askNewPassword(const QString& title, const QString& prompt);

    SettingsStore& store_;
    Interaction& ui_;
    std::function<void(bool)> usageChanged_;
    QLineEdit* current_ = nullptr;
    QLineEdit* new_ = nullptr;
    QPushButton* master_ = nullptr;
    QWidget* panel_ = nullptr;
    QLabel* lines_[3] = {};
    QPushButton* changePublic_ = nullptr;
    QPushButton* changeMaster_ = nullptr;
    QPushButton* publicState_ = nullptr;
    QPushButton* masterState_ = nullptr;
    bool masterShown_ = false;
    bool masterOnlyMode_ = false;  // shown at once because only the master password is on
};

// The timeclock's prompt: "Enter Password:", up to 10 characters, OK only. Shown
// system-modal; masked with "*" when mask is true. Answers the text typed.
class TimeclockPasswordPrompt : public QDialog {
    Q_OBJECT
public:
    TimeclockPasswordPrompt(bool mask, QWidget* parent = nullptr);
    QLineEdit* entry() const { return entry_; }
    static QString ask(bool mask, QWidget* parent = nullptr);

protected:
    void reject() override {}  // no Cancel: only OK closes it

private:
    QLineEdit* entry_ = nullptr;
};

}  // namespace quorva
