/*
 * Builds tweens as lists of timed steps. Progress makes a tween of one step; Then and With merge
 * the steps of another tween into this one, shifted in time. The modifiers work on an expiring
 * tween and hand it back by move, so calls can be chained.
 */
#include "engine/animation/tween.h"

#include "engine/scene/scene_object.h"

namespace corvanta {
namespace {

template <class T>
Tween OfProperty(SceneObject& object, T (SceneObject::*get)() const, void (SceneObject::*set)(T), T target,
                 float seconds, Ease ease) {
    const Handle<SceneObject> handle = object;
    // If the object is gone, reading gives the target value and writing does nothing, so the tween
    // can run on without it.
    const auto read = [=] { return handle ? (*handle.*get)() : target; };
    return Tween::To(target, seconds, ease, read, [=](T value) {
        if (handle)
            (*handle.*set)(value);
    });
}

} // namespace

Tween::Tween(float seconds, Ease ease, std::function<Apply()> begin) : duration_(std::max(seconds, 0.f)) {
    steps_.push_back({.duration = duration_, .ease = ease, .begin = std::move(begin)});
}

Tween Tween::Progress(float seconds, std::function<void(float)> apply, Ease ease) {
    return {seconds, ease, [apply = std::move(apply)] { return apply; }};
}

Tween Tween::Move(SceneObject& object, Vec2 position, float seconds, Ease ease) {
    return OfProperty(object, &SceneObject::position, &SceneObject::SetPosition, position, seconds, ease);
}

Tween Tween::MoveInWorld(SceneObject& object, Vec2 position, float seconds, Ease ease) {
    return OfProperty(object, &SceneObject::worldPosition, &SceneObject::SetWorldPosition, position, seconds, ease);
}

Tween Tween::Scale(SceneObject& object, Vec2 scale, float seconds, Ease ease) {
    return OfProperty<Vec2>(object, &SceneObject::scale, &SceneObject::SetScale, scale, seconds, ease);
}

Tween Tween::Scale(SceneObject& object, float scale, float seconds, Ease ease) {
    return Scale(object, Vec2(scale), seconds, ease);
}

Tween Tween::Rotate(SceneObject& object, float degrees, float seconds, Ease ease) {
    return OfProperty(object, &SceneObject::rotation, &SceneObject::SetRotation, degrees, seconds, ease);
}

Tween Tween::Fade(SceneObject& object, float alpha, float seconds, Ease ease) {
    return OfProperty(object, &SceneObject::alpha, &SceneObject::SetAlpha, alpha, seconds, ease);
}

Tween Tween::Delay(float seconds) {
    return Progress(seconds, [](float) {});
}

Tween Tween::Call(std::function<void()> action) {
    return Progress(0, [action = std::move(action)](float progress) {
        // Runs the action only for a progress of exactly 1, not for any earlier value.
        if (progress == 1)
            action();
    });
}

Tween Tween::Then(Tween next) && {
    // Taken before Insert raises duration_. For a 2 second move, Then a 1 second fade, With a 3
    // second scale, both additions start at 2, duration_ goes to 3 and then 5, and a further Then
    // starts at 5.
    lastStart_ = duration_;
    Insert(lastStart_, std::move(next));
    return std::move(*this);
}

Tween Tween::With(Tween other) && {
    Insert(lastStart_, std::move(other));
    return std::move(*this);
}

Tween Tween::Loops(int count, LoopMode mode) && {
    loops_ = count;
    loopMode_ = mode;
    return std::move(*this);
}

Tween Tween::OnComplete(std::function<void()> action) && {
    onComplete_ = std::move(action);
    return std::move(*this);
}

Tween Tween::Unscaled() && {
    unscaled_ = true;
    return std::move(*this);
}

void Tween::Insert(float time, Tween other) {
    // Only the steps are taken over, not the other tween's loops, completion action or unscaled
    // flag. A step that began at 1 and is inserted at 2 begins at 3.
    for (Step& step : other.steps_) {
        step.start += time;
        duration_ = std::max(duration_, step.start + step.duration);
        steps_.push_back(std::move(step));
    }
}

} // namespace corvanta
