// Several programs writing one dataset at once: quorva-cli runs as separate processes beside
// this one, as a punch clock and an office would.

#include "data/dataset.h"
#include "data/database.h"
#include "leave/employee_views.h"
#include "leave/new_incident.h"
#include "tests/support/scripted_interaction.h"
#include "tests/support/temp_dataset.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

using namespace quorva;
using quorva::test::TempHome;

namespace {

// Passed as --today to every quorva-cli run, so each child process works on the same current date
// as the dates this test writes itself, such as 12/12/2026 below.
const QString Today = QStringLiteral("2026-12-12");

class ConcurrencyTest : public ::testing::Test {
protected:
    QStringList common() const
    {
        // Every run gets the same home, config directory, date format, date and data directory, so
        // the child processes and this test open one and the same dataset.
        return {"--home", home.path(), "--config-dir", home.file("config"), "--date-format", "M/d/yyyy",
                "--today", Today, "--data", data()};
    }
    QString data() const { return home.file("data"); }
    // Builds a new Database on each call over the data directory the children use, so each Dataset
    // below has its own connection apart from theirs.
    Database db() const { return Database(Connections(data(), home.path()), data()); }

    // Starts quorva-cli with the common options; the caller waits for it.
    void start(QProcess& p, const QStringList& args) const
    {
        p.setProgram(QStringLiteral(QUORVA_BIN_DIR "/quorva-cli"));
        p.setArguments(common() + args);
        p.start();
        // An ASSERT in a void helper returns only from this helper, so a test whose process fails
        // to start goes on past the call.
        ASSERT_TRUE(p.waitForStarted()) << p.errorString().toStdString();
    }
    int run(const QStringList& args) const
    {
        QProcess p;
        start(p, args);
        // Waits up to five minutes; the output and error text are read only to explain a nonzero
        // exit.
        p.waitForFinished(300000);
        EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString() << p.readAllStandardError().toStdString();
        return p.exitCode();
    }
    void sample(int employees, int days) const
    {
        // Runs quorva-cli's sample command on the data directory with the given employee and day
        // counts.
        run({"sample", data(), "--employees", QString::number(employees), "--days", QString::number(days)});
    }
    QString firstBadge() const
    {
        Dataset index;
        index.setDatabase(db());
        // The query has no conditions, so the badge comes from whichever row the dataset is on
        // after open.
        index.setQuery({tables::EmployeeIndex, {}, {}, true});
        index.open();
        return index.field("Badge/ID#").asString();
    }
    int punchCount() const
    {
        // Counts every row of ClockPunches, whatever the badge.
        Dataset punches;
        punches.setDatabase(db());
        punches.setQuery({tables::ClockPunches, {}, {}, true});
        punches.open();
        return punches.rowCount();
    }

    TempHome home;
};

}  // namespace

TEST_F(ConcurrencyTest, AnIncidentFollowsTheLatestRowAsStoredWhenItIsAppended)
{
    sample(3, 1);
    const QString badge = firstBadge();
    test::ScriptedInteraction ui;
    EmployeeViews views(db());
    ASSERT_TRUE(views.locate(badge));
    NewIncidentEntry entry(views.incidents, badge, ui);
    entry.selectType(IncidentType::Tardy);
    entry.setHoursText("2");
    // The entry is checked before the other writer posts, so anything it read while checking is
    // stale by the time it appends.
    ASSERT_TRUE(entry.checkEntry());

    // Another writer's row lands while the form is open, with a total of its own.
    Dataset other;
    // Posts through a separate Database from the one views uses, as another program would.
    other.setDatabase(db());
    other.setQuery({tables::Incidents, {}, {}, true});
    other.open();
    other.append();
    other.field("Badge/ID#").setString(badge);
    other.field("Leave Total").setFloat(40);
    other.field("Leave Cat").setString("Tard");
    other.post();

    // The appended incident must build on the other writer's total: 40 from that row plus these 2
    // hours gives 42, which a total taken when the form opened would not.
    ASSERT_TRUE(entry.appendIncident()) << ui.log.join('\n').toStdString();
    views.incidents.last();
    EXPECT_EQ(views.incidents.field("Leave Total").asFloat(), 42);
}

