// The desktop program: start-up with the splash window, then the main window until Exit.

#include "app/run_options.h"
#include "data/app_paths.h"
#include "data/settings_store.h"
#include "reports/printing_window.h"
#include "reports/window_printouts.h"
#include "shell/command_table.h"
#include "shell/hint_filter.h"
#include "shell/main_window.h"
#include "shell/qt_interaction.h"
#include "shell/startup.h"
#include "timeclock/timeclock_window.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDate>
#include <QTimer>
#include <cstdio>
#include <map>
#include <optional>

using namespace quorva;

namespace {

// The windows a launcher can open by name: the timeclock as a punch station of its own, the
// others over the main window.
const std::pair<const char*, Cmd> openableWindows[] = {
    {"timeclock", Cmd::InternalTimeclock}, {"punches", Cmd::CurrentClockPunches},
    {"timeproc", Cmd::ImportUtility},      {"query", Cmd::QueryChart},
    {"calendar", Cmd::CalendarWindow},     {"rawdata", Cmd::RawDataViewer},
    {"latest", Cmd::LatestRecords},        {"anniversary", Cmd::AnniversaryUpdates},
    {"departments", Cmd::DepartmentList},  {"massupdates", Cmd::MassUpdates},
};

// Gives the names in table order. It feeds both the --open help text and the error for an unknown
// name, so adding a row to the table updates both.
QStringList openableNames()
{
    QStringList names;
    for (const auto& [name, cmd] : openableWindows)
        names << QString::fromLatin1(name);
    return names;
}

// A linear, case-sensitive match against the table, where the first match wins. Returns nullopt
// for an unknown name so that main can report it and exit with 2.
std::optional<Cmd> openableCommand(const QString& name)
{
    for (const auto& [known, cmd] : openableWindows)
        if (name == QLatin1String(known))
            return cmd;
    return std::nullopt;
}

// The punch station: the timeclock window alone, on the dataset the settings name. Closing it
// (behind the administrator password) ends the program.
int runPunchStation(QtInteraction& ui, SettingsStore& store, const AppPaths& paths, const QString& dataOverride)
{
    // Returns 1 before any dataset is chosen when the settings do not load.
    if (!store.load(ui))
        return 1;
    const Connections connections(paths.home, paths.configDir);
    Database db;
    const Settings& s = store.settings();  // read only: the station changes no setting
    // Precedence: a --data directory wins, then the settings' alias, then a path named in the
    // settings. Otherwise the local dataset in the home directory is used, and it is created first
    // when empty.
    if (!dataOverride.isEmpty())
        db = Database(connections, dataOverride);
    else if (s.dataSet() == DataSetKind::Alias)
        db = Database(connections, AliasConnection);
    else if (s.dataSet() == DataSetKind::Specified)
        db = Database(connections, s.dataSetPath());
    else {
        createDatasetIfEmpty(paths.home);
        db = Database(connections, LocalConnection);
    }
    try {
        // An empty result means every required file is present. A missing file ends the run with 1
        // before the window is built.
        const QString missing = firstMissingRequiredFile(db.directory());
        if (!missing.isEmpty()) {
            ui.error(QStringLiteral("Error: Required Files not contained in ") + db.directory());
            return 1;
        }
        TimeclockWindow timeclock(db, s, store.passwords(), ui);
        // Dialogs raised through ui are parented to the timeclock window for as long as it runs.
        ui.setParentWindow(&timeclock);
        // printing lives in the same scope as the timeclock window and is captured by reference in
        // the printer callback.
        PrintService printing(ui, store.settings(), &timeclock);
        timeclock.setPrinter([&printing](Dataset& punches) { printTodaysPunches(printing, punches); });
        // The hint under the pointer goes to the status line, as over the main window.
        HintFilter* hints = hintFilter();
        hints->enabled = s.showHints();
        // Empty hints are dropped, so the status line keeps the last non-empty hint.
        hints->forward = [&timeclock](const QString& hint) {
            if (!hint.isEmpty())
                timeclock.setStatusText(hint);
        };
        // Blocks until the window closes.
        timeclock.exec();
        hints->forward = {};
    } catch (const EngineError& e) {
        ui.error(e.message());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // QApplication has to exist before the parser processes the application and before any widget
    // is made.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorva"));
    QApplication::setOrganizationName(QStringLiteral("Quorva"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Quorva: attendance, leave and working time."));
    parser.addHelpOption();
    // Registers the common options on the parser, so it must come before process().
    const RunOptionParser runOptions(parser);
    const QCommandLineOption benchmark(QStringLiteral("benchmark-startup"),
                                       QStringLiteral("Exit as soon as the main window is shown."));
    const QCommandLineOption open(QStringLiteral("open"),
                                  QStringLiteral("Open a window at start: ") + openableNames().join(QStringLiteral(", ")) +
                                      QStringLiteral(". The timeclock opens alone, as a punch station."),
                                  QStringLiteral("WINDOW"));
    parser.addOptions({benchmark, open});
    // QCommandLineParser::process prints help for --help and exits on an unknown option, so the
    // code below sees only a well-formed command line.
    parser.process(app);
    QString error;
    const std::optional<RunOptions> run = runOptions.read(&error);
    if (!run) {
        // Exit code 2 marks a bad command line, apart from 1 for failures at run time.
        std::fprintf(stderr, "quorva: %s\n", qPrintable(error));
        return 2;
    }

    std::optional<Cmd> openCommand;
    // An unknown --open name is rejected here, before settings or windows are touched.
    if (parser.isSet(open)) {
        openCommand = openableCommand(parser.value(open));
        if (!openCommand) {
            std::fprintf(stderr, "quorva: unknown window '%s'; --open takes one of: %s\n",
                         qPrintable(parser.value(open)), qPrintable(openableNames().join(QStringLiteral(", "))));
            return 2;
        }
    }

    QtInteraction ui;
    ui.setTitle(QStringLiteral("QRX"));
    // The date format and the overrides for today and now are set on ui before anything below can
    // ask it for a date.
    if (!run->dateFormat.isEmpty())
        ui.setDateFormatPattern(run->dateFormat);
    if (run->today)
        ui.setToday(*run->today);
    if (run->now)
        ui.setNow(*run->now);

    // Once ui exists, a failure to resolve paths is shown through ui rather than printed.
    const std::optional<AppPaths> paths = AppPaths::resolve(run->home, run->configDir, &error);
    if (!paths) {
        ui.error(error);
        return 1;
    }
    paths->keepQtSettingsInConfigDir();
    SettingsStore store(*paths);
    // The punch station skips the splash and the main window entirely, and its return value
    // becomes the exit code.
    if (openCommand == Cmd::InternalTimeclock)
        return runPunchStation(ui, store, *paths, run->data);

    // The splash is a plain pointer. It is deleted here if start-up yields no window, and
    // otherwise removed with deleteLater once the main window is first shown. processEvents lets
    // it paint before startUp's work begins.
    SplashWindow* splash = new SplashWindow;
    splash->show();
    QApplication::processEvents();

    std::unique_ptr<MainWindow> window = startUp(ui, store, run->data, splash);
    if (!window) {
        delete splash;
        return 0;  // the start-up password was refused
    }
    ui.setParentWindow(window.get());
    const bool benchmarking = parser.isSet(benchmark);
    MainWindow* main = window.get();
    // ui is captured by reference; it stays valid because it lives in main until app.exec returns.
    QObject::connect(window.get(), &MainWindow::firstShown, &app, [splash, benchmarking, main, openCommand, &ui] {
        splash->close();
        splash->deleteLater();
        if (openCommand) {
            // The zero-delay timer runs the command on a later turn of the event loop, after the
            // handling of firstShown has finished. A command whose action is absent or disabled
            // gets an error message instead.
            QTimer::singleShot(0, main, [main, openCommand, &ui] {
                QAction* action = main->commands().action(*openCommand);
                if (action && action->isEnabled())
                    action->trigger();
                else
                    ui.error(QStringLiteral("This window is not available yet."));
            });
        }
        // Quits on a later turn of the event loop with code 0, which app.exec returns.
        if (benchmarking)
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    });
    window->show();
    return app.exec();
}
