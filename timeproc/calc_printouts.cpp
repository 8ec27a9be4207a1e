/*
 * Builds printouts of calculation grids. Each public builder fills a PrintoutContext and passes a
 * report number to gridPrintout, which pairs that report's paged layout with a rows source made
 * from the grid's cell texts. calcAllGridPrintout also sets the question asked before printing.
 */
#include "timeproc/calc_printouts.h"

#include "reports/report_layouts.h"

#include <memory>

namespace quorva::timeproc {

namespace {

print::Printout gridPrintout(int report, const print::PrintoutContext& context, const CalcGrid& grid,
                             const print::PrintStamp& stamp)
{
    const auto paged = print::pagedPrintout(report, context);
    // The rows source gets no head texts, only the data rows' texts as gridRowTexts reads them.
    auto source = std::make_shared<print::RowsSource>(print::RowsSource::ofTexts({}, gridRowTexts(grid)));
    return print::printoutOf(*paged, std::move(source), stamp);
}

}  // namespace

std::vector<QStringList> gridRowTexts(const CalcGrid& grid)
{
    std::vector<QStringList> rows;
    // One list per data row; a grid with no rows gives an empty vector.
    rows.reserve(size_t(grid.rowCount()));
    for (int r = 0; r < grid.rowCount(); ++r)
        rows.push_back(grid.rowTexts(r));
    return rows;
}

print::Printout calcOneGridPrintout(const CalcGrid& grid, const QString& badge, const print::PrintStamp& stamp)
{
    print::PrintoutContext context;
    context.badge = badge;
    // The dates come from the stamp, so the page heads match the print stamp.
    context.dates = stamp.dates;
    return gridPrintout(40, context, grid, stamp);
}

print::Printout calcAllGridPrintout(const CalcGrid& grid, const CalcAllReportInfo& info, const QString& question,
                                    const print::PrintStamp& stamp)
{
    print::PrintoutContext context;
    context.calcAll = info;
    context.dates = stamp.dates;
    print::Printout printout = gridPrintout(42, context, grid, stamp);
    printout.question = question;
    return printout;
}

QString noGridDataText()
{
    return QStringLiteral("None or incorrect data in Calculation Result Grid!");
}

}  // namespace quorva::timeproc
