/*
 * Tests the punch station on a fixture database with three timeclock badges. It covers the order
 * of checks and the status texts of a punch, the row a stored punch writes, and changing a
 * password through prompt and beep callbacks. It also covers waiting out a lock held by another
 * SQLite connection, the command-line code parser, clock-face hand geometry and the date line, and
 * the query for today's punches.
 */
#include "timeclock/clock_face.h"
#include "timeclock/punch_station.h"
#include "timeclock/todays_punches.h"
#include "tests/timeproc/timeproc_fixture.h"

#include <sqlite3.h>
#include <thread>

using namespace quorva;
using namespace quorva::timeclock;

namespace {

class PunchStationTest : public test::TimeprocTest {
protected:
    void SetUp() override
    {
        TimeprocTest::SetUp();
        // A100 has a password and B200 an empty one; the cases below depend on both.
        addTimeclockRow("A100", "secret");
        addTimeclockRow("B200", "");
        addTimeclockRow("Mixed1", "pw");
    }
    // Builds the entry with the command-line parser, so code must be one that entryForCode
    // accepts. The punch happens at 08:01:02.345, and the stored time and status text keep only
    // whole seconds.
    PunchResult punchAs(const QString& badge, const QString& code, bool passwordsOn, const QString& password = {})
    {
        PunchEntry e = *entryForCode(code);
        e.badge = badge;
        e.password = password;
        e.passwordsOn = passwordsOn;
        return punch(db, e, today, QTime(8, 1, 2, 345));
    }
    // Returns the password column of the badge's row, or an empty string when no row matches.
    QString passwordOf(const QString& badge) { return column(tables::TimeclockConfig, col::Password, badge).value(0); }

    const QDate today{2026, 12, 12};
};

}  // namespace

TEST_F(PunchStationTest, ChecksAndTextsOfAPunch)
{
    struct Case {
        const char* badge;
        const char* code;
        bool passwordsOn;
        const char* password;
        QString text;
    };
    // Checks run in a fixed order: a missing badge first, even with passwords on, then a missing
    // password, then a missing Other letter. An unknown badge is NotFound without passwords but
    // WrongPassword with them. Passwords compare case-sensitively, and a password typed while
    // passwords are off is ignored.
    const Case cases[] = {
        {"", "1", false, "", status::NoBadge},
        {"", "1", true, "", status::NoBadge},
        {"A100", "1", true, "", status::NoPassword},
        {"A100", "9", false, "", status::NoOtherCode},
        {"A100", "9", true, "secret", status::NoOtherCode},
        {"a100", "1", false, "", status::NotFound},  // another letter case is another badge
        {"Z999", "2", false, "", status::NotFound},
        {"Z999", "2", true, "x", status::WrongPassword},  // not found, but passwords are on
        {"A100", "2", true, "SECRET", status::WrongPassword},
        {"B200", "2", true, "anything", status::NoStoredPassword},
        {"A100", "3", false, "wrong but unused", "A100 Punched at 08:01:02"},
        {"A100", "9G", true, "secret", "A100 Punched at 08:01:02"},
        {"B200", "8", false, "", "B200 Punched at 08:01:02"},
    };
    for (const Case& c : cases) {
        const PunchResult r = punchAs(c.badge, c.code, c.passwordsOn, c.password);
        EXPECT_EQ(r.text, c.text) << c.badge << " " << c.code;
        // stored must be true exactly when the text reports a punch time, so a refused punch
        // writes no row.
        EXPECT_EQ(r.stored, r.text.contains(status::PunchedAt)) << c.badge << " " << c.code;
    }
    // Only the three accepted cases were written.
    EXPECT_EQ(column(tables::ClockPunches, col::Occurrence), QStringList({"3", "9G", "8"}));
}

