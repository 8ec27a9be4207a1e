#include "timeproc/report_text.h"

#include <gtest/gtest.h>

using namespace quorva::timeproc;

TEST(ReportText, GridNumberForms)
{
    const std::pair<double, const char*> hours[] = {
        {8, "8.000"}, {10.25, "10.300"}, {8 + 2 / 3.0, "8.670"}, {2 / 3.0, "0.667"}, {-0.25, "-0.250"}, {0, "0.000"}};
    for (const auto& [value, text] : hours)
        EXPECT_EQ(hoursText(value), text) << value;
    EXPECT_EQ(payText(200.00000000000003), "200.000");
    EXPECT_EQ(payText(1234.5678), "1234.600");
    EXPECT_EQ(statisticsText(95), "95.00");
    EXPECT_EQ(statisticsText(107.5), "107.50");
    EXPECT_EQ(amountText(-2), "-2.00");
}

TEST(ReportText, FieldsLineRightAlignsEachCellAndNeverCuts)
{
    const int widths[] = {3, 4, 2};
    EXPECT_EQ(fieldsLine({"a", "bcdef", ""}, widths), "  abcdef  ");
}
