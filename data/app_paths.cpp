#include "data/app_paths.h"

#include "data/private_files.h"
#include "data/write_guard.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace quorva {

namespace {

const QString AppFolder = QStringLiteral("Quorva");

// The first of option, environment variable and platform default that is given.
QString choose(const QString& option, const char* variable, QStandardPaths::StandardLocation base)
{
    if (!option.isEmpty())
        return option;
    const QString fromEnv = qEnvironmentVariable(variable);
    if (!fromEnv.isEmpty())
        return fromEnv;
    // The generic locations plus our own folder name, so the result does not depend on the
    // application or organisation name the running executable happens to set.
    return QStandardPaths::writableLocation(base) + QLatin1Char('/') + AppFolder;
}

// The root directory is the one case where a directory already ends with a separator.
QString join(const QString& dir, const QString& name)
{
    return dir.endsWith(QLatin1Char('/')) ? dir + name : dir + QLatin1Char('/') + name;
}

bool ensureDir(const QString& path, QString* error)
{
    if (makePrivatePath(path))
        return true;
    if (error)
        *error = QStringLiteral("Cannot create the directory %1").arg(QDir::toNativeSeparators(path));
    return false;
}

}  // namespace

std::optional<AppPaths> AppPaths::resolve(const QString& homeOption, const QString& configOption, QString* error)
{
    AppPaths paths;
    paths.home = QDir::cleanPath(QDir().absoluteFilePath(
        choose(homeOption, "QUORVA_HOME", QStandardPaths::GenericDataLocation)));
    paths.configDir = QDir::cleanPath(QDir().absoluteFilePath(
        choose(configOption, "QUORVA_CONFIG_DIR", QStandardPaths::GenericConfigLocation)));
    if (!ensureDir(paths.home, error) || !ensureDir(paths.configDir, error))
        return std::nullopt;
    protectProgramFiles(paths);
    return paths;
}

QString AppPaths::iniFile() const { return join(configDir, QStringLiteral("QRX.INI")); }
QString AppPaths::cfgFile() const { return homeFile(QStringLiteral("QRX.CFG")); }
QString AppPaths::deptsFile() const { return homeFile(QStringLiteral("DEPTS.CFG")); }

QString AppPaths::homeFile(const QString& name) const { return join(home, name); }

void AppPaths::keepQtSettingsInConfigDir() const
{
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, configDir);
}

}  // namespace quorva
