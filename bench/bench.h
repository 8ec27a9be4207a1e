#pragma once
// The benchmark program: each section measures one of our operations against a baseline
// doing the same work another way in the same run, and prints the ratio beside its goal.

#include <QElapsedTimer>

struct sqlite3;
#include <QString>
#include <functional>
#include <vector>

namespace quorva::bench {

struct Section {
    QString name;
    QString description;
    std::function<void()> run;
};

std::vector<Section>& sections();

// Registers a section at start-up: static Register r{"name", "what", [] { ... }};
struct Register {
    Register(const char* name, const char* description, std::function<void()> run);
};

// Prints one result line: what, our time, the baseline's, their ratio and the goal.
void reportRatio(const QString& what, double oursSeconds, double baselineSeconds, double goalRatio);
// Prints one absolute figure against its goal ("first screen 0.05 s (goal < 0.2 s)").
void reportValue(const QString& what, double value, const QString& unit, double goal);

// A table file opened straight through the SQLite C API, with the journal and durability
// settings the program's own connections use: the baselines' side of a comparison.
sqlite3* rawOpen(const QString& path);
// A copy of a table file as its readers see it now (its write-ahead log included), for a
// baseline that must start from the same rows as the operation it is compared with.
void copyTableFile(const QString& from, const QString& to);

// Seconds taken by fn.
double timed(const std::function<void()>& fn);
// The fastest of n runs of fn: short runs on a busy machine swing widely, the best of a few
// is the steadier figure.
double bestOf(int n, const std::function<void()>& fn);
// The process's peak resident memory so far, in megabytes.
double peakMemoryMb();
// A fresh scratch directory for a section, removed at exit.
QString scratchDir(const QString& name);
// A dataset whose Attendance Incidents hold `rows` rows over 500 employees.
QString attendanceLedger(int rows);
// Scale factor from the command line (--quick divides the work by 10).
int scaled(int n);

// The other program of a measurement that needs two: `quorva-bench --punch-writer DIR` appends
// a punch to the dataset in DIR every 50 ms, as a punch clock would, until the file
// "stop-writer" appears there, and prints its longest wait, its appends and its refusals.
int punchWriter(const QString& datasetDir);

}  // namespace quorva::bench
