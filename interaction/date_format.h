#pragma once

#include <QChar>
#include <QDate>
#include <QString>

namespace quorva {

// The short date format of the run: a pattern in Qt's letters (d, dd, M, MM, yyyy) and the
// separator between its fields. A system format with two-digit years is widened to four
// digits so that every date the program writes also passes its own date entry check.
struct DateFormat {
    QString pattern = QStringLiteral("M/d/yyyy");
    QChar separator = QLatin1Char('/');

    // The format the system locale uses for short dates, widened to four-digit years.
    static DateFormat system();
    // A format given as text ("dd.MM.yyyy"); the separator is its first non-letter.
    static DateFormat fromPattern(const QString& pattern);

    QString format(const QDate& date) const;   // empty for an invalid date
    bool operator==(const DateFormat&) const = default;
};

}  // namespace quorva
