// Dates as they are stored in saves and preferences: a count of 100-nanosecond ticks since the year 1. A DateTime
// does not know its zone; the platform's Clock hands out both UTC and local ones.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>

namespace corvanta {

using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// Saturates at ten thousand years either way; not-a-number is no time at all.
TimeSpan FromSeconds(double seconds);
double TotalSeconds(TimeSpan span);

/// A moment between the years 1 and 9999. Anything beyond is clamped, so no stored number can overflow a sum.
class DateTime {
public:
    static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;

    DateTime() = default;
    explicit DateTime(std::int64_t ticks);

    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixTime(TimeSpan sinceEpoch);

    std::int64_t ticks() const { return ticks_; }
    TimeSpan unixTime() const;
    int hour() const;

    /// Midnight of the same day.
    DateTime date() const;

    /// "2031-04-09 17:05:00"
    std::string ToString() const;

    DateTime operator+(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }
    bool operator==(const DateTime&) const = default;

private:
    std::int64_t ticks_ = 0;
};

} // namespace corvanta
