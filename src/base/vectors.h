// Vectors and rectangles. Throughout the game x runs to the right and y upward: in the world, on the canvas and on
// the screen.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace corvanta {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }
    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) / 2.f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    bool isEmpty() const { return !(min.x < max.x && min.y < max.y); }

    /// The point at the given fractions of the width and the height.
    Vec2 At(Vec2 fraction) const { return min + size() * fraction; }

    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }

    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }

    bool operator==(const Rect&) const = default;
};

} // namespace corvanta
