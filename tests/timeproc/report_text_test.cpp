#include "timeproc/report_text.h"

#include <gtest/gtest.h>

using namespace quorva::timeproc;

TEST(ReportText, FixedTextRoundsSignificantDigitsHalfAwayFromZero)
{
    struct Case {
        double value;
        int decimals, precision;
        const char* text;
    };
    const Case cases[] = {
        {8, 3, 3, "8.000"},          {10.25, 3, 3, "10.300"},       {8.0 + 2.0 / 3.0, 3, 3, "8.670"},
        {2.0 / 3.0, 3, 3, "0.667"},  {-0.25, 3, 3, "-0.250"},       {0, 3, 3, "0.000"},
        {0.0004, 3, 3, "0.000"},     {0.0005, 3, 3, "0.001"},       {-0.0004, 3, 3, "0.000"},
        {200, 3, 5, "200.000"},      {123456.7, 3, 5, "123460.000"}, {1.23456, 3, 5, "1.235"},
        {9.99996, 3, 5, "10.000"},   {95, 2, 4, "95.00"},           {1234.56, 2, 4, "1235.00"},
        {-0.25, 2, 5, "-0.25"},      {999.95, 2, 4, "1000.00"},     {0.125, 3, 3, "0.125"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fixedText(c.value, c.decimals, c.precision), c.text) << c.value;
}

TEST(ReportText, FieldsAreRightAlignedAndNeverCut)
{
    EXPECT_EQ(field("B001", 12), "        B001");
    EXPECT_EQ(field("ABCDEFGHIJKLMN", 12), "ABCDEFGHIJKLMN");
    const int widths[] = {3, 4};
    EXPECT_EQ(fieldsLine({"a", "bcdef"}, widths), "  abcdef");
}

TEST(ReportText, NumberTextOfTheStatistics)
{
    for (const char* good : {"0", "8.000", "-0.250", "123", "10.5"})
        EXPECT_TRUE(isNumberText(good)) << good;
    for (const char* bad : {"", "-", "Invalid", ".5", "5.", "1.2.3", "1-2", "+1", " 1", "1e5", "n/a"})
        EXPECT_FALSE(isNumberText(bad)) << bad;
}
