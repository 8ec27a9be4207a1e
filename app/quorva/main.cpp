// The desktop program: start-up with the splash window, then the main window until Exit.

#include "app/run_options.h"
#include "data/app_paths.h"
#include "data/settings_store.h"
#include "shell/main_window.h"
#include "shell/qt_interaction.h"
#include "shell/startup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDate>
#include <QTimer>
#include <cstdio>
#include <map>
#include <optional>

using namespace quorva;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorva"));
    QApplication::setOrganizationName(QStringLiteral("Quorva"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Quorva: attendance, leave and working time."));
    parser.addHelpOption();
    const RunOptionParser runOptions(parser);
    const QCommandLineOption benchmark(QStringLiteral("benchmark-startup"),
                                       QStringLiteral("Exit as soon as the main window is shown."));
    const QCommandLineOption open(QStringLiteral("open"),
                                  QStringLiteral("Open a window once the main window is up: calendar or rawdata."),
                                  QStringLiteral("WINDOW"));
    parser.addOptions({benchmark, open});
    parser.process(app);
    QString error;
    const std::optional<RunOptions> run = runOptions.read(&error);
    if (!run) {
        std::fprintf(stderr, "quorva: %s\n", qPrintable(error));
        return 2;
    }

    // The windows --open reaches, by the command that opens each.
    const std::map<QString, Cmd> openable = {{QStringLiteral("calendar"), Cmd::CalendarWindow},
                                             {QStringLiteral("rawdata"), Cmd::RawDataViewer}};
    std::optional<Cmd> openCommand;
    if (parser.isSet(open)) {
        const auto it = openable.find(parser.value(open).toLower());
        if (it == openable.end()) {
            std::fprintf(stderr, "quorva: --open takes calendar or rawdata\n");
            return 2;
        }
        openCommand = it->second;
    }

    QtInteraction ui;
    ui.setTitle(QStringLiteral("QRX"));
    if (!run->dateFormat.isEmpty())
        ui.setDateFormatPattern(run->dateFormat);
    if (run->today)
        ui.setToday(*run->today);
    if (run->now)
        ui.setNow(*run->now);

    const std::optional<AppPaths> paths = AppPaths::resolve(run->home, run->configDir, &error);
    if (!paths) {
        ui.error(error);
        return 1;
    }
    paths->keepQtSettingsInConfigDir();
    SettingsStore store(*paths);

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
    QObject::connect(window.get(), &MainWindow::firstShown, &app, [splash, benchmarking, main, openCommand] {
        splash->close();
        splash->deleteLater();
        if (benchmarking)
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        else if (openCommand)
            QTimer::singleShot(0, main, [main, cmd = *openCommand] { main->trigger(cmd); });
    });
    window->show();
    return app.exec();
}
