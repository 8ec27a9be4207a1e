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
    parser.addOption(benchmark);
    parser.process(app);
    QString error;
    const std::optional<RunOptions> run = runOptions.read(&error);
    if (!run) {
        std::fprintf(stderr, "quorva: %s\n", qPrintable(error));
        return 2;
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
    QObject::connect(window.get(), &MainWindow::firstShown, &app, [splash, benchmarking] {
        splash->close();
        splash->deleteLater();
        if (benchmarking)
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    });
    window->show();
    return app.exec();
}