TEST_F(ConcurrencyTest, TwoProgramsAddingIncidentsForOneEmployeeKeepEveryBalance)
{
    sample(3, 1);
    const QString badge = firstBadge();
    Dataset ledger;
    ledger.setDatabase(db());
    ledger.setQuery({tables::Incidents, {Condition::equals("Badge/ID#", badge)}, {}, true});
    ledger.open();
    const int rowsBefore = ledger.rowCount();
    ledger.last();
    // With no rows yet for the badge, the running total starts from 0.
    const double totalBefore = ledger.isEmpty() ? 0 : ledger.field("Leave Total").asFloat();

    // Two loops of 50 tardies of one hour each, side by side.
    constexpr int PerLoop = 50;
    QStringList incident = common() + QStringList{"incident", badge, "--type", "Tardy", "--hours", "1", "--date",
                                                  "12/12/2026"};
    // Each argument is wrapped in single quotes so the shell keeps it as one word.
    for (QString& arg : incident)
        arg = "'" + arg + "'";
    // A shell prints "failed" only when a run exits nonzero, so empty output from both means all
    // 100 runs succeeded.
    const QString loop = QStringLiteral("for i in $(seq %1); do '%2' %3 >/dev/null || echo failed; done")
                             .arg(PerLoop)
                             .arg(QStringLiteral(QUORVA_BIN_DIR "/quorva-cli"), incident.join(' '));
    QProcess a, b;
    // Both shells are started before either is waited on, so their runs overlap.
    a.start("sh", {"-c", loop});
    b.start("sh", {"-c", loop});
    ASSERT_TRUE(a.waitForFinished(300000));
    ASSERT_TRUE(b.waitForFinished(300000));
    EXPECT_EQ(a.readAll(), "");
    EXPECT_EQ(b.readAll(), "");

    ledger.refresh();
    // 2 × 50 = 100 new rows; a lost append shows up here.
    ASSERT_EQ(ledger.rowCount(), rowsBefore + 2 * PerLoop);
    // Every new row follows from the one before it: the running total climbs by one each time.
    double expected = totalBefore;
    // With totalBefore 8 the new rows must read 9, 10, up to 108; two runs that read the same last
    // row would write the same total and break the climb.
    for (int row = rowsBefore; row < ledger.rowCount(); ++row) {
        ledger.moveTo(row);
        expected += 1;
        ASSERT_EQ(ledger.field("Leave Total").asFloat(), expected) << "row " << row;
    }
}

TEST_F(ConcurrencyTest, APunchClockIsNeverRefusedWhileCalculateAllRuns)
{
    sample(300, 365);
    // This process is the punch clock; it gives up on a lock held longer than this.
    TableFile::setBusyTimeout(800);
    Dataset clock;
    clock.setDatabase(db());
    clock.setQuery({tables::ClockPunches, {Condition::equals("Badge/ID#", "CLOCK")}, {}, true});
    clock.open();

    QProcess calcAll;
    start(calcAll, {"--yes", "calc-all", "--start", "12/13/2025", "--end", "12/12/2026", "--out",
                    home.file("calc.txt")});
    int appended = 0;
    QStringList refused;
    // One punch is tried about every 20 ms, since waitForFinished(20) doubles as the pause between
    // tries.
    while (calcAll.state() != QProcess::NotRunning) {
        try {
            clock.append();
            clock.field("Badge/ID#").setString("CLOCK");
            clock.field("Date").setDate(QDate(2026, 12, 12));
            clock.field("Occurrence").setString("1");
            clock.field("Time").setTime(QTime(8, 0));
            clock.post();
            ++appended;
        } catch (const EngineError& e) {
            // The refused row is cancelled so the next append starts afresh.
            clock.cancel();
            refused << e.message();
        }
        calcAll.waitForFinished(20);
    }
    TableFile::setBusyTimeout(5000);
    EXPECT_EQ(calcAll.exitCode(), 0) << calcAll.readAll().toStdString();
    EXPECT_TRUE(refused.isEmpty()) << refused.join('\n').toStdString();
    EXPECT_GT(appended, 0);
    clock.refresh();
    // Only CLOCK rows match the query, so the count equals appended only if each accepted post was
    // stored once.
    EXPECT_EQ(clock.rowCount(), appended);
}

TEST_F(ConcurrencyTest, AdvanceKilledPartWayLeavesNoneOfItsPunches)
{
    sample(60, 1);
    const int before = punchCount();
    const QStringList advance{"--yes",    "advance",     "--start", "1/1/2025", "--end", "12/31/2026", "--days",
                              "Mon,Tue,Wed,Thu,Fri", "--sets", "12,34,56,78", "--all"};

    // Killed once it has written a good part of its rows.
    QProcess killed;
    start(killed, advance);
    // The file with the -wal suffix beside QUORVA7.DB; its growing size is taken as the sign that
    // advance is writing.
    const QString wal = QDir(data()).filePath("QUORVA7.DB-wal");
    QElapsedTimer waited;
    waited.start();
    // Stops waiting at 4 MiB, when the process ends, or after two minutes.
    while (QFileInfo(wal).size() < 4 * 1024 * 1024 && killed.state() == QProcess::Running && waited.elapsed() < 120000)
        QThread::msleep(5);
    // If advance finished first, nothing was cut short, so the test stops instead of passing
    // without a kill.
    ASSERT_EQ(killed.state(), QProcess::Running) << "the run ended before it could be stopped";
    // On Unix this sends SIGKILL, so the process has no chance to finish or undo anything.
    killed.kill();
    killed.waitForFinished();
    EXPECT_EQ(punchCount(), before);

    // Run again to its end: its punches once, none left over from the run stopped.
    run(advance);
    // 2025 and 2026 each have 261 weekdays.
    const int weekdays = 2 * 261;  // of 2025 and 2026
    // 60 employees × 522 weekdays × 8 = 250560 more rows; any left from the killed run would push
    // the count past this.
    EXPECT_EQ(punchCount(), before + 60 * weekdays * 8);
}
