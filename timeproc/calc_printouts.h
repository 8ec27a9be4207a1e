#pragma once
// The printouts of the two calculation grids: the one-employee "Calculation Result Grid"
// (report 40) and the Calculate All results (report 42), from the grid's cell texts as shown.

#include "reports/printouts.h"
#include "timeproc/hours_calculation.h"
#include "timeproc/time_reports.h"

#include <QStringList>
#include <vector>

namespace quorva::timeproc {

// The texts of a grid's data rows, cell by cell.
std::vector<QStringList> gridRowTexts(const CalcGrid& grid);

// Report 40 for the employee `badge`; it asks "Print Calculation Result Grid?".
print::Printout calcOneGridPrintout(const CalcGrid& grid, const QString& badge, const print::PrintStamp& stamp);

// Report 42 of a run; it asks `question` first, or nothing when empty (a run that prints by
// its option).
print::Printout calcAllGridPrintout(const CalcGrid& grid, const CalcAllReportInfo& info, const QString& question,
                                    const print::PrintStamp& stamp);

// "None or incorrect data in Calculation Result Grid!": what either print says of a grid
// without data.
QString noGridDataText();

}  // namespace quorva::timeproc
