// The path of a flight: a uniform cubic B-spline that leaves its start along one direction and reaches its end from
// another. The length of a direction says how far the path runs straight before it bends. Every segment takes an
// equal share of the parameter, so a long flight starts slowly, cruises, and slows down again.
#pragma once

#include "base/vectors.h"
#include "engine/scene/scene_object.h"

#include <vector>

namespace corvanta {

class LineRenderer;

class MovingCurve {
public:
    MovingCurve(Vec2 startPos, Vec2 startDir, Vec2 endPos, Vec2 endDir);

    /// `dir`, or the unit vector towards `endPos` in place of a zero one.
    static Vec2 GetDir(Vec2 dir, Vec2 startPos, Vec2 endPos);

    /// Measured along the control points: good for timing, and somewhat more than the way flown.
    float Length() const { return length_; }

    /// From the start at 0 to the end at 1.
    Vec2 Interpolate(float pos) const;

private:
    std::vector<Vec2> checkpoints_;
    float length_ = 0;
};

/// Lays out such paths, and in a scene previews the one from the world's origin to `end`.
class CurveTest : public SceneObject {
public:
    CurveTest();

    Handle<SceneObject> end;
    Vec2 startDir{0.5f, 0.5f};
    Vec2 endDir{-0.5f, -0.5f};
    LineRenderer& renderer;
    float detail = 0.125f; ///< The step between samples within one segment.

    /// Replaces the list with the six to eight control points of a path.
    static void FillPath(std::vector<Vec2>& checkpoints, Vec2 startPos, Vec2 startDir, Vec2 endPos, Vec2 endDir);
    static std::vector<Vec2> getCurvePoints(const std::vector<Vec2>& controls, float detail);

    void Init(Vec2 startPos, Vec2 endPos);

private:
    void Update() override;

    std::vector<Vec2> checkpoints_;
};

/// The degrees, counter-clockwise, from one vector to another; 0 when either has no length.
float SignedAngle(Vec2 from, Vec2 to);

} // namespace corvanta
