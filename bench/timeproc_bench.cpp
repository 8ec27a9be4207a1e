// Calculate All over a year of punches against the floor of the same work in SQLite: reading
// every punch and writing each evaluated punch's Amount and Category once.

#include "bench/bench.h"
#include "data/database.h"
#include "data/sample_data.h"
#include "tests/support/scripted_interaction.h"
#include "timeproc/calculate_all.h"

#include <QFile>
#include <sqlite3.h>

namespace quorva::bench {

namespace {

void floorOfCalculateAll(const QString& punchFile)
{
    sqlite3* db = rawOpen(punchFile);
    sqlite3_stmt* sel = nullptr;
    sqlite3_stmt* upd = nullptr;
    sqlite3_prepare_v2(db, R"(SELECT rowid, "Badge/ID#", "Date", "Occurrence", "Time" FROM "quorva7" ORDER BY rowid)", -1,
                       &sel, nullptr);
    sqlite3_prepare_v2(db, R"(UPDATE "quorva7" SET "Amount" = ?, "Category" = ? WHERE rowid = ?)", -1, &upd, nullptr);
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    while (sqlite3_step(sel) == SQLITE_ROW) {
        const unsigned char* occurrence = sqlite3_column_text(sel, 3);
        sqlite3_bind_double(upd, 1, occurrence && occurrence[0] == '1' ? -0.1 : 0.0);
        sqlite3_bind_text(upd, 2, "UNEX", 4, SQLITE_STATIC);
        sqlite3_bind_int64(upd, 3, sqlite3_column_int64(sel, 0));
        sqlite3_step(upd);
        sqlite3_reset(upd);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(sel);
    sqlite3_finalize(upd);
    sqlite3_close(db);
}

Register calcAll("calc-all", "Calculate All over 500 employees and 365 days of punches", [] {
    const QString dir = scratchDir(QStringLiteral("calc-all"));
    SampleOptions options;
    options.employees = scaled(500);
    options.days = 365;
    options.today = QDate(2026, 12, 12);
    createSampleDataset(dir, options);
    const Database db(Connections(dir, dir), dir);

    test::ScriptedInteraction ui;
    ui.todayValue = options.today;
    ui.confirmAnswers = {true};
    timeproc::CalcAllOptions calc;
    calc.start = options.today.addDays(-364);
    calc.end = options.today;
    timeproc::CalcAllResult result;
    const double before = peakMemoryMb();
    const double seconds = timed([&] { timeproc::calculateAll(db, calc, ui, result); });
    const double baseline = timed([&] { floorOfCalculateAll(db.tableFilePath(tables::ClockPunches)); });
    reportRatio(QStringLiteral("Calculate All, %1 employees, a year (%2 day rows)")
                    .arg(options.employees)
                    .arg(result.grid.rowCount()),
                seconds, baseline, 2.0);
    reportValue(QStringLiteral("memory added during the run"), peakMemoryMb() - before, QStringLiteral("MB"), 200);
});

}  // namespace

}  // namespace quorva::bench
