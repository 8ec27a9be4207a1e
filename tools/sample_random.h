#pragma once
// The sample generator's source of random choices.

#include <QChar>
#include <QString>
#include <array>
#include <random>

namespace quorva::sample {

// Draws from mt19937 directly (never through the library's distributions, whose results
// differ between standard libraries), so a seed gives the same data everywhere.
class Rng {
public:
    explicit Rng(quint32 seed) : gen_(seed) {}

    // A whole number from lo to hi, both included.
    int between(int lo, int hi)
    {
        if (hi <= lo)
            return lo;
        return lo + int(gen_() % quint32(hi - lo + 1));
    }
    double unit() { return gen_() / 4294967296.0; }
    bool chance(double p) { return unit() < p; }
    template <typename T, size_t N>
    const T& pick(const std::array<T, N>& items)
    {
        return items[size_t(between(0, int(N) - 1))];
    }
    QChar letter() { return QChar(u'A' + between(0, 25)); }
    QString digits(int count)
    {
        QString s;
        for (int i = 0; i < count; ++i)
            s += QChar(u'0' + between(0, 9));
        return s;
    }

private:
    std::mt19937 gen_;
};

}  // namespace quorva::sample
