#pragma once
// The latest records view: every listed employee's latest ledger row (current balances and
// the last incident), as a grid and as a fixed-column text file.

#include "data/dataset.h"
#include "interaction/interaction.h"

#include <QStringList>
#include <array>
#include <vector>

namespace quorva {

using LatestRow = std::array<QString, 10>;

struct LatestRecords {
    QString title;              // "Latest Information for All Employees" or "... for Department: X"
    std::vector<LatestRow> rows;  // one per listed employee, cells as the grid shows them
};

// The ten column titles of the grid: "Badge/ID#" ... "Excuse".
const LatestRow& latestRecordsTitles();

// Walks `index` (the listed employees) and reads each employee's latest ledger row.
// `department` is the department setting as it stands. Numbers are written fixed with two
// decimals, every digit kept; a value typed by hand that is no number is shown as typed.
LatestRecords collectLatestRecords(const Dataset& index, const QString& department, const DateFormat& dateFormat);

// The lines of the text file, without line ends.
QStringList latestRecordsFileLines(const LatestRecords& records, const QString& department, const QDate& today,
                                   const QTime& now, const DateFormat& dateFormat);

// Writes the text file; an input/output error is reported and answers false.
bool saveLatestRecords(const QString& path, const LatestRecords& records, const QString& department,
                       Interaction& ui);

}  // namespace quorva
