#include "engine/animation/ease.h"

#include <cmath>
#include <numbers>

namespace corvanta {
namespace {

float Mirrored(Ease ease, float t) { return 1 - Evaluate(ease, 1 - t); }

// A ball dropped from rest: it lands after one unit of time, and each hop lasts half as long as the one before.
float Bounce(float t) {
    float time = t * 2.75f;
    if (time < 1)
        return time * time;
    time -= 1;
    float hop = 1;
    for (; time > hop && hop > 0.25f; hop /= 2)
        time -= hop;
    return 1 - time * (hop - time);
}

} // namespace

float Evaluate(Ease ease, float t) {
    constexpr float OVERSHOOT = 1.7f;
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;

    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return Mirrored(Ease::InQuad, t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return Mirrored(Ease::InCubic, t);
    case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    case Ease::InBack: return t * t * (t + OVERSHOOT * (t - 1));
    case Ease::OutBack: return Mirrored(Ease::InBack, t);
    case Ease::OutBounce: return Bounce(t);
    case Ease::Step: return 0;
    }
    return t;
}

} // namespace corvanta
