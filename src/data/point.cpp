/*
 * Measures points as vectors and steps one towards another, working the squares out in double and
 * passing results through Saturate on the way back to int.
 */
#include "data/point.h"

#include "base/json.h"
#include "base/saturate.h"

#include <fmt/format.h>

#include <cmath>

namespace corvanta {
namespace {

// Each product can reach 2^62, far beyond int, so the factors are widened before multiplying.
double SquaredLength(Point point) { return double(point.x) * point.x + double(point.y) * point.y; }

} // namespace

int Point::sqrMagnitude() const { return Saturate(SquaredLength(*this)); }
int Point::magnitude() const { return Saturate(std::sqrt(SquaredLength(*this))); }

Point Point::MoveTowards(Point current, Point target, int maxDistanceDelta) {
    const Point way = target - current;
    const int distance = way.magnitude();
    // From (0, 0) to (6, 0) by 2, the way divided by 6 is (1, 0) and the result (2, 0); to (3, 4)
    // the distance is 5 and both parts divide to 0.
    return distance == 0 || maxDistanceDelta >= distance ? target : current + way / distance * maxDistanceDelta;
}

std::string Point::ToString() const { return fmt::format("{{{}, {}}}", x, y); }

void Point::Fields(JsonFields& fields) { fields("x", x)("y", y); }

} // namespace corvanta
