/*
 * Builds the robot from five pictures under one "figure" widget and swaps their sprites to change
 * pose, while a single looping clip keeps moving them. The clip finds the parts by path, so the
 * names in PARTS, in the clip's tracks and after the "#" of the sprite addresses have to agree.
 */
#include "ui/tutorial/robot_view.h"

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/widgets/image.h"

#include <fmt/format.h>

#include <array>

namespace corvanta {
namespace {

// Indexed by the value of Pose, so the order must follow the enum: Pose::Point is 1 and picks
// "ui/characters/robot_point".
constexpr std::array POSES = {"ui/characters/robot", "ui/characters/robot_point", "ui/characters/robot_cheer",
                              "ui/characters/robot_worried"};
constexpr std::array PARTS = {"jet", "left-arm", "right-arm", "body", "eyes"};

// The hover, jet and arm tracks end on the value they start with, so the loop closes without a
// jump. The blink takes 0.18 seconds, from 2.6 to 2.78.
AnimationClip Idle() {
    return {.length = 4,
            .loops = true,
            .tracks = {{"figure", Channel::Y, {{0, 0}, {1, 12}, {2, 0}, {3, 12}, {4, 0}}},
                       {"figure/jet", Channel::ScaleY, {{0, 1.2f}, {1, 0.85f}, {2, 1.2f}, {3, 0.85f}, {4, 1.2f}}},
                       {"figure/right-arm", Channel::Rotation, {{0, -5}, {1, 6}, {2, -5}, {3, 6}, {4, -5}}},
                       {"figure/eyes", Channel::ScaleY, {{0, 1}, {2.6f, 1}, {2.68f, 0.1f}, {2.78f, 1}}}}};
}

} // namespace

// A widget turns about its centre, so each part hangs from a joint without size that stands on the part's pivot.
RobotView::RobotView() {
    ignoresPointer = true;
    Widget& figure = Add("figure", Place::Center(SIZE));
    for (const char* part : PARTS)
        figure.Add(part, Place::BottomLeft(Vec2(0), Vec2(0))).Add<Image>("picture", Place::BottomLeft(Vec2(0), SIZE));
    SetPose(Pose::Wave);
    AddComponent<Animator>(Idle());
}

void RobotView::SetPose(Pose pose) {
    for (const char* part : PARTS) {
        const Sprite* sprite = Assets::GetSprite(fmt::format("{}#{}", POSES.at(static_cast<std::size_t>(pose)), part));
        SceneObject& joint = *Find(fmt::format("figure/{}", part));
        auto& picture = static_cast<Image&>(*joint.Find("picture"));
        // The two positions cancel out: with a pivot of (120, 200) the joint stands there and the
        // picture at (-120, -200), so the picture's corner stays on the figure's corner. Without a
        // sprite both go to zero.
        const Vec2 pivot = sprite ? sprite->pivot : Vec2(0);
        joint.SetPosition(pivot);
        picture.SetPosition(-pivot);
        picture.SetSprite(sprite);
    }
}

} // namespace corvanta
