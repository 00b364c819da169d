// One-shot effects, and the component that loads and shows one at a time under its object.
#pragma once

#include "base/event.h"
#include "services/assets/async_utils.h"

namespace corvanta {

/// The component on the root of a one-shot effect, in the world or on the canvas.
class AnimationCallback : public Component {
public:
    using Args = std::vector<std::string>;

    Event<> OnAnimEnded;

    virtual void Init(Args args) { args_ = std::move(args); }

    /// For the effect's animation to call at its end. It destroys the effect.
    void AnimEnded();

protected:
    Args args_;
};

class AsyncFxProxy final : public Component, public ViewProxy<AnimationCallback> {
public:
    /// Replaces the effect that is being shown or loaded.
    void ShowFx(AssetReference reference, AnimationCallback::Args args = {});

    void SetPrefab(const ViewTemplate& prefab) override;

private:
    RoutineHandle currentRoutine_;
    Handle<SceneObject> fx_;
    AnimationCallback::Args args_;
};

} // namespace corvanta
