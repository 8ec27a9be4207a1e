/*
 * Builds the start-up splash window and runs the start-up itself. startUp creates the main window,
 * runs its set-up, and then creates each window from longLivedWindows in list order. Before each
 * step it moves the splash gauge to that step's value, and it sets the gauge to 100 at the end. A
 * null splash skips every gauge update. If set-up fails, no long-lived window is created and the
 * caller gets nullptr.
 */
#include "shell/startup.h"

#include "reports/printing_window.h"
#include "shell/main_window.h"
#include "shell/tool_window_host.h"
#include "shell/toolbar_icons.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace quorva {

SplashWindow::SplashWindow(QWidget* parent)
    // Not kept on top: the start-up's messages and password prompt must show above it.
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setFixedSize(240, 201);
    setCursor(Qt::WaitCursor);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(246, 248, 252));
    setPalette(pal);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 12, 10, 8);
    layout->setSpacing(4);
    auto* picture = new QLabel(this);
    picture->setPixmap(toolIcon(ToolIcon::App).pixmap(72, 72));
    picture->setAlignment(Qt::AlignCenter);
    auto* title = new QLabel(QStringLiteral("Quorva"), this);
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    auto* loading = new QLabel(tr("Loading..."), this);
    auto* version = new QLabel(tr("Version 1.5b"), this);
    auto* row = new QHBoxLayout;
    row->addWidget(loading);
    row->addStretch();
    row->addWidget(version);
    gauge_ = new QProgressBar(this);
    gauge_->setRange(0, 100);
    gauge_->setValue(0);
    gauge_->setTextVisible(false);
    gauge_->setFixedHeight(12);
    gauge_->setStyleSheet(QStringLiteral("QProgressBar { background: black; border: 1px solid black; }"
                                         "QProgressBar::chunk { background: #1f4fd8; }"));
    layout->addWidget(picture);
    layout->addWidget(title);
    layout->addStretch();
    layout->addLayout(row);
    layout->addWidget(gauge_);
    // The size is fixed first so rect() is final: its centre is (119, 100) for 240 x 201, and that
    // point lands on the screen's centre. With no primary screen the window keeps its default
    // position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void SplashWindow::setProgress(int value)
{
    gauge_->setValue(value);
    // repaint draws at once instead of waiting for the event loop. The start-up steps run one
    // after another without returning to the loop, so a queued update would only show at the end.
    // A hidden splash skips the paint but still stores the value.
    if (isVisible())
        repaint();
}

int SplashWindow::progress() const
{
    return gauge_->value();
}

std::vector<StartupStep> longLivedWindows()
{
    // The gauge values rise from 20 to 90 so each step moves the bar forward, and startUp adds the
    // final 100. The password dialog is created last, after every other window exists.
    return {
        {20, QStringLiteral("Department List"), [](MainWindow& w) { w.tools().departmentList(); }},
        {35, QStringLiteral("print window"), [](MainWindow& w) { w.printing().statusWindow(); }},
        {50, QStringLiteral("current punches window"), [](MainWindow& w) { w.tools().currentPunches(); }},
        {65, QStringLiteral("calendar window"), [](MainWindow& w) { w.tools().calendarWindow(); }},
        {80, QStringLiteral("latest records window"), [](MainWindow& w) { w.tools().latestRecords(); }},
        {90, QStringLiteral("Password Required!"), [](MainWindow& w) { w.tools().createPasswordDialog(); }},
    };
}

std::unique_ptr<MainWindow> startUp(Interaction& ui, SettingsStore& store, const QString& dataOverride,
                                    SplashWindow* splash)
{
    // Every progress update goes through this lambda, so the whole start-up works with or without
    // a splash.
    auto step = [splash](int value) {
        if (splash)
            splash->setProgress(value);
    };
    // The program's title "QRX" is the caption of its message boxes (QtInteraction).
    step(10);
    // The main window.
    auto window = std::make_unique<MainWindow>(ui, store);
    window->setDataOverride(dataOverride);
    // When set-up refuses, the unique_ptr destroys the main window on return and the gauge stays
    // at 10.
    if (!window->setUp())
        return nullptr;
    for (const StartupStep& s : longLivedWindows()) {
        // The gauge moves before the window is built, so while the Department List is being
        // created the bar already shows 20.
        step(s.gauge);
        s.create(*window);
    }
    step(100);
    return window;
}

}  // namespace quorva
