/*
 * Tests the leavetext helpers with tables of inputs: number formatting, the check on typed
 * numbers, and date entry checking and parsing under several date formats. A ScriptedInteraction
 * collects the error each failed check shows.
 */
#include "leave/leave_text.h"
#include "tests/support/scripted_interaction.h"

#include <gtest/gtest.h>

using namespace quorva;

TEST(LeaveText, GeneralAndFixedNumbers)
{
    EXPECT_EQ(leavetext::general(12.5), QStringLiteral("12.5"));
    EXPECT_EQ(leavetext::general(-3), QStringLiteral("-3"));
    EXPECT_EQ(leavetext::general(0), QStringLiteral("0"));
    // Negative zero prints as 0, and 0.1 + 0.2 prints as 0.3 rather than its full binary
    // expansion.
    EXPECT_EQ(leavetext::general(-0.0), QStringLiteral("0"));
    EXPECT_EQ(leavetext::general(0.1 + 0.2), QStringLiteral("0.3"));
    EXPECT_EQ(leavetext::fixed(40, 4, 2), QStringLiteral("40.00"));
    EXPECT_EQ(leavetext::fixed(12.5, 4, 2), QStringLiteral("12.50"));
    // With arguments 4 and 2, 1234.4 comes out as 1234.00, and -0.001 as 0.00 without a sign.
    EXPECT_EQ(leavetext::fixed(1234.4, 4, 2), QStringLiteral("1234.00"));
    EXPECT_EQ(leavetext::fixed(-0.001, 4, 2), QStringLiteral("0.00"));
}

TEST(LeaveText, NumberTextCheck)
{
    for (const char* yes : {"12", "-3.5", "-.5", "0"})
        EXPECT_TRUE(leavetext::isNumberText(QString::fromLatin1(yes))) << yes;
    // A leading point needs a minus before it: -.5 passes but .5 does not. A trailing point, a
    // second point or minus, an exponent, a comma or a space all fail.
    for (const char* no : {"", "-", ".5", "5.", "1.2.3", "5-", "1,5", " 5", "1e3"})
        EXPECT_FALSE(leavetext::isNumberText(QString::fromLatin1(no))) << no;
}

TEST(LeaveText, DateEntryCheck)
{
    test::ScriptedInteraction ui;
    struct Row {
        const char* pattern;
        const char* text;
        const char* message;  // nullptr: valid
    };
    // Day limits follow the month and year: 28 for February 1997 and 30 for April. An empty text
    // fails on the month first, trailing time text is accepted, and a pattern without a year is an
    // unknown format.
    const Row rows[] = {
        {"M/d/yyyy", "2/29/1996", nullptr},
        {"M/d/yyyy", "2/29/1997", "Incorrect Day Entry! Day value must be 1 to 28."},
        {"M/d/yyyy", "13/1/1996", "Incorrect Month Entry! Month value must be 1 to 12."},
        {"M/d/yyyy", "1/1/96", "Incorrect Year Entry! Year value must be 4 digits."},
        {"M/d/yyyy", "", "Incorrect Month Entry! Month value must be 1 to 12."},
        {"M/d/yyyy", "12/10/1997 10:00", nullptr},
        {"dd.MM.yyyy", "31.04.1997", "Incorrect Day Entry! Day value must be 1 to 30."},
        {"yyyy-MM-dd", "2024-02-29", nullptr},
        {"d/M", "1/2", "Unknown Date Format in use! Use D/M/Y, M/D/Y, or Y/M/D only."},
    };
    for (const Row& r : rows) {
        ui.clear();
        ui.format = DateFormat::fromPattern(QString::fromLatin1(r.pattern));
        const bool valid = leavetext::checkDateEntry(QString::fromLatin1(r.text), ui);
        EXPECT_EQ(valid, r.message == nullptr) << r.text;
        EXPECT_EQ(ui.log, r.message ? QStringList{QStringLiteral("error: ") + QString::fromLatin1(r.message)}
                                    : QStringList()) << r.text;
    }
    const DateFormat mdy = DateFormat::fromPattern(QStringLiteral("M/d/yyyy"));
    // Letters inside the fields are dropped before parsing, so the text reads as 12/1/1997 under
    // M/d/yyyy.
    EXPECT_EQ(leavetext::parseDateEntry(QStringLiteral("1a2/1b/19c97"), mdy), QDate(1997, 12, 1));
}
