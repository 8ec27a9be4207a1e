#pragma once
// Number and date texts as the leave windows show, read and write them.
//
// The program-wide formatting and date entry modules are on their way; until they land the
// leave subsystem goes through these few functions, so the switch is made in one file.

#include "shell/interaction.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace quorva::leavetext {

// General number format: up to 15 significant digits, no fixed decimals (12.5, -3, 0).
QString general(double value);
// Fixed-point form with `digits` decimals after rounding to `precision` significant digits;
// exponent form when the integer part needs more than `precision` digits.
QString fixed(double value, int precision, int digits);
// A plain decimal number: digits, at most one "." (neither first nor last), at most one "-"
// and only in front, at least one digit.
bool isNumberText(const QString& text);
// A typed number read leniently (blanks around it, "5.", ".5", "1e3"); nullopt for anything
// else, infinities and NaN included.
std::optional<double> readNumber(const QString& text);

// The date entry check of typed dates in the run's short date format. On failure it has
// already shown its one error message.
bool checkDateEntry(const QString& text, Interaction& ui);
// The date a text that passed the check stands for.
QDate parseDateEntry(const QString& text, const DateFormat& format);

// Days from `from` to `today` (negative when `from` lies ahead).
inline int daysSince(const QDate& from, const QDate& today) { return int(from.daysTo(today)); }

// A stored value shown as text: numbers in general number format, dates in the run's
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
