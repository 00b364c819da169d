// Small components that effects and looping animations are put together from.
#pragma once

#include "services/assets/async_fx_proxy.h"

namespace corvanta {

class Animator;
class Label;

/// A one-shot effect whose labels show its first argument, or nothing when it has none.
class TextFx : public AnimationCallback {
public:
    std::vector<Handle<Label>> text;

    void Init(Args args) override;
};

/// An effect that is kept hidden between showings. It hides when a clip of its animator ends.
class FxMoneyScript : public Component {
public:
    explicit FxMoneyScript(Animator& animator);

    void StartAnimation();
    void OnAnimationEnded() { object().SetActive(false); }

private:
    Animator& animator_;
};

/// Gives its object's animator a phase and a speed of its own, so that copies do not move in step, and goes.
class ApplyAnimationOffset : public Component {
protected:
    void Start() override;
};

} // namespace corvanta
