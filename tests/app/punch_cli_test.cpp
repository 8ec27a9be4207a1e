// quorva-cli punch as badge readers and scripts run it: its texts and exit statuses, and
// punches from several processes stored while Calculate All runs over the same table.

#include "data/dataset.h"
#include "data/database.h"
#include "tests/support/temp_dataset.h"
#include "tests/support/test_io.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <map>

using namespace quorva;
using quorva::test::TempHome;

namespace {

using CliRun = quorva::test::ProgramRun;

class PunchCliTest : public ::testing::Test {
protected:
    // employeePasswords writes QRX.INI into this directory and cannot open the file unless it
    // exists.
    void SetUp() override { QDir().mkpath(home.file("config")); }

    QStringList common() const
    {
        // The fixed --today is why the stored punch dates below all read 12/12/2026.
        return {"--home",  home.path(), "--config-dir", home.file("config"), "--date-format", "M/d/yyyy",
                "--today", "2026-12-12", "--data",      data()};
    }
    QString data() const { return home.file("data"); }
    Database db() const { return Database(Connections(data(), home.path()), data()); }

    CliRun cli(const QStringList& args) const
    {
        // Each run gets five minutes; the result carries its exit status, output lines and error
        // text.
        return test::runProgram(QStringLiteral(QUORVA_BIN_DIR "/quorva-cli"), common() + args, 300000);
    }
    void employeePasswords(bool on) const
    {
        // Truncate rewrites the whole file, so each case's eep setting replaces the previous one.
        QFile ini(home.file("config/QRX.INI"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // With eep=true the cases below expect a password check before the punch.
        ini.write(on ? "[options]\neep=true\n" : "[options]\neep=false\n");
    }
    void addConfig(const QString& badge, const QString& password) const
    {
        Dataset ds;
        ds.setDatabase(db());
        ds.setQuery({tables::TimeclockConfig, {}, {}, true});
        ds.open();
        ds.append();
        ds.field(col::Badge).setString(badge);
        // An empty password leaves the field unset, which the B200 case expects to be refused with
        // "You Have No Password!".
        if (!password.isEmpty())
            ds.field(col::Password).setString(password);
        ds.post();
    }
    QStringList punches(const QString& column = col::Occurrence) const
    {
        Dataset ds;
        ds.setDatabase(db());
        ds.setQuery({tables::ClockPunches, {}, {}, true});
        ds.open();
        QStringList values;
        // Collects one column of every stored punch, in the order the dataset reads them.
        for (ds.first(); !ds.eof(); ds.next())
            values << ds.field(column).asString();
        return values;
    }

    TempHome home;
};

}  // namespace

TEST_F(PunchCliTest, TextsAndExitStatuses)
{
    ASSERT_EQ(cli({"init", data()}).status, 0);
    addConfig("A100", "secret");
    addConfig("B200", "");
    struct Case {
        bool passwordsOn;
        QStringList args;
        int status;
        QString line;
    };
    // Fields per case are passwords on or off, arguments for punch, expected exit status and
    // expected single output line; "a100" expects Not Found because badges are matched by case,
    // and Z999 with passwords on gets the wrong-password text, not Not Found.
    const Case cases[] = {
        {false, {"A100", "--code", "1", "--now", "08:00:05"}, 0, "information: A100 Punched at 08:00:05"},
        {false, {"A100", "--code", "9c", "--now", "10:30:00"}, 0, "information: A100 Punched at 10:30:00"},
        {false, {"a100", "--code", "1"}, 1, "error: Not Found in Database, Contact your Supervisor!"},
        {false, {"", "--code", "1"}, 1, "error: Please Enter your Badge/ID#!"},
        {false, {"A100", "--code", "9"}, 1, "error: Select an 'Other' Clockout Category, Please!"},
        {true, {"A100", "--code", "2"}, 1, "error: Please Enter your Password!"},
        {true, {"A100", "--code", "2", "--password", "nope"}, 1, "error: Password is Not Correct!"},
        {true, {"Z999", "--code", "2", "--password", "x"}, 1, "error: Password is Not Correct!"},
        {true, {"B200", "--code", "2", "--password", "x"}, 1,
         "error: You Have No Password! Press Change Password to Enter One."},
        {true, {"A100", "--code", "2", "--password", "secret", "--now", "17:00:00"}, 0,
         "information: A100 Punched at 17:00:00"},
    };
    for (const Case& c : cases) {
        employeePasswords(c.passwordsOn);
        // --now is an option of the run, before the command.
        QStringList args = c.args;
        const qsizetype now = args.indexOf("--now");
        // For example {"A100", "--code", "1", "--now", "08:00:05"} becomes {"--now", "08:00:05",
        // "punch", "A100", "--code", "1"}; the cases always put --now last.
        if (now >= 0)
            args = args.mid(now, 2) + QStringList{"punch"} + args.mid(0, now);
        else
            args.prepend("punch");
        const CliRun r = cli(args);
        EXPECT_EQ(r.status, c.status) << args.join(' ').toStdString() << "\n" << r.err.toStdString();
        EXPECT_EQ(r.out, QStringList({c.line})) << args.join(' ').toStdString();
    }
    // Only the three cases with status 0 store a punch, in order, and "9c" is stored as "9C".
    EXPECT_EQ(punches(), QStringList({"1", "9C", "2"}));
    EXPECT_EQ(punches(col::Date), QStringList(3, "12/12/2026"));

    // Wrong usage: no code, an unknown code, a missing badge.
    for (const QStringList& args : {QStringList{"punch", "A100"}, QStringList{"punch", "A100", "--code", "9N"},
                                    QStringList{"punch", "--code", "1"}})
        EXPECT_EQ(cli(args).status, 2) << args.join(' ').toStdString();
    // None of the usage errors stores a punch.
    EXPECT_EQ(punches().size(), 3);
}

// Four punch loops of real processes while Calculate All runs twice over the same table: every
// punch stored once, none refused.
TEST_F(PunchCliTest, NoPunchIsLostOrRefusedWhileCalculateAllRuns)
{
    constexpr int Employees = 200;
    constexpr int Days = 60;
    constexpr int Loops = 4;
    constexpr int PunchesPerLoop = 100;
    ASSERT_EQ(cli({"sample", data(), "--employees", QString::number(Employees), "--days", QString::number(Days)}).status, 0);
    employeePasswords(false);
    for (int loop = 0; loop < Loops; ++loop)
        addConfig(QStringLiteral("LOOP%1").arg(loop), {});
    // Punches already made by the sample data, counted so the check at the end adds only the
    // loops' rows.
    const int before = int(punches().size());

    const QString calcAll =
        QStringLiteral("'%1' %2 --yes calc-all --start 10/1/2026 --end 12/12/2026 --out '%3'")
            .arg(QStringLiteral(QUORVA_BIN_DIR "/quorva-cli"), "'" + common().join("' '") + "'", home.file("calc.txt"));
    QProcess office;
    // Runs calc-all twice, one after the other; "done" is printed only if both exit 0.
    office.start("sh", {"-c", calcAll + " >/dev/null && " + calcAll + " >/dev/null && echo done"});
    ASSERT_TRUE(office.waitForStarted());

    // Each loop punches its own badge, the punch number as its time, and reports any failure.
    std::vector<std::unique_ptr<QProcess>> loops;
    for (int loop = 0; loop < Loops; ++loop) {
        // (Put together by hand: QString::arg would take printf's %02d for a place of its own.)
        const QString script =
            QStringLiteral("for i in $(seq ") + QString::number(PunchesPerLoop) +
            QStringLiteral("); do t=$(printf '00:%02d:%02d' $((i / 60)) $((i % 60))); out=$('") +
            QStringLiteral(QUORVA_BIN_DIR "/quorva-cli") + "' '" + common().join("' '") +
            QStringLiteral("' --now $t punch LOOP") + QString::number(loop) +
            QStringLiteral(" --code 1 2>&1) || echo \"refused $i: $out\"; done");
        // Held by unique_ptr because QProcess, a QObject, can be neither copied nor moved.
        loops.push_back(std::make_unique<QProcess>());
        loops.back()->start("sh", {"-c", script});
    }
    for (auto& p : loops) {
        // The punch loops are waited for first, then the office shell.
        ASSERT_TRUE(p->waitForFinished(300000));
        EXPECT_EQ(p->readAll(), "");
    }
    ASSERT_TRUE(office.waitForFinished(300000));
    EXPECT_EQ(office.readAll(), "done\n");

    // Every punch present exactly once.
    Dataset ds;
    ds.setDatabase(db());
    ds.setQuery({tables::ClockPunches, {}, {}, true});
    ds.open();
    std::map<QString, int> seen;
    for (ds.first(); !ds.eof(); ds.next()) {
        const QString badge = ds.field(col::Badge).asString();
        if (badge.startsWith("LOOP"))
            ++seen[badge + " " + ds.field(col::Time).asString()];
    }
    // 4 loops × 100 punches = 400 distinct keys.
    EXPECT_EQ(int(seen.size()), Loops * PunchesPerLoop);
    for (const auto& [punch, count] : seen)
        EXPECT_EQ(count, 1) << punch.toStdString();
    EXPECT_EQ(ds.rowCount(), before + Loops * PunchesPerLoop);
}

TEST(OpenWindowOption, AnUnknownWindowIsRefusedWithTheNames)
{
    QProcess p;
    // Runs the windowed program rather than quorva-cli, on Qt's offscreen platform so no display
    // is needed.
    p.setProgram(QStringLiteral(QUORVA_BIN_DIR "/quorva"));
    p.setArguments({"--open", "nosuch"});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start();
    ASSERT_TRUE(p.waitForFinished(60000));
    // Exit status 2, the same status the punch tests expect for wrong usage.
    EXPECT_EQ(p.exitCode(), 2);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(err.contains("unknown window 'nosuch'")) << err.toStdString();
    // The message has to list the window names it accepts, and timeclock and punches have to
    // appear together in that order.
    EXPECT_TRUE(err.contains("timeclock, punches")) << err.toStdString();
}

// The punch station starts on the dataset given and stays up until it is closed.
TEST_F(PunchCliTest, ThePunchStationStartsAlone)
{
    ASSERT_EQ(cli({"init", data()}).status, 0);
    QProcess p;
    p.setProgram(QStringLiteral(QUORVA_BIN_DIR "/quorva"));
    p.setArguments(common() + QStringList{"--open", "timeclock"});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start();
    ASSERT_TRUE(p.waitForStarted());
    // Still running after three seconds counts as staying up; if it exits, its error text explains
    // why.
    EXPECT_FALSE(p.waitForFinished(3000)) << p.readAllStandardError().toStdString();
    // Nothing closes the window otherwise, so it is killed and then waited on.
    p.kill();
    p.waitForFinished();
}
