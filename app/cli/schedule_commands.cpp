// schedule set / schedule copy and timeclock update-from-index / random-passwords: the
// configuration pages of the time processing window from the command line.

#include "app/cli/cli_command.h"
#include "timeproc/schedule_config.h"

namespace quorva::cli {

namespace {

std::optional<QString> departmentOf(CliContext& ctx)
{
    // An empty department, or "all" in any letter case, means no department filter, so nullopt is
    // returned.
    const QString d = ctx.department();
    if (d.isEmpty() || d.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return d;
}

int exitStatus(RunStatus status)
{
    // Only RunStatus::Failed maps to exit status 1; every other status maps to 0.
    return status == RunStatus::Failed ? 1 : 0;
}

int scheduleSet(CliContext& ctx, ArgReader& args)
{
    const QString badge = args.positional(QStringLiteral("BADGE"));
    std::vector<std::pair<QString, QString>> assignments;
    // Every positional after BADGE is taken as one FIELD=VALUE assignment, in the order given.
    while (const auto item = args.optionalPositional()) {
        const qsizetype eq = item->indexOf(QLatin1Char('='));
        // eq <= 0 rejects both a missing '=', where indexOf gives -1, and an empty field name such
        // as "=5".
        if (eq <= 0)
            throw UsageError{QStringLiteral("schedule set takes FIELD=VALUE, not ") + *item};
        const QString name = item->left(eq);
        const std::optional<QString> column = timeproc::scheduleColumnNamed(name);
        if (!column)
            throw UsageError{QStringLiteral("no Work Schedule field is named ") + name};
        // The badge picks the record being changed, so its column cannot be assigned.
        if (*column == QLatin1String("Badge/ID#"))
            throw UsageError{QStringLiteral("schedule set does not change the Badge/ID#")};
        // The value is everything after the first '=', so "Note=a=b" assigns "a=b" to the Note
        // column.
        assignments.emplace_back(*column, item->mid(eq + 1));
    }
    args.finish();
    // A badge alone is a usage error: at least one assignment is required.
    if (assignments.empty())
        throw UsageError{QStringLiteral("missing FIELD=VALUE")};
    return timeproc::command::setScheduleFields(ctx.database(), badge, assignments, ctx.ui());
}

int scheduleCopy(CliContext& ctx, ArgReader& args)
{
    const bool all = args.flag(QStringLiteral("--all"));
    const auto to = args.option(QStringLiteral("--to"));
    const QString badge = args.positional(QStringLiteral("BADGE"));
    args.finish();
    // all == to.has_value() is true when both options or neither are given, so exactly one must
    // appear; with --all, to stays nullopt when passed to copySchedule.
    if (all == to.has_value())
        throw UsageError{QStringLiteral("give either --to BADGE or --all")};
    return timeproc::command::copySchedule(ctx.database(), badge, to, ctx.ui());
}

int schedule(CliContext& ctx, ArgReader& args)
{
    const QString sub = args.positional(QStringLiteral("set or copy"));
    if (sub == QLatin1String("set"))
        return scheduleSet(ctx, args);
    if (sub == QLatin1String("copy"))
        return scheduleCopy(ctx, args);
    throw UsageError{QStringLiteral("schedule takes set or copy, not ") + sub};
}

int timeclock(CliContext& ctx, ArgReader& args)
{
    const QString sub = args.positional(QStringLiteral("update-from-index or random-passwords"));
    // Neither timeclock subcommand takes more arguments, so finish is called right after the
    // subcommand is read.
    args.finish();
    if (sub == QLatin1String("update-from-index"))
        return exitStatus(timeproc::updateTimeclockFromIndex(ctx.database(), departmentOf(ctx), ctx.ui()));
    if (sub == QLatin1String("random-passwords"))
        return exitStatus(timeproc::assignRandomPasswords(ctx.database(), ctx.ui()));
    throw UsageError{QStringLiteral("timeclock takes update-from-index or random-passwords, not ") + sub};
}

}  // namespace

void addScheduleCommands(std::vector<std::unique_ptr<Command>>& out)
{
    out.push_back(std::make_unique<FunctionCommand>(
        "schedule", "set BADGE FIELD=VALUE... | copy BADGE (--to BADGE or --all)", schedule));
    out.push_back(
        std::make_unique<FunctionCommand>("timeclock", "update-from-index | random-passwords", timeclock));
}

}  // namespace quorva::cli
