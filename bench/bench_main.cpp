// quorva-bench [--quick] [SECTION...]: runs the benchmark sections and prints their ratios.

#include "bench/bench.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <sqlite3.h>
#include <memory>

namespace quorva::bench {

namespace {
// Set from --quick in main and read by scaled().
bool quick = false;
// Created lazily by scratchDir() and reset at the end of main, which removes the temporary tree.
std::unique_ptr<QTemporaryDir> scratchRoot;
}  // namespace

// Being a function-local static, the list exists by the time any Register in another file's static
// initialisation pushes into it, whatever order those files initialise in.
std::vector<Section>& sections()
{
    static std::vector<Section> all;
    return all;
}

// Runs during static initialisation, before main. Sections run in the order they were registered.
Register::Register(const char* name, const char* description, std::function<void()> run)
{
    sections().push_back({QString::fromLatin1(name), QString::fromLatin1(description), std::move(run)});
}

// A zero baseline gives a ratio of 0, which always reports ok. The test is inclusive: ours 1.2 s
// against a baseline of 0.8 s gives 1.50, which is ok against a goal of 1.5.
void reportRatio(const QString& what, double ours, double baseline, double goal)
{
    const double ratio = baseline > 0 ? ours / baseline : 0;
    std::printf("  %-58s %9.3f s  baseline %9.3f s  ratio %5.2f  (goal <= %.1f) %s\n", qPrintable(what), ours,
                baseline, ratio, goal, ratio <= goal ? "ok" : "OVER");
    std::fflush(stdout);
}

void reportValue(const QString& what, double value, const QString& unit, double goal)
{
    // Unlike reportRatio, the test is strict: a value equal to its goal prints OVER.
    std::printf("  %-58s %9.3f %-4s (goal < %g %s) %s\n", qPrintable(what), value, qPrintable(unit), goal,
                qPrintable(unit), value < goal ? "ok" : "OVER");
    std::fflush(stdout);
}

sqlite3* rawOpen(const QString& path)
{
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    // Write-ahead logging is recorded in the file itself, while synchronous=NORMAL applies only to
    // this connection.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    return db;
}

void copyTableFile(const QString& from, const QString& to)
{
    sqlite3* source = rawOpen(from);
    sqlite3* target = nullptr;
    sqlite3_open(QFile::encodeName(to).constData(), &target);
    // The backup API with a step of -1 copies every page in one step. Because the source is opened
    // through rawOpen, rows still held in its write-ahead log are included.
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
    if (backup) {
        sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
    }
    sqlite3_exec(target, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_close(target);
    sqlite3_close(source);
}

double timed(const std::function<void()>& fn)
{
    QElapsedTimer t;
    t.start();
    fn();
    return double(t.nsecsElapsed()) / 1e9;
}

// VmHWM is given in kB, so "VmHWM: 204800 kB" yields 200 MB. Returns 0 where /proc/self/status
// cannot be read or has no such line.
double peakMemoryMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// An n of 1 or less runs fn once.
double bestOf(int n, const std::function<void()>& fn)
{
    double best = timed(fn);
    for (int i = 1; i < n; ++i)
        best = std::min(best, timed(fn));
    return best;
}

// The same name always yields an emptied directory, so a section rerun starts from nothing.
QString scratchDir(const QString& name)
{
    if (!scratchRoot)
        scratchRoot = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/quorva-bench-XXXXXX"));
    const QString dir = scratchRoot->filePath(name);
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    return dir;
}

int scaled(int n)
{
    // In quick mode, 1,000,000 becomes 100,000 and 5 becomes 1, since the result never falls below
    // 1.
    return quick ? std::max(1, n / 10) : n;
}

}  // namespace quorva::bench

int main(int argc, char** argv)
{
    using namespace quorva::bench;
    // The writer mode is checked before QApplication is created, and only with exactly two
    // arguments.
    if (argc == 3 && std::strcmp(argv[1], "--punch-writer") == 0)
        return punchWriter(QString::fromLocal8Bit(argv[2]));
    QApplication app(argc, argv);
    QStringList wanted = app.arguments().mid(1);
    // removeAll drops --quick and counts it; what remains is the list of section names.
    quick = wanted.removeAll(QStringLiteral("--quick")) > 0;
    std::printf("Quorva benchmarks%s\n", quick ? " (quick: a tenth of the work)" : "");
    for (const Section& s : sections()) {
        // With no names given, every section runs.
        if (!wanted.isEmpty() && !wanted.contains(s.name))
            continue;
        std::printf("\n[%s] %s\n", qPrintable(s.name), qPrintable(s.description));
        std::fflush(stdout);
        s.run();
    }
    scratchRoot.reset();
    return 0;
}
