#include "interaction/date_format.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>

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
    // A short format of three numeric fields is taken as it is. One that names the month in
    // words or has no separators (the C locale's "d MMM yyyy") cannot be typed back through
    // the date check, so the ISO order stands in for it.
    const QString pattern = QLocale::system().dateFormat(QLocale::ShortFormat);
    const DateFormat f = fromPattern(pattern);
    const QStringList fields = f.pattern.split(f.separator);
    const bool numeric = !pattern.contains(QStringLiteral("MMM")) && fields.size() == 3 &&
                         std::all_of(fields.begin(), fields.end(), [](const QString& part) {
                             const QString t = part.trimmed();
                             return !t.isEmpty() && std::all_of(t.begin(), t.end(), [&](QChar c) { return c == t.front(); });
                         });
    return numeric ? f : fromPattern(QStringLiteral("yyyy-MM-dd"));
}

QString DateFormat::format(const QDate& date) const
{
    return date.isValid() ? date.toString(pattern) : QString();
}

}  // namespace quorva
