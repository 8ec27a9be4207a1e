#include "timeproc/calculate_all.h"

#include "data/dataset.h"
#include "data/schema.h"
#include "data/table_file.h"
#include "interaction/interaction.h"
#include "timeproc/employee_list.h"
#include "timeproc/punch_evaluation.h"


#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace quorva::timeproc {

namespace {

// What a run reads and writes, shared by its two ways of going through the punches.
struct Run {
    const Database& db;
    Interaction& ui;
    CalcOptions calc;
    PunchSelection range;
    DateFormat dates;
    CalcAllResult& result;
    RunProgress* progress = nullptr;
    int total = 0;
};

// Before employee `done` of the run: shows it and answers whether the user asked to stop.
bool stopBefore(Run& run, int done, const QString& badge)
{
    if (!run.progress)
        return false;
    if (run.progress->cancelRequested())
        return true;
    run.progress->step(done, run.total, badge);
    return run.progress->cancelRequested();
}

// Calculates one employee's range from an ordered query, after the evaluation.
void calculateFromQuery(Run& run, const QString& badge, const WorkSchedule& schedule, Dataset* rowsOf = nullptr)
{
    Dataset punches;
    openPunchSelection(punches, run.db, badge, run.range, run.dates, rowsOf);
    run.result.skipped += calculateRows(punches, schedule, run.calc, run.range, run.result.grid, run.dates).skipped;
}

// Employee by employee: evaluate all of an employee's punches, then calculate the range. Each
// employee's punches are reached through the Badge/ID# index, wherever they lie in the table.
// Answers whether the user stopped the run; it stops only between two employees.
bool runByEmployee(Run& run, const QStringList& badges)
{
    for (qsizetype i = 0; i < badges.size(); ++i) {
        const QString& badge = badges[i];
        if (stopBefore(run, int(i), badge))
            return true;
        run.ui.progress(QStringLiteral("Calculating ") + badge);
        const WorkSchedule schedule = loadSchedule(run.db, badge);
        // Every punch of the employee is evaluated, whatever its date; the range is then read
        // with the new amounts.
        Dataset all;
        all.setDatabase(run.db);
        all.setDateFormat(run.dates);
        all.setQuery({tables::ClockPunches, {Condition::equals(col::Badge, badge)}, {}, true});
        all.open();
        evaluatePunchRows(all, schedule, run.ui);
        // The range in date order: the rows just read and posted need not be read again, nor
        // ordered by another query.
        calculateFromQuery(run, badge, schedule, &all);
    }
    return false;
}

// One employee of a run through the whole table.
struct EmployeeWalk {
    QString badge;
    WorkSchedule schedule;
    // Evaluation: the codes of the punches whose time is not configured, in stored order,
    // and the error that stopped it.
    std::vector<int> notConfigured;
    std::optional<EngineError> failed;

    // Calculation as the rows come. A row the walk cannot place as the ordered selection
    // would (a date out of order, a stored form that sorts otherwise, a value that does not
    // read) leaves the employee to an ordered query after the walk.
    bool ordered = true;
    std::vector<DayResult> days;
    int skipped = 0;
    std::unique_ptr<DayCalculator> calculator;
    struct Held {
        std::string code;  // the Occurrence as stored, for ordering the day
        int codeIndex;
        PunchRecord record;
    };
    QDate day;                 // the date of the punches held
    std::vector<Held> held;    // the day's punches in the range, in stored order