TEST_F(PunchStationTest, AStoredPunchIsANewRowAndTwoOfOneCodeAreBothKept)
{
    ASSERT_TRUE(punchAs("A100", "1", false).stored);
    ASSERT_TRUE(punchAs("A100", "1", false).stored);
    auto ds = open(tables::ClockPunches);
    ASSERT_EQ(ds->rowCount(), 2);
    for (ds->first(); !ds->eof(); ds->next()) {
        EXPECT_EQ(ds->field(col::Badge).asString(), "A100");
        EXPECT_EQ(ds->field(col::Date).asDate(), today);
        EXPECT_EQ(ds->field(col::Time).asTime(), QTime(8, 1, 2));
        EXPECT_EQ(ds->field(col::Occurrence).asString(), "1");
        // Amount is stored as zero rather than null, Category stays null, and the three flags
        // start at N.
        EXPECT_FALSE(ds->field(col::Amount).isNull());
        EXPECT_EQ(ds->field(col::Amount).asFloat(), 0);
        EXPECT_TRUE(ds->field(col::Category).isNull());
        for (const QString* flag : {&col::Imported, &col::Notified, &col::CommentStored})
            EXPECT_EQ(ds->field(*flag).asString(), "N");
    }
}

TEST_F(PunchStationTest, ChangePasswordOutcomes)
{
    QStringList asked;
    QString answer;
    int beeps = 0;
    // Sets the answer the prompt callback will give, then calls changePassword with callbacks that
    // record each prompt and count the beeps.
    const auto change = [&](const QString& badge, const QString& typed, const QString& newPassword) {
        answer = newPassword;
        return changePassword(db, badge, typed,
                              [&](const QString& caption, const QString& label) {
                                  asked << caption + " / " + label;
                                  return answer;
                              },
                              [&] { ++beeps; });
    };
    EXPECT_EQ(change("", "", "x").text, status::NoBadge);
    EXPECT_EQ(change("Z9", "", "x").text, status::ChangeNotFound);
    EXPECT_EQ(change("A100", "wrong", "x").text, status::OldPasswordWrong);
    // A missing badge, an unknown badge or a wrong old password stops before any prompt.
    EXPECT_TRUE(asked.isEmpty());

    // Too long or empty: refused, the old password stays.
    EXPECT_EQ(change("A100", "secret", "12345678901").text, status::BadNewPassword);
    EXPECT_EQ(change("A100", "secret", "").text, status::BadNewPassword);
    EXPECT_EQ(passwordOf("A100"), "secret");
    // Ten characters are accepted where eleven were refused, so ten is the limit. Each of the
    // three attempts that passed the old-password check showed one prompt.
    const PasswordChange ok = change("A100", "secret", "1234567890");
    EXPECT_TRUE(ok.stored);
    EXPECT_EQ(ok.text, status::PasswordChanged);
    EXPECT_EQ(passwordOf("A100"), "1234567890");
    EXPECT_EQ(asked, QStringList(3, "Change Password / Enter Password:"));
    EXPECT_EQ(beeps, 0);

    // No password stored: an empty box is the old password; something typed asks for one.
    asked.clear();
    EXPECT_TRUE(change("B200", "", "first").stored);
    EXPECT_EQ(passwordOf("B200"), "first");
    EXPECT_EQ(asked, QStringList({"Change Password / Enter Password:"}));
    // Makes B200's stored password null. The next change then sees no password while the box holds
    // text.
    auto ds = open(tables::TimeclockConfig, {Condition::equals(col::Badge, "B200")});
    ds->edit();
    ds->field(col::Password).clear();
    ds->post();
    asked.clear();
    EXPECT_TRUE(change("B200", "typed", "second").stored);
    // This path uses its own caption and beeps once before asking.
    EXPECT_EQ(asked, QStringList({"Enter A Password / You have no Password, Please Enter One:"}));
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(passwordOf("B200"), "second");
}

