#pragma once
// The main window's commands: one action per command, shared by its menu item and toolbar
// button, the menus and the toolbar built from them, and the checks that show the stored
// settings. A command is disabled until a handler is wired to it.

#include "shell/command_ids.h"

#include <QAction>
#include <functional>
#include <map>

class QMainWindow;
class QToolBar;

namespace quorva {

class Interaction;
class MainViews;
class SettingsStore;

class CommandTable {
public:
    // Creates every command's action, owned by window.
    CommandTable(QMainWindow& window, Interaction& ui, SettingsStore& store, MainViews& views);

    // The menu bar and the toolbar of the window.
    void createMenus();
    QToolBar* createToolbar();

    // The action behind a menu item or toolbar button, and running it.
    QAction* action(Cmd cmd) const;
    void trigger(Cmd cmd);
    // Gives a command its handler and enables it.
    void wire(Cmd cmd, std::function<void()> handler);
    // Runs a command: engine errors end it with their message, and the checks are brought
    // back to the state afterwards.
    void run(const std::function<void()>& command);

    void setCheck(Cmd cmd, bool on);
    // Every check as the settings, the views and the connection really are.
    void syncChecks();
    // The Dataset Connection item of the connection in use.
    void setConnectionItem(Cmd item) { connectionItem_ = item; }

private:
    void createActions();

    QMainWindow& window_;
    Interaction& ui_;
    SettingsStore& store_;
    MainViews& views_;
    std::map<Cmd, QAction*> actions_;
    Cmd connectionItem_ = Cmd::UseLocalFiles;
};

}  // namespace quorva
