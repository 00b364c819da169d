/*
 * Turns pointer events into clicks and a press animation. SetHeld runs one tween at a time, which
 * writes depth_ and has ShowPress draw it.
 */
#include "engine/widgets/button.h"

#include "engine/input/pointer_events.h"

namespace corvanta {

Button::Button() {
    pointer().pressed.Subscribe(*this, [this](const PointerEvent&) { SetHeld(interactable_); });
    pointer().released.Subscribe(*this, [this](const PointerEvent&) { SetHeld(false); });
    pointer().clicked.Subscribe(*this, [this](const PointerEvent&) {
        if (interactable_)
            clicked();
    });
}

Button& Button::OnClick(std::function<void()> action) {
    clicked.Subscribe(*this, std::move(action));
    return *this;
}

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable)
        SetHeld(false);
}

void Button::ShowPress(float depth) {
    SetScale(1 - 0.06f * depth);
    // The depth falls below 0 on the way back, which may enlarge the button but must not raise the
    // grey above 1.
    SetTint(Color::Grey(1 - 0.1f * std::max(depth, 0.f)).WithAlpha(alpha()));
}

void Button::OnDisable() {
    pressing_.Stop();
    // With the tween stopped nothing else would bring the look back to rest.
    if (std::exchange(depth_, 0) != 0)
        ShowPress(0);
}

void Button::SetHeld(bool held) {
    // The next tween starts from the depth where this one stopped, so a quick release does not
    // jump.
    pressing_.Stop();
    if (!held && depth_ == 0)
        return;
    const auto show = [this](float depth) { ShowPress(depth_ = depth); };
    pressing_ = Animate(Tween::To(
                            held ? 1.f : 0.f, held ? 0.07f : 0.16f, held ? Ease::OutQuad : Ease::OutBack,
                            [this] { return depth_; }, show)
                            .Unscaled());
}

} // namespace corvanta
