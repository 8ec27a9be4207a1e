/*
 * Tests the checks on typed dates and numbers. Each date case is parsed under a format built from
 * a pattern, and the yes/no result of the check, the one message it logs through a
 * ScriptedInteraction, and the result of parseDateEntry must all agree. Further tests cover
 * refused formats, round trips of written dates, day counts across leap years, the rules for
 * number text and its bounds, and DateEntry values that hold either typed text or a date.
 */
#include "data/date_check.h"
#include "tests/support/scripted_interaction.h"

#include <gtest/gtest.h>

using namespace quorva;
using quorva::test::ScriptedInteraction;

namespace {

const QString Month = QStringLiteral("Incorrect Month Entry! Month value must be 1 to 12.");
const QString Year = QStringLiteral("Incorrect Year Entry! Year value must be 4 digits.");
// Builds the day error for the length of the month being checked, e.g. day(28) for February in a
// common year.
QString day(int limit) { return QStringLiteral("Incorrect Day Entry! Day value must be 1 to %1.").arg(limit); }

// One table row: an invalid date means the check must fail, and message must be the only line
// logged.
struct DateCase {
    const char* pattern;
    const char* text;
    QDate date;       // valid when the check passes
    QString message;  // the one error otherwise
};

}  // namespace

TEST(DateCheck, TypedDatesUnderEachFieldOrder)
{
    // 1996 and 2000 are leap years, but 1900 is not, so 2/29/1900 gets the 28-day message. Letters
    // inside a part are skipped, so "1a2/1b/19c97" reads as 12/1/1997. A number too large to hold
    // still fails the month check.
    const DateCase cases[] = {
        {"M/d/yyyy", "2/29/1996", QDate(1996, 2, 29), {}},
        {"M/d/yyyy", "2/29/1997", {}, day(28)},
        {"M/d/yyyy", "2/29/2000", QDate(2000, 2, 29), {}},  // divisible by 400
        {"M/d/yyyy", "2/29/1900", {}, day(28)},             // divisible by 100 only
        {"M/d/yyyy", "13/1/1996", {}, Month},
        {"M/d/yyyy", "0/1/1996", {}, Month},
        {"M/d/yyyy", "1/1/96", {}, Year},
        {"M/d/yyyy", "1/1/10000", {}, Year},
        {"M/d/yyyy", "1/32/1996", {}, day(31)},
        {"M/d/yyyy", "1a2/1b/19c97", QDate(1997, 12, 1), {}},
        {"M/d/yyyy", "12/10/1997 10:30:00 AM", QDate(1997, 12, 10), {}},
        {"M/d/yyyy", "12/10/1997/5", {}, Year},  // the third part runs on to the blank or end
        {"M/d/yyyy", "12/10", {}, Year},          // missing parts count as 0
        {"M/d/yyyy", "99999999999999999999/1/1997", {}, Month},
        {"M/d/yyyy", "", {}, Month},
        {"dd.MM.yyyy", "31.04.1997", {}, day(30)},
        {"dd.MM.yyyy", "01.12.1997", QDate(1997, 12, 1), {}},
        {"dd.MM.yyyy", "1/12/1997", {}, Month},  // wrong separator: all digits land in the day
        {"dd.MM.yyyy", "", {}, Month},
        {"yyyy-MM-dd", "1997-02-28", QDate(1997, 2, 28), {}},
        {"yyyy-MM-dd", "1997-2-29", {}, day(28)},
        {"yyyy-MM-dd", "", {}, Month},
        {"d. M. yyyy", "3. 4. 2001", QDate(2001, 4, 3), {}},  // blanks inside a segment of the format
    };
    for (const DateCase& c : cases) {
        const DateFormat format = DateFormat::fromPattern(QString::fromLatin1(c.pattern));
        ScriptedInteraction ui;
        const bool ok = checkDateEntry(QString::fromLatin1(c.text), format, ui);
        const QString where = QStringLiteral("%1 under %2").arg(QString::fromLatin1(c.text), QString::fromLatin1(c.pattern));
        EXPECT_EQ(ok, c.date.isValid()) << where;
        // A passing check logs nothing, and a failing one logs exactly one error line.
        EXPECT_EQ(ui.log, c.date.isValid() ? QStringList() : QStringList{"error: " + c.message}) << where;
        // parseDateEntry gives the same date, or nothing, which value_or turns into an invalid
        // QDate to compare.
        EXPECT_EQ(parseDateEntry(QString::fromLatin1(c.text), format).value_or(QDate()), c.date) << where;
    }
}

TEST(DateCheck, UnknownFormatIsRefusedWithItsOwnMessage)
{
    // Patterns with an order other than D/M/Y, M/D/Y or Y/M/D, or with the wrong number of parts.
    for (const char* pattern : {"MM/yyyy/dd", "yyyy", "dd/MM/yy/extra"}) {
        ScriptedInteraction ui;
        // Built directly from the pattern, without fromPattern, so the unknown order reaches the
        // check unchanged.
        DateFormat format{QString::fromLatin1(pattern), QLatin1Char('/')};
        EXPECT_FALSE(checkDateEntry("1/2/2000", format, ui)) << pattern;
        EXPECT_EQ(ui.log, QStringList{"error: Unknown Date Format in use! Use D/M/Y, M/D/Y, or Y/M/D only."})
            << pattern;
    }
}