    // A run that can be stopped stores an employee's evaluations when it comes to the
    // employee: the rows (by key) and what to store in them.
    struct Unstored {
        qint64 rowid;
        double amount;
        std::optional<QString> category;  // nullopt: the row keeps its category
    };
    std::vector<Unstored> unstored;
};

// Stores an employee's evaluations held by a run that can be stopped: each row's Amount and,
// where the evaluation gives one, its Category (cut to the column's size, as a post would).
// The updates go with the walk's next statement or commit; a row that another program
// deleted meanwhile fails there with the engine's message.
void storeHeld(TableFile& file, Dataset& punches, std::vector<EmployeeWalk::Unstored>& rows)
{
    const QString table = quoteIdentifier(file.tableName());
    const QString amount = quoteIdentifier(punches.field(col::Amount).name());
    const Field categoryField = punches.field(col::Category);
    const QString category = quoteIdentifier(categoryField.name());
    const int categorySize = categoryField.column().size;
    const QString amountOnly = QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(table, amount);
    const QString both = QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE rowid = ?").arg(table, amount, category);
    QVariant values[2];
    for (const EmployeeWalk::Unstored& row : rows) {
        constexpr size_t MaxDeferred = 1024;
        if (file.deferredUpdates() >= MaxDeferred)
            file.runDeferred();
        values[0] = row.amount;
        if (row.category) {
            values[1] = categorySize > 0 ? row.category->left(categorySize) : *row.category;
            file.deferUpdate(both, row.rowid, values, 2);
        } else {
            file.deferUpdate(amountOnly, row.rowid, values, 1);
        }
    }
    rows.clear();
}

// Hands the punches of the day held to the day logic in the selection's order: by code as
// SQLite's NOCASE orders the stored texts, then in stored order.
void releaseDay(EmployeeWalk& e)
{
    std::stable_sort(e.held.begin(), e.held.end(), [](const EmployeeWalk::Held& a, const EmployeeWalk::Held& b) {
        return compareNoCase(QByteArrayView(a.code.data(), qsizetype(a.code.size())),
                             QByteArrayView(b.code.data(), qsizetype(b.code.size()))) < 0;
    });
    for (const auto& h : e.held)
        e.calculator->add(h.record, h.codeIndex);
    e.held.clear();
}

// Takes the current row into an employee's calculation, with what its evaluation read and
// wrote.
void takeIntoCalculation(EmployeeWalk& e, Dataset& punches, const PunchFields& fields, int dateColumn,
                         int occurrenceColumn, int categorySize, const PunchSelection& range,
                         const PunchEvaluation& evaluated)
{
    const std::optional<StoredRow::Cell> dateCell = punches.storedCell(dateColumn);
    if (!dateCell) {
        e.ordered = false;
        return;
    }
    if (dateCell->isBlank())
        return;  // blank dates are passed over
    const std::optional<QDate> date = dateCell->date();
    if (!date) {
        e.ordered = false;
        return;
    }
    if (*date < *range.from || *date > *range.to)
        return;
    const int codeIndex = evaluated.codeIndex;
    if (codeIndex == 0) {
        ++e.skipped;
        return;
    }
    const std::optional<StoredRow::Cell> codeCell = punches.storedCell(occurrenceColumn);
    if (!codeCell || !codeCell->isText() || !isPlainAscii(codeCell->bytes)) {
        e.ordered = false;
        return;
    }
    if (!e.held.empty() && *date != e.day) {
        if (*date < e.day) {
            e.ordered = false;
            return;
        }
        releaseDay(e);
    }
    // The amount and category as the row stores them once evaluated: the evaluation's, where
    // it writes them (cut to the column's size, as the column stores it).
    const bool evaluatedHere = evaluated.outcome == PunchEvaluation::Outcome::Evaluated;
    const double amount = evaluatedHere ? evaluated.amount : fields.amount.asFloat();
    QString category;
    if (evaluatedHere && evaluated.category)
        category = categorySize > 0 ? evaluated.category->left(categorySize) : *evaluated.category;
    else
        category = fields.category.asString();
    e.day = *date;
    EmployeeWalk::Held& h = e.held.emplace_back();
    h.code.assign(codeCell->bytes.data(), size_t(codeCell->bytes.size()));
    h.codeIndex = codeIndex;
    h.record.badge = e.badge;
    h.record.date = *date;
    h.record.amount = amount;
    h.record.category = std::move(category);
    h.record.time = evaluated.time;
}

// The whole table in stored order, once: each punch of an employee of the run is evaluated and
// taken into that employee's calculation as it comes. Punches are stored as the clock took
// them, everyone's of a day side by side, so this reads and writes each page once where
// going employee by employee reaches every page once per employee.
//
// A run that can be stopped (one with a progress) stores nothing while it reads the table: it
// keeps each employee's evaluations and stores them when it comes to that employee in the
// list, so that a stop leaves the employees before it evaluated and calculated and those
// after it untouched. Answers whether the user stopped the run.
bool runInOnePass(Run& run, const QStringList& badges)
{
    bool holdEvaluations = run.progress != nullptr;
    // The employees by the stored bytes of their badge: the employee's query compares them so.
    struct BytesHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::unique_ptr<EmployeeWalk>, BytesHash, std::equal_to<>> byBytes;
    std::vector<WorkSchedule> schedules = loadSchedules(run.db, badges);
    for (qsizetype i = 0; i < badges.size(); ++i) {
        const QString& badge = badges[i];
        auto& e = byBytes[badge.toStdString()];
        if (e)
            continue;  // a badge listed twice is calculated once and shown twice
        e = std::make_unique<EmployeeWalk>();
        e->badge = badge;
        e->schedule = std::move(schedules[size_t(i)]);
        EmployeeWalk* walk = e.get();
        e->calculator = std::make_unique<DayCalculator>(walk->schedule, run.calc,
                                                        [walk](DayResult&& day) { walk->days.push_back(std::move(day)); });
    }

    run.ui.progress(QStringLiteral("Evaluating punches"));
    Dataset punches;
    punches.setDatabase(run.db);
    punches.setDateFormat(run.dates);
    punches.setQuery({tables::ClockPunches, {}, {}, true});
    punches.setCacheLimit(256);
    punches.setDeferredPosts(true);
    punches.open();
    PunchRowEvaluator evaluator(punches);
    TableFile& file = *punches.tableFile();
    // Nothing is stored into a read-only table: its first post reports it.
    holdEvaluations = holdEvaluations && !file.isReadOnly();
    {
        const PunchFields fields(punches);
        const int dateColumn = punches.fieldIndex(col::Date);
        const int occurrenceColumn = punches.fieldIndex(col::Occurrence);
        const int categorySize = fields.category.column().size;
        const int badgeColumn = punches.fieldIndex(col::Badge);
        int sinceStep = 0;
        for (punches.first(); !punches.eof(); punches.next()) {
            file.commitIfDue();
            if (holdEvaluations && ++sinceStep == 4096) {
                // The window paints while the table is read; a stop here leaves every
                // employee untouched.
                sinceStep = 0;
                if (stopBefore(run, 0, badges.front()))
                    return true;
            }
            // The badge as the employee's query compares it: a stored text, byte for byte.
            const std::optional<StoredRow::Cell> badgeCell = punches.storedCell(badgeColumn);
            if (!badgeCell || !badgeCell->isText())
                continue;
            const auto found = byBytes.find(std::string_view(badgeCell->bytes.data(), size_t(badgeCell->bytes.size())));
            if (found == byBytes.end() || found->second->failed)
                continue;
            EmployeeWalk* e = found->second.get();
            PunchEvaluation result;
            try {
                result = holdEvaluations ? evaluator.readCurrent(e->schedule) : evaluator.evaluateCurrent(e->schedule);
                if (result.outcome == PunchEvaluation::Outcome::NotConfigured)
                    e->notConfigured.push_back(result.codeIndex);
                else if (holdEvaluations && result.outcome == PunchEvaluation::Outcome::Evaluated)
                    e->unstored.push_back({punches.rowidAt(punches.currentRow()), result.amount, result.category});
            } catch (const EngineError& error) {
                // The employee's evaluation ends here, as it would have on its own.
                if (punches.state() != DatasetState::Browse)
                    punches.cancel();
                e->failed = error;
                continue;
            }
            if (!e->ordered)
                continue;
            try {
                takeIntoCalculation(*e, punches, fields, dateColumn, occurrenceColumn, categorySize, run.range, result);
            } catch (const EngineError&) {
                e->ordered = false;  // the ordered query meets the same value and reports it
            }
        }
    }
    for (auto& [bytes, e] : byBytes)
        if (e->ordered) {
            releaseDay(*e);
            e->calculator->finish();
        }

    // The results in the order of the list, with the evaluation's messages of each employee.
    for (qsizetype i = 0; i < badges.size(); ++i) {
        const QString& badge = badges[i];
        if (stopBefore(run, int(i), badge))
            return true;
        run.ui.progress(QStringLiteral("Calculating ") + badge);
        EmployeeWalk& e = *byBytes.find(badge.toStdString())->second;
        if (!e.unstored.empty()) {
            storeHeld(file, punches, e.unstored);
            // Stored in steps between employees only: each is stored whole or not at all.
            file.commitIfDue();
        }
        for (int codeIndex : e.notConfigured)
            run.ui.error(notConfiguredMessage(punch::punchCode(codeIndex), e.schedule.badge));
        if (e.failed)
            throw *e.failed;
        if (e.ordered) {
            for (const DayResult& day : e.days)
                run.result.grid.append(day, run.dates);
            run.result.skipped += e.skipped;
        } else {
            calculateFromQuery(run, badge, e.schedule);
        }
    }
    return false;
}

}  // namespace

