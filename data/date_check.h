#pragma once
// Typed dates, day counts and typed numbers: the checks every window runs on what the user
// types before it stores or uses it.

#include "interaction/date_format.h"
#include "interaction/interaction.h"

#include <QDate>
#include <QString>
#include <optional>

namespace quorva {

// The date entry check. The text is split at the format's separator into three parts (the
// third ends at the first blank, so a trailing time is ignored), each part keeps only its
// digits, and the parts are taken as day, month and year in the format's order. Years must
// be written with four digits (1900 to 9999). On failure exactly one error message has been
// shown, for example "Incorrect Day Entry! Day value must be 1 to 28.".
bool checkDateEntry(const QString& text, const DateFormat& format, Interaction& ui);

// The same rules without messages: the date, or nullopt when the check would fail.
std::optional<QDate> parseDateEntry(const QString& text, const DateFormat& format);

// Both at once, for callers that go on with the date: nullopt after the message was shown.
std::optional<QDate> readDateEntry(const QString& text, const DateFormat& format, Interaction& ui);

// Calendar days from date to today (today itself 0, yesterday 1).
int daysSince(const QDate& date, const QDate& today);
// Calendar days from today to date.
int daysUntil(const QDate& date, const QDate& today);

// A plain decimal number as typed: digits, at most one "." that is neither first nor last,
// at most one "-" and only as the first character, and at least one digit ("12", "-3.5",
// "-.5"; not "", "-", ".5", "5.", "1.2.3", "5-", "1,5").
bool isNumberText(const QString& text);

}  // namespace quorva
