#pragma once
// The options both programs take before anything else: where the program's files are, the
// dataset of the run, and the date, time and date format to use in place of the system's.
// Each program adds its own options to the same parser.

#include "interaction/date_format.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

namespace quorva {

struct RunOptions {
    QString home;        // --home
    QString configDir;   // --config-dir
    QString data;        // --data
    QString dateFormat;  // --date-format, empty for the system's
    std::optional<QDate> today;
    std::optional<QTime> now;

    // The short date format of the run: --date-format, else the system's.
    DateFormat shortDateFormat() const;
};

class RunOptionParser {
public:
    // Adds the common options to `parser`.
    explicit RunOptionParser(QCommandLineParser& parser);

    // The common options' values once `parser` has parsed the command line; nullopt, with
    // the reason in *error, for a --today or --now that does not read.
    std::optional<RunOptions> read(QString* error) const;

private:
    QCommandLineParser& parser_;
    QCommandLineOption home_;
    QCommandLineOption configDir_;
    QCommandLineOption data_;
    QCommandLineOption dateFormat_;
    QCommandLineOption today_;
    QCommandLineOption now_;
};

}  // namespace quorva
