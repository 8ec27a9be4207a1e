/*
 * CliContext carries one command's run: the parsed common options, the resolved paths and the
 * console, with settings loaded on first use and a database built anew on each call. ArgReader
 * consumes a command's arguments by removing each item it reads, so finish() sees only what no
 * call took. Because a positional is the first item not starting with "--", a command reads its
 * options before its positionals. dateRangeOptions pairs --from and --to on top of ArgReader.
 */
#include "app/cli/cli_context.h"

#include "data/write_guard.h"

namespace quorva::cli {

CliContext::CliContext(const CommonOptions& options, AppPaths paths, std::unique_ptr<ConsoleInteraction> ui)
    : options_(options), paths_(std::move(paths)), ui_(std::move(ui))
{
}

Settings& CliContext::settings()
{
    // Loaded only on the first call. A failed load is reported once, and the Settings is still
    // kept and returned, so later calls neither reload nor repeat the message.
    if (!settings_) {
        settings_.emplace(paths_.home);
        QString error;
        if (!settings_->load(paths_.iniFile(), &error))
            ui_->error(error);
    }
    return *settings_;
}

Connections CliContext::connections() const
{
    return Connections(paths_.home, paths_.configDir);
}

Database CliContext::database()
{
    const Database db = [&] {
        // --data wins over anything stored; a Local dataset leaves the switch and falls through to
        // the creation below.
        if (!options_.data.isEmpty())
            return Database(connections(), options_.data);
        switch (settings().dataSet()) {
        case DataSetKind::Alias: return Database(connections(), AliasConnection);
        case DataSetKind::Specified: return Database(connections(), settings().dataSetPath());
        case DataSetKind::Local: break;
        }
        createDatasetIfEmpty(paths_.home);
        return Database(connections(), LocalConnection);
    }();
    // A report path is checked before the command opens any table.
    protectTableDirectory(db.directory());
    return db;
}

QString CliContext::department()
{
    // --department given at all, even as "all", overrides the stored choice; "all" in any case
    // means every department and comes back empty.
    if (options_.hasDepartment)
        return options_.department.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0 ? QString()
                                                                                            : options_.department;
    return settings().allDepartments() ? QString() : settings().departmentName();
}

// ---- ArgReader ----

bool ArgReader::flag(const QString& name)
{
    return args_.removeOne(name);
}

std::optional<QString> ArgReader::option(const QString& name)
{
    // Only the first occurrence is taken and removed with its value, so repeated calls read later
    // ones. The next item is the value even when it starts with "--".
    const qsizetype i = args_.indexOf(name);
    if (i < 0)
        return std::nullopt;
    if (i + 1 >= args_.size())
        throw UsageError{name + QStringLiteral(" needs a value")};
    const QString value = args_.at(i + 1);
    args_.remove(i, 2);
    return value;
}

std::optional<QStringList> ArgReader::option(const QString& name, int count)
{
    const qsizetype i = args_.indexOf(name);
    if (i < 0)
        return std::nullopt;
    // With count 2, [--range, A] gives i 0 and 0+2 >= 2, which is wrong usage; [--range, A, B]
    // passes and all three items are removed.
    if (i + count >= args_.size())
        throw UsageError{name + QStringLiteral(" needs %1 values").arg(count)};
    const QStringList values = args_.mid(i + 1, count);
    args_.remove(i, count + 1);
    return values;
}

QString ArgReader::required(const QString& name)
{
    const auto v = option(name);
    if (!v)
        throw UsageError{QStringLiteral("missing ") + name};
    return *v;
}

QString ArgReader::positional(const QString& what)
{
    const auto v = optionalPositional();
    if (!v)
        throw UsageError{QStringLiteral("missing ") + what};
    return *v;
}

std::optional<QString> ArgReader::optionalPositional()
{
    // Skips every item starting with "--", so an option value still left in the list would be
    // taken here.
    for (qsizetype i = 0; i < args_.size(); ++i) {
        if (!args_.at(i).startsWith(QLatin1String("--"))) {
            const QString v = args_.at(i);
            args_.removeAt(i);
            return v;
        }
    }
    return std::nullopt;
}

int ArgReader::integer(const QString& name, int fallback)
{
    const auto v = option(name);
    if (!v)
        return fallback;
    // A value toInt rejects, such as "1.5" or an empty text, is wrong usage; an absent option
    // gives the fallback.
    bool ok = false;
    const int n = v->toInt(&ok);
    if (!ok)
        throw UsageError{name + QStringLiteral(" takes a whole number, not ") + *v};
    return n;
}

void ArgReader::finish()
{
    if (!args_.isEmpty())
        throw UsageError{QStringLiteral("unexpected argument: ") + args_.join(QLatin1Char(' '))};
}

DateRangeArgs dateRangeOptions(ArgReader& args)
{
    const auto from = args.option(QStringLiteral("--from"));
    const auto to = args.option(QStringLiteral("--to"));
    // One without the other is refused; the dates are kept as typed and not parsed here.
    if (from.has_value() != to.has_value())
        throw UsageError{QStringLiteral("--from and --to go together")};
    if (!from)
        return {};
    return {DateEntry(*from), DateEntry(*to)};
}

}  // namespace quorva::cli
