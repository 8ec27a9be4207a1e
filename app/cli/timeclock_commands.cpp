// punch: the punch station from the command line, for badge readers and scripts.

#include "app/cli/cli_command.h"
#include "timeclock/punch_station.h"

namespace quorva::cli {

namespace {

int punch(CliContext& ctx, ArgReader& args)
{
    const QString code = args.required(QStringLiteral("--code"));
    // A missing --password becomes an empty string.
    const QString password = args.option(QStringLiteral("--password")).value_or(QString());
    const QString badge = args.positional(QStringLiteral("BADGE"));
    args.finish();
    // entryForCode turns the code text into a punch entry; a code it does not know is a usage
    // error.
    std::optional<timeclock::PunchEntry> entry = timeclock::entryForCode(code);
    if (!entry)
        throw UsageError{QStringLiteral("--code takes a punch code: 1 to 8, 9A to 9M, or 9 for Other without a code")};
    entry->badge = badge;
    entry->password = password;
    // Whether the password is checked comes from the settings, not from the command line.
    entry->passwordsOn = ctx.settings().employeePasswordsEnabled();
    ConsoleInteraction& ui = ctx.ui();
    timeclock::WriteWait wait;
    // While the punch write waits, each waiting message is shown as progress through the console
    // interaction.
    wait.waiting = [&ui](const QString& text) { ui.progress(text); };
    const timeclock::PunchResult result = timeclock::punch(ctx.database(), *entry, ui.today(), ui.now(), wait);
    // The result text is shown as an error with status 1 when the punch was not stored, otherwise
    // as information with status 0.
    if (!result.stored) {
        ui.error(result.text);
        return 1;
    }
    ui.information(result.text);
    return 0;
}

}  // namespace

void addTimeclockCommands(std::vector<std::unique_ptr<Command>>& out)
{
    out.push_back(std::make_unique<FunctionCommand>("punch", "BADGE --code CODE [--password P]", punch));
    // Registering the timeclock commands also registers schedule and timeclock.
    addScheduleCommands(out);
}

}  // namespace quorva::cli