RunStatus calculateAll(const Database& db, const CalcAllOptions& options, Interaction& ui, CalcAllResult& result)
{
    if (!ui.confirmYesNo(QStringLiteral("Start Calculate All function?")))
        return RunStatus::Declined;
    BusyScope busy(ui);
    const std::optional<QDate> start = options.start.read(ui.shortDateFormat(), ui);
    if (!start) {
        ui.error(QStringLiteral("Invalid Start Date!"));
        return RunStatus::Failed;
    }
    const std::optional<QDate> end = options.end.read(ui.shortDateFormat(), ui);
    if (!end) {
        ui.error(QStringLiteral("Invalid End Date!"));
        return RunStatus::Failed;
    }

    if (options.beforeRun)
        options.beforeRun();
    CalcOptions calc{options.mode, options.mode == ScheduleMode::Set ? Rounding::None : options.rounding};
    result.info = {departmentText(options.department), *start, *end, calc.mode, calc.rounding};
    result.grid = CalcGrid(true);
    result.skipped = 0;

    bool cancelled = false;
    QStringList badges;
    forEachEmployee(db, options.department, [&](const QString& badge) { badges << badge; });
    if (!badges.isEmpty()) {
        Run run{db, ui, calc, PunchSelection{*start, *end}, ui.shortDateFormat(), result, options.progress,
                int(badges.size())};
        // The run's posts are committed in steps of a fraction of a second, so that a punch
        // clock never waits long for the table, and when the run ends or stops on an error.
        // A step's rows need nothing of the next: running again gives the same rows.
        WalkTransaction walk(db.table(tables::ClockPunches));
        // A run over a small part of the index reads only its employees' punches; a run over
        // most of it reads the table once.
        const bool onePass = options.onePass.value_or(badges.size() * 4 >= employeeCount(db));
        cancelled = onePass ? runInOnePass(run, badges) : runByEmployee(run, badges);
        walk.commit();
    }
    if (const QString warning = skippedPunchesText(result.skipped); !warning.isEmpty())
        ui.information(warning);
    if (cancelled) {
        // The employees calculated so far keep their rows; the others were not touched.
        ui.information(QStringLiteral("Calculate All cancelled."));
        return RunStatus::Cancelled;
    }
    return RunStatus::Done;
}

}  // namespace quorva::timeproc
