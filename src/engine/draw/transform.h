// A two-dimensional affine transform: two axes and an origin. Angles are degrees, counter-clockwise.
#pragma once

#include "base/vectors.h"

#include <cmath>
#include <numbers>

namespace corvanta {

struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    /// Scales, then turns, then moves.
    static Transform From(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0)
            return {{scale.x, 0}, {0, scale.y}, position};
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const float cos = std::cos(radians), sin = std::sin(radians);
        return {{cos * scale.x, sin * scale.x}, {-sin * scale.y, cos * scale.y}, position};
    }

    Vec2 ApplyToVector(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
    Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }

    /// The smallest upright rectangle around the transformed one.
    Rect Apply(const Rect& rect) const {
        const Vec2 size = glm::abs(xAxis * rect.width()) + glm::abs(yAxis * rect.height());
        return Rect::Around(Apply(rect.center()), size);
    }

    /// First the other, then this.
    Transform operator*(const Transform& other) const {
        return {ApplyToVector(other.xAxis), ApplyToVector(other.yAxis), Apply(other.origin)};
    }

    /// A transform that scales by zero has no inverse; it gives the identity.
    Transform inverse() const {
        const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
        if (determinant == 0)
            return {};
        Transform result{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
        result.origin = -result.ApplyToVector(origin);
        return result;
    }

    /// How much the longer axis stretches.
    float magnification() const { return std::sqrt(std::max(glm::dot(xAxis, xAxis), glm::dot(yAxis, yAxis))); }
};

} // namespace corvanta
