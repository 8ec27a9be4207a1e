#pragma once
// Start-up: the splash window with its gauge, and the creation of the long-lived windows in
// their fixed order.

#include "data/settings_store.h"
#include "interaction/interaction.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QProgressBar;

namespace quorva {

class MainWindow;

// The borderless 240 x 201 window shown while the program starts.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);
    void setProgress(int value);
    int progress() const;

private:
    QProgressBar* gauge_ = nullptr;
};

// One step of the start-up: the gauge value shown before it, and what it creates.
struct StartupStep {
    int gauge;
    QString window;
    std::function<void(MainWindow&)> create;
};

// The long-lived windows after the main window, in their order of creation.
std::vector<StartupStep> longLivedWindows();

// Runs the start-up: the main window (whose set-up reads the settings, opens the views and
// asks for the password) and then every long-lived window, stepping the splash gauge. nullptr
// when the start-up password was refused.
std::unique_ptr<MainWindow> startUp(Interaction& ui, SettingsStore& store, const QString& dataOverride,
                                    SplashWindow* splash);

}  // namespace quorva