TEST(DateCheck, DatesTheProgramWritesPassItsOwnCheck)
{
    // A system format with two-digit years is widened, so written dates read back.
    for (const char* pattern : {"M/d/yy", "dd.MM.yy", "yy-MM-dd"}) {
        const DateFormat format = DateFormat::fromPattern(QString::fromLatin1(pattern));
        const QDate date(2026, 2, 28);
        // Formatting 2026-02-28 and parsing it back gives the same date under each two-digit
        // pattern.
        EXPECT_EQ(parseDateEntry(format.format(date), format), date) << pattern;
    }
}

TEST(DateCheck, ReadDateEntryGivesTheDateOrOneMessage)
{
    ScriptedInteraction ui;
    // The default format reads the month first: 3/4/2005 is 4 March.
    EXPECT_EQ(readDateEntry("3/4/2005", DateFormat(), ui), QDate(2005, 3, 4));
    EXPECT_FALSE(readDateEntry("3/40/2005", DateFormat(), ui));
    EXPECT_EQ(ui.log, QStringList{"error: " + day(31)});
}

TEST(DateCheck, DayCounts)
{
    // daysSince(a, b) counts from the earlier date a to the later date b; daysUntil takes the
    // later date first.
    EXPECT_EQ(daysSince(QDate(1996, 12, 31), QDate(1997, 1, 1)), 1);
    EXPECT_EQ(daysSince(QDate(1996, 3, 1), QDate(1997, 3, 1)), 365);
    EXPECT_EQ(daysSince(QDate(1995, 3, 1), QDate(1996, 3, 1)), 366);  // across 29 February
    EXPECT_EQ(daysSince(QDate(2026, 5, 5), QDate(2026, 5, 5)), 0);
    EXPECT_EQ(daysUntil(QDate(1997, 1, 1), QDate(1996, 12, 31)), 1);
    // 2000 is a leap year, so the year from 2000-01-01 has 366 days.
    EXPECT_EQ(daysUntil(QDate(2001, 1, 1), QDate(2000, 1, 1)), 366);
}

TEST(DateCheck, NumberText)
{
    // An optional leading minus, then digits with an optional fraction part; digits before the
    // point may be left out only after a minus, so "-.5" passes and ".5" fails.
    for (const char* yes : {"12", "-3.5", "-.5", "0", "007", "1.25"})
        EXPECT_TRUE(isNumberText(QString::fromLatin1(yes))) << yes;
    for (const char* no : {"", "-", ".5", "5.", "1.2.3", "5-", "1,5", "--5", "-5.", " 5", "5 ", "+5", "1e3", "-."})
        EXPECT_FALSE(isNumberText(QString::fromLatin1(no))) << no;
}

TEST(DateCheck, NumberEntriesAreFiniteAndBounded)
{
    // Up to fifteen digits of either sign are read. Sixteen digits pass isNumberText but are
    // refused here.
    EXPECT_EQ(readNumberEntry("-.5"), -0.5);
    EXPECT_EQ(readNumberEntry("999999999999999"), 999999999999999.0);
    EXPECT_EQ(readNumberEntry("-999999999999999"), -999999999999999.0);
    // Texts the number check passes but whose value a ledger could not carry.
    for (const QString& no : {QString("1000000000000000"), QString("-1000000000000000"), QString("1") + QString(308, '0'),
                              QString("1") + QString(400, '0')})
        EXPECT_FALSE(readNumberEntry(no)) << no.size();
    for (const char* no : {"1e3", "inf", "nan", " 5", "+5", ""})
        EXPECT_FALSE(readNumberEntry(QString::fromLatin1(no))) << no;
}

TEST(DateCheck, DateEntriesAreCheckedWhenRead)
{
    ScriptedInteraction ui;
    const DateFormat format = DateFormat::fromPattern("M/d/yyyy");
    // DateEntry keeps typed text until it is read: peek checks without a message, and read logs
    // the error through ui.
    const DateEntry typed(QString("2/30/2026"));
    EXPECT_EQ(typed.peek(format), std::nullopt);
    EXPECT_TRUE(ui.log.isEmpty());
    EXPECT_EQ(typed.read(format, ui), std::nullopt);
    EXPECT_EQ(ui.log, QStringList({"error: Incorrect Day Entry! Day value must be 1 to 28."}));
    EXPECT_EQ(DateEntry(QString("2/28/2026")).read(format, ui), QDate(2026, 2, 28));
    EXPECT_EQ(DateEntry(QDate(2026, 2, 28)).read(format, ui), QDate(2026, 2, 28));
    ui.clear();
    // An invalid QDate given as a date yields no date and logs nothing.
    EXPECT_EQ(DateEntry(QDate()).read(format, ui), std::nullopt);
    EXPECT_TRUE(ui.log.isEmpty());
}

TEST(DateFormatSystem, AlwaysGivesAFormatTheDateCheckAccepts)
{
    // Whatever the locale, the program can type back the dates it writes.
    const quorva::DateFormat f = quorva::DateFormat::system();
    quorva::test::ScriptedInteraction ui;
    EXPECT_TRUE(quorva::checkDateEntry(f.format(QDate(2026, 2, 28)), f, ui)) << f.pattern;
    EXPECT_TRUE(ui.log.isEmpty());
}
