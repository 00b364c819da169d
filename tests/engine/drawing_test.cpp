/*
 * Checks what a frame paints, by placing objects in the world or on the canvas and reading the
 * batches that Engine::Paint gives back. The tests look at the quads, four vertices each, and at
 * how many batches they fall into, so no image has to be compared.
 */
#include "driver/screen_driver.h"
#include "engine/widgets/image.h"
#include "engine/world/camera.h"
#include "engine/world/line_renderer.h"
#include "engine/world/sprite_renderer.h"
#include "support/log_recorder.h"

#include <gmock/gmock.h>

namespace corvanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The log comes before the engine, so it is there from the engine's start to its end. The scene is
// looked up after the engine has been made.
struct DrawingTest : testing::Test, ScreenDriver {
    LogRecorder log;
    Engine engine;
    SceneObject& world = Scene::Instance().world();
    Widget& canvas = Scene::Instance().canvas();
};

TEST_F(DrawingTest, TheWorldIsCulledSortedAndDrawnInOneBatch) {
    world.Add<Camera>("camera");
    const auto add = [&](std::int8_t layer, int order, std::uint32_t red) -> SpriteRenderer& {
        auto& sprite = world.Add<SpriteRenderer>("sprite", "world/buildings/lab_1", order);
        sprite.sortingLayer = layer;
        // The red channel serves as a tag that can be read back from the vertices.
        sprite.color = Color::Hex(red << 16U);
        return sprite;
    };
    add(1, -900, 4);
    add(0, 5, 2);
    add(0, 5, 3);
    add(0, -5, 1);
    // Neither of the two tagged 9 may appear: one lies outside the view, the other is inactive.
    add(0, 0, 9).SetPosition({3, 0});
    add(0, 0, 9).SetActive(false);

    const std::span<const Batch> batches = engine.Paint().batches();
    ASSERT_EQ(batches.size(), 1U);
    std::vector<int> reds;
    for (std::size_t i = 0; i < batches[0].vertices.size(); i += 4)
        reds.push_back(batches[0].vertices[i].color[0]);
    // The layer decides first, so order -900 on layer 1 still comes last. Then comes the order,
    // and the two with order 5 keep the sequence in which they were added.
    EXPECT_THAT(reds, ElementsAre(1, 2, 3, 4));
}

TEST_F(DrawingTest, ALineIsAQuadOfItsWidthForEachSegmentThatHasALength) {
    world.Add<Camera>("camera");
    auto& line = world.Add<LineRenderer>("line");
    // The first two points are the same and give no quad; the other two segments are each 0.5
    // long. The line called away is out of view, which leaves 2 quads.
    line.points = {{0, 0}, {0, 0}, {0.5f, 0}, {0.5f, 0.5f}};
    line.width = 0.1f;
    auto& away = world.Add<LineRenderer>("away");
    away.points = {{3, 0}, {4, 0}};

    const std::span<const Batch> batches = engine.Paint().batches();
    ASSERT_EQ(batches.size(), 1U);
    const std::vector<Vertex>& corners = batches[0].vertices;
    ASSERT_EQ(corners.size(), 2U * 4);
    // A world unit is half the height of the screen.
    const float pixelsPerWorldUnit = Screen::Instance().pixelsPerUnit() * Screen::HEIGHT / 2;
    for (std::size_t quad = 0; quad < 2; ++quad) {
        // Corners 0 and 1 lie along the segment, corners 0 and 3 across its width.
        EXPECT_NEAR(glm::length(corners[quad * 4 + 1].position - corners[quad * 4].position), 0.5f * pixelsPerWorldUnit,
                    0.01f);
        EXPECT_NEAR(glm::length(corners[quad * 4 + 3].position - corners[quad * 4].position), 0.1f * pixelsPerWorldUnit,
                    0.01f);
    }
}

