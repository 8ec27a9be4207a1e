#include "app/cli/console_interaction.h"

#include <cstdio>

namespace quorva::cli {

ConsoleInteraction::ConsoleInteraction(bool yes, QDate today, QTime now, DateFormat format)
    : yes_(yes), today_(today), now_(now), format_(std::move(format)), out_(stdout), err_(stderr)
{
}

void ConsoleInteraction::line(const QString& kind, const QString& text)
{
    // A message of several lines stays one line of output.
    QString flat = text;
    flat.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    out_ << kind << ": " << flat << Qt::endl;
}

std::optional<QString> ConsoleInteraction::input(const QString& title, const QString& prompt, const QString&)
{
    // Values come from the command line; an input box nobody can answer is cancelled.
    line(QStringLiteral("input"), title + QStringLiteral(": ") + prompt + QStringLiteral(" -> Cancel"));
    return std::nullopt;
}

std::optional<QString> ConsoleInteraction::openFileName(const FileDialogRequest& request)
{
    line(QStringLiteral("input"), request.title + QStringLiteral(" -> Cancel"));
    return std::nullopt;
}

std::optional<QString> ConsoleInteraction::saveFileName(const FileDialogRequest& request)
{
    line(QStringLiteral("input"), request.title + QStringLiteral(" -> Cancel"));
    return std::nullopt;
}

void ConsoleInteraction::progress(const QString& text)
{
    err_ << text << Qt::endl;
}

}  // namespace quorva::cli
