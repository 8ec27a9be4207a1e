// query and totals: a canned query's result saved as the text export or CSV, and the
// attendance totals of an attendance query as a table and a chart picture.

#include "app/cli/cli_command.h"
#include "data/dataset.h"
#include "data/schema.h"
#include "reports/attendance_chart.h"
#include "reports/query_export.h"
#include "timeproc/report_text.h"

namespace quorva::cli {

namespace {

// Parses N with toInt, so text that is not a whole number leaves ok false and is a usage error, as
// is any number for which cannedQueryText gives false; with attendanceOnly set, the number must
// also pass isAttendanceQuery.
int queryNumber(const QString& text, bool attendanceOnly)
{
    bool ok = false;
    const int query = text.toInt(&ok);
    if (!ok || !cannedQueryText(query))
        throw UsageError{QStringLiteral("N is a canned query: 1 to 15 or 17 to 32, not ") + text};
    if (attendanceOnly && !isAttendanceQuery(query))
        throw UsageError{QStringLiteral("--query takes an attendance query, 5 to 14")};
    return query;
}

int query(CliContext& ctx, ArgReader& args)
{
    const QString out = args.required(QStringLiteral("--out"));
    // With --csv the result is saved in ExportFormat::Csv; without it, the text export is written.
    const bool csv = args.flag(QStringLiteral("--csv"));
    const int number = queryNumber(args.positional(QStringLiteral("N")), false);
    args.finish();

    Interaction& ui = ctx.ui();
    // The stamp holds today's date, the current time and the short date format, all taken from the
    // interaction and passed with the result to saveQueryResult.
    const print::PrintStamp stamp{ui.today(), ui.now(), ui.shortDateFormat()};
    QueryResultSource source(ctx.database(), number);
    // A false return from saveQueryResult gives exit status 1, and success gives 0.
    return saveQueryResult(out, csv ? ExportFormat::Csv : ExportFormat::Text, number, source, stamp, ui) ? 0 : 1;
}

int totals(CliContext& ctx, ArgReader& args)
{
    const QString out = args.required(QStringLiteral("--out"));
    const std::optional<QString> badge = args.option(QStringLiteral("--badge"));
    const std::optional<QString> queryText = args.option(QStringLiteral("--query"));
    const std::optional<QString> chart = args.option(QStringLiteral("--chart"));
    // Without --query, the totals come from query 5; a number given with --query must be an
    // attendance query or the command stops with a usage error.
    const int number = queryText ? queryNumber(*queryText, true) : 5;
    args.finish();

    Interaction& ui = ctx.ui();
    const Database db = ctx.database();
    // With --badge, the badge is first looked up in the employee index, so an unknown badge ends
    // with status 1 before any totals or files are written.
    if (badge) {
        Dataset index;
        index.setDatabase(db);
        index.setQuery({tables::EmployeeIndex, {Condition::equals(col::Badge, *badge)}, {}, false});
        index.open();
        if (index.isEmpty()) {
            ui.error(QStringLiteral("Employee not found!"));
            return 1;
        }
    }
    QueryResultSource source(db, number);
    // The optional badge goes to attendanceTotals here and to the chart title below.
    const AttendanceTotals t = attendanceTotals(source, badge);
    // The text table is written first, so if that write fails, no chart is drawn.
    if (!timeproc::writeTextFile(out, attendanceTotalsLines(t), ui))
        return 1;
    if (chart) {
        AttendanceChartView view;
        // The chart view gets a fixed 900 by 560 size before the totals are set and the PNG is
        // saved.
        view.resize(900, 560);
        view.setTotals(t, attendanceChartTitle(badge));
        if (!view.savePng(*chart)) {
            ui.error(QStringLiteral("I/O error: %1: the picture could not be written").arg(*chart));
            return 1;
        }
    }
    return 0;
}

// Differs from FunctionCommand only in answering true to needsWidgets; totals registers with it
// because it may build an AttendanceChartView.
class TotalsCommand : public FunctionCommand {
public:
    using FunctionCommand::FunctionCommand;
    bool needsWidgets() const override { return true; }
};

}  // namespace

void addQueryCommands(std::vector<std::unique_ptr<Command>>& out)
{
    out.push_back(std::make_unique<FunctionCommand>("query", "N --out FILE [--csv]", query));
    out.push_back(std::make_unique<TotalsCommand>("totals", "[--badge B] [--query N] --out FILE [--chart FILE.png]", totals));
}

}  // namespace quorva::cli
