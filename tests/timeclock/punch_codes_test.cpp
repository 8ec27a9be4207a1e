/*
 * Checks the fixed table of punch codes, lookup of a code's index from stored text, the coming-in
 * and schedule-column rules, the labels for lists and print, and the parsing of categories and Y/N
 * flags. One test walks every 16-bit character to hold the fast index and category lookups equal
 * to a plain trimmed upper-case comparison.
 */
#include "timeclock/punch_codes.h"

#include <gtest/gtest.h>

using namespace quorva::punch;

TEST(PunchCodes, FixedOrderAndIndexLookup)
{
    // Indexes follow this list from 1, so "9A" is 9 and "9M" is 21, as the later cases expect.
    EXPECT_EQ(punchCodeTexts(), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9A", "9B", "9C", "9D", "9E",
                                             "9F", "9G", "9H", "9I", "9J", "9K", "9L", "9M"}));
    for (const auto& code : punchCodes()) {
        EXPECT_EQ(punchCodeIndex(code.text()), code.index);
        // Codes from 9A on are the Other codes. Each is measured against Clock Out, and none is a
        // coming-in punch.
        EXPECT_EQ(code.isOther(), code.index >= 9) << code.code;
        if (code.isOther()) {
            EXPECT_EQ(code.measuredAgainst, ScheduleTime::ClockOut) << code.code;
            EXPECT_FALSE(code.comingIn);
        }
    }
    // Stored codes are compared in upper case; anything else has no index.
    EXPECT_EQ(punchCodeIndex("9a"), 9);
    EXPECT_EQ(punchCodeIndex("9m"), 21);
    // The letter after 9 must be A to M. A bare 9 and any two-digit or digit-letter code such as
    // 10 or 1A has no index.
    for (const char* bad : {"", "0", "9", "9N", "9Z", "X", "10", "1A"})
        EXPECT_EQ(punchCodeIndex(bad), 0) << bad;
}

TEST(PunchCodes, IndexOfOddStoredTexts)
{
    // Blanks of any kind at either end are trimmed, but a blank inside, as in "9 A", is not.
    // Characters just outside A..M in ASCII ('@', '[', '`') give 0, and so does a leading NUL.
    const std::pair<QString, int> cases[] = {
        {" 1", 1},       {"8\t", 8},          {"9a", 9},          {"9M ", 21},        {"\r\n 9k \v\f", 19},
        {"10", 0},       {"", 0},             {"   ", 0},         {"99", 0},          {"1x", 0},
        {"9 A", 0},      {"9AA", 0},          {"0", 0},           {"9@", 0},          {"9[", 0},
        {"9`", 0},       {"9n", 0},           {QString(QChar(0)) + "1", 0},
        // Beyond ASCII: Unicode blanks are trimmed, and upper case maps dotless i to 'I'.
        {QString::fromUtf8("\u00a09c"), 11}, {QString::fromUtf8("9c\u3000"), 11},
        {QString::fromUtf8("9\u0131"), 17},  {QString::fromUtf8("\uff19A"), 0},
        {QString::fromUtf8("9\u00e1"), 0},   {QString::fromUtf8("\u00df"), 0},
    };
    // All three lookups must agree: the QString index, the index of the UTF-8 bytes as stored, and
    // findPunchCode.
    for (const auto& [text, index] : cases) {
        EXPECT_EQ(punchCodeIndex(text), index) << text.toStdString();
        EXPECT_EQ(storedPunchCodeIndex(text.toUtf8()), index) << text.toStdString();
        const PunchCode* code = findPunchCode(text);
        // A null pointer from findPunchCode counts as index 0, the same as no match.
        EXPECT_EQ(code ? code->index : 0, index) << text.toStdString();
    }
}

// Every character, alone and beside code characters, gets the answer of comparing the
// trimmed upper-case text: the ASCII shortcut must not differ from it anywhere.
TEST(PunchCodes, IndexAndCategoryAgreeWithTheUpperCaseComparison)
{
    // The reference lookup trims and upper-cases with QString, then compares the result with each
    // code's text; it gives 0 when nothing matches.
    const auto indexByUpperCase = [](const QString& text) {
        const QString key = text.trimmed().toUpper();
        for (const auto& code : punchCodes())
            if (key == code.text())
                return code.index;
        return 0;
    };
    const std::pair<const char*, CategoryCode> categories[] = {
        {"TARD", CategoryCode::Tardy},          {"UNEX", CategoryCode::Unexcused}, {"EXLV", CategoryCode::Excused},
        {"OT", CategoryCode::Overtime},         {"DT", CategoryCode::Doubletime},  {"VAC+", CategoryCode::VacationPlus},
        {"VAC-", CategoryCode::VacationMinus},  {"SIC-", CategoryCode::SickMinus}, {"SIC+", CategoryCode::SickPlus},
        {"COMP", CategoryCode::Comp}};
    // The category reference compares the normalized text with the ten upper-case names. Any other
    // text is Other.
    const auto categoryByUpperCase = [&](const QString& text) {
        const QString key = normalizedCategory(text);
        for (const auto& [upper, code] : categories)
            if (key == QLatin1String(upper))
                return code;
        return CategoryCode::Other;
    };
    // Walks every 16-bit code point except the surrogate range, and puts each one beside code
    // characters. This catches any character that trims away or upper-cases into a code letter.
    for (char32_t u = 0; u <= 0xffff; ++u) {
        if (u >= 0xd800 && u <= 0xdfff)
            continue;
        const QChar c(static_cast<char16_t>(u));
        for (const QString& text : {QString(c), "9" + QString(c), QString(c) + "1", QString(c) + "9a", "9a" + QString(c)})
            ASSERT_EQ(punchCodeIndex(text), indexByUpperCase(text)) << "U+" << std::hex << unsigned(u);
        for (const QString& text : {QString(c) + "t", "o" + QString(c), QString(c) + "omp", "vac" + QString(c),
                                    QString(c) + "ot", "dt" + QString(c)})
            ASSERT_EQ(categoryCode(text), categoryByUpperCase(text)) << "U+" << std::hex << unsigned(u);
    }
}

