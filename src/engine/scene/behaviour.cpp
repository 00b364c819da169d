/*
 * Switches a behaviour on and off; each flag changes before its hook runs, so a hook that calls
 * back in sees the new state.
 */
#include "engine/scene/behaviour.h"

#include "base/guarded.h"
#include "engine/animation/tweens.h"
#include "engine/scene/scene.h"

namespace corvanta {

TweenHandle Behaviour::Animate(Tween tween) { return Tweens::Play(*this, std::move(tween)); }

void Behaviour::Wake() {
    if (!destroyed_ && !std::exchange(awake_, true))
        Guarded([&] { Awake(); });
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;

    if (enabled) {
        // Queued again if switched twice before starting; StartNewcomers skips the second entry.
        if (!started_)
            Scene::Instance().starting_.emplace_back(*this);
        Guarded([&] { OnEnable(); });
    } else {
        whileEnabled_.EndOwned();
        Guarded([&] { OnDisable(); });
    }
}

void Behaviour::End() {
    SetEnabled(false);
    if (awake_)
        Guarded([&] { OnDestroy(); });
    // SetEnabled(false) returns early when already disabled, so things begun while disabled end
    // here.
    whileEnabled_.EndOwned();
    Retire();
}

} // namespace corvanta
