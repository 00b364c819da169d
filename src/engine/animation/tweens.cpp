/*
 * Keeps the running tweens in one list and moves them forward when Tweens::Advance is called. Play
 * only appends; a later pass adds the time gone by, turns it into a progress for each step and
 * applies what has changed. Tweens that have completed, thrown or been stopped leave the list at
 * the end of a pass.
 */
#include "engine/animation/tweens.h"

#include "base/guarded.h"
#include "engine/time/time.h"

#include <algorithm>

namespace corvanta {

struct Tweens::Running : Job {
    Running(const Owner& owner, Tween played) : Job(owner), tween(std::move(played)) {}

    void Advance() {
        elapsed += tween.unscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime();
        // One long frame may end several loops: with a duration of 1 and 2.3 elapsed, two loops
        // are played out and 0.3 is left for the last Seek.
        while (elapsed >= tween.duration_) {
            Seek(tween.duration_);
            if (!isRunning())
                return;
            // A duration of 0 would never use up the elapsed time, so such a tween completes after
            // one round whatever its loop count.
            if (++loopsDone == tween.loops_ || tween.duration_ == 0)
                return Complete();
            elapsed -= tween.duration_;
            // No real progress is -1, so every step applies again; its apply is kept, and with it
            // the start value found in the first loop.
            if (tween.loopMode_ == LoopMode::Restart)
                for (Tween::Step& step : tween.steps_)
                    step.progress = -1;
        }
        Seek(elapsed);
    }

    void Seek(float timeInLoop) {
        const bool backward = tween.loopMode_ == LoopMode::Yoyo && loopsDone % 2 == 1;
        const float time = backward ? tween.duration_ - timeInLoop : timeInLoop;
        const std::size_t count = tween.steps_.size();
        for (std::size_t i = 0; i < count && isRunning(); ++i) {
            Tween::Step& step = tween.steps_[backward ? count - 1 - i : i];
            if (time < step.start && !backward)
                continue;

            // A step that a long frame jumps over still lands on 1, before the next one begins and
            // reads its start value.
            float progress = 1;
            if (time < step.start + step.duration)
                progress = time <= step.start ? 0 : (time - step.start) / step.duration;
            if (std::exchange(step.progress, progress) == progress)
                continue;
            if (!step.apply)
                step.apply = step.begin();
            step.apply(Evaluate(step.ease, progress));
        }
    }

    void Complete() {
        Stop();
        if (tween.onComplete_)
            tween.onComplete_();
    }

    Tween tween;
    float elapsed = 0;
    int loopsDone = 0;
};

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

TweenHandle Tweens::Play(const Owner& owner, Tween tween) {
    return TweenHandle(*Instance().tweens_.emplace_back(std::make_unique<Running>(owner, std::move(tween))));
}

void Tweens::SetCapacity(int tweens, int sequences) { Instance().tweens_.reserve(tweens + sequences); }

void Tweens::Advance() {
    // Tweens started by these wait for the next frame.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        // The list may grow while this runs, but it holds pointers, so the reference stays good.
        Running& running = *tweens_[i];
        try {
            if (running.isRunning())
                running.Advance();
        } catch (...) {
            running.Stop();
            LogCurrentException();
        }
    }
    std::erase_if(tweens_, [](const auto& running) { return !running->isRunning(); });
}

int Tweens::runningCount() const {
    return static_cast<int>(std::ranges::count_if(tweens_, [](const auto& running) { return running->isRunning(); }));
}

} // namespace corvanta
