#pragma once
// The commands that change a stored setting: the dataset connection, the modes (deletion,
// index and incident entry), the option and view toggles, the time views and the timeclock
// options. Each stores the settings at once.

#include "data/settings.h"
#include "shell/command_ids.h"

#include <QString>

namespace quorva {

class CommandTable;
class Interaction;
class MainViews;
class MainWindow;
class SettingsStore;
class ToolWindowHost;

class SettingsToggles {
public:
    SettingsToggles(MainWindow& window, CommandTable& commands, ToolWindowHost& tools);

    // Gives the setting commands their handlers.
    void wireCommands();

    // The warnings about the timeclock message file; fromSetUp words the first for start-up.
    void timeclockMessageWarnings(bool fromSetUp);

private:
    void useConnection(const QString& name, Cmd item, const QString& dataSet, const QString& dataSetPath);
    void useLocalFiles();
    void useAlias();
    void specifyPath();
    void setMode(Key key, const QString& value, Cmd item);
    void toggleSetting(Cmd cmd, Key key);
    void toggleView(Cmd cmd, Key key);
    void toggleShowHints();
    void toggleCalendarAlarms();
    void timeDatabases(bool open);
    void selectMessageFile();
    void messageActive();
    void externalFileset(bool local);

    MainWindow& window_;
    CommandTable& commands_;
    ToolWindowHost& tools_;
    Interaction& ui_;
    SettingsStore& store_;
    MainViews& views_;
};

}  // namespace quorva
