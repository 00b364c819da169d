/*
 * Checks flight paths at three levels: the control points that FillPath produces, the positions
 * and length that MovingCurve derives from a start and an end with directions, and the preview
 * that CurveTest draws in a running engine.
 */
#include "engine/engine.h"
#include "engine/world/line_renderer.h"
#include "map/flight/moving_curve.h"
#include "map/near.h"

namespace corvanta {
namespace {

using testing::ElementsAre;

constexpr Vec2 UP{0, 0.5f};

std::vector<Vec2> Controls(Vec2 start, Vec2 startDir, Vec2 end, Vec2 endDir) {
    // Starts with a stale point, which must be gone afterwards: FillPath replaces the contents and
    // does not append.
    std::vector<Vec2> controls{{9, 9}};
    CurveTest::FillPath(controls, start, startDir, end, endDir);
    return controls;
}

TEST(MovingCurve, SwingsOutToLandFromAbove) {
    // The flight runs from the second point to the sixth. The first and last lie beyond its ends
    // and only shape the curve, and the fourth is the detour.
    EXPECT_THAT(Controls({0, 0}, UP, {0, 5}, UP), ElementsAre(Near(0, -0.5), Near(0, 0), Near(0, 0.5), Near(0.5, 5),
                                                              Near(0, 5.5), Near(0, 5), Near(0, 4.5)));

    const MovingCurve curve({0, 0}, UP, {0, 5}, UP);
    EXPECT_NEAR(curve.Length(), 6.7348, 1e-3);
    EXPECT_THAT(curve.Interpolate(0), Near(0, 0));
    EXPECT_THAT(curve.Interpolate(0.5f), Near(1 / 3., 13 / 3.));
    // Just below the half must give the same place as the half itself, so the path has no jump
    // there.
    EXPECT_THAT(curve.Interpolate(0.49999f), Near(1 / 3., 13 / 3.));
    EXPECT_THAT(curve.Interpolate(1), Near(0, 5));
}

TEST(MovingCurve, TakesTheSideOfADetourFromHowItsLeadPointsLieAboutTheOrigin) {
    // Index 3 is the detour. The lead points here are (1, 6.5) and (0, 1.5), and the detour lies
    // half a unit left of the start. Mirroring the start mirrors it. Its height is that of the
    // upper end for UP and of the lower end for -UP.
    EXPECT_THAT(Controls({1, 6}, UP, {0, 1}, UP)[3], Near(0.5, 6));
    EXPECT_THAT(Controls({-1, 6}, UP, {0, 1}, UP)[3], Near(-0.5, 6));
    EXPECT_THAT(Controls({0, 6}, UP, {0, 1}, UP)[3], Near(0.5, 6)) << "on one ray";
    EXPECT_THAT(Controls({0, 6}, UP, {0, -6}, UP)[3], Near(-0.5, 6)) << "on opposite rays";
    EXPECT_THAT(Controls({1, 6}, -UP, {0, 1}, -UP)[3], Near(0.5, 1));
    EXPECT_THAT(Controls({-1, 6}, -UP, {0, 1}, -UP)[3], Near(-0.5, 1));
}

TEST(MovingCurve, WithoutDirectionsRunsStraight) {
    const MovingCurve curve({1, 1}, {0, 0}, {4, 5}, {0, 0});
    EXPECT_THAT(curve.Interpolate(0.5f), Near(2.5, 3));
    // The ends are 5 units apart, yet 6 is expected, so Length() must not be taken for the plain
    // distance.
    EXPECT_FLOAT_EQ(curve.Length(), 6);
    EXPECT_EQ(MovingCurve({1, 1}, {0, 0}, {1, 1}, {0, 0}).Length(), 0);
}

TEST(CurveTest, PreviewsThePathToItsEnd) {
    Engine engine;
    auto& preview = Scene::Instance().world().Add<CurveTest>("preview");
    engine.RunFrame(0);
    // Without an `end` object the preview stops at (1, 1).
    EXPECT_THAT(preview.renderer.points.back(), Near(1, 1));

    preview.end = Scene::Instance().world().Add("end");
    preview.end->SetPosition({4, 3});
    engine.RunFrame(0);
    ASSERT_EQ(preview.renderer.points.size(), 25);
    EXPECT_THAT(preview.renderer.points.front(), Near(0, 0));
    EXPECT_THAT(preview.renderer.points.back(), Near(4, 3));
}

} // namespace
} // namespace corvanta
