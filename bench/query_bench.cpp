// Queries: the attendance query over a long ledger, its first screen in a grid, and its text
// export against the sqlite3 command-line tool writing the same rows in column mode.

#include "bench/bench.h"
#include "data/data_grid_widget.h"
#include "data/database.h"
#include "data/dataset.h"
#include "reports/printouts.h"
#include "reports/query_export.h"
#include "tests/support/scripted_interaction.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>

namespace quorva::bench {

namespace {

// Builds a ledger of scaled(1000000) rows and then measures three things in order: the grid's
// first screen, the text export of canned query 5, and sqlite3 writing the same ten columns in
// column mode.
void run()
{
    const int rows = scaled(1000000);
    const QString dir = attendanceLedger(rows);
    const Database db(Connections(dir, dir), dir);
    const QString out = scratchDir(QStringLiteral("query-out"));

    // The grid's first screen: the sorted result opened and its first rows shown.
    double firstScreen = 0;
    {
        Dataset ds;
        ds.setDatabase(db);
        DataGridWidget grid;
        grid.resize(629, 420);
        // The timed span covers setting the query, opening it, attaching the grid and one event
        // pass, so the first paint of the grid's rows is counted.
        firstScreen = timed([&] {
            ds.setQuery(*print::cannedQuery(5));
            ds.open();
            grid.setDataset(&ds);
            grid.show();
            QApplication::processEvents();
        });
    }
    // Read before the export starts, so the grid's figure is taken apart from the export's later
    // reading.
    const double gridMemory = peakMemoryMb();

    test::ScriptedInteraction ui;
    const print::PrintStamp stamp{QDate(2026, 12, 12), QTime(9, 0), DateFormat()};
    const QString ours = out + QStringLiteral("/attendance.txt");
    // Named with a trailing underscore because export is a C++ keyword.
    const double export_ = timed([&] {
        // Uses query 5, the same canned query the grid opened.
        QueryResultSource source(db, 5);
        saveQueryResult(ours, ExportFormat::Text, 5, source, stamp, ui);
    });
    const double memory = peakMemoryMb();

    const QString theirs = out + QStringLiteral("/attendance-sqlite3.txt");
    const double baseline = timed([&] {
        QProcess p;
        // Each argument after the database file reaches sqlite3 as a command: the dot commands set
        // column mode and send output to the file, and the SELECT then writes the rows in the
        // order its ORDER BY gives.
        p.start(QStringLiteral("sqlite3"),
                {dir + QStringLiteral("/QUORVA4.DB"), QStringLiteral(".mode column"),
                 QStringLiteral(".output ") + theirs,
                 QStringLiteral("SELECT \"Badge/ID#\", \"Vac Taken\", \"Vac Avail\", \"Sick Taken\", \"Sick Avail\", "
                                "\"Leave Hours\", \"Leave Cat\", \"Leave Total\", \"Update\", \"Excuse\" FROM quorva4 "
                                "ORDER BY \"Badge/ID#\" COLLATE NOCASE, rowid;")});
        // -1 waits with no timeout, so a hung sqlite3 stalls the bench instead of cutting the
        // baseline short.
        p.waitForFinished(-1);
    });

    // Both file sizes are divided by 1e6 to print megabytes side by side, so a gap between them
    // shows when the two outputs differ in layout.
    std::printf("  %d rows: our text export %.2f s (%.0f MB), sqlite3 column mode %.2f s (%.0f MB of text against %.0f)\n",
                rows, export_, memory, baseline, QFileInfo(theirs).size() / 1e6, QFileInfo(ours).size() / 1e6);
    reportValue(QStringLiteral("Attendance query grid, first screen"), firstScreen, QStringLiteral("s"), 0.2);
    reportValue(QStringLiteral("Attendance query grid, peak memory"), gridMemory, QStringLiteral("MB"), 100);
    reportRatio(QStringLiteral("Attendance query export to text against sqlite3 -column"), export_, baseline, 1.5);
    reportValue(QStringLiteral("Attendance query export, peak memory"), memory, QStringLiteral("MB"), 200);
}

// A namespace-scope object, so it is constructed before main runs.
Register reg("query", "the attendance query of a long ledger: first screen and text export", run);

}  // namespace

}  // namespace quorva::bench
