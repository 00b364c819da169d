// A wall clock that moves only when a test moves it.
#pragma once

#include "platform/clock.h"

namespace corvanta {

class FakeClock final : public Clock {
public:
    DateTime utc = DateTime::FromCivil(2030, 5, 14, 12);
    TimeSpan zoneOffset{};

    void Advance(TimeSpan span) { utc = utc + span; }

    DateTime utcNow() const override { return utc; }
    DateTime localNow() const override { return utc + zoneOffset; }
};

} // namespace corvanta
