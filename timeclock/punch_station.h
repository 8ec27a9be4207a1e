#pragma once
// The punch station's rules: a punch checked against the Timeclock Configuration and stored
// in Clock Punches, and an employee's own timeclock password. The timeclock window and
// quorva-cli's punch command both run these; each outcome is one status text.

#include "data/database.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <functional>
#include <optional>

namespace quorva::timeclock {

// The status texts of the punch station.
namespace status {
inline const QString NoBadge = QStringLiteral("Please Enter your Badge/ID#!");
inline const QString NoPassword = QStringLiteral("Please Enter your Password!");
inline const QString NoOtherCode = QStringLiteral("Select an 'Other' Clockout Category, Please!");
inline const QString NoStoredPassword = QStringLiteral("You Have No Password! Press Change Password to Enter One.");
inline const QString WrongPassword = QStringLiteral("Password is Not Correct!");
inline const QString NotFound = QStringLiteral("Not Found in Database, Contact your Supervisor!");
inline const QString PunchedAt = QStringLiteral(" Punched at ");
inline const QString ChangeNotFound = QStringLiteral("Not Found in Database, Contact Your Supervisor!");
inline const QString OldPasswordWrong = QStringLiteral("Old Password is Not Correct!");
inline const QString BadNewPassword = QStringLiteral("Password must be 1 to 10 Characters, try again!");
inline const QString PasswordChanged = QStringLiteral("Password Successfully Changed!");
inline const QString IncorrectAdministrator = QStringLiteral("Incorrect Password!");
inline const QString AdministratorInactive = QStringLiteral("WARNING: Administrator Password Inactive!");
inline const QString Waiting =
    QStringLiteral("Clock Punches are in use by another program. Your punch is kept and stored as soon as they are free...");
}  // namespace status

// The longest timeclock password.
inline constexpr int MaxPasswordLength = 10;
// The longest Badge/ID# the punch form takes.
inline constexpr int MaxBadgeLength = 12;

// What the employee entered on the punch form.
struct PunchEntry {
    QString badge;
    QString password;
    bool passwordsOn = false;  // employee passwords (eep, or the window's switch)
    // The punch code: "1" to "8", or for "Other Clockout" the Other code ("9A" to "9M"),
    // empty when none was picked.
    QString code;
    bool other = false;  // "Other Clockout" is the chosen punch type
};

struct PunchResult {
    bool stored = false;
    QString text;   // the status text
    QString badge;  // the stored row's Badge/ID#
    QTime time;     // its Time
};

// The row of an employee in the Timeclock Configuration: the first whose Badge/ID# equals
// the text exactly (letter case counts).
struct ConfigRow {
    qint64 rowid = 0;
    QString badge;
    QString password;  // blank reads empty
};
std::optional<ConfigRow> findConfigRow(const Database& db, const QString& badge);

// How a write of the punch station waits for a table another program has locked: it tries
// again and again; once the engine's own wait has run out for the first time, `waiting` is
// told (the status line says the punch is kept), and it gives up with the engine's error only
// after `limitMs` in all.
struct WriteWait {
    std::function<void(const QString&)> waiting;
    int limitMs = 120000;
};

// The punch: checks the entry, finds the employee, and appends a Clock Punches row with
// today's date and the time now. Refusals answer their text with stored false. Engine errors
// other than a lock throw EngineError; the row is then not stored.
PunchResult punch(const Database& db, const PunchEntry& entry, const QDate& today, const QTime& now,
                  const WriteWait& wait = {});

// Change Password. `ask(caption, label)` shows the password prompt and answers the text
// entered. `beep` is sounded before the prompt of an employee without a password. Answers
// the status text and whether the password was stored.
struct PasswordChange {
    bool stored = false;
    QString text;
};
using PasswordAsk = std::function<QString(const QString& caption, const QString& label)>;
PasswordChange changePassword(const Database& db, const QString& badge, const QString& typedPassword,
                              const PasswordAsk& ask, const std::function<void()>& beep = {},
                              const WriteWait& wait = {});

// The captions and labels of the password prompt.
namespace prompt {
inline const QString ChangeCaption = QStringLiteral("Change Password");
inline const QString EnterCaption = QStringLiteral("Enter A Password");
inline const QString NoPasswordLabel = QStringLiteral("You have no Password, Please Enter One:");
inline const QString EnterLabel = QStringLiteral("Enter Password:");
}  // namespace prompt

// The code of a punch type as the command line gives it: "1" to "8", "9A" to "9M" (any
// letter case), or "9" for "Other Clockout" without a code. nullopt for anything else.
std::optional<PunchEntry> entryForCode(const QString& code);

}  // namespace quorva::timeclock
