#include "data/date_format.h"

#include <QLocale>

namespace quorva {

DateFormat DateFormat::fromPattern(const QString& text)
{
    DateFormat f;
    f.pattern = text;
    f.separator = QLatin1Char('/');
    for (const QChar c : text) {
        if (!c.isLetter()) {
            f.separator = c;
            break;
        }
    }
    // Two-digit years would make the program refuse the dates it writes itself: widen them.
    const QString yy = QStringLiteral("yy");
    if (f.pattern.contains(yy) && !f.pattern.contains(QStringLiteral("yyyy")))
        f.pattern.replace(yy, QStringLiteral("yyyy"));
    return f;
}

DateFormat DateFormat::system()
{
    return fromPattern(QLocale::system().dateFormat(QLocale::ShortFormat));
}

QString DateFormat::format(const QDate& date) const
{
    return date.isValid() ? date.toString(pattern) : QString();
}

}  // namespace quorva
