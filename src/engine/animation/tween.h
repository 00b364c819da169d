// A change spread over time, or a sequence of them. A Tween only describes; Behaviour::Animate or Tweens::Play runs it:
//
//     Animate(Tween::Fade(icon, 0, 0.1f).Then(Tween::Call([this] { Swap(); })).Then(Tween::Fade(icon, 1, 0.1f)));
//
// Each change starts from the value it finds when its turn comes, and is skipped once its target is gone.
#pragma once

#include "base/vectors.h"
#include "engine/animation/ease.h"
#include "engine/draw/color.h"

#include <functional>
#include <vector>

namespace corvanta {

class SceneObject;

enum class LoopMode { Restart, Yoyo };

class [[nodiscard]] Tween {
public:
    static constexpr int FOREVER = -1;

    /// Calls `apply` with a progress from 0 to 1.
    static Tween Progress(float seconds, std::function<void(float)> apply, Ease ease = Ease::Linear);

    /// Moves any value that `get` reads and `set` writes.
    template <class T, class Get, class Set>
    static Tween To(T target, float seconds, Ease ease, Get get, Set set) {
        return Tween(seconds, ease, [=]() -> Apply {
            return [set, target, start = T(get())](float t) { set(start * (1 - t) + target * t); };
        });
    }

    static Tween Move(SceneObject& object, Vec2 position, float seconds, Ease ease = Ease::OutQuad);
    static Tween MoveInWorld(SceneObject& object, Vec2 position, float seconds, Ease ease = Ease::OutQuad);
    static Tween Scale(SceneObject& object, Vec2 scale, float seconds, Ease ease = Ease::OutQuad);
    static Tween Scale(SceneObject& object, float scale, float seconds, Ease ease = Ease::OutQuad);
    static Tween Rotate(SceneObject& object, float degrees, float seconds, Ease ease = Ease::OutQuad);
    static Tween Fade(SceneObject& object, float alpha, float seconds, Ease ease = Ease::OutQuad);
    static Tween Delay(float seconds);
    static Tween Call(std::function<void()> action);

    /// Appends another tween after everything so far.
    Tween Then(Tween next) &&;

    /// Runs another tween beside the one appended last.
    Tween With(Tween other) &&;

    // These hold for the whole sequence.
    Tween Loops(int count, LoopMode mode = LoopMode::Restart) &&;
    Tween OnComplete(std::function<void()> action) &&;
    Tween Unscaled() &&;

private:
    friend class Tweens;
    using Apply = std::function<void(float)>;

    struct Step {
        float start = 0;
        float duration = 0;
        Ease ease = Ease::Linear;
        std::function<Apply()> begin;
        Apply apply;
        float progress = -1;
    };

    Tween(float seconds, Ease ease, std::function<Apply()> begin);
    void Insert(float time, Tween other);

    std::vector<Step> steps_;
    float duration_ = 0;
    float lastStart_ = 0;
    int loops_ = 1;
    LoopMode loopMode_ = LoopMode::Restart;
    bool unscaled_ = false;
    std::function<void()> onComplete_;
};

} // namespace corvanta
