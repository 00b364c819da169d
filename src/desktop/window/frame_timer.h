// Paces frames and measures the time between them. Its clock counts the time that the machine sleeps, and nobody can
// set it.
#pragma once

#include <chrono>

namespace corvanta {

class FrameTimer {
public:
    using Duration = std::chrono::duration<double>;

    /// The time since the last call, or since the timer was made.
    Duration Lap();

    /// Sleeps for what is left of this lap's frame. A rate below one means the usual 30 a second.
    void AwaitNextFrame(int framesPerSecond) const;

private:
    static Duration Now();

    Duration lapStart_ = Now();
};

} // namespace corvanta
