/*
 * Holds a moment as a tick count between 0 and MAX_TICKS, and converts it to and from seconds,
 * Unix time and calendar dates. Results outside the range stop at its ends, because every new
 * value goes through the clamping constructor.
 */
#include "base/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace corvanta {
namespace {

namespace chrono = std::chrono;

constexpr TimeSpan UNIX_EPOCH{621'355'968'000'000'000};
constexpr TimeSpan LONGEST{DateTime::MAX_TICKS};

} // namespace

TimeSpan FromSeconds(double seconds) {
    // NaN would pass through the clamp unchanged and has no integer value, so it becomes a zero
    // span. Clamping comes before rounding, as a double too large for the tick type cannot be
    // converted.
    if (std::isnan(seconds))
        return {};
    const double limit = TotalSeconds(LONGEST);
    return chrono::round<TimeSpan>(chrono::duration<double>(std::clamp(seconds, -limit, limit)));
}

double TotalSeconds(TimeSpan span) { return chrono::duration<double>(span).count(); }

DateTime::DateTime(std::int64_t ticks) : ticks_(std::clamp<std::int64_t>(ticks, 0, MAX_TICKS)) {}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    const chrono::sys_days days = chrono::year(year) / month / day;
    return FromUnixTime(days.time_since_epoch() + chrono::hours(hour) + chrono::minutes(minute) +
                        chrono::seconds(second));
}

DateTime DateTime::FromUnixTime(TimeSpan sinceEpoch) { return DateTime(UNIX_EPOCH.count()) + sinceEpoch; }

TimeSpan DateTime::unixTime() const { return TimeSpan(ticks_) - UNIX_EPOCH; }

int DateTime::hour() const { return static_cast<int>(chrono::floor<chrono::hours>(*this - date()).count()); }

DateTime DateTime::date() const { return DateTime(TimeSpan(chrono::floor<chrono::days>(TimeSpan(ticks_))).count()); }

std::string DateTime::ToString() const {
    // Flooring, unlike truncation, also suits times before 1970: one second before the epoch falls
    // on 1969-12-31 and prints 23:59:59.
    const chrono::year_month_day day{chrono::sys_days(chrono::floor<chrono::days>(unixTime()))};
    const chrono::hh_mm_ss time(*this - date());
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(day.year()), unsigned(day.month()),
                       unsigned(day.day()), time.hours().count(), time.minutes().count(), time.seconds().count());
}

DateTime DateTime::operator+(TimeSpan span) const {
    // The span is limited before the addition, and the constructor then limits the sum.
    return DateTime(ticks_ + std::clamp(span, -LONGEST, LONGEST).count());
}

} // namespace corvanta
