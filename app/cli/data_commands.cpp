// init, check and sample: creating and checking datasets.

#include "app/cli/command.h"
#include "data/departments_file.h"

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
        const QString dir = args.optionalPositional().value_or(ctx.paths().home);
        args.finish();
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
        if (hasRequiredFiles(dir)) {
            ctx.ui().information(QStringLiteral("Ok! Required Files Exist in ") + dir);
            return 0;
        }
        ctx.ui().error(QStringLiteral("Error: Required Files not contained in ") + dir);
        return 1;
    }
};

}  // namespace

void addDataCommands(std::vector<std::unique_ptr<Command>>& out)
{
    out.push_back(std::make_unique<InitCommand>());
    out.push_back(std::make_unique<CheckCommand>());
}

}  // namespace quorva::cli
