#include "data/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <random>
#include <vector>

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

// Fixed-point texts are rounded to their decimals only: every digit before the point is kept,
// nothing is cut to a count of significant digits and nothing comes out in exponent form.
TEST(NumberFormat, FixedForm)
{
    struct Case {
        double value;
        int decimals, integerDigits;
        const char* text;
    };
    const Case cases[] = {
        // Hours and pay: 3 decimals.
        {8, 3, 1, "8.000"}, {10.25, 3, 1, "10.250"}, {-2.5, 3, 1, "-2.500"}, {0.1234, 3, 1, "0.123"},
        {123.456, 3, 1, "123.456"}, {0, 3, 1, "0.000"}, {1234.5678, 3, 1, "1234.568"}, {8 + 2 / 3.0, 3, 1, "8.667"},
        // Balances, statistics and rates: 2 decimals.
        {118.75, 2, 1, "118.75"}, {1234.4, 2, 1, "1234.40"}, {12345.5, 2, 1, "12345.50"}, {-12345.5, 2, 1, "-12345.50"},
        {9999.5, 2, 1, "9999.50"}, {108.375, 2, 1, "108.38"}, {1.5 * 123.45, 2, 1, "185.18"}, {9.996, 2, 1, "10.00"},
        {0.005, 2, 1, "0.01"}, {0.004, 2, 1, "0.00"}, {-0.004, 2, 1, "0.00"}, {-0.0, 2, 1, "0.00"},
        // Halves away from zero on the decimal value the float stands for.
        {0.285, 2, 1, "0.29"}, {1.005, 2, 1, "1.01"}, {-0.125, 2, 1, "-0.13"}, {99.95, 1, 1, "100.0"},
        {0.05, 1, 1, "0.1"}, {66.66666, 1, 1, "66.7"}, {150, 0, 1, "150"}, {2.5, 0, 1, "3"},
        // Large values are written whole.
        {123456789.125, 2, 1, "123456789.13"}, {1e17, 2, 1, "100000000000000000.00"},
        {1e20, 2, 1, "100000000000000000000.00"},
        // Patterns with digits before the point: "0000.00".
        {1.5, 2, 4, "0001.50"}, {-1.5, 2, 4, "-0001.50"}, {12345.678, 2, 4, "12345.68"}, {0, 0, 3, "000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatFixed(c.value, c.decimals, c.integerDigits), QString::fromLatin1(c.text))
            << c.value << " decimals " << c.decimals << " digits " << c.integerDigits;
    EXPECT_DOUBLE_EQ(roundedToDecimals(1.5 * 123.45, 2), 185.18);
    EXPECT_DOUBLE_EQ(roundedToDecimals(-0.125, 2), -0.13);
}

// formatFixed takes a shorter way for most values: it must give the text of the way through
// the 15 digits for every value, above all next to halves and powers of ten.
TEST(NumberFormat, FixedFormAgreesWithTheDigitsForEveryValue)
{
    std::vector<double> values = {0.0, -0.0, 1e-300, 5e-13, 1e-12, 1e-9, 123456789.0, 999999999.5, 1e15, 1e20,
                                  0.1 + 0.2};
    const auto both = [&values](double v) {
        values.push_back(v);
        values.push_back(-v);
        values.push_back(std::nextafter(v, 0.0));
        values.push_back(std::nextafter(v, 1e300));
    };
    // Seconds and minutes as hours, and pay from a rate and those hours.
    for (int s = 0; s <= 200000; s += 7) {
        both(s / 3600.0);
        both(s / 3600.0 * 17.35);
    }
    for (int m = 0; m <= 3000; ++m)
        both(m / 60.0);
    // Halves at every number of decimals, powers of ten and the values just below them.
    for (double step : {0.5, 0.05, 0.005, 0.0005, 0.00005, 0.000005, 5e-10}) {
        for (int i = 0; i <= 2000; ++i)
            both(i * step);
    }
    for (int e = -14; e <= 10; ++e) {
        const double p = std::pow(10.0, e);
        for (double f : {1.0, 0.99999999999999, 0.999999999999999, 0.9999995, 0.99995, 0.9995, 0.995, 0.95, 0.5})
            both(p * f);
    }
    std::mt19937_64 random(20260101);
    std::uniform_real_distribution<double> exponent(-15, 10);
    for (int i = 0; i < 20000; ++i)
        both(std::pow(10.0, exponent(random)));

    const std::pair<int, int> forms[] = {{3, 1}, {2, 1}, {1, 1}, {0, 1}, {5, 1}, {9, 1}, {4, 1},
                                         {2, 4}, {0, 9}, {10, 1}, {-1, 1}, {2, 0}};
    int differing = 0;
    for (const auto& [decimals, digits] : forms)
        for (double v : values) {
            const QString expected = formatFixedByDigits(v, decimals, digits);
            const QString text = formatFixed(v, decimals, digits);
            if (text != expected && ++differing <= 20) {
                ADD_FAILURE() << std::setprecision(17) << v << " decimals " << decimals << " digits " << digits
                              << ": " << text.toStdString() << " instead of " << expected.toStdString();
            }
        }
    EXPECT_EQ(differing, 0);
}

TEST(NumberFormat, NonFiniteValuesAndFields)
{
    EXPECT_EQ(formatGeneral(std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(formatFixed(-std::numeric_limits<double>::infinity(), 2), "-INF");
    EXPECT_EQ(formatFixed(std::numeric_limits<double>::quiet_NaN(), 2), "NAN");
    EXPECT_EQ(rightAligned("40", 5), "   40");
    EXPECT_EQ(rightAligned("longer text", 4), "longer text");
}
