#include "leave/leave_text.h"

#include <QRegularExpression>
#include <cmath>

namespace quorva::leavetext {

namespace {

// Exponents written the way the rest of the program writes them: "1E15", "1.5E-5".
QString tidyExponent(QString text)
{
    const int e = text.indexOf(QLatin1Char('e'));
    if (e < 0)
        return text;
    QString mantissa = text.left(e);
    QString exponent = text.mid(e + 1);
    const bool negative = exponent.startsWith(QLatin1Char('-'));
    exponent.remove(QLatin1Char('+')).remove(QLatin1Char('-'));
    while (exponent.size() > 1 && exponent.startsWith(QLatin1Char('0')))
        exponent.remove(0, 1);
    return mantissa + QLatin1Char('E') + (negative ? QStringLiteral("-") : QString()) + exponent;
}

}  // namespace

QString general(double value)
{
    if (value == 0 || std::isnan(value))
        return QStringLiteral("0");
    return tidyExponent(QString::number(value, 'g', 15));
}

QString fixed(double value, int precision, int digits)
{
    if (value == 0 || std::isnan(value))
        return QString::number(0.0, 'f', digits);
    const QString scientific = QString::number(value, 'e', precision - 1);
    const int e = scientific.indexOf(QLatin1Char('e'));
    const int exponent = scientific.mid(e + 1).toInt();
    if (exponent + 1 > precision)
        return tidyExponent(scientific);
    QString text = QString::number(scientific.toDouble(), 'f', digits);
    // A value that rounds to zero is written without its sign.
    if (text.startsWith(QLatin1Char('-')) && !text.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        text.remove(0, 1);
    return text;
}

bool isNumberText(const QString& text)
{
    if (text.isEmpty())
        return false;
    int points = 0;
    int digits = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128) {
            ++digits;
        } else if (c == QLatin1Char('.')) {
            if (++points > 1 || i == 0 || i == text.size() - 1)
                return false;
        } else if (c == QLatin1Char('-')) {
            if (i != 0)
                return false;
        } else {
            return false;
        }
    }
    return digits > 0;
}

std::optional<double> readNumber(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

namespace {

struct DateParts {
    int a = 0, b = 0, c = 0;
};

DateParts splitDate(const QString& text, QChar separator)
{
    QString parts[3];
    int part = 0;
    for (const QChar ch : text) {
        if (part == 2 && ch == QLatin1Char(' '))
            break;
        if (ch == separator && part < 2) {
            ++part;
            continue;
        }
        if (ch.isDigit() && ch.unicode() < 128)
            parts[part] += ch;
    }
    auto number = [](const QString& digits) {
        if (digits.isEmpty())
            return 0;
        bool ok = false;
        const qlonglong v = digits.toLongLong(&ok);
        return (!ok || v > 1000000) ? 1000000 : int(v);
    };
    return {number(parts[0]), number(parts[1]), number(parts[2])};
}

// "DMY", "MDY" or "YMD" from the short date format; empty for anything else.
QString fieldOrder(const DateFormat& format)
{
    const QStringList segments = format.pattern.split(format.separator);
    if (segments.size() != 3)
        return {};
    QString order;
    for (const QString& segment : segments) {
        QChar last;
        for (const QChar c : segment)
            if (c.isLetter())
                last = c.toUpper();
        order += last.isNull() ? QLatin1Char('?') : last;
    }
    if (order == QLatin1String("DMY") || order == QLatin1String("MDY") || order == QLatin1String("YMD"))
        return order;
    return {};
}

bool isLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int monthLength(int month, int year)
{
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && isLeap(year))
        return 29;
    return lengths[month - 1];
}

struct Ymd {
    int year = 0, month = 0, day = 0;
};

Ymd assign(const DateParts& p, const QString& order)
{
    if (order == QLatin1String("DMY"))
        return {p.c, p.b, p.a};
    if (order == QLatin1String("MDY"))
        return {p.c, p.a, p.b};
    return {p.a, p.b, p.c};
}

}  // namespace

bool checkDateEntry(const QString& text, Interaction& ui)
{
    const DateFormat format = ui.shortDateFormat();
    const QString order = fieldOrder(format);
    if (order.isEmpty()) {
        ui.error(QStringLiteral("Unknown Date Format in use! Use D/M/Y, M/D/Y, or Y/M/D only."));
        return false;
    }
    const Ymd d = assign(splitDate(text, format.separator), order);
    if (d.month < 1 || d.month > 12) {
        ui.error(QStringLiteral("Incorrect Month Entry! Month value must be 1 to 12."));
        return false;
    }
    const int length = monthLength(d.month, d.year);
    if (d.day < 1 || d.day > length) {
        ui.error(QStringLiteral("Incorrect Day Entry! Day value must be 1 to %1.").arg(length));
        return false;
    }
    if (d.year < 1900 || d.year > 9999) {
        ui.error(QStringLiteral("Incorrect Year Entry! Year value must be 4 digits."));
        return false;
    }
    return true;
}

QDate parseDateEntry(const QString& text, const DateFormat& format)
{
    const QString order = fieldOrder(format);
    if (order.isEmpty())
        return {};
    const Ymd d = assign(splitDate(text, format.separator), order);
    return QDate(d.year, d.month, d.day);
}

QString valueText(const QVariant& value, const DateFormat& format)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return general(value.toDouble());
    case QMetaType::QDate:
        return format.format(value.toDate());
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("hh:mm:ss"));
    default:
        return value.toString();
    }
}

std::optional<double> storedNumber(const QVariant& value)
{
    if (value.isNull())
        return 0.0;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return value.toDouble();
    default:
        return readNumber(value.toString());
    }
}

QString notANumberMessage(const QString& where, const QString& column, const QString& text)
{
    return QStringLiteral("%1: %2 \"%3\" is not a valid number!").arg(where, column, text);
}

QString notADateMessage(const QString& where, const QString& column, const QString& text)
{
    return QStringLiteral("%1: %2 \"%3\" is not a valid Date!").arg(where, column, text);
}

}  // namespace quorva::leavetext
