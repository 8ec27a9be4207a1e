// Calculate All over a year of punches against the floor of the same work in SQLite: reading
// every punch and writing each evaluated punch's Amount and Category once. The floor starts
// from a copy of the punches as Calculate All found them, amounts and categories not yet
// written, so both write the same new values into the same rows.

#include "bench/bench.h"
#include "data/database.h"
#include "tools/sample_data.h"
#include "tests/support/scripted_interaction.h"
#include "timeproc/calculate_all.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

#include <algorithm>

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

// A copy of a dataset directory: its table files as their readers see them, the rest as it is.
void copyDataset(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QFileInfo& file : QDir(from).entryInfoList(QDir::Files)) {
        const QString target = QDir(to).filePath(file.fileName());
        if (file.suffix().compare(QStringLiteral("DB"), Qt::CaseInsensitive) == 0)
            copyTableFile(file.filePath(), target);
        else if (!file.fileName().contains(QStringLiteral(".DB-"), Qt::CaseInsensitive))
            QFile::copy(file.filePath(), target);
    }
}

Register calcAll("calc-all", "Calculate All over 500 employees and 365 days of punches", [] {
    const QString sample = scratchDir(QStringLiteral("calc-all"));
    SampleOptions options;
    options.employees = scaled(500);
    options.days = 365;
    options.today = QDate(2026, 12, 12);
    createSampleDataset(sample, options);

    // Each round starts both sides from fresh copies of the sample: a second Calculate All
    // over the same rows writes nothing. The best round of each side is taken, as a busy
    // machine stretches single runs.
    constexpr int Rounds = 3;
    double seconds = 0, baseline = 0, memory = 0;
    int dayRows = 0;
    for (int round = 0; round < Rounds; ++round) {
        const QString dir = scratchDir(QStringLiteral("calc-all-%1").arg(round));
        copyDataset(sample, dir);
        const Database db(Connections(dir, dir), dir);
        const QString floorFile = QDir(dir).filePath(QStringLiteral("floor.db"));
        copyTableFile(db.tableFilePath(tables::ClockPunches), floorFile);

        test::ScriptedInteraction ui;
        ui.todayValue = options.today;
        ui.confirmAnswers = {true};
        timeproc::CalcAllOptions calc;
        calc.start = options.today.addDays(-364);
        calc.end = options.today;
        timeproc::CalcAllResult result;
        const double before = peakMemoryMb();
        const double ours = timed([&] { timeproc::calculateAll(db, calc, ui, result); });
        if (round == 0)
            memory = peakMemoryMb() - before;  // the peak only grows: the first round shows it
        const double floor = timed([&] { floorOfCalculateAll(floorFile); });
        seconds = round == 0 ? ours : std::min(seconds, ours);
        baseline = round == 0 ? floor : std::min(baseline, floor);
        dayRows = result.grid.rowCount();
    }
    reportRatio(QStringLiteral("Calculate All, %1 employees, a year (%2 day rows)").arg(options.employees).arg(dayRows),
                seconds, baseline, 2.0);
    reportValue(QStringLiteral("memory added during the run"), memory, QStringLiteral("MB"), 200);
});

}  // namespace

}  // namespace quorva::bench
