/*
 * Builds the printouts of several windows and hands each one to the print service. Each function
 * fills a PrintoutContext with what that report's header texts name, looks up the paged layout by
 * report number through pagedPrintout, and wraps the window's data as a record source. printoutOf
 * then turns layout, source and stamp into what PrintService::print takes. The main window's
 * function picks its dataset by report number and builds text-stream printouts instead for reports
 * 3 and 5.
 */
#include "reports/window_printouts.h"

#include "reports/printing_window.h"
#include "shell/main_window.h"
#include "shell/text_page.h"
#include "data/schema.h"

#include <QPlainTextEdit>

namespace quorva {

using namespace print;

void printFromMainWindow(MainWindow& window, int report)
{
    MainViews& views = window.views();
    PrintService& printing = window.printing();
    const PrintStamp stamp = printing.stamp();
    PrintoutContext context;
    context.dates = stamp.dates;
    context.badge = views.currentBadge();
    // The lambda captures `context` by reference, so a case must set its header fields, as case 1
    // sets indexDepartment, before calling it. The optional is dereferenced as it stands; only
    // reports 1, 2 and 4 reach it, and all three are in pagedPrintout's paged list.
    const auto paged = [&](Dataset& source) {
        const auto printout = pagedPrintout(report, context);
        printing.print(printoutOf(*printout, std::make_shared<DatasetSource>(source), stamp));
    };
    switch (report) {
    case 1: {
        const QString department = views.departmentFilter();
        // An empty department filter means the index lists everyone, so the header reads "All
        // Departments" rather than a blank name.
        context.indexDepartment = department.isEmpty() ? QStringLiteral("All Departments") : department;
        paged(views.index());
        break;
    }
    case 2:
        paged(views.personal());
        break;
    case 4:
        paged(views.incidents());
        break;
    case 3: {
        Dataset& comments = views.comments();
        // The badge always comes from the current employee. Update and comment stay empty when the
        // comment view is closed or has no record, so the printout is still made and shows only
        // the badge.
        CommentRecord record{context.badge, {}, {}};
        if (comments.isActive() && !comments.isEmpty()) {
            record.update = comments.field(col::Update).value();
            record.comment = comments.field(col::Comment).asString();
        }
        printing.print(printoutOf(currentCommentPrintout(record, stamp)));
        break;
    }
    case 5: {
        const TextPage* page = window.textPage();
        printing.print(printoutOf(textPagePrintout(page->statusText(), page->editor()->toPlainText())));
        break;
    }
    // Any other report number prints nothing.
    default:
        break;
    }
}

void printLatestRecords(PrintService& printing, const LatestRecords& records, const QString& department)
{
    PrintoutContext context;
    context.departmentSetting = department;
    std::vector<QStringList> rows;
    for (const LatestRow& row : records.rows)
        rows.push_back(QStringList(row.begin(), row.end()));
    // Each latest row is copied into a QStringList so that RowsSource can serve the window's texts
    // as a paged source under report 12's columns.
    auto source = std::make_shared<RowsSource>(RowsSource::ofTexts({}, rows));
    const auto printout = pagedPrintout(12, context);
    printing.print(printoutOf(*printout, std::move(source), printing.stamp()));
}

void printStatusConfiguration(PrintService& printing, Dataset& view, const QString& type)
{
    PrintoutContext context;
    context.statusType = type;
    const auto printout = pagedPrintout(8, context);
    printing.print(printoutOf(*printout, std::make_shared<DatasetSource>(view), printing.stamp()));
}

void printTodaysPunches(PrintService& printing, Dataset& view)
{
    // The stamp is taken once, so the header's date format and the stamp on each page come from
    // the same call.
    const PrintStamp stamp = printing.stamp();
    PrintoutContext context;
    context.dates = stamp.dates;
    const auto printout = pagedPrintout(10, context);
    printing.print(printoutOf(*printout, std::make_shared<DatasetSource>(view), stamp));
}

}  // namespace quorva
