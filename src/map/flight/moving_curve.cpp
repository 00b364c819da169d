/*
 * Turns two end points and two directions into control points and evaluates a uniform cubic
 * B-spline over them. FillPath lays out the points for both MovingCurve and the CurveTest preview,
 * and PointOnSegment blends four neighbouring ones into a position. Because the ends are padded
 * symmetrically, the curve starts and stops on the requested points.
 */
#include "map/flight/moving_curve.h"

#include "engine/world/line_renderer.h"
#include "map/sorting_layers.h"

#include <glm/trigonometric.hpp>

#include <algorithm>

namespace corvanta {
namespace {

constexpr float ZERO_LENGTH = 0.00001f;

// A path that would have to turn by more than this swings out sideways instead of doubling back.
constexpr float DETOUR_DEGREES = 135;

bool IsZero(Vec2 vector) { return glm::dot(vector, vector) < ZERO_LENGTH * ZERO_LENGTH; }
bool DoublesBack(Vec2 dir, Vec2 way) { return std::abs(SignedAngle(dir, way)) > DETOUR_DEGREES; }
Vec2 ToTheLeftOf(Vec2 dir) { return {-dir.y, dir.x}; }

/// The segment that begins near the control point with that index, at `u` from 0 to 1.
Vec2 PointOnSegment(const std::vector<Vec2>& controls, std::size_t segment, float u) {
    // At the very end of a path the fourth index lies one past the list. Clamping keeps the read
    // valid, and the point has no effect there because its weight u3 is 0.
    const auto control = [&](std::size_t index) { return controls[std::min(index, controls.size() - 1)]; };
    const float u2 = u * u, u3 = u2 * u, rest = 1 - u;
    return (rest * rest * rest * control(segment - 1) + (3 * u3 - 6 * u2 + 4) * control(segment) +
            (-3 * u3 + 3 * u2 + 3 * u + 1) * control(segment + 1) + u3 * control(segment + 2)) /
           6.f;
}

} // namespace

float SignedAngle(Vec2 from, Vec2 to) {
    if (IsZero(from) || IsZero(to))
        return 0;
    const float cross = from.x * to.y - from.y * to.x;
    const float degrees = glm::degrees(std::atan2(std::abs(cross), glm::dot(from, to)));
    return cross < 0 ? -degrees : degrees;
}

MovingCurve::MovingCurve(Vec2 startPos, Vec2 startDir, Vec2 endPos, Vec2 endDir) {
    CurveTest::FillPath(checkpoints_, startPos, GetDir(startDir, startPos, endPos), endPos,
                        GetDir(endDir, endPos, startPos));
    // Starts at startPos but also counts the last stretch beyond endPos: for controls at x = -1,
    // 0, 1, 9, 10, 11 the length is 11, while the flight covers 10.
    for (std::size_t i = 1; i + 1 < checkpoints_.size(); ++i)
        length_ += glm::distance(checkpoints_[i], checkpoints_[i + 1]);
}

Vec2 MovingCurve::GetDir(Vec2 dir, Vec2 startPos, Vec2 endPos) {
    if (!IsZero(dir))
        return dir;
    return IsZero(endPos - startPos) ? Vec2(0) : glm::normalize(endPos - startPos);
}

Vec2 MovingCurve::Interpolate(float pos) const {
    // Six control points make three segments, so 0.5 becomes 1.5: halfway through the second.
    const float segments = std::clamp(pos, 0.f, 1.f) * static_cast<float>(checkpoints_.size() - 3);
    const auto whole = static_cast<std::size_t>(segments);
    return PointOnSegment(checkpoints_, whole + 1, segments - static_cast<float>(whole));
}

CurveTest::CurveTest() : renderer(Add<LineRenderer>("path")) { renderer.sortingLayer = SortingLayer::HINTS; }

void CurveTest::FillPath(std::vector<Vec2>& checkpoints, Vec2 startPos, Vec2 startDir, Vec2 endPos, Vec2 endDir) {
    const Vec2 startLead = startPos + startDir, endLead = endPos + endDir;
    const bool turnsLeft = SignedAngle(startLead, endLead) > 0;

    // The points before and after the start mirror each other, so the weights 1, 4 and 1 over 6
    // cancel the direction out and put the curve on startPos; the end works likewise.
    checkpoints = {startPos - startDir, startPos, startLead};
    if (DoublesBack(startDir, endLead - startLead))
        checkpoints.push_back(startPos + ToTheLeftOf(turnsLeft ? startDir : -startDir));
    if (DoublesBack(endDir, startLead - endLead))
        checkpoints.push_back(endPos + ToTheLeftOf(turnsLeft && endDir.y <= 0 ? endDir : -endDir));
    checkpoints.insert(checkpoints.end(), {endLead, endPos, endPos - endDir});
}

std::vector<Vec2> CurveTest::getCurvePoints(const std::vector<Vec2>& controls, float detail) {
    std::vector<Vec2> points{PointOnSegment(controls, 1, 0)};
    // Too small a detail is kept out of the division and leaves just the first point. At 0.125 a
    // segment adds 8, so six control points give 1 + 3 * 8 = 25.
    const int steps = detail >= ZERO_LENGTH ? static_cast<int>(1 / detail) : 0;
    for (std::size_t segment = 1; segment + 3 <= controls.size(); ++segment)
        for (int step = 1; step <= steps; ++step)
            points.push_back(PointOnSegment(controls, segment, static_cast<float>(step) * detail));
    return points;
}

void CurveTest::Init(Vec2 startPos, Vec2 endPos) {
    FillPath(checkpoints_, startPos, startDir, endPos, endDir);
    renderer.points = getCurvePoints(checkpoints_, detail);
    renderer.SetWorldPosition(Vec2(0));
}

void CurveTest::Update() { Init(Vec2(0), end ? end->worldPosition() : Vec2(1)); }

} // namespace corvanta
