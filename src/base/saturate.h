// Turning a real number into a whole one without undefined behaviour.
#pragma once

#include <concepts>
#include <limits>

namespace corvanta {

/// Cuts toward zero and stops at the limits of the type; not-a-number is 0.
template <std::signed_integral Whole = int>
constexpr Whole Saturate(double value) {
    using Limits = std::numeric_limits<Whole>;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return value == value ? static_cast<Whole>(value) : 0;
}

/// A sum that stops at the limits of an int.
constexpr int SaturatedSum(int a, int b) {
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) [[unlikely]]
        return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    return sum;
}

} // namespace corvanta
