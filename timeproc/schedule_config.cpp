/*
 * Keeps the Work Schedule's derived values in step and runs bulk schedule and timeclock updates.
 * The leave handlers normalise Type or Exempt and derive the pay rates on the current row. Each
 * runs inside onCurrentRow, which edits, works and posts. runLeaveHandler picks the handler by
 * column, and setScheduleFields uses it to apply named field values. copyConfiguration,
 * updateTimeclockFromIndex and assignRandomPasswords each write inside a WalkTransaction committed
 * at the end. The command functions wrap these operations and return 0 or 1.
 */
#include "timeproc/schedule_config.h"

#include "data/dataset.h"
#include "data/date_check.h"
#include "data/engine_error.h"
#include "data/number_format.h"
#include "data/schema.h"
#include "timeproc/employee_list.h"

#include <QHash>
#include <QRandomGenerator>

namespace quorva::timeproc {

namespace {

// Compared against trimmed, upper-cased text, so "h" and " H " both count as hourly.
const QString Hourly = QStringLiteral("H");
const QString Salaried = QStringLiteral("S");
const QString Yes = QStringLiteral("Y");
const QString No = QStringLiteral("N");

// Filled into blank percentage fields of non-exempt rows.
constexpr double DefaultOverPct = 1.5;
constexpr double DefaultDoublePct = 2.0;
constexpr double DefaultHolidayPct = 2.0;

// The three rates and their percentages, as the Exempt box clears them.
const QString* const overtimeColumns[] = {&col::Overtime, &col::OverPct,     &col::Doubletime,
                                          &col::DoublePct, &col::Holidayrate, &col::HolidayPct};

// Null and whitespace-only values both count as not filled; a stored 0 counts as filled.
bool filled(Dataset& ds, const QString& column)
{
    const Field f = ds.field(column);
    return !f.isNull() && !f.asString().trimmed().isEmpty();
}

QString upperText(Dataset& ds, const QString& column)
{
    return ds.field(column).asString().trimmed().toUpper();
}

void setRate(Dataset& ds, const QString& column, double value)
{
    // Two decimals, every digit before the point kept.
    ds.field(column).setFloat(roundedToDecimals(value, 2));
}

// A handler's work on the current row: nothing for an empty result that is not starting a
// row; otherwise the row goes into edit, `work` runs and the row is posted. An engine error
// (a value that is no number) is shown and leaves the row in edit.
template <typename Work>
bool onCurrentRow(Dataset& schedule, Interaction& ui, Work work)
{
    if (!schedule.isActive())
        return true;
    // Besides this case, an inactive dataset also counts as nothing to do. A row already in Insert
    // on an empty result still gets its work.
    if (schedule.state() == DatasetState::Browse && schedule.isEmpty())
        return true;
    try {
        schedule.edit();
        work();
        schedule.post();
        return true;
    } catch (const EngineError& e) {
        // The false result lets setScheduleFields stop before anything is stored.
        ui.error(e.message());
        return false;
    }
}

void defaultPercentages(Dataset& ds)
{
    // Exempt rows keep their percentages as leaveExemptBox left them.
    if (upperText(ds, col::Exempt) == Yes)
        return;
    const std::pair<const QString*, double> defaults[] = {
        {&col::OverPct, DefaultOverPct}, {&col::DoublePct, DefaultDoublePct}, {&col::HolidayPct, DefaultHolidayPct}};
    // Only blank percentages get a default, so a percentage already set, even 0, is kept.
    for (const auto& [column, value] : defaults)
        if (!filled(ds, *column))
            ds.field(*column).setFloat(value);
}

// Overtime, Doubletime and Holidayrate from an hourly rate and their percentages.
void ratesFrom(Dataset& ds, double hourly)
{
    // Example: a pay rate of 20 with 1.5, 2.0 and 2.0 gives Overtime 30.00, Doubletime 40.00 and
    // Holidayrate 40.00.
    setRate(ds, col::Overtime, ds.field(col::OverPct).asFloat() * hourly);
    setRate(ds, col::Doubletime, ds.field(col::DoublePct).asFloat() * hourly);
    setRate(ds, col::Holidayrate, ds.field(col::HolidayPct).asFloat() * hourly);
}

void hourlyRates(Dataset& ds)
{
    // Only hourly rows are handled, and a pay rate of 0 or less leaves the three rates untouched.
    if (upperText(ds, col::Type) != Hourly)
        return;
    const double rate = ds.field(col::PayRate).asFloat();
    if (rate > 0)
        ratesFrom(ds, rate);
}

void salariedRates(Dataset& ds)
{
    // Needs a salaried row with both Workweek Hours and Salary filled; a week of 0 or less is
    // passed over too.
    if (upperText(ds, col::Type) != Salaried || !filled(ds, col::WorkWeek) || !filled(ds, col::Salary))
        return;
    const double week = ds.field(col::WorkWeek).asFloat();
    if (week <= 0)
        return;
    // The salary is divided by WeeksPerMonth and then by the weekly hours. The result replaces the
    // Pay Rate and is the base of the three rates.
    const double hourly = ds.field(col::Salary).asFloat() / WeeksPerMonth / week;
    setRate(ds, col::PayRate, hourly);
    ratesFrom(ds, hourly);
}

void zeroBlankPayRate(Dataset& ds)
{
    // A blank pay rate becomes 0, so it reads as a number afterwards.
    if (!filled(ds, col::PayRate))
        ds.field(col::PayRate).setFloat(0);
}

}  // namespace

const std::vector<ScheduleField>& scheduleFields()
{
    static const std::vector<ScheduleField> fields = {
        {col::Badge, QStringLiteral("Badge/ID#")},
        {col::Update, QStringLiteral("Last Updated")},
        {col::WorkWeek, QStringLiteral("Workweek Hours")},
        {col::Type, QStringLiteral("Type (H/S)")},
        {col::PayRate, QStringLiteral("Hourly Pay Rate")},
        {col::Salary, QStringLiteral("Salary")},
        {col::Exempt, QStringLiteral("Exempt (Y/N)")},
        {col::PayDate, QStringLiteral("Pay Date")},
        {col::ClockIn, QStringLiteral("Clock In Time")},
        {col::ClockOut, QStringLiteral("Clock Out Time")},
        {col::LunchOut, QStringLiteral("Lunch Clock Out")},
        {col::LunchIn, QStringLiteral("Lunch Clock In")},
        {col::BreakOutA, QStringLiteral("Break A Clock Out")},
        {col::BreakInA, QStringLiteral("Break A Clock In")},
        {col::BreakOutB, QStringLiteral("Break B Clock Out")},
        {col::BreakInB, QStringLiteral("Break B Clock In")},
        {col::Overtime, QStringLiteral("Overtime Pay")},
        {col::OverPct, QStringLiteral("OT Percent")},
        {col::Doubletime, QStringLiteral("Doubletime Pay")},
        {col::DoublePct, QStringLiteral("DT Percent")},
        {col::Holidayrate, QStringLiteral("Holiday Rate")},
        {col::HolidayPct, QStringLiteral("Holiday Percent")},
        {col::Comment, QStringLiteral("Comment")},
    };
    return fields;
}

std::optional<QString> scheduleColumnNamed(const QString& name)
{
    const QString wanted = name.trimmed();
    for (const ScheduleField& f : scheduleFields())
        if (f.label.compare(wanted, Qt::CaseInsensitive) == 0 || f.column.compare(wanted, Qt::CaseInsensitive) == 0)
            return f.column;
    return std::nullopt;
}

bool leaveTypeBox(Dataset& schedule, Interaction& ui)
{
    return onCurrentRow(schedule, ui, [&] {
        QString type = upperText(schedule, col::Type);
        // Any other type is reported and replaced by H.
        if (type != Hourly && type != Salaried) {
            ui.information(QStringLiteral("Type must be H (Hourly) or S (Salaried) only!"));
            type = Hourly;
        }
        schedule.field(col::Type).setString(type);
        // The defaults come first so the rates below are computed from filled percentages. For a
        // salaried row, hourlyRates does nothing and salariedRates, run last, sets the Pay Rate.
        // For an hourly row, salariedRates does nothing.
        defaultPercentages(schedule);
        hourlyRates(schedule);
        zeroBlankPayRate(schedule);
        salariedRates(schedule);
    });
}

bool leavePayRateBox(Dataset& schedule, Interaction& ui)
{
    return onCurrentRow(schedule, ui, [&] {
        // The blank-to-zero step runs first, so a cleared pay rate reads 0 and hourlyRates then
        // skips it.
        zeroBlankPayRate(schedule);
        hourlyRates(schedule);
    });
}

bool leaveSalaryBox(Dataset& schedule, Interaction& ui)
{
    return onCurrentRow(schedule, ui, [&] { salariedRates(schedule); });
}

bool leaveExemptBox(Dataset& schedule, Interaction& ui)
{
    return onCurrentRow(schedule, ui, [&] {
        QString exempt = upperText(schedule, col::Exempt);
        if (exempt != Yes && exempt != No) {
            ui.information(QStringLiteral("Exempt must be Y or N only!"));
            exempt = No;
        }
        schedule.field(col::Exempt).setString(exempt);
        // Y clears all three rates and their percentages. N only fills blank percentages and does
        // not recompute the rates.
        if (exempt == Yes) {
            for (const QString* column : overtimeColumns)
                schedule.field(*column).clear();
        } else {
            defaultPercentages(schedule);
        }
    });
}

bool hasLeaveHandler(const QString& column)
{
    // Must name exactly the columns that runLeaveHandler dispatches; for any other column
    // runLeaveHandler returns false.
    return column == col::Type || column == col::PayRate || column == col::Salary || column == col::Exempt;
}

bool runLeaveHandler(const QString& column, Dataset& schedule, Interaction& ui)
{
    if (column == col::Type)
        return leaveTypeBox(schedule, ui);
    if (column == col::PayRate)
        return leavePayRateBox(schedule, ui);
    if (column == col::Salary)
        return leaveSalaryBox(schedule, ui);
    if (column == col::Exempt)
        return leaveExemptBox(schedule, ui);
    return false;
}

// --- Bulk operations ---

namespace {

std::unique_ptr<Dataset> openTable(const Database& db, const QString& table, std::vector<Condition> where = {},
                                   bool live = true)
{
    auto ds = std::make_unique<Dataset>();
    ds->setDatabase(db);
    // setQuery's last argument is the live flag; copyConfiguration's emptiness check passes false.
    ds->setQuery({table, std::move(where), {}, live});
    ds->open();
    return ds;
}

// The first row of each Badge/ID# in an open result.
QHash<QString, int> firstRowByBadge(const Dataset& ds)
{
    QHash<QString, int> rows;
    const int badgeColumn = ds.fieldIndex(col::Badge);
    for (int row = 0; row < ds.rowCount(); ++row) {
        const QString badge = ds.valueAt(row, badgeColumn).toString();
        // Later rows with the same badge are never chosen by editOrAppend. A null badge is keyed
        // by its text form.
        if (!rows.contains(badge))
            rows.insert(badge, row);
    }
    return rows;
}

// Puts the badge's first row into edit, or appends one for it.
void editOrAppend(Dataset& ds, QHash<QString, int>& rows, const QString& badge)
{
    if (const auto it = rows.constFind(badge); it != rows.constEnd()) {
        ds.moveTo(*it);
        ds.edit();
    } else {
        ds.append();
        ds.field(col::Badge).setString(badge);
        // The new row is recorded so a badge that appears twice in the targets edits this row
        // instead of appending another.
        rows.insert(badge, ds.currentRow());
    }
}

// What Copy Configuration takes from the source row: texts (times and dates included) that
// are not blank and numbers above 0.
std::vector<std::pair<QString, QVariant>> copiedValues(Dataset& source)
{
    std::vector<std::pair<QString, QVariant>> values;
    for (const ScheduleField& f : scheduleFields()) {
        // Each copy keeps its own badge.
        if (f.column == col::Badge)
            continue;
        const Field field = source.field(f.column);
        if (field.isNull())
            continue;
        // Number columns are copied only when above 0 and other columns only when not blank, so a
        // zero, negative or blank source value leaves the target's value as it is.
        if (field.column().type == ColumnType::Float) {
            if (field.asFloat() > 0)
                values.emplace_back(f.column, field.asFloat());
        } else if (!field.asString().trimmed().isEmpty()) {
            values.emplace_back(f.column, field.value());
        }
    }
    return values;
}

}  // namespace

RunStatus copyConfiguration(const Database& db, const QString& source, const std::optional<QString>& destination,
                            Interaction& ui)
{
    try {
        // Checked before the confirmation so the user is not asked about a copy that cannot
        // happen.
        if (openTable(db, tables::WorkSchedule, {Condition::equals(col::Badge, source)}, false)->isEmpty()) {
            ui.error(QStringLiteral("Employee ") + source + QStringLiteral(" has no Work Schedule to copy."));
            return RunStatus::Failed;
        }
        const QString to = destination ? *destination : QStringLiteral("All Employees");
        if (!ui.confirmYesNo(QStringLiteral("Copy configuration for ") + source + QStringLiteral(" to ") + to +
                             QStringLiteral("?")))
            return RunStatus::Declined;

        BusyScope busy(ui);
        QStringList targets;
        if (destination)
            targets << *destination;
        else
            forEachEmployee(db, std::nullopt, [&](const QString& badge) { targets << badge; });

        // The source is read under the lock that its copies are written under.
        WalkTransaction walk(db.table(tables::WorkSchedule));
        // The table is read again under the lock, because the source row may have gone since the
        // check above.
        auto schedule = openTable(db, tables::WorkSchedule);
        QHash<QString, int> rows = firstRowByBadge(*schedule);
        const auto sourceRow = rows.constFind(source);
        if (sourceRow == rows.constEnd()) {
            ui.error(QStringLiteral("Employee ") + source + QStringLiteral(" has no Work Schedule to copy."));
            return RunStatus::Failed;
        }
        schedule->moveTo(*sourceRow);
        // The source values are read once, before any target is written.
        const auto values = copiedValues(*schedule);
        for (const QString& badge : targets) {
            editOrAppend(*schedule, rows, badge);
            for (const auto& [column, value] : values)
                schedule->field(column).setValue(value);
            // Each target row is posted on its own, and the whole walk is committed only after
            // every target.
            schedule->post();
        }
        walk.commit();
        return RunStatus::Done;
    } catch (const EngineError& e) {
        ui.error(e.message());
        return RunStatus::Failed;
    }
}

RunStatus updateTimeclockFromIndex(const Database& db, const std::optional<QString>& department, Interaction& ui)
{
    if (!ui.confirmYesNo(QStringLiteral("Update Timeclock Configuration from Index?")))
        return RunStatus::Declined;
    try {
        {
            // The inner block ends the busy scope and the walk before the success message is
            // shown.
            BusyScope busy(ui);
            QStringList badges;
            forEachEmployee(db, department, [&](const QString& badge) { badges << badge; });
            WalkTransaction walk(db.table(tables::TimeclockConfig));
            auto config = openTable(db, tables::TimeclockConfig);
            QHash<QString, int> rows = firstRowByBadge(*config);
            const QDate today = ui.today();
            for (const QString& badge : badges) {
                editOrAppend(*config, rows, badge);
                config->field(col::Badge).setString(badge);
                // Every listed employee's row is stamped with today's date, whether it was edited
                // or appended.
                config->field(col::Update).setDate(today);
                config->post();
            }
            walk.commit();
        }
        ui.information(QStringLiteral("Timeclock Configuration Updated."));
        return RunStatus::Done;
    } catch (const EngineError& e) {
        ui.error(e.message());
        return RunStatus::Failed;
    }
}

QString randomTimeclockPassword()
{
    // Always five digits: bounded(55000) gives 0 to 54999, so the result runs from 10000 to 64999.
    return QString::number(QRandomGenerator::system()->bounded(55000) + 10000);
}

RunStatus assignRandomPasswords(const Database& db, Interaction& ui)
{
    if (!ui.confirmYesNo(QStringLiteral("Assign Random Timeclock Passwords to All Employees\n"
                                        "(Note: This will ERASE ALL existing passwords)?")))
        return RunStatus::Declined;
    try {
        {
            BusyScope busy(ui);
            WalkTransaction walk(db.table(tables::TimeclockConfig));
            auto config = openTable(db, tables::TimeclockConfig);
            // Every row of the table is rewritten, not only those of the current employee list.
            for (config->first(); !config->eof(); config->next()) {
                config->edit();
                config->field(col::Password).setString(randomTimeclockPassword());
                config->post();
            }
            walk.commit();
        }
        ui.information(QStringLiteral("Random Passwords Assigned."));
        return RunStatus::Done;
    } catch (const EngineError& e) {
        ui.error(e.message());
        return RunStatus::Failed;
    }
}

// --- Commands ---

namespace command {

namespace {

int statusOf(RunStatus status)
{
    // Done and Declined both give 0; only Failed gives 1.
    return status == RunStatus::Failed ? 1 : 0;
}

bool requireEmployee(const Database& db, const QString& badge, Interaction& ui)
{
    if (employeeExists(db, badge))
        return true;
    ui.error(QStringLiteral("Employee not found!"));
    return false;
}

}  // namespace

int setScheduleFields(const Database& db, const QString& badge,
                      const std::vector<std::pair<QString, QString>>& assignments, Interaction& ui)
{
    try {
        if (!requireEmployee(db, badge, ui))
            return 1;
        const DateFormat dates = ui.shortDateFormat();
        // Every value is checked before anything is written.
        std::vector<std::pair<QString, QVariant>> values;
        for (const auto& [name, text] : assignments) {
            const std::optional<QString> column = scheduleColumnNamed(name);
            // A name that matches no field, or names Badge/ID#, stops the command before anything
            // is written.
            if (!column || *column == col::Badge) {
                ui.error(QStringLiteral("No Work Schedule field can be set by the name ") + name + QStringLiteral("."));
                return 1;
            }
            QVariant value;
            // Blank text leaves the value null, which clears the field. Last Updated and Pay Date
            // are read with the short date format.
            if (!text.trimmed().isEmpty()) {
                if (*column == col::Update || *column == col::PayDate) {
                    const std::optional<QDate> date = readDateEntry(text, dates, ui);
                    if (!date)
                        return 1;
                    value = *date;
                } else {
                    value = text;
                }
            }
            values.emplace_back(*column, value);
        }

        AllOrNothing transaction(db.table(tables::WorkSchedule));
        auto schedule = openTable(db, tables::WorkSchedule, {Condition::equals(col::Badge, badge)});
        // A badge with no schedule row gets a new row; the message about it is shown only after
        // the commit.
        const bool created = schedule->isEmpty();
        if (created) {
            schedule->append();
            schedule->field(col::Badge).setString(badge);
        }
        for (const auto& [column, value] : values) {
            // The leave handlers post the row, so it goes back into edit before each value.
            // Assignments are applied in the order given, so a handler sees the values set before
            // it.
            schedule->edit();
            schedule->field(column).setValue(value);
            if (hasLeaveHandler(column) && !runLeaveHandler(column, *schedule, ui))
                return 1;  // nothing is stored
        }
        schedule->post();
        transaction.commit();
        if (created)
            ui.information(QStringLiteral("Work Schedule row added for Employee ") + badge + QStringLiteral("."));
        return 0;
    } catch (const EngineError& e) {
        ui.error(e.message());
        return 1;
    }
}

int copySchedule(const Database& db, const QString& source, const std::optional<QString>& destination,
                 Interaction& ui)
{
    try {
        // Both employees are checked before the copy, and an engine error during the check is
        // reported as status 1.
        if (!requireEmployee(db, source, ui) || (destination && !requireEmployee(db, *destination, ui)))
            return 1;
    } catch (const EngineError& e) {
        ui.error(e.message());
        return 1;
    }
    // A copy the user declines also returns 0.
    return statusOf(copyConfiguration(db, source, destination, ui));
}

}  // namespace command

}  // namespace quorva::timeproc
