#pragma once
// The command-line face of the interaction interface: every message box becomes a line
// "KIND: TEXT" on standard output, confirmations are answered by --yes, progress goes to
// standard error.

#include "interaction/line_interaction.h"

#include <QTextStream>

namespace quorva::cli {

class ConsoleInteraction : public LineInteraction {
public:
    ConsoleInteraction(bool yes, QDate today, QTime now, DateFormat format);

    std::optional<QString> input(const QString& title, const QString& prompt, const QString& initial) override;
    std::optional<QString> openFileName(const FileDialogRequest& request) override;
    std::optional<QString> saveFileName(const FileDialogRequest& request) override;
    void beep(Beep) override {}
    void setBusy(bool) override {}
    void progress(const QString& text) override;
    QDate today() override { return today_; }
    QTime now() override { return now_; }
    DateFormat shortDateFormat() override { return format_; }

protected:
    void line(const QString& kind, const QString& text) override;
    bool nextConfirmation() override { return yes_; }

private:
    bool yes_;
    QDate today_;
    QTime now_;
    DateFormat format_;
    QTextStream out_;
    QTextStream err_;
};

}  // namespace quorva::cli
