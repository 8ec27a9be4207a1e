/*
 * Reads and writes a run's settings and shows each error through the interaction. Load reads the
 * password record before the INI keys. Save first refreshes the alarm frequency. The first failure
 * ends either one with false.
 */
#include "data/settings_store.h"

namespace quorva {

SettingsStore::SettingsStore(AppPaths paths)
    : paths_(std::move(paths)), settings_(paths_.home), passwords_(PasswordConfig::defaults())
{
}

bool SettingsStore::load(Interaction& ui)
{
    const std::optional<PasswordConfig> passwords = openPasswordConfig(paths_.cfgFile(), ui);
    if (!passwords)
        return false;
    passwords_ = *passwords;

    QString error;
    if (!settings_.load(paths_.iniFile(), &error)) {
        ui.error(error);
        return false;
    }
    return true;
}

bool SettingsStore::save(Interaction& ui)
{
    if (alarmInterval_)
        settings_.setAlarmCheckFreq(alarmInterval_());
    QString error;
    // Short-circuits: a failed INI write skips the password record, and error holds the message of
    // whichever file failed.
    if (!settings_.save(paths_.iniFile(), &error) || !writePasswordConfig(paths_.cfgFile(), passwords_, &error)) {
        ui.error(error);
        return false;
    }
    return true;
}

}  // namespace quorva
