// evaluate, calc-one, calc-all, import, notify, comment, advance and statistics: the time
// processing engine from the command line.

#include "app/cli/cli_command.h"
#include "timeproc/time_operations.h"

namespace quorva::cli {

namespace {

namespace cmd = timeproc::command;

// A typed date option, checked by the command where its window checks the date box.
DateEntry dateOption(ArgReader& args, const QString& name)
{
    return DateEntry(args.required(name));
}

int punchNumber(ArgReader& args)
{
    // The default of 0 means a missing --punch fails the check below, the same as 0 or a negative
    // number.
    const int n = args.integer(QStringLiteral("--punch"), 0);
    if (n < 1)
        throw UsageError{QStringLiteral("--punch takes the punch row's number, 1 or more")};
    return n;
}

std::optional<QString> departmentOf(CliContext& ctx)
{
    const QString d = ctx.department();
    // Only an empty department gives nullopt here; the text "all" is kept, so calcAll clears it
    // itself.
    return d.isEmpty() ? std::nullopt : std::optional<QString>(d);
}

int evaluate(CliContext& ctx, ArgReader& args)
{
    const QString badge = args.positional(QStringLiteral("BADGE"));
    args.finish();
    return cmd::evaluate(ctx.database(), badge, ctx.ui());
}

int calcOne(CliContext& ctx, ArgReader& args)
{
    // The flags and options are read before the BADGE positional, and finish is called only after
    // all of them.
    const bool floating = args.flag(QStringLiteral("--floating"));
    const bool round15 = args.flag(QStringLiteral("--round15"));
    const DateRangeArgs range = dateRangeOptions(args);
    const QString out = args.required(QStringLiteral("--out"));
    const QString badge = args.positional(QStringLiteral("BADGE"));
    args.finish();
    return cmd::calcOne(ctx.database(), badge, range.from, range.to, floating, round15, out, ctx.ui());
}

int calcAll(CliContext& ctx, ArgReader& args)
{
    const bool floating = args.flag(QStringLiteral("--floating"));
    const bool round15 = args.flag(QStringLiteral("--round15"));
    const auto department = args.option(QStringLiteral("--department"));
    const QString out = args.required(QStringLiteral("--out"));
    const DateEntry start = dateOption(args, QStringLiteral("--start"));
    const DateEntry end = dateOption(args, QStringLiteral("--end"));
    args.finish();
    // --department takes precedence over the run's department; in both cases "all" in any letter
    // case clears the filter, so every department is calculated.
    std::optional<QString> dept = department ? std::optional<QString>(*department) : departmentOf(ctx);
    if (dept && dept->compare(QLatin1String("all"), Qt::CaseInsensitive) == 0)
        dept.reset();
    return cmd::calcAll(ctx.database(), start, end, dept, floating, round15, out, ctx.ui());
}

// Fn is fixed when the template is instantiated, so import, notify and comment share this BADGE
// --punch N parsing.
template <int (*Fn)(const Database&, const QString&, int, Interaction&)>
int onPunch(CliContext& ctx, ArgReader& args)
{
    const int n = punchNumber(args);
    const QString badge = args.positional(QStringLiteral("BADGE"));
    args.finish();
    return Fn(ctx.database(), badge, n, ctx.ui());
}

// "Mon,Tue,..." as the weekday check boxes, Sunday first.
std::array<bool, 7> weekdays(const QString& text)
{
    // Each part is trimmed, cut to three letters and lowercased before lookup, so "Monday" or "
    // MON" both map to index 1; "Mon,Fri" sets days[1] and days[5], empty parts are skipped, and
    // repeated names are harmless.
    static const QStringList names = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
    std::array<bool, 7> days{};
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qsizetype i = names.indexOf(part.trimmed().left(3).toLower());
        if (i < 0)
            throw UsageError{QStringLiteral("--days takes weekday names like Mon,Tue,Wed, not ") + part};
        days[size_t(i)] = true;
    }
    return days;
}

// "12,34,56,78" as the punch code sets: in and out, break 1, lunch, break 2.
std::array<bool, 4> codeSets(const QString& text)
{
    static const QStringList names = {"12", "34", "56", "78"};
    std::array<bool, 4> sets{};
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // Parts must match a pair exactly after trimming: "56,12" sets sets[2] and sets[0], while
        // "1,2" is a usage error.
        const qsizetype i = names.indexOf(part.trimmed());
        if (i < 0)
            throw UsageError{QStringLiteral("--sets takes code pairs among 12,34,56,78, not ") + part};
        sets[size_t(i)] = true;
    }
    return sets;
}

