/*
 * Checks the number forms used in report grids and lines. Hours and pay use three decimals, while
 * statistics and amounts use two. fieldsLine right-aligns each cell to its width and never
 * truncates a longer one.
 */
#include "timeproc/report_text.h"

#include <gtest/gtest.h>

using namespace quorva::timeproc;

TEST(ReportText, GridNumberForms)
{
    const std::pair<double, const char*> hours[] = {
        {8, "8.000"}, {10.25, "10.250"}, {8 + 2 / 3.0, "8.667"}, {2 / 3.0, "0.667"}, {-0.25, "-0.250"}, {0, "0.000"},
        {123.456, "123.456"}};
    for (const auto& [value, text] : hours)
        EXPECT_EQ(hoursText(value), text) << value;
    // The floating-point excess is lost in the three-decimal rounding.
    EXPECT_EQ(payText(200.00000000000003), "200.000");
    EXPECT_EQ(payText(1234.5678), "1234.568");
    EXPECT_EQ(payText(123456.25), "123456.250");
    EXPECT_EQ(statisticsText(95), "95.00");
    EXPECT_EQ(statisticsText(108.375), "108.38");
    EXPECT_EQ(statisticsText(12345.5), "12345.50");
    EXPECT_EQ(amountText(-2), "-2.00");
    EXPECT_EQ(amountText(1234.567), "1234.57");
}

TEST(ReportText, FieldsLineRightAlignsEachCellAndNeverCuts)
{
    const int widths[] = {3, 4, 2};
    // "a" is padded to "  a"; "bcdef" is longer than its width of 4 and stays whole; the empty
    // cell becomes two blanks.
    EXPECT_EQ(fieldsLine({"a", "bcdef", ""}, widths), "  abcdef  ");
}
