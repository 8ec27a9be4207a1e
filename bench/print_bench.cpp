// Printing: the sorted attendance listing of a long ledger into a PDF, against the same lines
// printed by QTextDocument into a PDF, at two ledger sizes to show how the time grows.

#include "bench/bench.h"
#include "data/database.h"
#include "data/dataset.h"
#include "reports/printouts.h"

#include <QFile>
#include <QPrinter>
#include <QTextDocument>
#include <cstdio>
#include <sqlite3.h>

namespace quorva::bench {

namespace {

using namespace print;

// The same nine codes as the leave benchmark, cycled by i % 9.
const char* const Codes[] = {"Vac+", "Sic+", "Vac-", "Sic-", "Tard", "UnEx", "ExLv", "Comp", "    "};

// A ledger of `rows` rows over 500 employees.
QString ledgerOf(int rows)
{
    // The directory is named after the row count, so the two ledger sizes never share files.
    const QString dir = scratchDir(QStringLiteral("print-%1").arg(rows));
    createDataset(dir);
    sqlite3* db = rawOpen(dir + QStringLiteral("/QUORVA4.DB"));
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       R"(INSERT INTO "quorva4" ("Badge/ID#", "Vac Taken", "Vac Avail", "Sick Taken", "Sick Avail", )"
                       R"("Leave Hours", "Leave Cat", "Leave Total", "Update", "Excuse") )"
                       R"(VALUES (?, ?, ?, ?, ?, ?, ?, ?, '2026-03-14', 'Semi-Weekly Update'))",
                       -1, &st, nullptr);
    for (int i = 0; i < rows; ++i) {
        const QByteArray badge = QByteArray::number(1000 + i % 500);
        sqlite3_bind_text(st, 1, badge.constData(), -1, SQLITE_TRANSIENT);
        // Columns 2 to 6 get 0.25 × ((i × c) % 400), from 0 to 99.75; for example, i = 3 and c = 2
        // give 1.5. Leave Total is 0.5 × (i % 17).
        for (int c = 2; c <= 6; ++c)
            sqlite3_bind_double(st, c, 0.25 * ((i * c) % 400));
        sqlite3_bind_text(st, 7, Codes[i % 9], -1, SQLITE_STATIC);
        sqlite3_bind_double(st, 8, 0.5 * (i % 17));
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return dir;
}

// Uses canned query 5 on the dataset in dir and returns the same dataset.
Dataset& openListing(Dataset& ds, const QString& dir)
{
    ds.setDatabase(Database(Connections(dir, dir), dir));
    ds.setQuery(*cannedQuery(5));
    ds.open();
    return ds;
}

// A fixed date and time, so every printout is stamped alike whatever the clock says.
const PrintStamp Stamp{QDate(2026, 12, 12), QTime(9, 0), DateFormat()};

// Ours: report 13 through the print engine into a PDF. Answers the pages printed.
int printListing(const QString& dir, const QString& pdf)
{
    Dataset ds;
    openListing(ds, dir);
    ds.setCacheLimit(2048);
    DatasetSource source(ds);
    const auto printout = pagedPrintout(13, {});
    const auto device = pdfDevice(pdf);
    const PrintSettings settings{defaultPrintingFont(), 5};
    // The page count comes from the job's result, so the caller can work out the time per page.
    return runJob(*device, settings, pagedLayout(printout->layout, source, Stamp), printout->statusLine, {}).pages;
}

// The baseline: the same body lines, as text laid out and printed by QTextDocument.
int printDocument(const QString& dir, const QString& pdf)
{
    Dataset ds;
    openListing(ds, dir);
    const auto printout = pagedPrintout(13, {});
    QStringList names;
    // Takes its columns and their formats from the same printout, so both PDFs hold the same text
    // as tab-separated lines.
    for (const PrintColumn& c : printout->layout.columns)
        names << c.name;
    QString text;
    for (ds.first(); !ds.eof(); ds.next()) {
        for (int i = 0; i < names.size(); ++i) {
            if (i > 0)
                text += QLatin1Char('\t');
            text += valueText(ds.field(names[i]).value(), printout->layout.columns[size_t(i)].form, ds.dateFormat());
        }
        text += QLatin1Char('\n');
    }
    QTextDocument doc;
    doc.setDefaultFont(pointSizedFont(defaultPrintingFont()));
    doc.setPlainText(text);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(defaultPageSize());
    // Laid out on the printer's page (in points), so that its page count is the printout's.
    doc.setPageSize(printer.pageLayout().paintRectPoints().size());
    doc.print(&printer);
    return doc.pageCount();
}

void run()
{
    const int small = scaled(10000);
    const int large = scaled(100000);
    const QString smallDir = ledgerOf(small);
    const QString largeDir = ledgerOf(large);
    const QString pdf = scratchDir(QStringLiteral("print-out")) + QStringLiteral("/listing.pdf");

    int smallPages = 0, largePages = 0, docPages = 0;
    // The large ledger is printed once; the small one takes the best of two runs. Both write the
    // same PDF path, each overwriting the last.
    const double oursLarge = timed([&] { largePages = printListing(largeDir, pdf); });
    const double oursSmall = bestOf(2, [&] { smallPages = printListing(smallDir, pdf); });
    // Read after both runs of ours and before the baseline, so the peak reflects our printing
    // only.
    const double memory = peakMemoryMb();
    const double baseline = timed([&] { docPages = printDocument(largeDir, pdf + QStringLiteral(".doc.pdf")); });

    // Using max(1, pages) keeps the per-page figure defined when no page is printed.
    std::printf("  report 13 over %d rows: %d pages in %.2f s, %.2f ms a page; peak memory %.0f MB (goal < 200 MB)\n",
                large, largePages, oursLarge, 1000.0 * oursLarge / std::max(1, largePages), memory);
    std::printf("  QTextDocument printing the same %d lines: %d pages in %.2f s, %.2f ms a page\n", large, docPages,
                baseline, 1000.0 * baseline / std::max(1, docPages));
    reportRatio(QStringLiteral("Report 13 into a PDF against QTextDocument's print (whole run)"), oursLarge, baseline,
                1.0);
    // Shows how the time grows with size. With 10,000 and 100,000 rows, for example, the rows grow
    // 10 times; 0.25 s against 2.0 s would be 8.0 times the time. The 1e-9 floor guards against
    // division by zero.
    std::printf("  %d rows: %d pages in %.2f s; %d rows: %.2f s, %.1f times the time for %.0f times the rows\n", small,
                smallPages, oursSmall, large, oursLarge, oursLarge / std::max(1e-9, oursSmall),
                double(large) / small);
}

Register reg("print", "the sorted attendance listing of a long ledger into a PDF", run);

}  // namespace

}  // namespace quorva::bench
