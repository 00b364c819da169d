// A cell of the grid: x runs to the right and y upward. Arithmetic wraps round instead of overflowing and a division
// by zero gives zero, so no cell read from a file can do harm.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace corvanta {

class JsonFields;

struct Point {
    int x = 0;
    int y = 0;

    static const Point zero, left, right, up, down;

    /// The steps to the four neighbours: left, up, right, down.
    static const std::array<Point, 4> directions;

    constexpr Point() = default;
    constexpr Point(int column, int row) : x(column), y(row) {}

    int sqrMagnitude() const;
    int magnitude() const;

    /// Steps along the whole-number direction, so it does not move at all towards a far target off the axes.
    static Point MoveTowards(Point current, Point target, int maxDistanceDelta);

    constexpr bool Equals(Point other) const { return *this == other; }

    /// "{3, -1}"
    std::string ToString() const;

    void Fields(JsonFields& fields);

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return Wrap(Wide{a.x} + b.x, Wide{a.y} + b.y); }
    friend constexpr Point operator-(Point a, Point b) { return Wrap(Wide{a.x} - b.x, Wide{a.y} - b.y); }
    friend constexpr Point operator-(Point a) { return Point() - a; }
    friend constexpr Point operator*(Point a, Point b) { return Wrap(Wide{a.x} * b.x, Wide{a.y} * b.y); }
    friend constexpr Point operator*(Point a, int factor) { return a * Point(factor, factor); }
    friend constexpr Point operator*(int factor, Point a) { return a * factor; }
    friend constexpr Point operator/(Point a, int divisor) { return a / Point(divisor, divisor); }
    friend constexpr Point operator/(Point a, Point b) {
        return Wrap(b.x == 0 ? 0 : Wide{a.x} / b.x, b.y == 0 ? 0 : Wide{a.y} / b.y);
    }

    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }

private:
    using Wide = std::int64_t;
    static constexpr Point Wrap(Wide column, Wide row) { return {static_cast<int>(column), static_cast<int>(row)}; }
};

inline constexpr Point Point::zero{0, 0};
inline constexpr Point Point::left{-1, 0};
inline constexpr Point Point::right{1, 0};
inline constexpr Point Point::up{0, 1};
inline constexpr Point Point::down{0, -1};
inline constexpr std::array<Point, 4> Point::directions{left, up, right, down};

/// A cell, and the origin of the marker or building that covers it.
struct LinkedPoint {
    Point value;
    Point pivot;

    constexpr LinkedPoint(Point origin, Point cell) : value(cell), pivot(origin) {}
};

} // namespace corvanta

template <>
struct std::hash<corvanta::Point> {
    std::size_t operator()(corvanta::Point point) const noexcept {
        const std::uint64_t both = std::uint64_t{std::uint32_t(point.x)} << 32 | std::uint32_t(point.y);
        const std::uint64_t mixed = both * 0x9E3779B97F4A7C15;
        return mixed ^ mixed >> 32;
    }
};