// "BADGE or --all": one employee, else the department of the run, else everyone. Both
// option structures take the scope the same way.
template <typename Options, typename Scope>
void takeScope(CliContext& ctx, ArgReader& args, Options& o)
{
    // Options must have scope, badge and department members, and Scope must name SelectedEmployee,
    // Department and AllEmployees; exactly one of BADGE and --all is required.
    const bool all = args.flag(QStringLiteral("--all"));
    const auto badge = args.optionalPositional();
    args.finish();
    if (all == badge.has_value())
        throw UsageError{QStringLiteral("give either BADGE or --all")};
    if (badge) {
        o.scope = Scope::SelectedEmployee;
        o.badge = *badge;
    } else if (const auto dept = departmentOf(ctx)) {
        o.scope = Scope::Department;
        o.department = dept;
    } else {
        o.scope = Scope::AllEmployees;
    }
}

int advance(CliContext& ctx, ArgReader& args)
{
    timeproc::AdvanceOptions o;
    // Every option is read before takeScope, because takeScope reads the last positional and then
    // calls finish.
    o.days = weekdays(args.required(QStringLiteral("--days")));
    o.sets = codeSets(args.required(QStringLiteral("--sets")));
    o.start = dateOption(args, QStringLiteral("--start"));
    o.end = dateOption(args, QStringLiteral("--end"));
    takeScope<timeproc::AdvanceOptions, timeproc::EmployeeScope>(ctx, args, o);
    // The program directory is the home path from the context.
    o.programDirectory = ctx.paths().home;
    return cmd::advance(ctx.database(), o, ctx.ui());
}

int statistics(CliContext& ctx, ArgReader& args)
{
    timeproc::StatisticsOptions o;
    // --floating selects the floating schedule mode, otherwise the set schedule is used; --round15
    // selects quarter-hour rounding, otherwise no rounding.
    o.mode = args.flag(QStringLiteral("--floating")) ? timeproc::ScheduleMode::Floating : timeproc::ScheduleMode::Set;
    o.rounding = args.flag(QStringLiteral("--round15")) ? timeproc::Rounding::QuarterHour : timeproc::Rounding::None;
    o.fileName = args.required(QStringLiteral("--out"));
    // From the command line the statistics are always saved to the --out file.
    o.saveToFile = true;
    o.start = dateOption(args, QStringLiteral("--start"));
    o.end = dateOption(args, QStringLiteral("--end"));
    takeScope<timeproc::StatisticsOptions, timeproc::StatisticsScope>(ctx, args, o);
    return cmd::statistics(ctx.database(), o, ctx.ui());
}

}  // namespace

void addTimeProcessingCommands(std::vector<std::unique_ptr<Command>>& out)
{
    out.push_back(std::make_unique<FunctionCommand>("evaluate", "BADGE", evaluate));
    out.push_back(std::make_unique<FunctionCommand>(
        "calc-one", "BADGE [--from DATE --to DATE] [--floating] [--round15] --out FILE", calcOne));
    out.push_back(std::make_unique<FunctionCommand>(
        "calc-all", "--start DATE --end DATE [--floating] [--round15] [--department NAME] --out FILE", calcAll));
    out.push_back(std::make_unique<FunctionCommand>("import", "BADGE --punch N", onPunch<cmd::importPunch>));
    out.push_back(std::make_unique<FunctionCommand>("notify", "BADGE --punch N", onPunch<cmd::notifyPunch>));
    out.push_back(std::make_unique<FunctionCommand>("comment", "BADGE --punch N", onPunch<cmd::commentPunch>));
    out.push_back(std::make_unique<FunctionCommand>(
        "advance", "--start DATE --end DATE --days Mon,Tue,... --sets 12,34,56,78 (BADGE or --all)", advance));
    out.push_back(std::make_unique<FunctionCommand>(
        "statistics", "--start DATE --end DATE (BADGE or --all) [--floating] [--round15] --out FILE", statistics));
}

}  // namespace quorva::cli
