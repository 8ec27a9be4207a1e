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
};

// Every command of the tool, in the order the help lists them.
std::vector<std::unique_ptr<Command>> allCommands();

// The commands of each subsystem.
void addDataCommands(std::vector<std::unique_ptr<Command>>& out);
void addTimeProcessingCommands(std::vector<std::unique_ptr<Command>>& out);
void addLeaveCommands(std::vector<std::unique_ptr<Command>>& out);

}  // namespace quorva::cli
