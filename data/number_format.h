#pragma once
// Number texts, one module for grids, text files, printouts and messages alike.
//
// Every conversion starts from the value's 15 significant digits (the digits an 8-byte float
// holds reliably, and what the general form shows), then rounds half away from zero to the
// digits the form asks for. So 0.285 shows as 0.29 with two decimals, as a person reading the
// general form "0.285" expects. A value that rounds to zero is written without a minus sign.

#include <QString>

namespace quorva {

// The general number form: the shortest text of the value rounded to `precision` significant
// digits, no trailing zeros, a point only when needed: 12.5, -3, 0, 7.5, 40. Values needing
// more than `precision` digits before the point, or smaller than 0.0001, use the exponent
// form without a plus sign (1E20, 1.5E-7, 1.235E4 with precision 4).
QString formatGeneral(double value, int precision = 15);

// The fixed-point form of every report, grid, printout and stored rate: the value rounded half
// away from zero to `decimals` decimals, written with exactly that many and with at least
// `minIntegerDigits` digits before the point, padded with zeros. Only the decimals limit the
// digits: every digit before the point is written and the exponent form is never used, so a
// figure shows as the ledger holds it to its last decimal (10.25 -> "10.250" with 3 decimals,
// 12345.5 -> "12345.50" with 2, 1.5 -> "0001.50" with 2 decimals and 4 digits).
QString formatFixed(double value, int decimals, int minIntegerDigits = 1);
// The same through the value's 15 digits in every case: formatFixed takes a shorter way when
// the result cannot differ from this one.
QString formatFixedByDigits(double value, int decimals, int minIntegerDigits = 1);

// The value rounded as formatFixed writes it, as a number: what a stored figure of `decimals`
// decimals holds (1.5 x 123.45 -> 185.18 with 2).
double roundedToDecimals(double value, int decimals);

// A field of a text report: the text right-aligned in `width` characters, padded on the left
// with blanks; a longer text is returned whole.
QString rightAligned(const QString& text, int width);

}  // namespace quorva
