#include "data/number_format.h"

#include <gtest/gtest.h>

using namespace quorva;

TEST(NumberFormat, GeneralForm)
{
    const std::pair<double, const char*> cases[] = {
        {12.5, "12.5"}, {-3, "-3"}, {0, "0"}, {-0.0, "0"}, {7.5, "7.5"}, {40, "40"},
        {0.1 + 0.2, "0.3"},  // 15 significant digits, not the float's last bits
        {1.0 / 3, "0.333333333333333"}, {-1234.4, "-1234.4"}, {999999999999999, "999999999999999"},
        {1e15, "1E15"}, {1.5e-7, "1.5E-7"}, {0.0001, "0.0001"}, {0.00001, "1E-5"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(formatGeneral(value), QString::fromLatin1(text)) << value;
}

TEST(NumberFormat, GeneralWithFourDigits)
{
    const std::pair<double, const char*> cases[] = {
        {12.345, "12.35"}, {2.5, "2.5"}, {1234.4, "1234"}, {9999.5, "1E4"}, {12345.5, "1.235E4"},
        {-0.066666, "-0.06667"}, {100, "100"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(formatGeneral(value, 4), QString::fromLatin1(text)) << value;
}

TEST(NumberFormat, FixedForm)
{
    struct Case {
        double value;
        int precision, decimals;
        const char* text;
    };
    const Case cases[] = {
        // Hours: 3 significant digits, 3 decimals.
        {8, 3, 3, "8.000"}, {10.25, 3, 3, "10.300"}, {-2.5, 3, 3, "-2.500"}, {0.1234, 3, 3, "0.123"},
        {123.456, 3, 3, "123.000"}, {0, 3, 3, "0.000"},
        // Pay: 5 significant digits, 3 decimals.
        {1234.5678, 5, 3, "1234.600"},
        // Reports: 4 significant digits, 2 decimals (1 for percentages).
        {12.5, 4, 2, "12.50"}, {40, 4, 2, "40.00"}, {1234.4, 4, 2, "1234.00"}, {7.5, 4, 2, "7.50"},
        {12345.5, 4, 2, "1.235E+4"}, {-12345.5, 4, 2, "-1.235E+4"}, {9999.5, 4, 2, "1E+4"},
        {9.996, 4, 2, "10.00"}, {0.005, 4, 2, "0.01"}, {0.004, 4, 2, "0.00"}, {-0.004, 4, 2, "0.00"},
        {0.285, 4, 2, "0.29"}, {1.005, 4, 2, "1.01"}, {66.66666, 4, 1, "66.7"}, {150, 4, 0, "150"},
        {1e20, 15, 2, "1E+20"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatFixed(c.value, c.precision, c.decimals), QString::fromLatin1(c.text))
            << c.value << " precision " << c.precision << " decimals " << c.decimals;
}

TEST(NumberFormat, DisplayPatterns)
{
    struct Case {
        double value;
        int decimals, integerDigits;
        const char* text;
    };
    const Case cases[] = {
        {12.5, 2, 1, "12.50"}, {-3, 2, 1, "-3.00"}, {0, 2, 1, "0.00"}, {0.125, 2, 1, "0.13"},
        {-0.125, 2, 1, "-0.13"}, {-0.001, 2, 1, "0.00"}, {123456.789, 2, 1, "123456.79"},
        {99.95, 1, 1, "100.0"}, {33.333, 1, 1, "33.3"}, {0.05, 1, 1, "0.1"},
        {1.5, 2, 4, "0001.50"}, {-1.5, 2, 4, "-0001.50"}, {12345.678, 2, 4, "12345.68"},
        {1e17, 2, 1, "100000000000000000.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatDisplay(c.value, c.decimals, c.integerDigits), QString::fromLatin1(c.text)) << c.value;
}

TEST(NumberFormat, NonFiniteValuesAndFields)
{
    EXPECT_EQ(formatGeneral(std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(formatFixed(-std::numeric_limits<double>::infinity(), 4, 2), "-INF");
    EXPECT_EQ(formatDisplay(std::numeric_limits<double>::quiet_NaN(), 2), "NAN");
    EXPECT_EQ(rightAligned("40", 5), "   40");
    EXPECT_EQ(rightAligned("longer text", 4), "longer text");
}
