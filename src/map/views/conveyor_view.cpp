/*
 * Shows a moving belt between a ship and its converter, in one of four directions. DirectionOf
 * turns the step between the two into a Direction, and Init uses that to pick a Layout, place the
 * piece and add the belt's sprite and animator. StartAnim and StopAnim only set triggers, so Init
 * must have run before them.
 */
#include "map/views/conveyor_view.h"

#include "engine/world/sprite_renderer.h"
#include "map/sorting_layers.h"
#include "map/views/building_art.h"
#include "map/views/building_view.h"

namespace corvanta {
namespace {

constexpr float OFFSET_10PX = Pixels(10);

struct Layout {
    Vec2 offset;
    float rotation;
    Vec2 belt; ///< From the ship's centre. The upright ones pass the rocket on either side.
    Vec2 stretch;
    SharedController animation;
};

// The axis and each character of the order form the frame names: 'h' with "1234" begins with
// "world/craft/conveyor_h_1". The order "4321" plays the same pictures backwards, so the belt runs
// the other way.
SharedController Belt(char axis, std::string_view frameOrder) {
    std::vector<std::string> frames;
    for (const char frame : frameOrder)
        frames.push_back(std::string("world/craft/conveyor_") + axis + '_' + frame);
    const auto running = [&](float seconds, float framesPerSecond, bool loops) {
        return AnimationClip{.length = seconds, .loops = loops, .frames = {{"", frames, framesPerSecond}}};
    };
    // After the "Start" trigger the belt turns at 8 frames a second for 2.3 seconds, then loops at
    // 12. "Stop" slows it to 6 for 3.3 seconds before it rests in Idle.
    return Share({.states = {{"Idle", running(0, 0, false)},
                             {"Start", running(ConveyorView::StartTime, 8, false)},
                             {"Run", running(1, 12, true)},
                             {"Stop", running(ConveyorView::StopTime, 6, false)}},
                  .transitions = {{"", "Start", When::Trigger("Start")},
                                  {"Start", "Run", When::ClipEnded()},
                                  {"", "Stop", When::Trigger("Stop")},
                                  {"Stop", "Idle", When::ClipEnded()}}});
}

const Layout& LayoutOf(ConveyorView::Direction direction) {
    // The rows are indexed by Direction and must keep its order: RIGHT, BELOW, LEFT, ABOVE. They
    // are built once, so belts in the same direction share a controller.
    static const std::array LAYOUTS{
        Layout{{OFFSET_10PX, 0}, 180, Pixels(70, -42), {1, 1}, Belt('h', "1234")},
        Layout{{0, -3 * OFFSET_10PX}, 90, Pixels(-36, -92), {0.85f, 0.9f}, Belt('v', "1234")},
        Layout{{-OFFSET_10PX, 0}, 0, Pixels(-70, -42), {1, 1}, Belt('h', "4321")},
        Layout{{0, 3 * OFFSET_10PX}, 270, Pixels(47, 36), {0.85f, 1.6f}, Belt('v', "4321")}};
    return LAYOUTS[direction];
}

} // namespace

ConveyorView::Direction ConveyorView::DirectionOf(Point step) {
    // The x step decides before y, so (2, -1) gives RIGHT. A zero step also gives RIGHT.
    if (step.x != 0)
        return step.x > 0 ? RIGHT : LEFT;
    if (step.y != 0)
        return step.y > 0 ? ABOVE : BELOW;
    return RIGHT;
}

void ConveyorView::Init(GameEntity converter, Direction direction) {
    const Layout& layout = LayoutOf(direction);
    entity_ = converter;
    SetPosition(layout.offset);
    SetRotation(layout.rotation);

    // The belt is drawn with a front and a top, so its picture stays upright however the piece is turned.
    sprite_ = &Add<SpriteRenderer>("belt");
    sprite_->sortingLayer = SortingLayer::CONVEYORS;
    // The layout measures from the ship, but the sprite is a child of this moved and turned piece,
    // so the inverse undoes both; position and rotation must be set first. For RIGHT, (70, -42)
    // pixels less the offset (10, 0) is (60, -42), and turning back by 180 degrees gives (-60,
    // 42).
    sprite_->SetPosition(localTransform().inverse().Apply(layout.belt));
    sprite_->SetRotation(-layout.rotation);
    sprite_->SetScale(layout.stretch);
    animator_ = &AddCulledAnimator(*sprite_, layout.animation);

    sprite_->SetAlpha(0);
    Animate(Tween::Fade(*sprite_, 1, BuildingView::FADE_SECONDS));
}

void ConveyorView::StartAnim() { animator_->SetTrigger("Start"); }
void ConveyorView::StopAnim() { animator_->SetTrigger("Stop"); }
void ConveyorView::AnimateDestroy() { Animate(Tween::Fade(*sprite_, 0, BuildingView::FADE_SECONDS)); }

} // namespace corvanta
