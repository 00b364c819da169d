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

} // namespace corvanta
