// The table access layer against the SQLite C API doing the same work.

#include "bench/bench.h"
#include "data/data_grid_widget.h"
#include "data/dataset.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <cstdio>
#include <sqlite3.h>

namespace quorva::bench {

namespace {

// Both sides commit every Batch rows, so they make the same number of commits.
constexpr int Batch = 10000;  // rows per transaction, both ways

// A fresh directory with the program's tables, whose connections and dataset both point at that
// directory.
Database makeDataset(const QString& name)
{
    const QString dir = scratchDir(name);
    createDataset(dir);
    return Database(Connections(dir, dir), dir);
}

const char* const RawInsert =
    R"(INSERT INTO "quorva7" ("Badge/ID#", "Date", "Imported", "Notified", "Occurrence", "Time") VALUES (?, ?, ?, ?, ?, ?))";

// Opens a transaction at each multiple of Batch and commits after the last row of a batch or the
// last row overall. With 25,000 rows it begins at 0, 10,000 and 20,000 and commits after 9,999,
// 19,999 and 24,999. With zero rows no transaction starts.
void rawAppend(const QString& path, int rows)
{
    sqlite3* db = rawOpen(path);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, RawInsert, -1, &st, nullptr);
    for (int i = 0; i < rows; ++i) {
        if (i % Batch == 0)
            sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        char badge[16], date[16], time[16];
        // The date moves on every 2,000 rows. The time counts i % 30000 seconds from 08:00, so it
        // runs up to 16:19:59. Badges cycle over 1000 to 1499, and the occurrence alternates
        // between 1 and 2.
        const QDate d = QDate(2026, 1, 1).addDays(i / 2000);
        const QTime t = QTime(8, 0).addSecs(i % 30000);
        const int nb = std::snprintf(badge, sizeof badge, "%d", 1000 + i % 500);
        const int nd = std::snprintf(date, sizeof date, "%04d-%02d-%02d", d.year(), d.month(), d.day());
        const int nt = std::snprintf(time, sizeof time, "%02d:%02d:%02d", t.hour(), t.minute(), t.second());
        // TRANSIENT makes SQLite copy the stack buffers, which are overwritten on the next row.
        // The constant literals can be STATIC.
        sqlite3_bind_text(st, 1, badge, nb, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, date, nd, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, "N", 1, SQLITE_STATIC);
        sqlite3_bind_text(st, 4, "N", 1, SQLITE_STATIC);
        sqlite3_bind_text(st, 5, i % 2 ? "2" : "1", 1, SQLITE_STATIC);
        sqlite3_bind_text(st, 6, time, nt, SQLITE_TRANSIENT);
        sqlite3_step(st);
        sqlite3_reset(st);
        if (i % Batch == Batch - 1 || i == rows - 1)
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// Writes the same values as rawAppend, row for row, so both table files end up with the same rows.
// Each batch is committed explicitly through its WalkTransaction.
void datasetAppend(const Database& db, int rows)
{
    Dataset punches;
    punches.setDatabase(db);
    punches.setQuery({tables::ClockPunches, {}, {}, true});
    punches.open();
    for (int done = 0; done < rows;) {
        WalkTransaction tx(punches.tableFile());
        for (int j = 0; j < Batch && done < rows; ++j, ++done) {
            punches.append();
            punches.field(col::Badge).setString(QString::number(1000 + done % 500));
            punches.field(col::Date).setDate(QDate(2026, 1, 1).addDays(done / 2000));
            punches.field(col::Imported).setString(QStringLiteral("N"));
            punches.field(col::Notified).setString(QStringLiteral("N"));
            punches.field(col::Occurrence).setString(done % 2 ? QStringLiteral("2") : QStringLiteral("1"));
            punches.field(col::Time).setTime(QTime(8, 0).addSecs(done % 30000));
            punches.post();
        }
        tx.commit();
    }
}

void rawWalkEdit(const QString& path)
{
    sqlite3* db = rawOpen(path);
    sqlite3_stmt* sel = nullptr;
    sqlite3_stmt* upd = nullptr;
    // A walk reads whole rows, as a dataset does; the edit writes one column back.
    sqlite3_prepare_v2(db, R"(SELECT rowid, * FROM "quorva7" ORDER BY rowid)", -1, &sel, nullptr);
    sqlite3_prepare_v2(db, R"(UPDATE "quorva7" SET "Amount" = ? WHERE rowid = ?)", -1, &upd, nullptr);
    int i = 0;
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    while (sqlite3_step(sel) == SQLITE_ROW) {
        const double amount = sqlite3_column_double(sel, 6);
        sqlite3_bind_double(upd, 1, amount + 0.25);
        sqlite3_bind_int64(upd, 2, sqlite3_column_int64(sel, 0));
        sqlite3_step(upd);
        sqlite3_reset(upd);
        // Commits every Batch updates and opens the next transaction at once, so that the final
        // COMMIT closes the last, partial batch.
        if (++i % Batch == 0) {
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        }
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(sel);
    sqlite3_finalize(upd);
    sqlite3_close(db);
}

void datasetWalkEdit(const Database& db)
{
    Dataset punches;
    punches.setDatabase(db);
    punches.setQuery({tables::ClockPunches, {}, {}, true});
    punches.open();
    punches.disableControls();
    // The transaction is held in a pointer so it can be ended and replaced in mid-walk. The reset
    // after the loop ends the last, partial batch.
    auto tx = std::make_unique<WalkTransaction>(punches.tableFile());
    int i = 0;
    for (punches.first(); !punches.eof(); punches.next()) {
        punches.edit();
        Field amount = punches.field(col::Amount);
        amount.setFloat(amount.asFloat() + 0.25);
        punches.post();
        if (++i % Batch == 0)
        {
            tx.reset();  // commit this batch, then start the next
            tx = std::make_unique<WalkTransaction>(punches.tableFile());
        }
    }
    tx.reset();
    punches.enableControls();
}

// The rows are put in with the raw writer and are not timed. The timed part covers opening the
// dataset, attaching the grid, showing it and grabbing it, which forces the first paint.
Register grid("grid", "opening a grid on a table of 1,000,000 rows", [] {
    const int rows = scaled(1000000);
    const Database db = makeDataset(QStringLiteral("grid"));
    rawAppend(db.tableFilePath(tables::ClockPunches), rows);
    // Peak memory before the grid exists; it is subtracted below.
    const double before = peakMemoryMb();
    Dataset punches;
    DataGridWidget view;
    const double seconds = timed([&] {
        punches.setDatabase(db);
        punches.setQuery({tables::ClockPunches, {}, {}, true});
        punches.open();
        view.setDataset(&punches);
        view.resize(900, 700);
        view.show();
        QApplication::processEvents();
        view.grab();  // the first screen, painted
    });
    reportValue(QStringLiteral("time to first screen (%1 rows)").arg(rows), seconds, QStringLiteral("s"), 0.2);
    reportValue(QStringLiteral("peak memory of the process at the first screen"), peakMemoryMb(), QStringLiteral("MB"), 100);
    // Twenty jumps at rows/20*i plus the bottom make 21 screens. With 1,000,000 rows the jumps
    // land at 0, 50,000 and so on up to 950,000, and then at the last row.
    const double scroll = timed([&] {
        for (int i = 0; i < 20; ++i) {
            view.scrollTo(view.model()->index(rows / 20 * i, 0));
            view.grab();
        }
        view.scrollToBottom();
        view.grab();
    });
    reportValue(QStringLiteral("21 screens across the table"), scroll, QStringLiteral("s"), 1.0);
    reportValue(QStringLiteral("peak memory of the process after scrolling"), peakMemoryMb(), QStringLiteral("MB"), 100);
    // Both figures are high-water marks, so this is how far the peak rose since before the grid
    // opened, not the memory in use now.
    reportValue(QStringLiteral("memory added by the open grid"), peakMemoryMb() - before, QStringLiteral("MB"), 100);
});

Register append("append", "appending 1,000,000 punch rows: datasets against the SQLite C API", [] {
    const int rows = scaled(1000000);
    const Database ours = makeDataset(QStringLiteral("append-ours"));
    const Database raw = makeDataset(QStringLiteral("append-raw"));
    // Each side writes into its own freshly created dataset, the baseline first.
    const double baseline = timed([&] { rawAppend(raw.tableFilePath(tables::ClockPunches), rows); });
    const double seconds = timed([&] { datasetAppend(ours, rows); });
    reportRatio(QStringLiteral("append %1 rows, %2 per transaction").arg(rows).arg(Batch), seconds, baseline, 1.5);
});

Register walk("walk", "walking 100,000 rows and posting an edit to each", [] {
    const int rows = scaled(100000);
    const Database ours = makeDataset(QStringLiteral("walk-ours"));
    const Database raw = makeDataset(QStringLiteral("walk-raw"));
    rawAppend(ours.tableFilePath(tables::ClockPunches), rows);
    rawAppend(raw.tableFilePath(tables::ClockPunches), rows);
    // Each run adds to every Amount, so every run writes every row.
    const double baseline = bestOf(3, [&] { rawWalkEdit(raw.tableFilePath(tables::ClockPunches)); });
    const double seconds = bestOf(3, [&] { datasetWalkEdit(ours); });
    reportRatio(QStringLiteral("walk and edit %1 rows (best of 3)").arg(rows), seconds, baseline, 1.5);
});

}  // namespace

}  // namespace quorva::bench
