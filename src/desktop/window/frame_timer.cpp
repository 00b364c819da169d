#include "desktop/window/frame_timer.h"

#include <ctime>
#include <thread>
#include <utility>

namespace corvanta {
namespace {

constexpr int USUAL_FRAME_RATE = 30;

// Waking a little early leaves the last word to the display's refresh, where there is one.
constexpr FrameTimer::Duration HEAD_START{0.0005};

} // namespace

FrameTimer::Duration FrameTimer::Now() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

FrameTimer::Duration FrameTimer::Lap() {
    const Duration now = Now();
    return now - std::exchange(lapStart_, now);
}

void FrameTimer::AwaitNextFrame(int framesPerSecond) const {
    const Duration frame(1.0 / (framesPerSecond > 0 ? framesPerSecond : USUAL_FRAME_RATE));
    std::this_thread::sleep_for(lapStart_ + frame - HEAD_START - Now());
}

} // namespace corvanta
