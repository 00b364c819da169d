/*
 * Makes the small moving icon that tells a building's state. AddStatusIcon looks up the state's
 * name, picture and looping animation in a table built once, then adds a sprite with its own
 * animator, so icons of one state share their animation.
 */
#include "map/views/effects/status_icons.h"

#include "engine/world/sprite_renderer.h"
#include "map/sorting_layers.h"
#include "map/views/building_art.h"

namespace corvanta {
namespace {

// On the building's shoulder: any higher, and it would seem to belong to the one in the row behind.
constexpr Vec2 PLACE = Pixels(40, 22);
constexpr float SCALE = 0.85f;

struct Icon {
    const char* name;
    const char* picture;
    SharedController animation;
};

SharedController Swinging(float seconds, Channel channel, float from, float to, float swell) {
    const auto swing = [seconds](float a, float b) {
        // Ending on the starting value lets the loop repeat without a jump. Zzz goes from 0 to 12
        // pixels at 1.2 seconds and is back at 2.4.
        return std::vector<Keyframe>{{0, a}, {seconds / 2, b}, {seconds, a}};
    };
    return Share(AnimationClip{.length = seconds,
                               .loops = true,
                               .tracks = {{"", channel, swing(from, to)}, {"", Channel::Scale, swing(1, swell)}}});
}

const Icon& IconOf(BuildingState state) {
    static const std::array ICONS{
        Icon{"Zzz", "world/status/zzz", Swinging(2.4f, Channel::Y, 0, Pixels(12), 1.12f)},
        Icon{"Sparks", "world/status/sparks", Swinging(0.9f, Channel::Rotation, -6, 6, 1.18f)},
        Icon{"Lightning", "world/status/smoke", Swinging(1.6f, Channel::X, Pixels(-4), Pixels(4), 1.1f)},
        Icon{"Exclamation", "world/status/exclamation", Swinging(0.8f, Channel::Y, 0, Pixels(14), 1.06f)}};
    // The table starts at the state whose value is 1. A value of 0 wraps round to a huge index,
    // and at() throws.
    return ICONS.at(static_cast<std::size_t>(state) - 1);
}

} // namespace

SceneObject& AddStatusIcon(SceneObject& parent, BuildingState state, Vec2 center) {
    const Icon& icon = IconOf(state);
    auto& sprite = parent.Add<SpriteRenderer>(icon.name, icon.picture);
    sprite.sortingLayer = SortingLayer::STATUS;
    sprite.SetPosition(center + PLACE);
    sprite.SetScale(SCALE);
    AddCulledAnimator(sprite, icon.animation);
    return sprite;
}

} // namespace corvanta
