// quorva-cli: the program's operations without its windows, for scripts and nightly runs.

#include "app/cli/cli_command.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

using namespace quorva;
using namespace quorva::cli;

namespace {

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
    const Command* named = commandNamed(commands, argc, argv);
    if (named && named->needsFonts()) {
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

    QStringList args = app.arguments().mid(1);
    CommonOptions common;
    const auto takeValue = [&](const QString& name) -> std::optional<QString> {
        if (args.size() < 2) {
            err << "quorva-cli: " << name << " needs a value\n";
            return std::nullopt;
        }
        const QString v = args.at(1);
        args.remove(0, 2);
        return v;
    };
    const std::pair<const char*, QString*> valued[] = {
        {"--home", &common.home},       {"--config-dir", &common.configDir}, {"--data", &common.data},
        {"--date-format", &common.dateFormat}, {"--today", &common.today},   {"--now", &common.now},
        {"--department", &common.department},
    };
    while (!args.isEmpty() && args.first().startsWith(QLatin1String("--"))) {
        const QString opt = args.first();
        if (opt == QLatin1String("--yes")) {
            common.yes = true;
            args.removeFirst();
            continue;
        }
        if (opt == QLatin1String("--help")) {
            printUsage(err, commands);
            return 0;
        }
        bool known = false;
        for (const auto& [name, target] : valued) {
            if (opt == QLatin1String(name)) {
                const auto v = takeValue(opt);
                if (!v)
                    return 2;
                *target = *v;
                known = true;
                if (target == &common.department)
                    common.hasDepartment = true;
            }
        }
        if (!known) {
            err << "quorva-cli: unknown option " << opt << '\n';
            printUsage(err, commands);
            return 2;
        }
    }
    if (args.isEmpty()) {
        printUsage(err, commands);
        return 2;
    }

    QDate today = QDate::currentDate();
    if (!common.today.isEmpty()) {
        today = QDate::fromString(common.today, Qt::ISODate);
        if (!today.isValid()) {
            err << "quorva-cli: --today takes a date as YYYY-MM-DD\n";
            return 2;
        }
    }
    QTime now = QTime::currentTime();
    if (!common.now.isEmpty()) {
        now = QTime::fromString(common.now, QStringLiteral("HH:mm:ss"));
        if (!now.isValid()) {
            err << "quorva-cli: --now takes a time as HH:MM:SS\n";
            return 2;
        }
    }
    const DateFormat format = common.dateFormat.isEmpty() ? DateFormat::system() : DateFormat::fromPattern(common.dateFormat);

    QString pathError;
    const auto paths = AppPaths::resolve(common.home, common.configDir, &pathError);
    if (!paths) {
        err << "quorva-cli: " << pathError << '\n';
        return 1;
    }
    paths->keepQtSettingsInConfigDir();

    const QString name = args.takeFirst();
    for (const auto& command : commands) {
        if (command->name() != name)
            continue;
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
