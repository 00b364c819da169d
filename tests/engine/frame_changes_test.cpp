// What a kept frame must draw again: the places of quads that came, went, moved or changed their picture, and the whole
// view when quads that stayed come in another order.
#include "engine/draw/frame_changes.h"
#include "engine/screen.h"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

constexpr glm::ivec2 VIEW{320, 480};
constexpr int TILE = FrameChanges::TILE;

// A quad one tile wide and high, so that a change to it marks exactly one tile when it lies on the
// grid.
struct Square {
    Vec2 at;
    const Texture* texture = nullptr;
};

// Makes one batch of all squares. A batch has a single texture, so the squares given together
// should name the same one; the last one counts.
Batch BatchOf(std::initializer_list<Square> squares) {
    // The clip is in canvas units, which go up from the bottom; a pixel is a unit here.
    Batch batch{.clip = {{0, Screen::HEIGHT - float(VIEW.y)}, {float(VIEW.x), Screen::HEIGHT}}};
    for (const Square& square : squares) {
        batch.texture = square.texture;
        for (const Vec2 corner : {Vec2(0, 0), Vec2(TILE, 0), Vec2(TILE, TILE), Vec2(0, TILE)})
            batch.vertices.push_back({square.at + corner, {255, 255, 255, 255}, corner / float(TILE)});
    }
    return batch;
}

TEST(FrameChangesTest, MarksWhereTheFrameDiffersFromTheOneBefore) {
    Texture picture{.size = {1, 1}, .pixels = {1, 2, 3, 255}};
    // Whole multiples of a tile and well apart, so each place is marked as an area of its own.
    const Vec2 a{0, 0}, b{TILE * 4, TILE * 4}, c{TILE * 8, 0};
    const Rect whole = Rect::FromSize(Vec2(0), VIEW);
    const auto area = [](Vec2 at) { return Rect::FromSize(at, Vec2(TILE)); };
    // The action runs after the first frame was compared and before the second, for changes that
    // the quads themselves do not show.
    struct Case {
        const char* what;
        std::vector<Batch> before, after;
        std::vector<Rect> expected;
        std::function<void()> between = [] {};
    };
    // A moved quad marks two places, the one it left and the one it came to. When the same quads
    // come in another order no place has changed, yet what covers what may have, so the whole view
    // is expected. For the picture it is the raised version that tells, as the quad and the
    // texture's address stay the same.
    const Case cases[] = {
        {"nothing changed", {BatchOf({{a}, {b}})}, {BatchOf({{a}, {b}})}, {}},
        {"a quad moved", {BatchOf({{a}, {b}})}, {BatchOf({{a}, {c}})}, {area(c), area(b)}},
        {"a quad went", {BatchOf({{a}, {b}})}, {BatchOf({{a}})}, {area(b)}},
        {"two quads changed places in the order", {BatchOf({{a}, {b}})}, {BatchOf({{b}, {a}})}, {whole}},
        {"a picture changed under its quad",
         {BatchOf({{a, &picture}})},
         {BatchOf({{a, &picture}})},
         {area(a)},
         [&] { ++picture.version; }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // New for each case, so that its first frame has nothing to be compared with.
        FrameChanges changes;
        EXPECT_EQ(changes.Compare(each.before, 1, VIEW), std::vector{whole}) << "a first frame is drawn whole";
        each.between();
        std::vector<Rect> seen = changes.Compare(each.after, 1, VIEW);
        const auto byPlace = [](const Rect& x, const Rect& y) {
            return std::tie(x.min.y, x.min.x) < std::tie(y.min.y, y.min.x);
        };
        std::vector<Rect> expected = each.expected;
        // The order in which areas are reported does not matter, so both lists are sorted by y and
        // then x.
        std::ranges::sort(seen, byPlace);
        std::ranges::sort(expected, byPlace);
        EXPECT_EQ(seen, expected);
    }
    FrameChanges changes;
    const std::vector<Batch> frame{BatchOf({{a}})};
    changes.Compare(frame, 1, VIEW);
    // The quads are the same as before; just the view has doubled, and the area must cover the new
    // size.
    EXPECT_EQ(changes.Compare(frame, 1, VIEW * 2), std::vector{Rect::FromSize(Vec2(0), VIEW * 2)})
        << "a view of another size is drawn whole";
}

} // namespace
} // namespace corvanta
