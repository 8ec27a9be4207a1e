/*
 * Builds the command table the tool runs and its help lists. Each subsystem adds its commands in a
 * fixed order; then every planned name that no subsystem registered is appended as a placeholder.
 * A placeholder prints "not available yet" and ends with status 1, so planned commands appear in
 * the help without doing any work.
 */
#include "app/cli/cli_command.h"

namespace quorva::cli {

namespace {

// A command the tool lists but does not run: it answers "not available yet".
class NotAvailable : public Command {
public:
    NotAvailable(QString name, QString usage) : name_(std::move(name)), usage_(std::move(usage)) {}
    QString name() const override { return name_; }
    QString usage() const override { return usage_; }
    // The arguments are never read and finish() is not called, so extra arguments cause no usage
    // error here.
    int run(CliContext& ctx, ArgReader&) override
    {
        ctx.ui().error(QStringLiteral("not available yet"));
        return 1;
    }

private:
    QString name_;
    QString usage_;
};

}  // namespace

std::vector<std::unique_ptr<Command>> allCommands()
{
    std::vector<std::unique_ptr<Command>> out;
    addDataCommands(out);
    addLeaveCommands(out);
    addTimeProcessingCommands(out);
    addReportCommands(out);
    addTimeclockCommands(out);
    addPrintCommands(out);
    addQueryCommands(out);
    addCalendarCommands(out);
    const std::pair<const char*, const char*> pending[] = {
        {"incident", "BADGE --type TYPE --hours H --date DATE [--comment TEXT]"},
        {"recalc", "BADGE"},
        {"mass-update", "--category CAPTION --status CODE --hours H [--range FROM TO]"},
        {"clear", "--option N [BADGE]"},
        {"latest", "--out FILE"},
        {"anniversary", "evaluate|perform (BADGE or --all)"},
        {"evaluate", "BADGE"},
        {"calc-one", "BADGE [--from DATE --to DATE] [--floating] [--round15] --out FILE"},
        {"calc-all", "--start DATE --end DATE [--floating] [--round15] [--department NAME] --out FILE"},
        {"import", "BADGE --punch N"},
        {"notify", "BADGE --punch N"},
        {"comment", "BADGE --punch N"},
        {"advance", "--start DATE --end DATE --days Mon,Tue,... --sets 12,34,56,78 (BADGE or --all)"},
        {"statistics", "--start DATE --end DATE (BADGE or --all) [--floating] [--round15] --out FILE"},
        {"query", "N --out FILE"},
        {"print", "REPORT [--to FILE.pdf]"},
    };
    for (const auto& [name, usage] : pending) {
        const QString n = QString::fromLatin1(name);
        // A planned name that is already built, such as print from addPrintCommands, gets no
        // placeholder, so no name is listed twice.
        const bool built = std::any_of(out.begin(), out.end(), [&](const auto& c) { return c->name() == n; });
        if (!built)
            out.push_back(std::make_unique<NotAvailable>(n, QString::fromLatin1(usage)));
    }
    return out;
}

}  // namespace quorva::cli
