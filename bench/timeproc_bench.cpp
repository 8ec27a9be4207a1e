// Calculate All over a year of punches against the floor of the same work in SQLite: reading
// every punch and writing each evaluated punch's Amount and Category once. The floor starts
// from a copy of the punches as Calculate All found them, amounts and categories not yet
// written, so both write the same new values into the same rows.

#include "bench/bench.h"
#include "data/database.h"
#include "data/dataset.h"
#include "tools/sample_data.h"
#include "tests/support/scripted_interaction.h"
#include "timeproc/calculate_all.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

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

// Calculate All over the year up to today, answering its question with Yes.
void calculateYear(const Database& db, const QDate& today, timeproc::CalcAllResult& result)
{
    test::ScriptedInteraction ui;
    ui.todayValue = today;
    ui.confirmAnswers = {true};
    timeproc::CalcAllOptions calc;
    calc.start = today.addDays(-364);
    calc.end = today;
    timeproc::calculateAll(db, calc, ui, result);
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

        timeproc::CalcAllResult result;
        const double before = peakMemoryMb();
        const double ours = timed([&] { calculateYear(db, options.today, result); });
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

    // Once more, on a fresh copy, while another program appends a punch every 50 ms.
    const QString dir = scratchDir(QStringLiteral("calc-all-writer"));
    copyDataset(sample, dir);
    QProcess writer;
    writer.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--punch-writer"), dir});
    if (!writer.waitForReadyRead(30000)) {  // "ready" once its table is open
        std::printf("  the punch writer did not start: %s\n", qPrintable(writer.errorString()));
        return;
    }
    writer.readLine();
    const Database db(Connections(dir, dir), dir);
    timeproc::CalcAllResult result;
    const double withWriter = timed([&] { calculateYear(db, options.today, result); });
    QFile(QDir(dir).filePath(QStringLiteral("stop-writer"))).open(QIODevice::WriteOnly);
    writer.waitForFinished(30000);
    const QStringList figures = QString::fromUtf8(writer.readAll()).trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (figures.size() != 3) {
        std::printf("  the punch writer gave no figures\n");
        return;
    }
    std::printf("  Calculate All beside a punch writer: %.3f s; the writer appended %s punches, %s refused\n",
                withWriter, qPrintable(figures[1]), qPrintable(figures[2]));
    reportValue(QStringLiteral("longest wait of the punch writer during Calculate All"), figures[0].toDouble(),
                QStringLiteral("s"), 0.5);
});

}  // namespace

int punchWriter(const QString& datasetDir)
{
    const Database db(Connections(datasetDir, datasetDir), datasetDir);
    Dataset punches;
    punches.setDatabase(db);
    // Only appended rows: a condition that matches nothing keeps the result empty.
    punches.setQuery({tables::ClockPunches, {Condition::equals(QStringLiteral("Badge/ID#"), QVariant())}, {}, true});
    punches.open();
    std::printf("ready\n");
    std::fflush(stdout);

    const QString stopFile = QDir(datasetDir).filePath(QStringLiteral("stop-writer"));
    double longest = 0;
    int appended = 0, refused = 0;
    auto next = std::chrono::steady_clock::now();
    while (!QFileInfo::exists(stopFile)) {
        next += std::chrono::milliseconds(50);
        std::this_thread::sleep_until(next);
        QElapsedTimer waited;
        waited.start();
        try {
            punches.append();
            punches.field(QStringLiteral("Badge/ID#")).setString(QStringLiteral("CLOCK"));
            punches.field(QStringLiteral("Date")).setDate(QDate::currentDate());
            punches.field(QStringLiteral("Occurrence")).setString(QStringLiteral("1"));
            punches.field(QStringLiteral("Time")).setTime(QTime::currentTime());
            punches.post();
            ++appended;
        } catch (const EngineError&) {
            punches.cancel();
            ++refused;
        }
        longest = std::max(longest, double(waited.nsecsElapsed()) / 1e9);
        next = std::max(next, std::chrono::steady_clock::now());
    }
    std::printf("%.3f %d %d\n", longest, appended, refused);
    return 0;
}

}  // namespace quorva::bench
