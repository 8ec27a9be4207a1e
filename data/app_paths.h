#pragma once
// Where the program keeps its files: the program's directory (QRX.CFG, DEPTS.CFG, the calendar
// and the local dataset) and the settings directory (QRX.INI).

#include <QString>
#include <optional>

namespace quorva {

struct AppPaths {
    QString home;       // the program's directory, absolute, without a trailing separator
    QString configDir;  // the directory of QRX.INI, absolute, without a trailing separator

    // The program's directory: homeOption (--home), else $QUORVA_HOME, else the per-user data
    // directory ~/.local/share/Quorva. The settings directory: configOption (--config-dir),
    // else $QUORVA_CONFIG_DIR, else the per-user config directory ~/.config/Quorva.
    // Empty options and empty variables count as not given. Missing directories are created;
    // nullopt (and *error) when one cannot be.
    static std::optional<AppPaths> resolve(const QString& homeOption, const QString& configOption,
                                           QString* error = nullptr);

    QString iniFile() const;    // <configDir>/QRX.INI
    QString cfgFile() const;    // <home>/QRX.CFG
    QString deptsFile() const;  // <home>/DEPTS.CFG
    QString homeFile(const QString& name) const;  // any other file of the program's directory

    // Keeps Qt's own per-user settings (the file dialogs' last folder and view, otherwise
    // ~/.config/QtProject.conf) in the settings directory, beside QRX.INI, for this process.
    void keepQtSettingsInConfigDir() const;

    bool operator==(const AppPaths&) const = default;
};

}  // namespace quorva
