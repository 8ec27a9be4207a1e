#pragma once
// Stored values as the leave operations read and show them, and the messages that name a
// value typed by hand that cannot be used.

#include "interaction/date_format.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace quorva::leavetext {

// A typed number read leniently (blanks around it, "5.", ".5", "1e3"); nullopt for anything
// else, infinities and NaN included.
std::optional<double> readNumber(const QString& text);

// A stored value shown as text: numbers in the general number form, dates in the run's
// format, a bad value as the raw text it holds.
QString valueText(const QVariant& value, const DateFormat& format);
// A stored number: null reads 0, a number as it is, text typed by hand is no number.
std::optional<double> storedNumber(const QVariant& value);

// Bad stored values, named with where they lie:
// "Latest incident record of 1001: Vac Avail "abc" is not a valid number!"
QString notANumberMessage(const QString& where, const QString& column, const QString& text);
// "Personal Data of 1001: Anniversary "31.02" is not a valid Date!"
QString notADateMessage(const QString& where, const QString& column, const QString& text);

}  // namespace quorva::leavetext
