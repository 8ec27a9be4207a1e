// quorva-cli: the program's operations without its windows, for scripts and nightly runs.

#include "app/cli/cli_command.h"
#include "app/run_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

using namespace quorva;
using namespace quorva::cli;

namespace {

// Everything goes to standard error, for help as well as for mistakes; there is one line per
// command, in the order of allCommands.
void printUsage(QTextStream& err, const std::vector<std::unique_ptr<Command>>& commands)
{
    err << "usage: quorva-cli [--home DIR] [--config-dir DIR] [--data DIR] [--date-format FMT]\n"
           "                  [--today YYYY-MM-DD] [--now HH:MM:SS] [--department NAME] [--yes]\n"
           "                  COMMAND [ARGS]\n\ncommands:\n";
    for (const auto& c : commands)
        err << "  " << c->name() << ' ' << c->usage() << '\n';
    err.flush();
}

// The command a command line names: the first argument after the common options.
const Command* commandNamed(const std::vector<std::unique_ptr<Command>>& commands, int argc, char** argv)
{
    // Only "--yes" is treated as a switch here; every other "--" item is taken to carry one value,
    // so "--home DIR alarms" skips DIR and finds alarms. The first other item decides, and a name
    // that is no command gives nullptr.
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == QLatin1String("--yes"))
            continue;
        if (a.startsWith(QLatin1String("--"))) {
            ++i;  // its value
            continue;
        }
        for (const auto& c : commands)
            if (c->name() == a)
                return c.get();
        return nullptr;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    const auto commands = allCommands();
    // Printing lays out text in fonts, which takes a GUI application; without a display it
    // runs on the offscreen platform.
    std::unique_ptr<QCoreApplication> application;
    // The command must be known before any application object exists, because the application type
    // depends on it, so this scan runs ahead of the parser.
    const Command* named = commandNamed(commands, argc, argv);
    if (named && named->needsFonts()) {
        // offscreen is set only when no platform is chosen and neither an X11 nor a Wayland
        // display is set.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
            && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication& app = *application;
    QCoreApplication::setApplicationName(QStringLiteral("Quorva"));
    QTextStream err(stderr);

    QCommandLineParser parser;
    // Whatever follows the command is the command's own: its options are read by the command.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const RunOptionParser runOptions(parser);
    const QCommandLineOption department(QStringLiteral("department"), QStringLiteral("The department to work on."),
                                        QStringLiteral("NAME"));
    const QCommandLineOption yes(QStringLiteral("yes"), QStringLiteral("Answer every confirmation with Yes."));
    const QCommandLineOption help(QStringLiteral("help"), QStringLiteral("List the commands."));
    parser.addOptions({department, yes, help});
    // Parse errors, a missing command and an unknown command print the usage and end with status
    // 2; --help prints it and ends with 0.
    if (!parser.parse(app.arguments())) {
        err << "quorva-cli: " << parser.errorText() << '\n';
        printUsage(err, commands);
        return 2;
    }
    if (parser.isSet(help)) {
        printUsage(err, commands);
        return 0;
    }
    QStringList args = parser.positionalArguments();
    if (args.isEmpty()) {
        printUsage(err, commands);
        return 2;
    }
    QString optionError;
    // RunOptions checks values such as --today and --date-format; a bad one is wrong usage, status
    // 2.
    const std::optional<RunOptions> run = runOptions.read(&optionError);
    if (!run) {
        err << "quorva-cli: " << optionError << '\n';
        return 2;
    }
    CommonOptions common;
    static_cast<RunOptions&>(common) = *run;
    common.hasDepartment = parser.isSet(department);
    common.department = parser.value(department);
    common.yes = parser.isSet(yes);
    // Without --today or --now the clock is read once here, so every part of the run sees one
    // fixed date and time.
    const QDate today = common.today.value_or(QDate::currentDate());
    const QTime now = common.now.value_or(QTime::currentTime());
    const DateFormat format = common.shortDateFormat();

    QString pathError;
    const auto paths = AppPaths::resolve(common.home, common.configDir, &pathError);
    // Paths that cannot be resolved end with status 1, not with the usage status.
    if (!paths) {
        err << "quorva-cli: " << pathError << '\n';
        return 1;
    }
    paths->keepQtSettingsInConfigDir();

    const QString name = args.takeFirst();
    for (const auto& command : commands) {
        if (command->name() != name)
            continue;
        // The context and the reader are made only for the matching command; the reader holds just
        // the items after the command name.
        CliContext ctx(common, *paths, std::make_unique<ConsoleInteraction>(common.yes, today, now, format));
        ArgReader reader(args);
        try {
            return command->run(ctx, reader);
        } catch (const UsageError& e) {
            err << "quorva-cli " << name << ": " << e.message << "\nusage: quorva-cli " << name << ' '
                << command->usage() << '\n';
            return 2;
        } catch (const EngineError& e) {
            ctx.ui().error(e.message());
            return 1;
        }
    }
    err << "quorva-cli: unknown command " << name << '\n';
    printUsage(err, commands);
    return 2;
}
