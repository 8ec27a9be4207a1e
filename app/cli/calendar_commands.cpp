// alarms: the calendar entries whose alarms are due, for a reminder run from cron.

#include "app/cli/cli_command.h"
#include "calendar/alarm_monitor.h"

#include <QTextStream>

namespace quorva::cli {

namespace {

class AlarmsCommand : public Command {
public:
    QString name() const override { return QStringLiteral("alarms"); }
    QString usage() const override { return QStringLiteral("[--today YYYY-MM-DD --now HH:MM:SS]"); }
    int run(CliContext& ctx, ArgReader& args) override
    {
        QDate today = ctx.ui().today();
        QTime now = ctx.ui().now();
        if (const auto text = args.option(QStringLiteral("--today"))) {
            today = QDate::fromString(*text, Qt::ISODate);
            if (!today.isValid())
                throw UsageError{QStringLiteral("--today takes a date as YYYY-MM-DD")};
        }
        if (const auto text = args.option(QStringLiteral("--now"))) {
            now = QTime::fromString(*text, QStringLiteral("HH:mm:ss"));
            if (!now.isValid())
                throw UsageError{QStringLiteral("--now takes a time as HH:MM:SS")};
        }
        args.finish();

        // Without a calendar table no alarm is due; the listing creates nothing.
        if (findFileNoCase(ctx.paths().home, QStringLiteral("CALENDAR.DB")).isEmpty())
            return 0;
        // The monitor's own view: every entry, or that day's only, as checkalldates says.
        Dataset view;
        view.setDatabase(calendarDatabase(ctx.connections()));
        QueryDef query = calendarQuery(ctx.settings().checkAllDates() ? std::nullopt : std::optional<QDate>(today));
        query.live = false;
        view.setQuery(query);
        view.open();
        const DateFormat format = ctx.ui().shortDateFormat();
        QTextStream out(stdout);
        for (const CalendarEntry& entry : dueAlarms(view, today, now)) {
            out << format.format(entry.date) << ' ' << entry.time.toString(QStringLiteral("HH:mm:ss")) << ' '
                << entry.memo.section(QLatin1Char('\n'), 0, 0).remove(QLatin1Char('\r')) << '\n';
        }
        return 0;
    }
};

}  // namespace

void addCalendarCommands(std::vector<std::unique_ptr<Command>>& out)
{
    out.push_back(std::make_unique<AlarmsCommand>());
}

}  // namespace quorva::cli
