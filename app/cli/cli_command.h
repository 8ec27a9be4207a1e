#pragma once
// One class per quorva-cli command. run() answers the exit status: 0 when the command ran to
// its end, 1 when it ended on an error message. Wrong usage throws UsageError (status 2).

#include "app/cli/cli_context.h"

#include <functional>
#include <memory>
#include <vector>

namespace quorva::cli {

class Command {
public:
    virtual ~Command() = default;
    virtual QString name() const = 0;
    virtual QString usage() const = 0;   // the arguments after the name
    virtual int run(CliContext& ctx, ArgReader& args) = 0;
    // Commands that lay out text in fonts (printing) run in a GUI application.
    virtual bool needsFonts() const { return false; }
    // Commands that draw widgets (charts) run in a widget application.
    virtual bool needsWidgets() const { return false; }
};

// A command given by its name, its usage and a function doing its work.
class FunctionCommand : public Command {
public:
    using Fn = std::function<int(CliContext&, ArgReader&)>;
    FunctionCommand(const char* name, const char* usage, Fn fn)
        : name_(QString::fromLatin1(name)), usage_(QString::fromLatin1(usage)), fn_(std::move(fn))
    {
    }
    QString name() const override { return name_; }
    QString usage() const override { return usage_; }
    int run(CliContext& ctx, ArgReader& args) override { return fn_(ctx, args); }

private:
    QString name_, usage_;
    Fn fn_;
};

// Every command of the tool, in the order the help lists them.
std::vector<std::unique_ptr<Command>> allCommands();

// The commands of each subsystem.
void addDataCommands(std::vector<std::unique_ptr<Command>>& out);
void addTimeProcessingCommands(std::vector<std::unique_ptr<Command>>& out);
void addLeaveCommands(std::vector<std::unique_ptr<Command>>& out);
void addTimeclockCommands(std::vector<std::unique_ptr<Command>>& out);
// schedule and timeclock: the configuration pages of the time processing window.
void addScheduleCommands(std::vector<std::unique_ptr<Command>>& out);
void addPrintCommands(std::vector<std::unique_ptr<Command>>& out);
void addQueryCommands(std::vector<std::unique_ptr<Command>>& out);
void addCalendarCommands(std::vector<std::unique_ptr<Command>>& out);

}  // namespace quorva::cli
