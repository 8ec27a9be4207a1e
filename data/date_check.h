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

// A date box's text, kept as typed until the operation that uses it checks it: an operation
// that asks its question first checks its dates after the answer. Built from a date it holds
// that date, and an invalid date fails without a date check message.
class DateEntry {
public:
    DateEntry() = default;
    DateEntry(const QString& text) : text_(text) {}
    DateEntry(const QDate& date) : date_(date), fromDate_(true) {}

    // The date through the date entry check: nullopt after its message.
    std::optional<QDate> read(const DateFormat& format, Interaction& ui) const;
    // The same without messages.
    std::optional<QDate> peek(const DateFormat& format) const;

private:
    QString text_;
    QDate date_;
    bool fromDate_ = false;
};

// Calendar days from date to today (today itself 0, yesterday 1).
int daysSince(const QDate& date, const QDate& today);
// Calendar days from today to date.
int daysUntil(const QDate& date, const QDate& today);

// A plain decimal number as typed: digits, at most one "." that is neither first nor last,
// at most one "-" and only as the first character, and at least one digit ("12", "-3.5",
// "-.5"; not "", "-", ".5", "5.", "1.2.3", "5-", "1,5").
bool isNumberText(const QString& text);

// The largest magnitude a typed amount may have: a FLOAT column keeps 15 significant digits
// exactly, and sums of larger amounts lose their last digits or overflow to infinity.
inline constexpr double MaxNumberEntry = 1e15;

// A typed amount (hours, years, limits): a text that passes isNumberText and whose value is
// below MaxNumberEntry in magnitude; nullopt otherwise. Every box and command argument that
// takes an amount reads it through here, so all of them accept and refuse the same texts.
std::optional<double> readNumberEntry(const QString& text);

}  // namespace quorva
