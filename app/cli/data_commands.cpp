// init, check and sample: creating and checking datasets.

#include "app/cli/cli_command.h"
#include "tools/sample_data.h"

#include <QDir>
#include <QFileInfo>

namespace quorva::cli {

namespace {

class InitCommand : public Command {
public:
    QString name() const override { return QStringLiteral("init"); }
    QString usage() const override { return QStringLiteral("[DIR]"); }
    int run(CliContext& ctx, ArgReader& args) override
    {
        // With no DIR the program's home directory is used; finish() then refuses any second
        // positional or option.
        const QString dir = args.optionalPositional().value_or(ctx.paths().home);
        args.finish();
        // A failure of createDataset arrives as EngineError and ends with its message and status
        // 1.
        try {
            createDataset(dir);
        } catch (const EngineError& e) {
            ctx.ui().error(e.message());
            return 1;
        }
        ctx.ui().information(QStringLiteral("Created an empty dataset in ") + QDir(dir).absolutePath());
        return 0;
    }
};

class CheckCommand : public Command {
public:
    QString name() const override { return QStringLiteral("check"); }
    QString usage() const override { return QStringLiteral("DIR"); }
    int run(CliContext& ctx, ArgReader& args) override
    {
        const QString dir = args.positional(QStringLiteral("DIR"));
        args.finish();
        // check only reports: status 0 when the required files are there, 1 with an error line
        // otherwise.
        if (hasRequiredFiles(dir)) {
            ctx.ui().information(QStringLiteral("Ok! Required Files Exist in ") + dir);
            return 0;
        }
        ctx.ui().error(QStringLiteral("Error: Required Files not contained in ") + dir);
        return 1;
    }
};

class SampleCommand : public Command {
public:
    QString name() const override { return QStringLiteral("sample"); }
    QString usage() const override { return QStringLiteral("DIR [--employees N] [--days D] [--seed S]"); }
    int run(CliContext& ctx, ArgReader& args) override
    {
        SampleOptions options;
        // The options are read before DIR, since positional() takes the first item not starting
        // with "--" and would otherwise take an option's value. Each default comes from
        // SampleOptions.
        options.employees = args.integer(QStringLiteral("--employees"), options.employees);
        options.days = args.integer(QStringLiteral("--days"), options.days);
        options.seed = quint32(args.integer(QStringLiteral("--seed"), int(options.seed)));
        const QString dir = args.positional(QStringLiteral("DIR"));
        args.finish();
        // The ranges are checked after finish(), so an unknown argument is reported first. Both
        // bounds include 0 and the maximum.
        if (options.employees < 0 || options.employees > SampleOptions::MaxEmployees)
            throw UsageError{QStringLiteral("--employees takes a number from 0 to %1").arg(SampleOptions::MaxEmployees)};
        if (options.days < 0 || options.days > SampleOptions::MaxDays)
            throw UsageError{QStringLiteral("--days takes a number from 0 to %1").arg(SampleOptions::MaxDays)};
        // The sample takes the run's today, so --today changes the date it is built against.
        options.today = ctx.ui().today();
        try {
            ctx.ui().progress(QStringLiteral("Creating sample data in %1 ...").arg(dir));
            createSampleDataset(dir, options);
            // The sample's departments become the department list, unless there is one already.
            if (!QFileInfo::exists(ctx.paths().deptsFile()))
                writeSampleDepartmentList(ctx.paths().home);
        } catch (const EngineError& e) {
            ctx.ui().error(e.message());
            return 1;
        }
        ctx.ui().information(QStringLiteral("Sample dataset with %1 employees and %2 days of punches created in %3")
                                 .arg(options.employees)
                                 .arg(options.days)
                                 .arg(QDir(dir).absolutePath()));
        return 0;
    }
};

}  // namespace

void addDataCommands(std::vector<std::unique_ptr<Command>>& out)
{
    // Registered in this order, which is the order the help lists them.
    out.push_back(std::make_unique<InitCommand>());
    out.push_back(std::make_unique<CheckCommand>());
    out.push_back(std::make_unique<SampleCommand>());
}

}  // namespace quorva::cli
