/*
 * Turns stored ledger values into numbers and display text, and builds the two messages for values
 * that cannot be used. storedNumber falls back to readNumber for anything not stored as a number,
 * so text typed into a numeric column is accepted when it parses and refused otherwise.
 */
#include "leave/leave_text.h"

#include "data/number_format.h"

#include <cmath>

namespace quorva::leavetext {

std::optional<double> readNumber(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    // A value that parses but is infinite or NaN counts as no number.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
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
        return formatGeneral(value.toDouble());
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
    // An empty stored value counts as 0 here, while valueText shows it as empty text.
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
