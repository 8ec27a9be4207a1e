/*
 * Declares the six options common to both programs on a shared QCommandLineParser and, once the
 * caller has run that parser, reads their values back into a RunOptions. The constructor has to
 * run before the parser processes the command line, and read only afterwards. Text options pass
 * through unchanged, while --today and --now must parse or read() fails.
 */
#include "app/run_options.h"

namespace quorva {

DateFormat RunOptions::shortDateFormat() const
{
    // An empty pattern, which is what an unset --date-format reads as, falls back to the system's
    // short date format.
    return dateFormat.isEmpty() ? DateFormat::system() : DateFormat::fromPattern(dateFormat);
}

// The option objects are kept as members because read() looks each value up by the same object
// that was registered here.
RunOptionParser::RunOptionParser(QCommandLineParser& parser)
    : parser_(parser),
      home_(QStringLiteral("home"), QStringLiteral("The program's directory."), QStringLiteral("DIR")),
      configDir_(QStringLiteral("config-dir"), QStringLiteral("Where QRX.INI is kept."), QStringLiteral("DIR")),
      data_(QStringLiteral("data"), QStringLiteral("Use this dataset directory for this run."), QStringLiteral("DIR")),
      dateFormat_(QStringLiteral("date-format"), QStringLiteral("Short date format, e.g. M/d/yyyy."),
                  QStringLiteral("FMT")),
      today_(QStringLiteral("today"), QStringLiteral("The date taken as today."), QStringLiteral("YYYY-MM-DD")),
      now_(QStringLiteral("now"), QStringLiteral("The time taken as now."), QStringLiteral("HH:MM:SS"))
{
    parser_.addOptions({home_, configDir_, data_, dateFormat_, today_, now_});
}

// A text option that was not given reads as an empty string. *error is written only on failure, so
// the caller can ignore it on success. For example, --today 2026-02-30 is not a valid ISO date and
// --now 25:00:00 is not a valid time; either one returns nullopt with its message.
std::optional<RunOptions> RunOptionParser::read(QString* error) const
{
    RunOptions options;
    options.home = parser_.value(home_);
    options.configDir = parser_.value(configDir_);
    options.data = parser_.value(data_);
    options.dateFormat = parser_.value(dateFormat_);
    if (parser_.isSet(today_)) {
        const QDate today = QDate::fromString(parser_.value(today_), Qt::ISODate);
        if (!today.isValid()) {
            *error = QStringLiteral("--today takes a date as YYYY-MM-DD");
            return std::nullopt;
        }
        options.today = today;
    }
    if (parser_.isSet(now_)) {
        const QTime now = QTime::fromString(parser_.value(now_), QStringLiteral("HH:mm:ss"));
        if (!now.isValid()) {
            *error = QStringLiteral("--now takes a time as HH:MM:SS");
            return std::nullopt;
        }
        options.now = now;
    }
    return options;
}

}  // namespace quorva
