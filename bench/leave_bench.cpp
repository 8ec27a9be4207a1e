// The leave ledger: recalculating a long ledger against the same reads and updates issued
// straight to SQLite, and the whole office's accrual run.

#include "bench/bench.h"
#include "data/dataset.h"
#include "leave/leave_operations.h"
#include "tools/sample_data.h"
#include "leave/ledger_rules.h"
#include "leave/recalculation.h"
#include "tests/support/scripted_interaction.h"

#include <QFile>
#include <cstdio>
#include <sqlite3.h>

namespace quorva::bench {

namespace {

// Nine codes cycled by i % 9; the last one is four spaces.
const char* const Codes[] = {"Vac+", "Sic+", "Vac-", "Sic-", "Tard", "UnEx", "ExLv", "Comp", "    "};

// Every row belongs to badge 1001, with zero balances and leave hours of 0.25 × (i % 33), from 0
// to 8.0; for example, row 34 gets 0.25. All rows go in as a single transaction.
void fillLedger(const QString& path, int rows)
{
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       R"(INSERT INTO "quorva4" ("Badge/ID#", "Leave Hours", "Leave Cat", "Update", "Vac Avail", )"
                       R"("Vac Taken", "Sick Avail", "Sick Taken", "Leave Total") VALUES ('1001', ?, ?, '2026-01-01', 0, 0, 0, 0, 0))",
                       -1, &st, nullptr);
    for (int i = 0; i < rows; ++i) {
        sqlite3_bind_double(st, 1, 0.25 * (i % 33));
        sqlite3_bind_text(st, 2, Codes[i % 9], -1, SQLITE_STATIC);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// The same rebuild written against the C API: read the employee's rows in order (whole rows,
// as the ledger view reads them), derive each from the one before by the same rule, update
// the five balances.
void rawRecalculate(const QString& path)
{
    sqlite3* db = rawOpen(path);
    sqlite3_stmt* sel = nullptr;
    sqlite3_stmt* upd = nullptr;
    sqlite3_prepare_v2(db,
                       R"(SELECT rowid, * FROM "quorva4" WHERE "Badge/ID#" = '1001' ORDER BY rowid)",
                       -1, &sel, nullptr);
    sqlite3_prepare_v2(db,
                       R"(UPDATE "quorva4" SET "Vac Taken" = ?, "Vac Avail" = ?, "Sick Taken" = ?, "Sick Avail" = ?, )"
                       R"("Leave Total" = ? WHERE rowid = ?)",
                       -1, &upd, nullptr);
    // All the rows are read first, and the updates run afterwards in one write transaction.
    std::vector<std::tuple<qint64, double, QString>> rows;
    Balances previous;
    bool first = true;
    while (sqlite3_step(sel) == SQLITE_ROW) {
        // The employee's first row only seeds the starting balances and is not rewritten. For the
        // other rows, result columns 9 and 10 supply the hours and the code.
        if (first) {
            // Columns after rowid: 8 Vac Taken, 7 Vac Avail, 13 Sick Taken, 12 Sick Avail, 11 Leave Total.
            previous = {sqlite3_column_double(sel, 8), sqlite3_column_double(sel, 7), sqlite3_column_double(sel, 13),
                        sqlite3_column_double(sel, 12), sqlite3_column_double(sel, 11)};
            first = false;
            continue;
        }
        rows.emplace_back(sqlite3_column_int64(sel, 0), sqlite3_column_double(sel, 9),
                          QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(sel, 10))));
    }
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const auto& [rowid, hours, code] : rows) {
        // Each row is derived from the balances just computed for the row before it, so an error
        // carries forward to every later row.
        previous = deriveLedgerRow(LedgerOperation::Recalculation, previous, hours, code).balances;
        const double values[] = {previous.vacTaken, previous.vacAvail, previous.sickTaken, previous.sickAvail,
                                 previous.leaveTotal};
        for (int i = 0; i < 5; ++i)
            sqlite3_bind_double(upd, i + 1, values[i]);
        sqlite3_bind_int64(upd, 6, rowid);
        sqlite3_step(upd);
        sqlite3_reset(upd);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(sel);
    sqlite3_finalize(upd);
    sqlite3_close(db);
}

// The five balances of the highest rowid, written to 17 significant digits so that any difference
// between doubles shows. The text is empty for an empty table.
QString lastBalances(const QString& path)
{
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       R"(SELECT "Vac Taken", "Vac Avail", "Sick Taken", "Sick Avail", "Leave Total" FROM "quorva4" )"
                       R"(ORDER BY rowid DESC LIMIT 1)",
                       -1, &st, nullptr);
    QString text;
    if (sqlite3_step(st) == SQLITE_ROW)
        for (int i = 0; i < 5; ++i)
            text += QString::number(sqlite3_column_double(st, i), 'g', 17) + QLatin1Char(' ');
    sqlite3_finalize(st);
    sqlite3_close(db);
    return text;
}

Register recalc("recalc", "recalculating a ledger of 20,000 rows", [] {
    // Both datasets get the same ledger. Only the rebuild itself is timed, and for our side the
    // timing includes opening the dataset.
    const int rows = scaled(20000);
    const QString ours = scratchDir(QStringLiteral("recalc-ours"));
    const QString raw = scratchDir(QStringLiteral("recalc-raw"));
    createDataset(ours);
    createDataset(raw);
    fillLedger(ours + QStringLiteral("/QUORVA4.DB"), rows);
    fillLedger(raw + QStringLiteral("/QUORVA4.DB"), rows);

    const double baseline = timed([&] { rawRecalculate(raw + QStringLiteral("/QUORVA4.DB")); });
    test::ScriptedInteraction ui;
    // Supplies one yes answer, should the recalculation ask for confirmation.
    ui.confirmAnswers = {true};
    Dataset incidents;
    incidents.setDatabase(Database(Connections(ours, ours), ours));
    incidents.setQuery({tables::Incidents, {Condition::equals(col::Badge, QStringLiteral("1001"))}, {}, true});
    const double seconds = timed([&] {
        incidents.open();
        recalculateLedger(incidents, QStringLiteral("1001"), ui);
    });
    reportRatio(QStringLiteral("recalculate %1 ledger rows").arg(rows), seconds, baseline, 2.0);
    // A correctness check alongside the timing: a line is printed only when the final balances
    // differ.
    if (lastBalances(ours + QStringLiteral("/QUORVA4.DB")) != lastBalances(raw + QStringLiteral("/QUORVA4.DB")))
        std::printf("  the two rebuilds DISAGREE on the last row's balances\n");
});

// Builds a sample office of 2,000 employees (200 with --quick) over 5 days, with a fixed today.
// Only the command is timed.
Register anniversary("anniversary", "anniversary perform --all over 2,000 employees", [] {
    const QString dir = scratchDir(QStringLiteral("anniversary"));
    SampleOptions options;
    options.employees = scaled(2000);
    options.days = 5;
    options.today = QDate(2026, 12, 12);
    createSampleDataset(dir, options);
    test::ScriptedInteraction ui;
    ui.todayValue = options.today;
    for (int i = 0; i < 10000; ++i)
        ui.confirmAnswers.push_back(true);  // as --yes answers
    const Database db(Connections(dir, dir), dir);
    const double seconds = timed([&] { runAnniversaryCommand(db, true, true, QString(), ui); });
    reportValue(QStringLiteral("anniversary perform --all, %1 employees").arg(options.employees), seconds,
                QStringLiteral("s"), 5.0);
});

}  // namespace

}  // namespace quorva::bench
