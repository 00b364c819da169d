// The number type of every amount in the game: a mantissa and a decimal exponent that is a multiple of three. After
// every operation the mantissa's magnitude lies between 1 and 1000, both included; only at exponent 0 may it be
// smaller. An infinite result is reported and becomes 123K. The exponent stays within what a file may hold, so that
// every amount the game writes it reads back: a larger result is the largest amount, and a smaller one is zero.
// Amounts read from JSON are taken as they stand.
//
// The tick does little else than add and compare amounts, so the usual cases are inline and call nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace corvanta {

class JsonFields;

struct EngNotation {
    double m = 0;
    int o = 0;

    static const EngNotation zero;
    static const EngNotation one;

    /// The tolerance of == and !=. The other comparisons have none.
    static constexpr double Eps = 9.99999943962493e-11;

    /// A file with a larger exponent than this, either way, is refused.
    static constexpr int MAX_STORED_EXPONENT = 1'000'000;
    /// The exponent of the largest amount, and, negated, of the smallest one that is not zero.
    static constexpr int TOP_EXPONENT = MAX_STORED_EXPONENT / 3 * 3;

    /// 1000 at the top exponent.
    static const EngNotation largest;

    constexpr EngNotation() = default;
    constexpr EngNotation(double mantissa, std::int64_t exponent) : m(mantissa), o(static_cast<int>(exponent)) {
        const double size = __builtin_fabs(mantissa);
        if (!(size <= 1000 &&
              (exponent == 0 || (size >= 1 && -TOP_EXPONENT <= exponent && exponent <= TOP_EXPONENT && o % 3 == 0))))
            *this = Normalized(mantissa, exponent);
    }

    void Normalize() { *this = {m, o}; }

    constexpr bool isZero() const { return -1e-7 < m && m < 1e-7; }
    constexpr bool isNotZero() const { return !isZero(); }
    constexpr EngNotation getInverted() const { return {-m, o}; }

    /// Exact, unlike ==.
    bool Equals(EngNotation other) const;
    std::size_t GetHashCode() const;

    /// Cut toward zero; saturates.
    int ToInt() const;
    float ToFloat() const;
    double ToDouble() const;

    /// Two decimals, cut and not rounded, after the device's decimal separator, then the suffix: "1.50K".
    std::string ToString() const;
    std::string ToStringF2() const { return ToString(); }
    std::string ToStringF(const std::string& /*format*/) const { return ToString(); }

    /// The exponent's suffix: K, M, B, T, AA to AF, and from there on E33.
    std::string ConvertO() const;

    void Fields(JsonFields& fields);

    static EngNotation Min(EngNotation a, EngNotation b) { return a < b ? a : b; }
    static EngNotation Max(EngNotation a, EngNotation b) { return a < b ? b : a; }

    friend EngNotation operator+(EngNotation a, EngNotation b) { return {Sum(a, b), a.o > b.o ? a.o : b.o}; }
    friend EngNotation operator-(EngNotation a, EngNotation b) { return {Difference(a, b), a.o > b.o ? a.o : b.o}; }
    friend EngNotation operator-(EngNotation a) { return a.getInverted(); }
    friend EngNotation operator*(EngNotation a, EngNotation b) { return {a.m * b.m, std::int64_t{a.o} + b.o}; }
    friend EngNotation operator*(EngNotation a, int factor) { return {a.m * factor, a.o}; }
    friend EngNotation operator*(int factor, EngNotation a) { return a * factor; }
    friend EngNotation operator*(EngNotation a, double factor) { return {a.m * factor, a.o}; }
    friend EngNotation operator/(EngNotation a, EngNotation b) { return {a.m / b.m, std::int64_t{a.o} - b.o}; }
    friend EngNotation operator/(EngNotation a, int divisor) { return {a.m / divisor, a.o}; }
    friend EngNotation operator/(EngNotation a, float divisor) { return {a.m / divisor, a.o}; }

    EngNotation& operator+=(EngNotation other) { return *this = *this + other; }
    EngNotation& operator-=(EngNotation other) { return *this = *this - other; }

    friend bool operator>(EngNotation a, EngNotation b) { return Difference(a, b) > 0; }
    friend bool operator<(EngNotation a, EngNotation b) { return Difference(a, b) < 0; }
    friend bool operator>=(EngNotation a, EngNotation b) { return !(a < b); }
    friend bool operator<=(EngNotation a, EngNotation b) { return !(a > b); }
    friend bool operator>(EngNotation a, double b) { return a > EngNotation(b, 0); }
    friend bool operator<(EngNotation a, double b) { return a < EngNotation(b, 0); }
    friend bool operator>=(EngNotation a, double b) { return a >= EngNotation(b, 0); }
    friend bool operator<=(EngNotation a, double b) { return a <= EngNotation(b, 0); }
    friend bool operator==(EngNotation a, EngNotation b) { return a.o == b.o && -Eps < a.m - b.m && a.m - b.m < Eps; }

private:
    static constexpr std::array EXACT_POWERS = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                                1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

    static EngNotation Normalized(double mantissa, std::int64_t exponent);
    static double PowerOfTen(std::int64_t exponent);

    /// The mantissa as it reads at a larger exponent.
    double MantissaAt(int exponent) const {
        const auto gap = static_cast<std::size_t>(std::int64_t{exponent} - o);
        return m / (gap < EXACT_POWERS.size() ? EXACT_POWERS[gap] : PowerOfTen(static_cast<std::int64_t>(gap)));
    }

    // Mantissas at the larger of the two exponents.
    static double Sum(EngNotation a, EngNotation b) {
        if (a.o == b.o)
            return a.m + b.m;
        return a.o > b.o ? a.m + b.MantissaAt(a.o) : a.MantissaAt(b.o) + b.m;
    }
    static double Difference(EngNotation a, EngNotation b) {
        b.m = -b.m;
        return Sum(a, b);
    }
};

inline constexpr EngNotation EngNotation::zero{0, 0};
inline constexpr EngNotation EngNotation::one{1, 0};
inline constexpr EngNotation EngNotation::largest{1000, TOP_EXPONENT};

} // namespace corvanta
