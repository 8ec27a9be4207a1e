#pragma once
// The settings of a run: QRX.INI and QRX.CFG in memory, read once at start-up and written
// back by one save operation whenever a setting changes.

#include "data/app_paths.h"
#include "data/password_config.h"
#include "data/settings.h"

#include <functional>

namespace quorva {

class SettingsStore {
public:
    explicit SettingsStore(AppPaths paths);

    const AppPaths& paths() const { return paths_; }
    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }
    PasswordConfig& passwords() { return passwords_; }
    const PasswordConfig& passwords() const { return passwords_; }

    // Where a save takes the alarm timer's current interval from. The shell sets it once the
    // timer exists; without it a save writes alarmcheckfreq as it is.
    void setAlarmIntervalSource(std::function<int()> source) { alarmInterval_ = std::move(source); }

    // Start-up: QRX.CFG (created with defaults, and a message, when missing), then every key of
    // QRX.INI. False after an input or output error, which has been shown.
    bool load(Interaction& ui);

    // The save operation: the alarm interval into alarmcheckfreq, every key into QRX.INI,
    // then the record into QRX.CFG. False after an input or output error, which has been shown;
    // the first failing file ends the save.
    bool save(Interaction& ui);

private:
    AppPaths paths_;
    Settings settings_;
    PasswordConfig passwords_;
    std::function<int()> alarmInterval_;
};

}  // namespace quorva
