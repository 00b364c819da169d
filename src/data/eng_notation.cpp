/*
 * Brings amounts into their standard form and converts them to plain numbers, text and JSON. The
 * inline constructor hands over to Normalized only when a value fails its quick check.
 */
#include "data/eng_notation.h"

#include "base/json.h"
#include "base/log.h"
#include "base/saturate.h"
#include "platform/device.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace corvanta {
namespace {

// Infinity stays above 1000 however often it is divided, so this limit is what ends the loop for
// it. Finite doubles need little more than a hundred steps.
constexpr int MAX_SCALING_STEPS = 100'001;

std::string_view DecimalSeparator() {
    const Device* device = Device::TryInstance();
    return device ? std::string_view(device->info().decimalSeparator) : ".";
}

} // namespace

double EngNotation::PowerOfTen(std::int64_t exponent) { return std::pow(10.0, static_cast<double>(exponent)); }

EngNotation EngNotation::Normalized(double mantissa, std::int64_t exponent) {
    // The remainder keeps the exponent's sign: 5 at 4 becomes 50 at 3, and 5 at -4 becomes 0.5 at
    // -3, which the loop turns into 500 at -6.
    const std::int64_t remainder = exponent % 3;
    double size = std::abs(remainder == 0 ? mantissa : mantissa * PowerOfTen(remainder));
    // Scaling can never lift a zero to 1, so it leaves early with exponent 0.
    if (size == 0)
        return {std::copysign(0.0, mantissa), 0};
    if (std::isinf(size))
        Log::Error("normalize infinity error {} {}", mantissa, exponent);

    exponent -= remainder;
    // 1500 at 0 becomes 1.5 at 3, while exactly 1000 stays. NaN fails both comparisons and skips
    // the loop.
    for (int steps = 1; size > 1000 || (size < 1 && exponent != 0); ++steps) {
        exponent += size > 1000 ? 3 : -3;
        size = size > 1000 ? size / 1000 : size * 1000;
        if (steps > MAX_SCALING_STEPS) {
            Log::Error("can't normalize too much iterations {}  {}", size, exponent);
            Log::Anomaly("normalize");
            return {std::copysign(123.0, mantissa), 3};
        }
    }

    if (std::isnan(size))
        exponent = std::clamp<std::int64_t>(exponent, -TOP_EXPONENT, TOP_EXPONENT);
    else if (exponent > TOP_EXPONENT)
        return {std::copysign(largest.m, mantissa), largest.o};
    else if (exponent < -TOP_EXPONENT)
        return {std::copysign(0.0, mantissa), 0};
    // The members are set directly because the constructor would send a NaN back here without end.
    EngNotation result;
    result.m = std::copysign(size, mantissa);
    result.o = static_cast<int>(exponent);
    return result;
}

bool EngNotation::Equals(EngNotation other) const {
    return o == other.o && (m == other.m || (std::isnan(m) && std::isnan(other.m)));
}

// NaNs count as equal in Equals whatever their bits, so they must share a hash.
std::size_t EngNotation::GetHashCode() const {
    return (std::isnan(m) ? 0 : std::hash<double>{}(m)*397) ^ static_cast<std::size_t>(o);
}

// For a huge exponent the power is infinite, and zero times infinity would be NaN.
double EngNotation::ToDouble() const { return m == 0 ? m : m * PowerOfTen(o); }
int EngNotation::ToInt() const { return Saturate(ToDouble()); }

float EngNotation::ToFloat() const {
    static_assert(std::numeric_limits<float>::is_iec559, "Narrowing is relied on to overflow to infinity");
    return static_cast<float>(ToDouble());
}

std::string EngNotation::ToString() const {
    const auto hundredths = Saturate<std::int64_t>(std::abs(m * 100));
    return fmt::format("{}{}{}{:02}{}", m < 0 ? "-" : "", hundredths / 100, DecimalSeparator(), hundredths % 100,
                       o == 0 ? "" : ConvertO());
}

std::string EngNotation::ConvertO() const {
    static constexpr std::array SUFFIXES = {"K", "M", "B", "T", "AA", "AB", "AC", "AD", "AE", "AF"};
    // Exponent 6 picks index 1, "M"; 33 lies past the ten suffixes and gives "E33".
    const bool hasLetters = o > 0 && o % 3 == 0 && o / 3 <= std::ssize(SUFFIXES);
    return hasLetters ? SUFFIXES[o / 3 - 1] : fmt::format("E{}", o);
}

void EngNotation::Fields(JsonFields& fields) {
    fields("m", m)("o", o);
    fields.Require(-MAX_STORED_EXPONENT <= o && o <= MAX_STORED_EXPONENT, "o", "the exponent is beyond a million");
}

} // namespace corvanta
