// Runs tweens, once a frame in the order they were started, so that the later of two on one value has the last word.
// A tween that is stopped, or whose owner ends, stays where it is and does not complete. One that throws is logged
// and stopped.
#pragma once

#include "base/service.h"
#include "engine/animation/tween.h"
#include "engine/time/job.h"

#include <memory>

namespace corvanta {

class Tweens : public Service<Tweens> {
public:
    Tweens();
    ~Tweens();

    static TweenHandle Play(const Owner& owner, Tween tween);

    /// Makes room ahead of time. More may run all the same.
    static void SetCapacity(int tweens, int sequences);

    void Advance();

    int runningCount() const;

private:
    struct Running;

    std::vector<std::unique_ptr<Running>> tweens_;
};

} // namespace corvanta
