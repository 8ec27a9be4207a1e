// Start-up: from starting the desktop program to its main window shown, with the sample
// dataset of 2,000 employees, against an empty Qt window started the same way.

#include "bench/bench.h"
#include "data/password_config.h"
#include "tools/sample_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <cstdio>

namespace quorva::bench {

namespace {

// Seconds from starting the program to its exit; the best of several runs, as the first
// pays for a cold file cache.
double startSeconds(const QString& program, const QStringList& arguments, int runs)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("DISPLAY")) && !env.contains(QStringLiteral("WAYLAND_DISPLAY")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        const double s = timed([&] {
            p.start(program, arguments);
            p.waitForFinished(60000);
        });
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            std::printf("  %s failed to start or exit cleanly:\n%s\n", qPrintable(program), p.readAll().constData());
            return -1;
        }
        best = std::min(best, s);
    }
    return best;
}

void startup()
{
    const QString bin = QCoreApplication::applicationDirPath();
    const QString home = scratchDir(QStringLiteral("startup-home"));
    const QString config = scratchDir(QStringLiteral("startup-config"));
    SampleOptions options;
    options.employees = 2000;
    options.days = 30;
    options.today = QDate::currentDate();
    createSampleDataset(home, options);
    writeSampleDepartmentList(home);
    // An existing QRX.CFG with the passwords off, so nothing waits for an answer.
    writePasswordConfig(QDir(home).filePath(QStringLiteral("QRX.CFG")), PasswordConfig::defaults());

    const int runs = 5;
    const double ours = startSeconds(bin + QStringLiteral("/quorva"),
                                     {QStringLiteral("--home"), home, QStringLiteral("--config-dir"), config,
                                      QStringLiteral("--benchmark-startup")},
                                     runs);
    const double baseline = startSeconds(bin + QStringLiteral("/quorva-bench-empty-window"), {}, runs);
    if (ours < 0 || baseline < 0)
        return;
    reportValue(QStringLiteral("main window shown, 2,000 employees"), ours, QStringLiteral("s"), 1.0);
    // The program opens seven table files and builds some sixty controls and two dozen
    // drawn pictures; an empty window does none of that.
    reportRatio(QStringLiteral("start-up against an empty Qt window"), ours, baseline, 8.0);
}

Register r{"startup", "desktop program start to main window shown, sample dataset of 2,000 employees", startup};

}  // namespace

}  // namespace quorva::bench
