#pragma once
// What every quorva-cli command gets: the common options, the program's paths, the settings,
// the console interaction and the database of the run.

#include "app/cli/console_interaction.h"
#include "app/run_options.h"
#include "data/app_paths.h"
#include "data/database.h"
#include "data/date_check.h"
#include "data/settings.h"

#include <QStringList>
#include <memory>
#include <optional>

namespace quorva::cli {

// The options before the command: those both programs take, and the command-line tool's own.
struct CommonOptions : RunOptions {
    QString department;
    bool hasDepartment = false;
    bool yes = false;
};

// Thrown for wrong usage: printed to standard error, exit status 2.
struct UsageError {
    QString message;
};

class CliContext {
public:
    CliContext(const CommonOptions& options, AppPaths paths, std::unique_ptr<ConsoleInteraction> ui);

    ConsoleInteraction& ui() { return *ui_; }
    const AppPaths& paths() const { return paths_; }
    const CommonOptions& options() const { return options_; }
    Settings& settings();

    // The dataset of the run: --data, else the connection stored in QRX.INI. A local dataset
    // that does not exist yet is created, as the desktop program does on its first start.
    Database database();
    Connections connections() const;
    // The department the command works on: --department, else QRX.INI's; empty for all.
    QString department();

private:
    CommonOptions options_;
    AppPaths paths_;
    std::unique_ptr<ConsoleInteraction> ui_;
    std::optional<Settings> settings_;
};

// Reads a command's own arguments: "--name value" options, "--flag" switches and positionals.
class ArgReader {
public:
    explicit ArgReader(QStringList args) : args_(std::move(args)) {}

    bool flag(const QString& name);
    std::optional<QString> option(const QString& name);
    QString required(const QString& name);
    // An option followed by several values ("--range FROM TO").
    std::optional<QStringList> option(const QString& name, int count);
    QString positional(const QString& what);          // required
    std::optional<QString> optionalPositional();
    int integer(const QString& name, int fallback);
    void finish();                                     // anything left is a usage error

private:
    QStringList args_;
};

// "--from DATE --to DATE", both or neither (wrong usage otherwise): the dates as typed, for
// the command to check where its window checks its date boxes.
struct DateRangeArgs {
    std::optional<DateEntry> from, to;
};
DateRangeArgs dateRangeOptions(ArgReader& args);

}  // namespace quorva::cli
