#include "data/number_format.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace quorva {

namespace {

// A finite value as sign, significant digits d1 d2 ... (no trailing zeros; empty for zero)
// and exponent e, so that the value is 0.d1d2... x 10^e.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    bool isZero() const { return digits.empty(); }
};

constexpr int SourceDigits = 15;

void trimZeros(Decimal& d)
{
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty()) {
        d.negative = false;
        d.exponent = 0;
    }
}

Decimal decompose(double value)
{
    Decimal d;
    if (value == 0)
        return d;
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*e", SourceDigits - 1, std::fabs(value));
    // "d.dddddddddddddde+XX"
    const std::string text(buffer);
    const size_t e = text.find('e');
    d.negative = value < 0;
    d.digits = text.substr(0, 1) + text.substr(2, e - 2);
    d.exponent = std::stoi(text.substr(e + 1)) + 1;
    trimZeros(d);
    return d;
}

// Keeps `keep` significant digits, rounding half away from zero.
Decimal rounded(Decimal d, int keep)
{
    if (int(d.digits.size()) <= keep)
        return d;
    if (keep < 0)
        return Decimal();
    const bool up = d.digits[size_t(keep)] >= '5';
    d.digits.resize(size_t(keep));
    if (up) {
        int i = keep - 1;
        for (; i >= 0 && d.digits[size_t(i)] == '9'; --i)
            d.digits[size_t(i)] = '0';
        if (i >= 0) {
            ++d.digits[size_t(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    trimZeros(d);
    return d;
}

// The digit at a place: place 0 is d1, the first significant digit; zero beyond the digits.
char digitAt(const Decimal& d, int place)
{
    return place >= 0 && place < int(d.digits.size()) ? d.digits[size_t(place)] : '0';
}

QString fixedText(const Decimal& d, int decimals, int minIntegerDigits)
{
    std::string out;
    for (int place = 0; place < d.exponent; ++place)
        out += digitAt(d, place);
    if (int(out.size()) < minIntegerDigits)
        out.insert(0, size_t(minIntegerDigits) - out.size(), '0');
    if (decimals > 0) {
        out += '.';
        for (int i = 0; i < decimals; ++i)
            out += digitAt(d, d.exponent + i);
    }
    return QString::fromLatin1((d.negative ? "-" + out : out).c_str());
}

QString exponentText(const Decimal& d, bool plusSign)
{
    std::string out = d.negative ? "-" : "";
    out += d.digits.substr(0, 1);
    if (d.digits.size() > 1)
        out += '.' + d.digits.substr(1);
    const int exponent = d.exponent - 1;
    out += 'E';
    if (exponent < 0)
        out += '-';
    else if (plusSign)
        out += '+';
    out += std::to_string(std::abs(exponent));
    return QString::fromLatin1(out.c_str());
}

std::optional<QString> nonFinite(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    return std::nullopt;
}

// The general form of a value that is a whole number of ten-thousandths or finer steps (0.25,
// 7.5, 40) written straight from the float: a value within an ulp or two of n / 10^k with n
// below 10^15 has those digits as its 15 significant digits, since such an error is under
// half a unit of the 15th digit. Other values take the way through the digits.
std::optional<QString> quickGeneral(double value)
{
    static constexpr double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    const double a = std::fabs(value);
    if (!(a >= 1e-4 && a < 1e9))
        return std::nullopt;
    for (int k = 0; k <= 6; ++k) {
        const double x = a * powers[k];
        const double n = std::nearbyint(x);
        if (n >= 1e15)
            return std::nullopt;
        if (x != n)
            continue;
        auto digits = std::uint64_t(n);
        char buffer[32];
        char* end = buffer + sizeof buffer;
        char* out = end;
        int decimals = k;
        while (decimals > 0 && digits % 10 == 0) {  // no trailing zeros
            digits /= 10;
            --decimals;
        }
        for (int i = 0; i < decimals; ++i) {
            *--out = char('0' + digits % 10);
            digits /= 10;
        }
        if (decimals > 0)
            *--out = '.';
        do {
            *--out = char('0' + digits % 10);
            digits /= 10;
        } while (digits > 0);
        if (value < 0)
            *--out = '-';
        return QString::fromLatin1(out, end - out);
    }
    return std::nullopt;
}

}  // namespace

QString formatGeneral(double value, int precision)
{
    if (auto special = nonFinite(value))
        return *special;
    if (precision >= SourceDigits)
        if (auto quick = quickGeneral(value))
            return *quick;
    precision = std::clamp(precision, 1, SourceDigits);
    const Decimal d = rounded(decompose(value), precision);
    if (d.isZero())
        return QStringLiteral("0");
    if (d.exponent > precision || d.exponent < -3)
        return exponentText(d, false);
    return fixedText(d, std::max(0, int(d.digits.size()) - d.exponent), 1);
}

namespace {

// The fixed-point form computed from the float itself, for the common case: a value with few
// digits before the point and few decimals asked for, clearly away from a half at the last
// kept decimal. The 15 digits lie within 0.5e-6 of the float at the kept decimal when at most
// 9 digits are kept, and the scaled float within 1.2e-7 of its exact product, so rounding
// either one gives the same integer. Anything closer to a half returns nullopt and takes the
// way through the digits.
std::optional<QString> quickFixed(double value, int decimals, int minIntegerDigits)
{
    constexpr int MaxDigits = 9;
    constexpr int MaxIntegerDigits = 9;
    static constexpr double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    if (decimals > MaxDigits || minIntegerDigits > MaxIntegerDigits)
        return std::nullopt;
    const double a = std::fabs(value);
    if (!(a < powers[MaxDigits - decimals]))
        return std::nullopt;
    const double x = a * powers[decimals];
    const double whole = std::floor(x);
    const double f = x - whole;
    if (std::fabs(f - 0.5) < 1e-6)
        return std::nullopt;
    const std::uint64_t n = std::uint64_t(whole) + (f > 0.5 ? 1 : 0);
    const auto scale = std::uint64_t(powers[decimals]);

    char buffer[32];
    char* out = buffer;
    if (n != 0 && value < 0)
        *out++ = '-';
    char digits[24];
    int count = 0;
    std::uint64_t rest = n / scale;
    do {
        digits[count++] = char('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    for (int i = count; i < minIntegerDigits; ++i)
        *out++ = '0';
    while (count > 0)
        *out++ = digits[--count];
    if (decimals > 0) {
        *out++ = '.';
        std::uint64_t fraction = n % scale;
        for (int i = decimals - 1; i >= 0; --i) {
            out[i] = char('0' + fraction % 10);
            fraction /= 10;
        }
        out += decimals;
    }
    return QString::fromLatin1(buffer, out - buffer);
}

}  // namespace

QString formatFixedByDigits(double value, int decimals, int minIntegerDigits)
{
    if (auto special = nonFinite(value))
        return *special;
    decimals = std::max(decimals, 0);
    Decimal d = decompose(value);
    d = rounded(d, d.exponent + decimals);
    return fixedText(d, decimals, std::max(minIntegerDigits, 1));
}

QString formatFixed(double value, int decimals, int minIntegerDigits)
{
    if (std::isfinite(value)) {
        if (auto quick = quickFixed(value, std::max(decimals, 0), std::max(minIntegerDigits, 1)))
            return *std::move(quick);
    }
    return formatFixedByDigits(value, decimals, minIntegerDigits);
}

double roundedToDecimals(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    return formatFixed(value, decimals).toDouble();
}

QString rightAligned(const QString& text, int width) { return text.rightJustified(width, QLatin1Char(' ')); }

}  // namespace quorva