TEST(PunchCodes, ComingInCodesAndScheduleColumns)
{
    // Codes 1 to 8 each have their own schedule column. Code 13 (9E) stands in for the Other
    // codes, which are all measured against Clock Out.
    const std::pair<int, const char*> expected[] = {{1, "Clock In"},    {2, "Clock Out"},  {3, "Break Out A"},
                                                    {4, "Break In A"},  {5, "Lunch Out"},  {6, "Lunch In"},
                                                    {7, "Break Out B"}, {8, "Break In B"}, {13, "Clock Out"}};
    for (const auto& [index, column] : expected)
        EXPECT_EQ(scheduleColumn(punchCode(index).measuredAgainst), column) << index;
    // Only 1, 4, 6 and 8 are coming-in punches: the clock in, and the return from each break and
    // from lunch.
    for (int i = 1; i <= 21; ++i)
        EXPECT_EQ(punchCode(i).comingIn, i == 1 || i == 4 || i == 6 || i == 8) << i;
}

TEST(PunchCodes, Labels)
{
    EXPECT_EQ(QString(punchCode(15).commentLabel), "9G Emerg. Family Medical (using Vacation)");
    EXPECT_EQ(punchCode(9).otherListEntry(), "9A - Personal leave, excused (unpaid)");
    EXPECT_EQ(punchCode(19).reason(), "Company approved leave (ie, Emergency)");
    EXPECT_EQ(QString(punchCode(3).choice), "Break 1 Clockout");

    // Printed lists pick the label by the first digit 1..9 found, tested in that order.
    const std::pair<const char*, const char*> printed[] = {
        {"1", "1, Clock In"}, {"4", "4, Break A In"}, {"8", "8, Break B In"}, {"9C", "9C, Other"},
        {"9Z", "9Z, Other"},  {"X", "Error!"},        {"", "Error!"},         {"91", "1, Clock In"}};
    // "9Z" has no index, yet it still prints as Other because of its 9.
    for (const auto& [code, label] : printed)
        EXPECT_EQ(printedLabel(code), label) << code;
}

TEST(PunchCodes, CategoriesAndFlagsIgnoreCase)
{
    // Normalizing trims and upper-cases, so any casing of a category matches the stored constant.
    EXPECT_EQ(normalizedCategory("tard"), normalizedCategory(category::Tardy));
    EXPECT_EQ(normalizedCategory("TARD"), "TARD");
    const std::pair<const char*, CategoryCode> codes[] = {
        {"Tard", CategoryCode::Tardy},  {" unex\t", CategoryCode::Unexcused}, {"ExLv", CategoryCode::Excused},
        {"ot", CategoryCode::Overtime}, {"Dt ", CategoryCode::Doubletime},     {"vac+", CategoryCode::VacationPlus},
        {"Vac-", CategoryCode::VacationMinus}, {"sic-", CategoryCode::SickMinus}, {"SIC+", CategoryCode::SickPlus},
        {"\ncomp", CategoryCode::Comp}, {"", CategoryCode::Other},   {"O T", CategoryCode::Other},
        {"OTT", CategoryCode::Other},   {"VAC", CategoryCode::Other}, {"TARDY", CategoryCode::Other}};
    // After trimming and case folding, the text must equal a name exactly. An inner blank, an
    // extra letter, or a shorter or longer form such as VAC or TARDY gives Other.
    for (const auto& [text, code] : codes)
        EXPECT_EQ(categoryCode(text), code) << text;
    EXPECT_TRUE(flagIsYes("y"));
    EXPECT_TRUE(flagIsYes("Y"));
    EXPECT_FALSE(flagIsYes("N"));
    // An empty flag is neither yes nor no.
    EXPECT_FALSE(flagIsYes(""));
    EXPECT_TRUE(flagIsNo("n"));
    EXPECT_FALSE(flagIsNo(""));
}
