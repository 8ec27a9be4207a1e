#include "data/date_check.h"

#include <array>
#include <cmath>
#include <limits>

namespace quorva {

namespace {

enum class Order { DMY, MDY, YMD, Unknown };

struct Evaluation {
    QDate date;       // valid when the check passes
    QString message;  // the error message otherwise
};

// The three parts of a text split at the separator: the first two end at a separator, the
// third at the end or, for typed text, at the first blank. Missing parts are empty.
std::array<QString, 3> splitParts(const QString& text, QChar separator, bool thirdEndsAtBlank)
{
    std::array<QString, 3> parts;
    qsizetype start = 0;
    for (int i = 0; i < 3 && start <= text.size(); ++i) {
        // Blanks before the third part belong to the separator ("d. M. yyyy" writes
        // "3. 4. 2001"); only a blank after its digits ends it.
        if (i == 2)
            while (start < text.size() && text[start] == QLatin1Char(' '))
                ++start;
        qsizetype end = i < 2 ? text.indexOf(separator, start)
                        : thirdEndsAtBlank ? text.indexOf(QLatin1Char(' '), start)
                                           : -1;
        if (end < 0)
            end = text.size();
        parts[size_t(i)] = text.mid(start, end - start);
        start = end + 1;
    }
    return parts;
}

// The field order of a short date format: the last letter of each of its three segments.
Order fieldOrder(const DateFormat& format)
{
    QString letters;
    for (const QString& segment : splitParts(format.pattern, format.separator, false)) {
        QChar last;
        for (const QChar c : segment)
            if (c.isLetter())
                last = c.toUpper();
        letters += last.isNull() ? QChar(QLatin1Char('?')) : last;
    }
    if (letters == QLatin1String("DMY"))
        return Order::DMY;
    if (letters == QLatin1String("MDY"))
        return Order::MDY;
    if (letters == QLatin1String("YMD"))
        return Order::YMD;
    return Order::Unknown;
}

// The digits of a part as a whole number; an empty part is 0. Numbers too large for an int
// are held at the int's maximum, which every range check refuses.
int partValue(const QString& part)
{
    qint64 value = 0;
    for (const QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            continue;
        value = std::min<qint64>(value * 10 + (c.unicode() - '0'), std::numeric_limits<int>::max());
    }
    return int(value);
}

int monthLength(int month, int year)
{
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && QDate::isLeapYear(year) ? 29 : lengths[month - 1];
}

Evaluation evaluate(const QString& text, const DateFormat& format)
{
    const Order order = fieldOrder(format);
    if (order == Order::Unknown)
        return {QDate(), QStringLiteral("Unknown Date Format in use! Use D/M/Y, M/D/Y, or Y/M/D only.")};

    const std::array<QString, 3> parts = splitParts(text, format.separator, true);
    const int a = partValue(parts[0]), b = partValue(parts[1]), c = partValue(parts[2]);
    int day = 0, month = 0, year = 0;
    switch (order) {
    case Order::DMY: day = a, month = b, year = c; break;
    case Order::MDY: month = a, day = b, year = c; break;
    default: year = a, month = b, day = c; break;
    }

    if (month < 1 || month > 12)
        return {QDate(), QStringLiteral("Incorrect Month Entry! Month value must be 1 to 12.")};
    const int length = monthLength(month, year);
    if (day < 1 || day > length)
        return {QDate(), QStringLiteral("Incorrect Day Entry! Day value must be 1 to %1.").arg(length)};
    if (year < 1900 || year > 9999)
        return {QDate(), QStringLiteral("Incorrect Year Entry! Year value must be 4 digits.")};
    return {QDate(year, month, day), QString()};
}

}  // namespace

bool checkDateEntry(const QString& text, const DateFormat& format, Interaction& ui)
{
    return readDateEntry(text, format, ui).has_value();
}

std::optional<QDate> parseDateEntry(const QString& text, const DateFormat& format)
{
    const Evaluation result = evaluate(text, format);
    return result.date.isValid() ? std::optional<QDate>(result.date) : std::nullopt;
}

std::optional<QDate> readDateEntry(const QString& text, const DateFormat& format, Interaction& ui)
{
    const Evaluation result = evaluate(text, format);
    if (!result.date.isValid()) {
        ui.error(result.message);
        return std::nullopt;
    }
    return result.date;
}

std::optional<QDate> DateEntry::read(const DateFormat& format, Interaction& ui) const
{
    if (fromDate_)
        return date_.isValid() ? std::optional<QDate>(date_) : std::nullopt;
    return readDateEntry(text_, format, ui);
}

std::optional<QDate> DateEntry::peek(const DateFormat& format) const
{
    if (fromDate_)
        return date_.isValid() ? std::optional<QDate>(date_) : std::nullopt;
    return parseDateEntry(text_, format);
}

int daysSince(const QDate& date, const QDate& today) { return int(date.daysTo(today)); }

int daysUntil(const QDate& date, const QDate& today) { return int(today.daysTo(date)); }

bool isNumberText(const QString& text)
{
    if (text.isEmpty() || text.startsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char('.')))
        return false;
    int points = 0, minuses = 0, digits = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++digits;
        else if (c == QLatin1Char('.'))
            ++points;
        else if (c == QLatin1Char('-') && i == 0)
            ++minuses;
        else
            return false;
    }
    return points <= 1 && minuses <= 1 && digits > 0;
}

std::optional<double> readNumberEntry(const QString& text)
{
    if (!isNumberText(text))
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::abs(value) >= MaxNumberEntry)
        return std::nullopt;
    return value;
}

}  // namespace quorva
