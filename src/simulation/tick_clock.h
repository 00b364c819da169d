// The session's tick clock: where it stands against the engine's fixed time, in whole steps.
//
// The clock is the fixed time at which it was set plus a count of the steps taken since, so it stays exact however
// long the game runs. A running sum of steps would not: in single precision, adding half a second stops changing the
// sum at 2^23 s (97 days of a window left open), and a loop that waits for the clock to catch up never ends.
#pragma once

#include <cstdint>
#include <optional>

namespace corvanta {

class TickClock {
public:
    bool isSet() const { return origin_.has_value(); }

    /// Sets the clock to `time`, with no step taken.
    void Set(double time) {
        origin_ = time;
        steps_ = 0;
    }

    /// Takes one step of `step` seconds when more than one step lies between the clock and `now`. A step of another
    /// length than the last one counts on from where the clock stands.
    bool TryStep(double now, double step) {
        if (step != step_) {
            origin_ = time();
            steps_ = 0;
            step_ = step;
        }
        if (now - time() <= step)
            return false;
        ++steps_;
        return true;
    }

    /// Seconds of fixed time, or 0 before the clock is set.
    double time() const { return origin_.value_or(0) + static_cast<double>(steps_) * step_; }

private:
    std::optional<double> origin_;
    std::int64_t steps_ = 0;
    double step_ = 0;
};

} // namespace corvanta
