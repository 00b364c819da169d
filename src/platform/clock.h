// The wall clock. The player can set it, so it may jump either way; the engine's Time is what measures durations.
#pragma once

#include "base/date_time.h"
#include "base/service.h"

namespace corvanta {

class Clock : public Service<Clock> {
public:
    virtual ~Clock() = default;

    virtual DateTime utcNow() const = 0;
    virtual DateTime localNow() const = 0;
};

} // namespace corvanta
