#pragma once
// A printout ready to run on any device, the canned queries whose results the query-sourced
// printouts print, and the PDF device. What the windows and quorva-cli share around a job.

#include "data/dataset.h"
#include "reports/print_engine.h"

#include <QPageSize>

namespace quorva {
class Interaction;
}

namespace quorva::print {

struct Printout {
    QString question;    // empty: nothing to ask
    QString statusLine;
    QString errorText;
    Layout layout;
    std::shared_ptr<void> keep;  // what the layout reads, held for as long as the printout
};

// The source must outlive the printout.
Printout printoutOf(const PagedPrintout& paged, RecordSource& source, const PrintStamp& stamp);
// The same holding its source.
Printout printoutOf(const PagedPrintout& paged, std::shared_ptr<RecordSource> source, const PrintStamp& stamp);
Printout printoutOf(const TextPrintout& text);

// Shows what a finished job owes the user: a refused font or spacing and an output error as
// error messages. True when the job ran to its end.
bool reportOutcome(const JobOutcome& outcome, Interaction& ui);

// The canned query of a number (1 to 15, 17 to 32): a read-only result of one table in the
// order of one column; nullopt for other numbers.
std::optional<QueryDef> cannedQuery(int query);
// The canned query whose result a paged report number prints, 0 when none does.
int queryOfReport(int report);

// The page size of a PDF made without a printer: Letter where the locale measures in inches,
// A4 elsewhere.
QPageSize defaultPageSize();

// A PDF file as a device, with the quarter-inch margins a printer leaves. A file that cannot be written fails when the
// job begins; an aborted job removes it.
std::unique_ptr<PrintDevice> pdfDevice(const QString& path, const QPageSize& size = defaultPageSize());

}  // namespace quorva::print
