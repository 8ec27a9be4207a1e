#include "timeclock/punch_station.h"

#include "data/dataset.h"
#include "timeclock/punch_codes.h"

#include <QElapsedTimer>

namespace quorva::timeclock {

namespace {

// Runs `write` in a transaction that holds the table's write lock from its start, taken
// before anything is read or written. A lock another program holds is waited out as
// WriteWait says; any other error ends the transaction and is thrown.
template <class Write>
void writeLocked(const std::shared_ptr<TableFile>& file, const WriteWait& wait, Write&& write)
{
    QElapsedTimer waited;
    waited.start();
    bool told = false;
    for (;;) {
        try {
            file->begin();  // waits for the lock as long as the engine's busy timeout
        } catch (const EngineError&) {
            if (waited.elapsed() >= wait.limitMs)
                throw;
            if (!told && wait.waiting) {
                wait.waiting(status::Waiting);
                told = true;
            }
            continue;
        }
        try {
            write();
        } catch (...) {
            file->commit();  // nothing was written: ends the transaction and frees the lock
            throw;
        }
        file->commit();
        return;
    }
}

}  // namespace

std::optional<ConfigRow> findConfigRow(const Database& db, const QString& badge)
{
    Dataset config;
    config.setDatabase(db);
    // Equality of stored texts compares every character: a badge in another letter case is
    // another badge. An unsorted result lists rows in stored order, so the first is taken.
    config.setQuery({tables::TimeclockConfig, {Condition::equals(col::Badge, badge)}, {}, true});
    config.open();
    if (config.isEmpty())
        return std::nullopt;
    config.first();
    ConfigRow row;
    row.rowid = config.rowidAt(config.currentRow());
    row.badge = config.field(col::Badge).asString();
    row.password = config.field(col::Password).asString();
    return row;
}

PunchResult punch(const Database& db, const PunchEntry& entry, const QDate& today, const QTime& now,
                  const WriteWait& wait)
{
    PunchResult result;
    const auto refuse = [&](const QString& text) {
        result.text = text;
        return result;
    };
    if (entry.badge.isEmpty())
        return refuse(status::NoBadge);
    if (entry.passwordsOn && entry.password.isEmpty())
        return refuse(status::NoPassword);
    if (entry.other && entry.code.isEmpty())
        return refuse(status::NoOtherCode);

    const std::optional<ConfigRow> employee = findConfigRow(db, entry.badge);
    if (entry.passwordsOn) {
        if (employee && employee->password.isEmpty())
            return refuse(status::NoStoredPassword);
        if (!employee || employee->password != entry.password)
            return refuse(status::WrongPassword);
    }
    if (!employee)
        return refuse(status::NotFound);

    // The time the employee pressed the button, to the second, whatever the wait for the table.
    const QTime time(now.hour(), now.minute(), now.second());
    Dataset punches;
    punches.setDatabase(db);
    // Only the appended row is wanted: a condition that matches nothing keeps the result empty.
    punches.setQuery({tables::ClockPunches, {Condition::equals(col::Badge, QVariant())}, {}, true});
    punches.open();
    writeLocked(punches.tableFile(), wait, [&] {
        punches.append();
        try {
            punches.field(col::Badge).setString(employee->badge);
            punches.field(col::Date).setDate(today);
            punches.field(col::Imported).setString(punch::FlagNo);
            punches.field(col::Notified).setString(punch::FlagNo);
            punches.field(col::CommentStored).setString(punch::FlagNo);
            punches.field(col::Time).setTime(time);
            punches.field(col::Amount).setFloat(0);
            punches.field(col::Occurrence).setString(entry.code);
            punches.post();
        } catch (...) {
            punches.cancel();
            throw;
        }
    });
    result.stored = true;
    result.badge = employee->badge;
    result.time = time;
    result.text = employee->badge + status::PunchedAt + time.toString(QStringLiteral("hh:mm:ss"));
    return result;
}

PasswordChange changePassword(const Database& db, const QString& badge, const QString& typedPassword,
                              const PasswordAsk& ask, const std::function<void()>& beep, const WriteWait& wait)
{
    if (badge.isEmpty())
        return {false, status::NoBadge};
    const std::optional<ConfigRow> employee = findConfigRow(db, badge);
    if (!employee)
        return {false, status::ChangeNotFound};
    QString entered;
    if (typedPassword == employee->password) {
        entered = ask(prompt::ChangeCaption, prompt::EnterLabel);
    } else if (!employee->password.isEmpty()) {
        return {false, status::OldPasswordWrong};
    } else {
        if (beep)
            beep();
        entered = ask(prompt::EnterCaption, prompt::NoPasswordLabel);
    }
    if (entered.isEmpty() || entered.size() > MaxPasswordLength)
        return {false, status::BadNewPassword};

    Dataset config;
    config.setDatabase(db);
    config.setQuery({tables::TimeclockConfig, {Condition::equals(col::Badge, badge)}, {}, true});
    writeLocked(db.table(tables::TimeclockConfig), wait, [&] {
        // Read under the lock: the row the prompt was shown for, as it is stored now.
        config.close();
        config.open();
        for (config.first(); !config.eof(); config.next())
            if (config.rowidAt(config.currentRow()) == employee->rowid)
                break;
        if (config.eof())
            throw EngineError(rowDeletedMessage(tables::TimeclockConfig));
        config.edit();
        try {
            config.field(col::Password).setString(entered);
            config.post();
        } catch (...) {
            config.cancel();
            throw;
        }
    });
    return {true, status::PasswordChanged};
}

std::optional<PunchEntry> entryForCode(const QString& code)
{
    PunchEntry entry;
    const QString upper = code.trimmed().toUpper();
    if (upper == QLatin1String("9")) {
        entry.other = true;
        return entry;
    }
    const punch::PunchCode* known = punch::findPunchCode(upper);
    if (!known || known->text() != upper)
        return std::nullopt;
    entry.code = known->text();
    entry.other = known->isOther();
    return entry;
}

}  // namespace quorva::timeclock
