#include "employees/employee_records.h"

#include "data/date_check.h"
#include "data/schema.h"
#include "data/table_file.h"

namespace quorva {

namespace {

void setText(Dataset& ds, const char* field, const QString& text)
{
    ds.field(field).setString(text);
}

// A date typed in the short date format, as the check read it.
void setDateText(Dataset& ds, const char* field, const QString& text, const DateFormat& format)
{
    if (const auto date = parseDateEntry(text, format))
        ds.field(field).setDate(*date);
    else
        ds.field(field).clear();
}

}  // namespace

bool checkNewEmployee(const NewEmployee& e, const DateFormat& format, Interaction& ui)
{
    bool ok = true;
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
    const DateFormat format = ui.shortDateFormat();
    const QDate today = ui.today();

    Dataset& index = views.index();
    index.append();
    setText(index, "Badge/ID#", e.badge);
    setText(index, "Last Name", e.lastName);
    setText(index, "First Name", e.firstName);
    setText(index, "MI", e.mi);
    setText(index, "Department", e.department);
    index.post();

    Dataset& personal = views.personal();
    if (!personal.isActive())
        personal.open();
    personal.append();
    setText(personal, "Badge/ID#", e.badge);
    setText(personal, "Last Name", e.lastName);
    setText(personal, "First Name", e.firstName);
    setText(personal, "MI", e.mi);
    setText(personal, "New Emp", e.newHire ? QStringLiteral("Y") : QStringLiteral("N"));
    setDateText(personal, "Anniversary", e.anniversary, format);
    setDateText(personal, "Sick Update", e.probationEnd, format);
    setDateText(personal, "Update", e.infoUpdated, format);
    personal.field("Years On Job").setFloat(readNumberEntry(e.yearsEmployed.trimmed()).value_or(0.0));
    setText(personal, "Street", e.street);
    setText(personal, "Apt", e.apt);
    setText(personal, "City", e.city);
    setText(personal, "State", e.state);
    setText(personal, "Zip", e.zip);
    setText(personal, "SSN", e.ssn);
    setText(personal, "Union", e.unionName);
    setText(personal, "Phone", e.phone);
    setText(personal, "Status", e.status);
    setDateText(personal, "BirthDate", e.birthDate, format);
    personal.post();

    Dataset& comments = views.comments();
    if (!comments.isActive())
        comments.open();
    comments.append();
    setText(comments, "Badge/ID#", e.badge);
    comments.field("Update").setDate(today);
    comments.post();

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
        setText(config, "Badge/ID#", e.badge);
        config.field("Update").setDate(today);
        setText(config, "Password", e.timeclockPassword);
        config.post();

        schedule.append();
        setText(schedule, "Badge/ID#", e.badge);
        schedule.field("Update").setDate(today);
        schedule.post();
    } catch (...) {
        closeAgain();
        throw;
    }
    closeAgain();
    index.refresh();
}

int rewriteEmployeeKey(const Database& db, const QString& oldKey, const QString& newKey, Dataset& scratch)
{
    int changed = 0;
    const QStringList& all = employeeTables();
    for (int t = 1; t < all.size(); ++t) {
        scratch.close();
        scratch.setDatabase(db);
        // The engine compares texts exactly: rows keyed "abc" are not rows of "ABC".
        scratch.setQuery({all[t], {Condition::equals(QStringLiteral("Badge/ID#"), oldKey)}, {}, true});
        scratch.open();
        scratch.disableControls();
        try {
            WalkTransaction tx(scratch.tableFile());
            for (int row = 0; row < scratch.rowCount(); ++row) {
                scratch.moveTo(row);
                if (scratch.field("Badge/ID#").asString() != oldKey)
                    continue;
                scratch.edit();
                scratch.field("Badge/ID#").setString(newKey);
                scratch.post();
                ++changed;
            }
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
    const std::optional<QString> answer =
        ui.input(QStringLiteral("Change Badge/ID# for ") + oldKey, QStringLiteral("Enter A New Badge/ID#"), QString());
    const QString newKey = answer.value_or(QString());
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
    struct CaptionBack {
        const std::function<void(const QString&)>& set;
        ~CaptionBack() { set(QStringLiteral("Quorva")); }
    } back{setCaption};

    Dataset& index = views.index();
    index.edit();
    index.field("Badge/ID#").setString(newKey);
    index.post();
    rewriteEmployeeKey(views.database(), oldKey, newKey, views.scratch());
    views.refresh();
    return true;
}

void setEmployeeDepartment(MainViews& views, const QString& department)
{
    BusyScope busy(views.ui());
    Dataset& index = views.index();
    index.edit();
    index.field("Department").setString(department);
    index.post();
}

}  // namespace quorva
