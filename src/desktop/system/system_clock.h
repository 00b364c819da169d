// The machine's wall clock and time zone.
#pragma once

#include "platform/clock.h"

#include <ctime>

namespace corvanta {

class SystemClock final : public Clock {
public:
    /// How far it is held back from the true time.
    TimeSpan lag{};

    DateTime utcNow() const override {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return DateTime::FromUnixTime(std::chrono::floor<TimeSpan>(sinceEpoch) - lag);
    }

    DateTime localNow() const override {
        const DateTime utc = utcNow();
        const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(utc.unixTime()).count();
        std::tm local{};
        localtime_r(&seconds, &local);
        return utc + std::chrono::seconds(local.tm_gmtoff);
    }
};

} // namespace corvanta
