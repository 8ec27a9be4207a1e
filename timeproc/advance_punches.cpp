/*
 * Creates scheduled punches over a date range and appends a framed block to ADVANCE.LOG.
 * createAdvancePunches first checks the options, then opens the log and an append-only punch
 * dataset. For each badge it loads the work schedule and, on every chosen weekday in the range,
 * appends one punch per code of each chosen set. All the appends run inside one AllOrNothing
 * transaction over the punch table file, committed once after the employee loop. When a progress
 * is given, it is consulted before each employee, so a stop can only fall between employees.
 */
#include "timeproc/advance_punches.h"

#include "data/dataset.h"
#include "data/private_files.h"
#include "interaction/interaction.h"
#include "timeclock/punch_codes.h"
#include "timeproc/employee_list.h"
#include "timeproc/work_schedule.h"

#include <QFile>
#include <QTextStream>
#include <vector>

namespace quorva::timeproc {

namespace {

using punch::ScheduleTime;

// One punch to create: its occurrence code, the schedule time that supplies its time, and the log
// prefix written when that time is blank.
struct AdvanceCode {
    const char* code;
    ScheduleTime time;
    const char* missingText;
};

// Creation order within each set, and the log text of a blank schedule time.
constexpr std::array<std::array<AdvanceCode, 2>, 4> advanceSets{{
    {{{"1", ScheduleTime::ClockIn, "Error: Clock In time not stored for "},
      {"2", ScheduleTime::ClockOut, "Error: Clock Out time not stored for "}}},
    {{{"3", ScheduleTime::BreakOutA, "Error: Break 1 clockout time not stored for "},
      {"4", ScheduleTime::BreakInA, "Error: Break 1 clockin time not stored for "}}},
    {{{"5", ScheduleTime::LunchOut, "Error: Lunch clockout time not stored for "},
      {"6", ScheduleTime::LunchIn, "Error: Lunch clockin time not stored for "}}},
    {{{"7", ScheduleTime::BreakOutB, "Error: Break 2 clockout time not stored for "},
      {"8", ScheduleTime::BreakInB, "Error: Break 2 clockin time not stored for "}}},
}};

// The log file, written line by line so that what was written stays when a later step fails.
class AdvanceLog {
public:
    explicit AdvanceLog(const QString& path) : file_(path) {}
    // Opened in append mode, so each run adds its block after the blocks of earlier runs instead
    // of replacing the file.
    bool open() { return openPrivate(file_, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text); }
    QString errorString() const { return file_.errorString(); }
    void line(const QString& text)
    {
        // A fresh stream for each line flushes when it is destroyed, so each line reaches the file
        // before the next step runs.
        QTextStream out(&file_);
        out << text << '\n';
    }
    // Checked once, after the end lines are written; true while the file reports no error.
    bool ok() const { return file_.error() == QFileDevice::NoError; }

private:
    QFile file_;
};

}  // namespace

QString advanceLogRule() { return QString(69, QLatin1Char('=')); }

RunStatus createAdvancePunches(const Database& db, const AdvanceOptions& options, Interaction& ui)
{
    const std::optional<QDate> first = options.start.read(ui.shortDateFormat(), ui);
    // Every check returns before the log is opened, so a refused run writes nothing to the log or
    // the table.
    if (!first) {
        ui.error(QStringLiteral("Invalid Start Date Entered!"));
        return RunStatus::Failed;
    }
    const std::optional<QDate> last = options.end.read(ui.shortDateFormat(), ui);
    if (!last) {
        ui.error(QStringLiteral("Invalid End Date Entered!"));
        return RunStatus::Failed;
    }
    if (*first > *last) {
        ui.error(QStringLiteral("End Date must be equal to or later than Start Date!"));
        return RunStatus::Failed;
    }
    // At least one weekday and at least one set must be true; with none, the run would create
    // nothing.
    if (std::none_of(options.days.begin(), options.days.end(), [](bool d) { return d; })) {
        ui.error(QStringLiteral("Must specify at least one Day of Week!"));
        return RunStatus::Failed;
    }
    if (std::none_of(options.sets.begin(), options.sets.end(), [](bool s) { return s; })) {
        ui.error(QStringLiteral("Must specify at least one Clock Punch Code set!"));
        return RunStatus::Failed;
    }

    BusyScope busy(ui);
    const DateFormat dates = ui.shortDateFormat();
    const auto stamp = [&] {
        return dates.format(ui.today()) + QStringLiteral(" at ") + ui.now().toString(QStringLiteral("hh:mm:ss"));
    };
    // An existing log whose name differs only in letter case is reused, so the run appends to it
    // instead of creating a second file.
    const QString existing = findFileNoCase(options.programDirectory, AdvanceLogName);
    const QString logPath = existing.isEmpty() ? joinPath(options.programDirectory, AdvanceLogName) : existing;
    AdvanceLog log(logPath);
    const auto logFailed = [&] {
        ui.error(QStringLiteral("I/O error: %1: %2").arg(logPath, log.errorString()));
        return RunStatus::Failed;
    };
    if (!log.open())
        return logFailed();
    log.line(advanceLogRule());
    log.line(QStringLiteral("Begin Log for Creating Advance Timeclock Punches, ") + stamp());

    Dataset punches;
    punches.setDatabase(db);
    punches.setDateFormat(dates);
    // Only appended rows are needed: a condition that matches nothing keeps the result empty.
    punches.setQuery({tables::ClockPunches, {Condition::equals(col::Badge, QVariant())}, {}, true});
    // The dataset is opened once, before any employee, so the loop below only appends and posts.
    punches.open();

    const auto createFor = [&](const QString& badge) {
        ui.progress(QStringLiteral("Creating punches for ") + badge);
        const WorkSchedule schedule = loadSchedule(db, badge);
        for (QDate day = *first; day <= *last; day = day.addDays(1)) {
            // dayOfWeek gives 1 for Monday through 7 for Sunday, so % 7 maps the week to the
            // Sunday-first index: a Sunday gives 7 % 7 = 0 and reads options.days[0], and a Monday
            // reads options.days[1].
            if (!options.days[static_cast<size_t>(day.dayOfWeek() % 7)])
                continue;
            const QString dayText = dates.format(day);
            // With the clock in/out set off, every included day logs this warning, while the other
            // chosen sets are still created.
            if (!options.sets[static_cast<size_t>(PunchSet::ClockInOut)])
                log.line(QStringLiteral("Warning: Clock In/Out punch not created for ") + badge + QStringLiteral(" on ") +
                         dayText);
            for (size_t set = 0; set < advanceSets.size(); ++set) {
                if (!options.sets[set])
                    continue;
                for (const AdvanceCode& code : advanceSets[set]) {
                    // A missing or invalid schedule time still creates the punch, with Time left
                    // unset, and logs the set's error line for it.
                    const std::optional<QTime> time = schedule.time(code.time);
                    punches.append();
                    punches.field(col::Badge).setString(badge);
                    punches.field(col::Date).setDate(day);
                    punches.field(col::Occurrence).setString(QString::fromLatin1(code.code));
                    punches.field(col::Amount).setFloat(0);
                    if (time && time->isValid())
                        punches.field(col::Time).setTime(*time);
                    else
                        log.line(QString::fromLatin1(code.missingText) + badge + QStringLiteral(" (no config), on ") +
                                 dayText);
                    punches.field(col::Imported).setString(punch::FlagNo);
                    punches.field(col::Notified).setString(punch::FlagNo);
                    punches.field(col::CommentStored).setString(punch::FlagNo);
                    // Each punch is posted on its own; the surrounding transaction decides whether
                    // the posts are kept.
                    punches.post();
                }
            }
        }
    };

    // All the badges are collected before any punch is made, so the progress knows the total from
    // the start.
    std::vector<QString> badges;
    if (options.scope == EmployeeScope::SelectedEmployee)
        badges.push_back(options.badge);
    else
        forEachEmployee(db, options.scope == EmployeeScope::Department ? options.department : std::nullopt,
                        [&](const QString& badge) { badges.push_back(badge); });

    // The run's punches are stored together or not at all: a run that fails or dies part-way
    // leaves none of them, and running it again does not double those it had written. A run
    // the user stops is asked between employees, so it keeps the employees it finished, each
    // with all its punches, and their lines in the log.
    const int total = static_cast<int>(badges.size());
    int finished = 0;
    bool cancelled = false;
    AllOrNothing transaction(punches.tableFile());
    for (const QString& badge : badges) {
        if (options.progress) {
            // The progress receives the count already finished, so the first employee shows as 0
            // of total.
            options.progress->step(finished, total, badge);
            if (options.progress->cancelRequested()) {
                cancelled = true;
                break;
            }
        }
        createFor(badge);
        ++finished;
    }
    // The commit also happens on cancel, which keeps the employees finished before the stop.
    transaction.commit();
    if (cancelled)
        log.line(QStringLiteral("Cancelled: punches created for %1 of %2 employees, none for the others.")
                     .arg(finished)
                     .arg(total));

    log.line(QStringLiteral("End Log for Creating Advance Timeclock Punches, ") + stamp());
    log.line(advanceLogRule());
    // The log is checked only after the commit, so Failed can come back here while the run's
    // punches stay stored.
    if (!log.ok())
        return logFailed();
    if (cancelled) {
        ui.information(QStringLiteral("Advance Timeclock Punch Creation Cancelled.\n"
                                      "Punches were created for %1 of %2 employees.\nLog Stored in file: ")
                           .arg(finished)
                           .arg(total) +
                       logPath);
        return RunStatus::Cancelled;
    }
    ui.information(QStringLiteral("Advance Timeclock Punch Creation Completed.\nLog Stored in file: ") + logPath);
    return RunStatus::Done;
}

}  // namespace quorva::timeproc
