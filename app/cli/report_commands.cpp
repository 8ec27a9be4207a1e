// report punch-query, report punches and report schedule: the plain-text reports of the time
// processing window written from the command line.

#include "app/cli/cli_command.h"
#include "timeproc/time_operations.h"

namespace quorva::cli {

namespace {

namespace cmd = timeproc::command;

int punchQuery(CliContext& ctx, ArgReader& args)
{
    // The date range and --out are read before the BADGE positional, and the status returned by
    // savePunchQuery is the command's exit status.
    const DateRangeArgs range = dateRangeOptions(args);
    const QString out = args.required(QStringLiteral("--out"));
    const QString badge = args.positional(QStringLiteral("BADGE"));
    args.finish();
    return cmd::savePunchQuery(ctx.database(), badge, range.from, range.to, out, ctx.ui());
}

// A report of one employee: BADGE --out FILE.
template <int (*Save)(const Database&, const QString&, const QString&, Interaction&)>
int employeeReport(CliContext& ctx, ArgReader& args)
{
    const QString out = args.required(QStringLiteral("--out"));
    const QString badge = args.positional(QStringLiteral("BADGE"));
    args.finish();
    // Save is fixed when the template is instantiated, so punches and schedule share this parsing
    // and differ only in the function that writes the file.
    return Save(ctx.database(), badge, out, ctx.ui());
}

int report(CliContext& ctx, ArgReader& args)
{
    // The first positional picks the report, and the chosen handler parses the rest of the
    // arguments.
    const QString which = args.positional(QStringLiteral("the report: punch-query, punches or schedule"));
    if (which == QLatin1String("punch-query"))
        return punchQuery(ctx, args);
    if (which == QLatin1String("punches"))
        return employeeReport<cmd::saveRawPunches>(ctx, args);
    if (which == QLatin1String("schedule"))
        return employeeReport<cmd::saveScheduleConfig>(ctx, args);
    // Any other report name is a usage error that lists the three accepted names.
    throw UsageError{QStringLiteral("unknown report: ") + which + QStringLiteral(" (punch-query, punches or schedule)")};
}

}  // namespace

void addReportCommands(std::vector<std::unique_ptr<Command>>& out)
{
    out.push_back(std::make_unique<FunctionCommand>(
        "report",
        "punch-query BADGE [--from DATE --to DATE] --out FILE | punches BADGE --out FILE | schedule BADGE --out FILE",
        report));
}

}  // namespace quorva::cli
