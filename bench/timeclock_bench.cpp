// The punch station beside the office: punches through quorva-cli, four at a time, while
// Calculate All runs over a year of punches in another process.

#include "bench/bench.h"
#include "data/dataset.h"
#include "tools/sample_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTextStream>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace quorva::bench {

namespace {

// Builds a year of sample punches and adds four timeclock config rows. It then runs Calculate All
// in one quorva-cli process while four threads punch, each punch a separate quorva-cli run.
Register punches("punch", "quorva-cli punch, four loops, while Calculate All runs over 500 employees and 365 days", [] {
    const QString dir = scratchDir(QStringLiteral("punch"));
    SampleOptions options;
    options.employees = scaled(500);
    options.days = 365;
    options.today = QDate(2026, 12, 12);
    createSampleDataset(dir, options);
    constexpr int Loops = 4;
    {
        // The block scopes the config dataset, so it is destroyed before any quorva-cli process
        // starts.
        Dataset config;
        config.setDatabase(Database(Connections(dir, dir), dir));
        config.setQuery({tables::TimeclockConfig, {}, {}, true});
        config.open();
        // One row per loop, badges LOOP0 to LOOP3, the same badges the punch threads use below.
        for (int loop = 0; loop < Loops; ++loop) {
            config.append();
            config.field(col::Badge).setString(QStringLiteral("LOOP%1").arg(loop));
            config.post();
        }
    }
    const QString cli = QCoreApplication::applicationDirPath() + QStringLiteral("/quorva-cli");
    // Shared by the office run and every punch, so all of them see the same home, data, date
    // format and today.
    const QStringList common{"--home", dir, "--config-dir", dir, "--data", dir, "--date-format", "M/d/yyyy",
                             "--today", "2026-12-12"};

    QProcess office;
    office.setProgram(cli);
    // --start lies 364 days before --end, a year that ends on the sample's today.
    office.setArguments(common + QStringList{"--yes", "calc-all", "--start", "12/13/2025", "--end", "12/12/2026",
                                             "--out", QDir(dir).filePath("calc.txt")});
    // Written once by this thread after the office run ends and read by every punch thread without
    // the mutex, hence atomic.
    std::atomic<bool> officeDone{false};
    // Guards times and refused, which all four threads write.
    std::mutex lock;
    std::vector<double> times;
    int refused = 0;
    // Started before the office process, so officeSeconds and total both include its start-up.
    QElapsedTimer wall;
    wall.start();
    office.start();
    office.waitForStarted();

    // Each loop punches while Calculate All runs, and at least a few times.
    std::vector<std::thread> loops;
    for (int loop = 0; loop < Loops; ++loop) {
        loops.emplace_back([&, loop] {
            // Each thread makes at least 20 punches and goes on until officeDone is set, so
            // punching lasts as long as Calculate All does.
            for (int i = 0; i < 20 || !officeDone; ++i) {
                QProcess p;
                p.setProgram(cli);
                // The punch time is i seconds after midnight, so each of a thread's punches has
                // its own --now: i = 75 gives 00:01:15.
                const QString now = QTime(0, 0).addSecs(i).toString(QStringLiteral("HH:mm:ss"));
                p.setArguments(common + QStringList{"--now", now, "punch", QStringLiteral("LOOP%1").arg(loop), "--code", "1"});
                QElapsedTimer t;
                t.start();
                p.start();
                p.waitForFinished(-1);
                const double seconds = t.nsecsElapsed() / 1e9;
                // The lock is taken only after the process has finished, so the timing itself
                // never waits on other threads.
                std::lock_guard<std::mutex> guard(lock);
                times.push_back(seconds);
                // A crash and a nonzero exit code both count as refused.
                if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
                    ++refused;
            }
        });
    }
    office.waitForFinished(-1);
    const double officeSeconds = wall.nsecsElapsed() / 1e9;
    // Set before the joins, so each thread stops after its current punch once it has made 20.
    officeDone = true;
    for (std::thread& t : loops)
        t.join();
    const double total = wall.nsecsElapsed() / 1e9;

    // The empty check guards max_element, which would answer end() on an empty vector.
    const double slowest = times.empty() ? 0 : *std::max_element(times.begin(), times.end());
    QTextStream(stdout) << QStringLiteral("  Calculate All took %1 s; %2 punches in %3 s beside it and after: %4 per second\n")
                               .arg(officeSeconds, 0, 'f', 2)
                               .arg(times.size())
                               .arg(total, 0, 'f', 2)
                               .arg(times.size() / total, 0, 'f', 1);
    reportValue(QStringLiteral("slowest punch (a whole quorva-cli run)"), slowest, QStringLiteral("s"), 1.0);
    reportValue(QStringLiteral("punches refused"), refused, QString(), 1);
});

}  // namespace

}  // namespace quorva::bench
