#pragma once
// Text helpers of the time processing results and their text reports: the number texts of
// the grids, report lines of right-aligned fields, and writing a report file.

#include "data/number_format.h"

#include <QString>
#include <QStringList>
#include <span>

namespace quorva {
class Interaction;
}

namespace quorva::timeproc {

// Hours in the calculation grids: 3 decimals.
inline QString hoursText(double hours) { return formatFixed(hours, 3); }
// The day's pay in the calculation grids: 3 decimals.
inline QString payText(double pay) { return formatFixed(pay, 3); }
// Numbers and percentages of the statistics grid: 2 decimals.
inline QString statisticsText(double value) { return formatFixed(value, 2); }
// The amount of a comment record: 2 decimals.
inline QString amountText(double amount) { return formatFixed(amount, 2); }

// The cells side by side, each right-aligned in its width, with nothing between them.
QString fieldsLine(const QStringList& cells, std::span<const int> widths);

// Writes lines to a text file, each ended by a line break. Returns false after reporting the
// file error through the interaction when the file cannot be written.
bool writeTextFile(const QString& path, const QStringList& lines, Interaction& ui, bool append = false);

}  // namespace quorva::timeproc