TEST_F(DrawingTest, BatchesMergeOnlyPastThingsTheyDoNotTouch) {
    canvas.Add<Image>("first", Place::BottomLeft({0, 0}, {96, 96}), "ui/icons/money");
    canvas.Add<Solid>("between", Place::BottomLeft({0, 0}, {96, 96}), Color());
    auto& last = canvas.Add<Image>("last", Place::BottomLeft({200, 0}, {96, 96}), "ui/icons/science");
    // The last picture is clear of the solid, so it can be drawn earlier, together with the first.
    // Moved to 40 it overlaps the solid, which ends at 96, and must stay above it in a batch of
    // its own.
    EXPECT_EQ(engine.Paint().batches().size(), 2U);
    last.SetPosition({40, 0});
    EXPECT_EQ(engine.Paint().batches().size(), 3U);
}

TEST_F(DrawingTest, OnlyWhatIsPaintedFirstInTheFrameIsItsStillBackdrop) {
    Widget& backdrop = Scene::Instance().backdrop();
    Widget& far = backdrop.Add<Widget>("far");
    Widget& near = backdrop.Add<Widget>("near");
    far.Add<Image>("stars", Place::BottomLeft({0, 0}, {96, 96}), "ui/icons/money");
    near.Add<Image>("planet", Place::BottomLeft({0, 0}, {96, 96}), "ui/icons/money");
    canvas.Add<Image>("button", Place::BottomLeft({0, 0}, {96, 96}), "ui/icons/money");
    const auto stillQuads = [&] {
        std::size_t quads = 0;
        for (const Batch& batch : engine.Paint().stillBatches())
            quads += batch.vertices.size() / 4;
        return quads;
    };

    EXPECT_EQ(stillQuads(), 0U);
    far.isStill = true;
    EXPECT_EQ(stillQuads(), 1U);
    // One batch holds the still quad. The planet and the button share the other, although all
    // three show the same picture.
    EXPECT_EQ(engine.Paint().batches().size(), 2U) << "what follows joins no still batch";
    near.isStill = true;
    EXPECT_EQ(stillQuads(), 2U);
    // The near layer is still marked, but something that is not still is now painted before it, so
    // it no longer counts.
    far.isStill = false;
    EXPECT_EQ(stillQuads(), 0U);
}

TEST_F(DrawingTest, APictureBringsItsPartsPivotAndSlices) {
    const Sprite& button = *Assets::GetSprite("ui/buttons/green");
    EXPECT_TRUE(button.isSliced());
    EXPECT_THAT(button.parts,
                ElementsAre(Assets::GetSprite("ui/buttons/green#base"), Assets::GetSprite("ui/buttons/green#face")));

    const Sprite& lab = *Assets::GetSprite("world/buildings/lab_1");
    EXPECT_EQ(lab.pivot, Vec2(70, 0));
    // Beyond full size there is nothing finer than the first level, and a tiny scale gets the
    // last.
    EXPECT_EQ(&lab.LevelFor(2), &lab.levels[0]);
    EXPECT_EQ(&lab.LevelFor(0.01f), &lab.levels.back());
}

TEST_F(DrawingTest, AMissingAssetIsOneErrorAndTheFrameGoesOn) {
    const AssetLoad<Sprite> good = Assets::LoadSprite("ui/icons/money"), bad = Assets::LoadSprite("ui/nothing");
    canvas.Add<Image>("image", "ui/nothing");
    // Loads are finished by a frame, not at the call, even for a picture that exists.
    EXPECT_FALSE(good.isDone());
    Frame();
    EXPECT_EQ(good.result(), Assets::GetSprite("ui/icons/money"));
    EXPECT_EQ(bad.status(), LoadStatus::Failed);
    EXPECT_TRUE(engine.Paint().batches().empty());
    // The missing picture was asked for twice, by the load and by the image, but is reported once.
    EXPECT_THAT(log.failures(), ElementsAre(HasSubstr("ui/nothing")));
}

} // namespace
} // namespace corvanta
