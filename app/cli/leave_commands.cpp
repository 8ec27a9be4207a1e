// incident, recalc, mass-update, clear, latest and anniversary: the leave ledger from the
// command line.

#include "app/cli/cli_command.h"
#include "leave/leave_operations.h"

namespace quorva::cli {

namespace {

// The department the walks over all employees follow, as the leave operations name it.
QString departmentSetting(CliContext& ctx)
{
    // The leave operations take "all" rather than an empty text for every department, so the empty
    // answer of ctx.department() is mapped to it.
    const QString d = ctx.department();
    return d.isEmpty() ? QStringLiteral("all") : d;
}

int incident(CliContext& ctx, ArgReader& args)
{
    // All options are read before BADGE: positional() takes the first item not starting with "--",
    // so an unread option's value would become the badge. --hours and --comment may be absent, and
    // then an empty text is passed.
    const QString type = args.required(QStringLiteral("--type"));
    const QString hours = args.option(QStringLiteral("--hours")).value_or(QString());
    const QString date = args.required(QStringLiteral("--date"));
    const QString comment = args.option(QStringLiteral("--comment")).value_or(QString());
    const QString badge = args.positional(QStringLiteral("BADGE"));
    args.finish();
    return runIncidentCommand(ctx.database(), badge, type, hours, date, comment, ctx.ui());
}

int recalc(CliContext& ctx, ArgReader& args)
{
    const QString badge = args.positional(QStringLiteral("BADGE"));
    args.finish();
    return runRecalcCommand(ctx.database(), badge, ctx.ui());
}

int massUpdate(CliContext& ctx, ArgReader& args)
{
    const QString category = args.required(QStringLiteral("--category"));
    const QString status = args.required(QStringLiteral("--status"));
    const QString hours = args.required(QStringLiteral("--hours"));
    std::optional<std::pair<QString, QString>> range;
    // --range takes exactly the two items after it; without it range stays empty.
    if (const auto r = args.option(QStringLiteral("--range"), 2))
        range = std::make_pair(r->at(0), r->at(1));
    args.finish();
    return runMassUpdateCommand(ctx.database(), departmentSetting(ctx), category, status, hours, range, ctx.ui());
}

int clear(CliContext& ctx, ArgReader& args)
{
    // The fallback -1 makes a missing --option a usage error, the same as a value outside 0 to 3.
    const int option = args.integer(QStringLiteral("--option"), -1);
    if (option < 0 || option > 3)
        throw UsageError{QStringLiteral("--option takes 0, 1, 2 or 3")};
    // Without BADGE an empty text is passed on.
    const QString badge = args.optionalPositional().value_or(QString());
    args.finish();
    return runClearCommand(ctx.database(), departmentSetting(ctx), option, badge, ctx.ui());
}

int latest(CliContext& ctx, ArgReader& args)
{
    const QString out = args.required(QStringLiteral("--out"));
    args.finish();
    return runLatestCommand(ctx.database(), departmentSetting(ctx), out, ctx.ui());
}

int anniversary(CliContext& ctx, ArgReader& args)
{
    // --all is taken first, so the first positional left is the mode.
    const bool all = args.flag(QStringLiteral("--all"));
    const QString mode = args.positional(QStringLiteral("evaluate or perform"));
    if (mode != QLatin1String("evaluate") && mode != QLatin1String("perform"))
        throw UsageError{QStringLiteral("the first argument is evaluate or perform, not ") + mode};
    const auto badge = args.optionalPositional();
    args.finish();
    // Exactly one of BADGE and --all: giving both or neither is wrong usage.
    if (all == badge.has_value())
        throw UsageError{QStringLiteral("give either BADGE or --all")};
    // The mode becomes a flag: true for perform, false for evaluate.
    return runAnniversaryCommand(ctx.database(), mode == QLatin1String("perform"), all, badge.value_or(QString()),
                                 ctx.ui());
}

}  // namespace

void addLeaveCommands(std::vector<std::unique_ptr<Command>>& out)
{
    // Each name matches an entry of the pending list in allCommands, so that entry gets no
    // placeholder.
    out.push_back(std::make_unique<FunctionCommand>(
        "incident", "BADGE --type TYPE --hours H --date DATE [--comment TEXT]", incident));
    out.push_back(std::make_unique<FunctionCommand>("recalc", "BADGE", recalc));
    out.push_back(std::make_unique<FunctionCommand>(
        "mass-update", "--category CAPTION --status CODE --hours H [--range FROM TO]", massUpdate));
    out.push_back(std::make_unique<FunctionCommand>("clear", "--option N [BADGE]", clear));
    out.push_back(std::make_unique<FunctionCommand>("latest", "--out FILE", latest));
    out.push_back(std::make_unique<FunctionCommand>("anniversary", "evaluate|perform (BADGE or --all)", anniversary));
}

}  // namespace quorva::cli
