// The desktop program. Until the main window exists it opens a plain window that names the
// dataset it opened.

#include "data/app_paths.h"
#include "data/database.h"
#include "data/settings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLabel>
#include <QMessageBox>

using namespace quorva;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorva"));
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("home"), QStringLiteral("The program's directory."), QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("config-dir"), QStringLiteral("Where QRX.INI is kept."), QStringLiteral("DIR")});
    parser.process(app);

    QString error;
    const auto paths = AppPaths::resolve(parser.value(QStringLiteral("home")), parser.value(QStringLiteral("config-dir")), &error);
    if (!paths) {
        QMessageBox::critical(nullptr, QStringLiteral("QRX"), error);
        return 1;
    }
    QString text;
    try {
        createDatasetIfEmpty(paths->home);
        ensureCalendar(paths->home);
        text = QStringLiteral("Quorva opened the dataset in %1").arg(paths->home);
    } catch (const EngineError& e) {
        text = e.message();
    }
    QLabel label(text);
    label.setMargin(24);
    label.setWindowTitle(QStringLiteral("Quorva"));
    label.show();
    return app.exec();
}
