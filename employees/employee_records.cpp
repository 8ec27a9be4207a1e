/*
 * Checks and stores a new employee, rewrites an employee's key across the employee tables, and
 * sets a department, all through the datasets MainViews hands out. checkNewEmployee reports every
 * failed field through the Interaction before it answers. addNewEmployee assumes that check passed
 * and appends one row per table, the index first. changeBadgeId validates the typed key, rewrites
 * the current index row, then lets rewriteEmployeeKey walk the remaining tables on the shared
 * scratch dataset, which it leaves closed.
 */
#include "employees/employee_records.h"

#include "data/date_check.h"
#include "data/schema.h"
#include "data/table_file.h"

namespace quorva {

namespace {

// Stores the text as typed, empty included, with no trimming.
void setText(Dataset& ds, const QString& field, const QString& text)
{
    ds.field(field).setString(text);
}

// A date typed in the short date format, as the check read it.
void setDateText(Dataset& ds, const QString& field, const QString& text, const DateFormat& format)
{
    // A text the parser rejects leaves the field cleared instead of failing the post, so
    // checkNewEmployee is what must refuse bad dates beforehand.
    if (const auto date = parseDateEntry(text, format))
        ds.field(field).setDate(*date);
    else
        ds.field(field).clear();
}

}  // namespace

bool checkNewEmployee(const NewEmployee& e, const DateFormat& format, Interaction& ui)
{
    bool ok = true;
    // A failure only lowers ok and never returns early, so every field is checked and the user
    // sees all messages in one pass.
    auto fail = [&](const QString& message) {
        ui.error(message);
        ok = false;
    };
    if (e.badge.isEmpty())
        fail(QStringLiteral("Badge/ID# Required!"));
    if (!checkDateEntry(e.anniversary, format, ui))
        fail(QStringLiteral("Incorrect Anniversary Date!"));
    if (!checkDateEntry(e.infoUpdated, format, ui))
        fail(QStringLiteral("Incorrect Info Updated Date!"));
    // Emptiness is tested on the raw text but the number on the trimmed one, so a box holding only
    // spaces passes the first test and fails the second with the number message.
    if (e.yearsEmployed.isEmpty())
        fail(QStringLiteral("Years Employed Required!"));
    else if (!readNumberEntry(e.yearsEmployed.trimmed()))
        fail(QStringLiteral("Years Employed must be a number, for example 3 or 2.5!"));
    if (e.status.isEmpty())
        fail(QStringLiteral("Status Type Required!"));
    if (!checkDateEntry(e.probationEnd, format, ui))
        fail(QStringLiteral("Incorrect Probation End Date!"));
    if (!checkDateEntry(e.birthDate, format, ui))
        fail(QStringLiteral("Incorrect Birthdate Date!"));
    return ok;
}

void addNewEmployee(MainViews& views, const NewEmployee& e, Interaction& ui)
{
    // Format and today are read once, so the comment, configuration and schedule rows all get the
    // same date.
    const DateFormat format = ui.shortDateFormat();
    const QDate today = ui.today();

    // The index row is appended and posted on its own, so a later engine error leaves it in place.
    Dataset& index = views.index();
    index.append();
    index.field(col::Badge).setString(e.badge);
    setText(index, col::LastName, e.lastName);
    setText(index, col::FirstName, e.firstName);
    setText(index, col::MI, e.mi);
    setText(index, col::Department, e.department);
    index.post();

    Dataset& personal = views.personal();
    // The personal and comment views are opened when needed and stay open afterwards.
    if (!personal.isActive())
        personal.open();
    personal.append();
    personal.field(col::Badge).setString(e.badge);
    setText(personal, col::LastName, e.lastName);
    setText(personal, col::FirstName, e.firstName);
    setText(personal, col::MI, e.mi);
    setText(personal, col::NewEmp, e.newHire ? QStringLiteral("Y") : QStringLiteral("N"));
    setDateText(personal, col::Anniversary, e.anniversary, format);
    // The probation end date is stored in the SickUpdate column.
    setDateText(personal, col::SickUpdate, e.probationEnd, format);
    setDateText(personal, col::Update, e.infoUpdated, format);
    // After a passing check the text parses; value_or(0.0) covers a call made without it.
    personal.field(col::YearsOnJob).setFloat(readNumberEntry(e.yearsEmployed.trimmed()).value_or(0.0));
    setText(personal, col::Street, e.street);
    setText(personal, col::Apt, e.apt);
    setText(personal, col::City, e.city);
    setText(personal, col::State, e.state);
    setText(personal, col::Zip, e.zip);
    setText(personal, col::SSN, e.ssn);
    setText(personal, col::Union, e.unionName);
    setText(personal, col::Phone, e.phone);
    setText(personal, col::Status, e.status);
    setDateText(personal, col::BirthDate, e.birthDate, format);
    personal.post();

    Dataset& comments = views.comments();
    if (!comments.isActive())
        comments.open();
    comments.append();
    comments.field(col::Badge).setString(e.badge);
    comments.field(col::Update).setDate(today);
    comments.post();

    // The time views are opened here only when the settings report them closed, and closeAgain
    // restores that state on both the normal and the exception path, so views that were already
    // open stay open.
    const bool openedHere = !views.settings().timeDataOpen();
    Dataset& config = views.timeclockConfig();
    Dataset& schedule = views.workSchedule();
    if (openedHere) {
        config.open();
        schedule.open();
    }
    auto closeAgain = [&] {
        if (openedHere) {
            config.close();
            schedule.close();
        }
    };
    try {
        config.append();
        config.field(col::Badge).setString(e.badge);
        config.field(col::Update).setDate(today);
        setText(config, col::Password, e.timeclockPassword);
        config.post();

        schedule.append();
        schedule.field(col::Badge).setString(e.badge);
        schedule.field(col::Update).setDate(today);
        schedule.post();
    } catch (...) {
        closeAgain();
        // The engine error still reaches the caller, and index.refresh below is skipped.
        throw;
    }
    closeAgain();
    index.refresh();
}

int rewriteEmployeeKey(const Database& db, const QString& oldKey, const QString& newKey, Dataset& scratch)
{
    int changed = 0;
    const QStringList& all = employeeTables();
    // Starting at 1 skips the first listed table, whose row changeBadgeId rewrites itself.
    for (int t = 1; t < all.size(); ++t) {
        scratch.close();
        scratch.setDatabase(db);
        // The engine compares texts exactly: rows keyed "abc" are not rows of "ABC".
        scratch.setQuery({all[t], {Condition::equals(col::Badge, oldKey)}, {}, true});
        scratch.open();
        scratch.disableControls();
        try {
            // One transaction per table, so a throw in a later table leaves the rows of tables
            // already committed rewritten.
            WalkTransaction tx(scratch.tableFile());
            for (int row = 0; row < scratch.rowCount(); ++row) {
                scratch.moveTo(row);
                // Only rows whose key equals the old one exactly are edited and counted.
                if (scratch.field(col::Badge).asString() != oldKey)
                    continue;
                scratch.edit();
                scratch.field(col::Badge).setString(newKey);
                scratch.post();
                ++changed;
            }
            tx.commit();
        } catch (...) {
            scratch.enableControls();
            scratch.close();
            throw;
        }
        scratch.enableControls();
    }
    scratch.close();
    return changed;
}

bool changeBadgeId(MainViews& views, Interaction& ui, const std::function<void(const QString&)>& setCaption)
{
    const QString oldKey = views.currentBadge();
    // Cancel answers nullopt, which becomes an empty key and takes the "Must enter" path.
    const std::optional<QString> answer =
        ui.input(QStringLiteral("Change Badge/ID# for ") + oldKey, QStringLiteral("Enter A New Badge/ID#"), QString());
    const QString newKey = answer.value_or(QString());
    // Length is tested before emptiness and the old key last, so a 13-character entry reports the
    // length even when the present key is blank.
    if (newKey.size() > 12) {
        ui.error(QStringLiteral("Badge/ID# length limited to 12 characters!"));
        return false;
    }
    if (newKey.isEmpty()) {
        ui.error(QStringLiteral("Must enter a new Badge/ID#!"));
        return false;
    }
    if (oldKey.isEmpty()) {
        ui.error(QStringLiteral("Present Badge/ID# is blank!"));
        return false;
    }
    setCaption(QStringLiteral("Changing Badge/ID#, please wait..."));
    BusyScope busy(ui);
    // Declared after busy, so on every exit from here, exceptions included, the caption goes back
    // to "Quorva" before the busy cursor is cleared.
    struct CaptionBack {
        const std::function<void(const QString&)>& set;
        ~CaptionBack() { set(QStringLiteral("Quorva")); }
    } back{setCaption};

    Dataset& index = views.index();
    index.edit();
    index.field(col::Badge).setString(newKey);
    index.post();
    // The count is ignored: true is answered even when no linked row held the old key.
    rewriteEmployeeKey(views.database(), oldKey, newKey, views.scratch());
    views.refresh();
    return true;
}

void setEmployeeDepartment(MainViews& views, const QString& department)
{
    // The busy cursor covers the edit and post of the current index row; the name is stored
    // without any check.
    BusyScope busy(views.ui());
    Dataset& index = views.index();
    index.edit();
    index.field(col::Department).setString(department);
    index.post();
}

}  // namespace quorva
