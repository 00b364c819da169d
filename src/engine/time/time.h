// The engine's clocks, in seconds. They move only when the engine runs a frame, so they stand still while the app is
// paused, and a test moves them as fast as it likes.
#pragma once

#include "base/service.h"

#include <algorithm>
#include <cstdint>

namespace corvanta {

class Time : public Service<Time> {
public:
    static constexpr double FIXED_STEP = 0.02;

    /// Game time: it runs at the time scale.
    static double time() { return Instance().time_; }
    static float deltaTime() { return Instance().delta_; }

    /// Game time as of the latest fixed step.
    static double fixedTime() { return static_cast<double>(Instance().fixedSteps_) * FIXED_STEP; }

    /// Real time since the start, whatever the time scale.
    static double unscaledTime() { return Instance().unscaledTime_; }
    static float unscaledDeltaTime() { return Instance().unscaledDelta_; }

    static std::int64_t frameCount() { return Instance().frames_; }

    static float timeScale() { return Instance().scale_; }
    static void SetTimeScale(float scale) { Instance().scale_ = std::max(scale, 0.f); }

    void BeginFrame(double realSeconds) {
        ++frames_;
        unscaledDelta_ = static_cast<float>(realSeconds);
        unscaledTime_ += realSeconds;
        delta_ = unscaledDelta_ * scale_;
        time_ += realSeconds * scale_;
    }

    /// Moves the fixed time on by one step, unless that would overtake the game time.
    bool TakeFixedStep() {
        if (static_cast<double>(fixedSteps_ + 1) * FIXED_STEP > time_)
            return false;
        ++fixedSteps_;
        return true;
    }

private:
    double time_ = 0;
    double unscaledTime_ = 0;
    float delta_ = 0;
    float unscaledDelta_ = 0;
    float scale_ = 1;
    std::int64_t fixedSteps_ = 0;
    std::int64_t frames_ = 0;
};

} // namespace corvanta
