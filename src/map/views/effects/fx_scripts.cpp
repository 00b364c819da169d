/*
 * Fills an effect's labels, shows and hides a reusable effect, and gives looping animators a
 * random phase and speed.
 */
#include "map/views/effects/fx_scripts.h"

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/widgets/label.h"

namespace corvanta {

void TextFx::Init(Args args) {
    AnimationCallback::Init(std::move(args));
    // The arguments were moved into the base class above, so the text is read from args_.
    for (const Handle<Label>& label : text)
        label->SetText(args_.empty() ? "" : args_.front());
}

FxMoneyScript::FxMoneyScript(Animator& animator) : animator_(animator) {
    animator_.clipEnded.Subscribe(*this, [this](auto&) { OnAnimationEnded(); });
}

void FxMoneyScript::StartAnimation() {
    object().SetActive(true);
    animator_.SetTrigger("Start");
}

void ApplyAnimationOffset::Start() {
    if (auto* animator = object().GetComponent<Animator>()) {
        animator->SetFloat("offset", Random::Value());
        animator->SetFloat("speed", Random::Range(1.f, 2.f));
    }
    // Only the component goes; the values stay set in the animator.
    Destroy();
}

} // namespace corvanta
