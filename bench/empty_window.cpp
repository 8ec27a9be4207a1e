// The baseline of the start-up benchmark: an empty Qt main window started and shown the way
// the desktop program is, exiting as soon as it is shown.

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

namespace {
class Window : public QMainWindow {
protected:
    void showEvent(QShowEvent* event) override
    {
        QMainWindow::showEvent(event);
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
};
}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Window w;
    w.resize(640, 480);
    w.show();
    return app.exec();
}
