#include "timeclock/punch_codes.h"

#include <gtest/gtest.h>

using namespace quorva::punch;

TEST(PunchCodes, FixedOrderAndIndexLookup)
{
    EXPECT_EQ(punchCodeTexts(), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9A", "9B", "9C", "9D", "9E",
                                             "9F", "9G", "9H", "9I", "9J", "9K", "9L", "9M"}));
    for (const auto& code : punchCodes()) {
        EXPECT_EQ(punchCodeIndex(code.text()), code.index);
        EXPECT_EQ(code.isOther(), code.index >= 9) << code.code;
        if (code.isOther()) {
            EXPECT_EQ(code.measuredAgainst, ScheduleTime::ClockOut) << code.code;
            EXPECT_FALSE(code.comingIn);
        }
    }
    // Stored codes are compared in upper case; anything else has no index.
    EXPECT_EQ(punchCodeIndex("9a"), 9);
    EXPECT_EQ(punchCodeIndex("9m"), 21);
    for (const char* bad : {"", "0", "9", "9N", "9Z", "X", "10", "1A"})
        EXPECT_EQ(punchCodeIndex(bad), 0) << bad;
}

TEST(PunchCodes, ComingInCodesAndScheduleColumns)
{
    const std::pair<int, const char*> expected[] = {{1, "Clock In"},    {2, "Clock Out"},  {3, "Break Out A"},
                                                    {4, "Break In A"},  {5, "Lunch Out"},  {6, "Lunch In"},
                                                    {7, "Break Out B"}, {8, "Break In B"}, {13, "Clock Out"}};
    for (const auto& [index, column] : expected)
        EXPECT_EQ(scheduleColumn(punchCode(index).measuredAgainst), column) << index;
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
    for (const auto& [code, label] : printed)
        EXPECT_EQ(printedLabel(code), label) << code;
}

TEST(PunchCodes, CategoriesAndFlagsIgnoreCase)
{
    EXPECT_EQ(normalizedCategory("tard"), normalizedCategory(category::Tardy));
    EXPECT_EQ(normalizedCategory("TARD"), "TARD");
    EXPECT_TRUE(flagIsYes("y"));
    EXPECT_TRUE(flagIsYes("Y"));
    EXPECT_FALSE(flagIsYes("N"));
    EXPECT_FALSE(flagIsYes(""));
    EXPECT_TRUE(flagIsNo("n"));
    EXPECT_FALSE(flagIsNo(""));
}