TEST_F(PunchStationTest, APunchWaitsOutAnotherProgramsLockAndSaysSo)
{
    // Another connection, as another program would hold it, keeps the punch table locked for
    // longer than the engine waits.
    sqlite3* other = nullptr;
    // Opens the punch table's file directly with SQLite and takes a write lock with BEGIN
    // IMMEDIATE, so the punch cannot write until the thread commits.
    ASSERT_EQ(sqlite3_open(db.tableFilePath(tables::ClockPunches).toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The busy wait is cut to 100 ms while the lock is held for 600 ms, so the first wait gives up
    // before the lock is released.
    TableFile::setBusyTimeout(100);
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    QStringList told;
    WriteWait wait;
    wait.waiting = [&](const QString& text) { told << text; };
    PunchEntry e = *entryForCode("5");
    e.badge = "A100";
    const PunchResult r = punch(db, e, today, QTime(12, 0), wait);
    release.join();
    sqlite3_close(other);
    // The busy timeout is set through a static call, so it is restored here for the tests that
    // follow.
    TableFile::setBusyTimeout(5000);
    EXPECT_TRUE(r.stored);
    // Waiting is reported once, even though the wait spans more than one busy timeout.
    EXPECT_EQ(told, QStringList({status::Waiting}));
    EXPECT_EQ(column(tables::ClockPunches, col::Occurrence), QStringList({"5"}));
}

TEST(PunchCodesOfTheCommandLine, CodesAndOther)
{
    // Codes are upper-cased. A bare "9" is an Other entry with an empty code, which the station
    // refuses with NoOtherCode.
    EXPECT_EQ(entryForCode("1")->code, "1");
    EXPECT_FALSE(entryForCode("1")->other);
    EXPECT_EQ(entryForCode("9m")->code, "9M");
    EXPECT_TRUE(entryForCode("9m")->other);
    EXPECT_TRUE(entryForCode("9")->other);
    EXPECT_TRUE(entryForCode("9")->code.isEmpty());
    for (const char* bad : {"", "0", "10", "9N", "X", "9AA"})
        EXPECT_FALSE(entryForCode(bad)) << bad;
}

TEST(ClockFace, HandEndPoints)
{
    struct Case {
        QTime time;
        QPoint hour, minute, second;
    };
    // The face centre is (120,120), with y growing downward. The hour hand is 60 px long, the
    // minute hand 80 and the second hand 70. At 3:15:30 the hour hand is 97.75 degrees from the
    // top (90 plus 15.5 minutes at half a degree each), giving (179,128). The minute hand points
    // straight right to (200,120) and ignores the seconds.
    const Case cases[] = {
        {QTime(12, 0, 0), {120, 60}, {120, 40}, {120, 50}},      // all straight up
        {QTime(0, 0, 0), {120, 60}, {120, 40}, {120, 50}},
        {QTime(3, 15, 30), {179, 128}, {200, 120}, {120, 190}},
        {QTime(15, 0, 0), {180, 120}, {120, 40}, {120, 50}},
        {QTime(9, 30, 45), {62, 104}, {120, 200}, {50, 120}},
        {QTime(6, 45, 15), {97, 175}, {40, 120}, {190, 120}},
    };
    for (const Case& c : cases) {
        const ClockHands h = clockHands(c.time);
        EXPECT_EQ(h.hour, c.hour) << c.time.toString().toStdString();
        EXPECT_EQ(h.minute, c.minute) << c.time.toString().toStdString();
        EXPECT_EQ(h.second, c.second) << c.time.toString().toStdString();
    }
    EXPECT_EQ(clockDateText(QDate(2026, 12, 12)), "Saturday December 12, 2026");
}

TEST_F(PunchStationTest, TodaysPunchesAreTodaysOnlyByBadgeAndTime)
{
    addPunch("B200", today, "1", "07:00:00");
    addPunch("A100", today, "2", "17:00:00");
    addPunch("A100", today.addDays(-1), "1", "06:00:00");
    addPunch("A100", today, "1", "08:00:00");
    Dataset ds;
    ds.setDatabase(db);
    ds.setQuery(todaysPunchesQuery(today));
    ds.open();
    QStringList rows;
    for (ds.first(); !ds.eof(); ds.next())
        rows << ds.field(col::Badge).asString() + " " + ds.field(col::Time).asString();
    // Only rows dated today come back, ordered by badge and then by time, whatever order they were
    // added in.
    EXPECT_EQ(rows, QStringList({"A100 08:00:00", "A100 17:00:00", "B200 07:00:00"}));
    ds.close();
    // A day with no punches gives an empty dataset.
    ds.setQuery(todaysPunchesQuery(today.addDays(1)));
    ds.open();
    EXPECT_TRUE(ds.isEmpty());
}
