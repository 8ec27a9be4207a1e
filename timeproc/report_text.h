#pragma once
// Text helpers shared by the time processing results and their text reports: number texts,
// right-aligned fields, the number test of the statistics, and writing a report file.

#include <QString>
#include <QStringList>
#include <span>

namespace quorva {
class Interaction;
}

namespace quorva::timeproc {

// A number in fixed-point form with `decimals` decimals after rounding to `precision`
// significant digits, halves rounded away from zero on the number's shortest decimal form:
// fixedText(10.25, 3, 3) is "10.300", fixedText(8.6666, 3, 3) is "8.670".
QString fixedText(double value, int decimals, int precision);

// Hours in the calculation grids (3 decimals, 3 significant digits).
inline QString hoursText(double hours) { return fixedText(hours, 3, 3); }
// The day's pay in the calculation grids (3 decimals, 5 significant digits).
inline QString payText(double pay) { return fixedText(pay, 3, 5); }

// Right-aligns text in a field of `width` characters, padded on the left with blanks; a
// longer text is returned whole.
QString field(const QString& text, int width);
// The cells side by side, each in its width, with nothing between them.
QString fieldsLine(const QStringList& cells, std::span<const int> widths);

// The statistics' test of a grid cell: digits with at most one "." that is neither first nor
// last, and "-" only in front.
bool isNumberText(const QString& text);

// Writes lines to a text file, each ended by a line break. Returns false and reports the
// file error through the interaction when the file cannot be written.
bool writeTextFile(const QString& path, const QStringList& lines, Interaction& ui, bool append = false);

}  // namespace quorva::timeproc
