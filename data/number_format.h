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

// The fixed-point form: rounded to `precision` significant digits and to `decimals` decimals,
// whichever keeps fewer, then written with exactly `decimals` decimals (8 -> "8.000" and
// 10.25 -> "10.300" with precision 3 and 3 decimals). A value that needs more than
// `precision` digits before the point comes out in exponent form instead, with its sign
// always written: 12345.5 -> "1.235E+4" with precision 4.
QString formatFixed(double value, int precision, int decimals);
// The same through the value's 15 digits in every case: formatFixed takes a shorter way when
// the result cannot differ from this one.
QString formatFixedByDigits(double value, int precision, int decimals);

// Display patterns such as "0.00", "0.0" and "0000.00": exactly `decimals` decimals and at
// least `minIntegerDigits` digits before the point, padded with zeros (1.5 -> "0001.50" with
// 2 decimals and 4 digits). Never in exponent form.
QString formatDisplay(double value, int decimals, int minIntegerDigits = 1);

// A field of a text report: the text right-aligned in `width` characters, padded on the left
// with blanks; a longer text is returned whole.
QString rightAligned(const QString& text, int width);

}  // namespace quorva
