/*
 * Assembles pictures from separate part sprites and gives the parts their idle motions. AddPart
 * names each scene object after its part, and IdleMotions addresses its tracks by the same name,
 * so both must go through NameOfPart to match. The resulting controllers can be wrapped by Share,
 * which makes them immutable for use by several animators.
 */
#include "map/views/building_art.h"

#include "engine/world/sprite_renderer.h"

#include <algorithm>

namespace corvanta {
namespace {

// ApplyAnimationOffset plays it up to twice as fast.
constexpr float LOOP = 3.8f;

// Ends on the value it starts from, so the loop has no visible jump.
std::vector<Keyframe> Swing(float from, float to) { return {{0, from}, {LOOP / 2, to}, {LOOP, from}}; }
// Ends on a different value, so it suits only motions whose restart can't be seen: a full turn of
// -360 looks like 0, and a puff is transparent at both ends.
std::vector<Keyframe> Ramp(float from, float to, Ease ease) { return {{0, from}, {LOOP, to, ease}}; }

// An unknown or absent motion gives no tracks, and the part stays still.
std::vector<Track> TracksOf(const std::string& part, std::string_view motion) {
    if (motion == "pulse")
        return {{part, Channel::Scale, Swing(1, 1.09f)}};
    if (motion == "glow")
        return {{part, Channel::Alpha, Swing(1, 0.25f)}};
    if (motion == "sway")
        return {{part, Channel::Rotation, Swing(-9, 9)}};
    if (motion == "spin")
        return {{part, Channel::Rotation, Ramp(0, -360, Ease::Linear)}};
    if (motion == "bob")
        return {{part, Channel::Y, Swing(Pixels(-4), Pixels(4))}};
    // Visible up to 1.71 s, gone from 1.9 s to 3.61 s and back at 3.8 s, with short fades between.
    if (motion == "blink")
        return {{part, Channel::Alpha, {{0, 1}, {LOOP * 0.45f, 1}, {LOOP * 0.5f, 0}, {LOOP * 0.95f, 0}, {LOOP, 1}}}};
    if (motion == "puff")
        return {{part, Channel::Scale, Ramp(0.4f, 1.5f, Ease::OutQuad)},
                {part, Channel::Y, Ramp(0, Pixels(22), Ease::Linear)},
                {part, Channel::Alpha, {{0, 0}, {LOOP * 0.15f, 1}, {LOOP * 0.5f, 1}, {LOOP, 0}}}};
    return {};
}

} // namespace

SharedController Share(AnimatorController controller) {
    return std::make_shared<const AnimatorController>(std::move(controller));
}

SharedController Share(AnimationClip clip) {
    return Share(AnimatorController{.states = {{"Default", std::move(clip)}}});
}

Animator& AddCulledAnimator(SceneObject& object, SharedController controller) {
    auto& animator = object.AddComponent<Animator>(std::move(controller));
    animator.cullsOffScreen = true;
    return animator;
}

// "a/b#roof" gives "roof". Without a '#', rfind returns npos, which wraps to 0 when one is added,
// so the whole address is the name. The view points into the sprite's address and must not outlive
// it.
std::string_view NameOfPart(const Sprite& part) {
    return std::string_view(part.address).substr(part.address.rfind('#') + 1);
}

Vec2 AnchorOf(const Sprite& picture, std::string_view name) {
    return picture.Anchor(name).value_or(Vec2(0)) / PIXELS_PER_UNIT;
}

Vec2 PlaceOfPart(const Sprite& picture, const Sprite& part) { return (part.pivot - picture.pivot) / PIXELS_PER_UNIT; }

SpriteRenderer& AddPart(SceneObject& parent, const Sprite& picture, const Sprite& part) {
    // The search compares pointers, so the part must be the very object listed in the picture, not
    // a copy. The first part gets 1, the second 2.
    const auto index = static_cast<int>(std::ranges::find(picture.parts, &part) - picture.parts.begin());
    auto& renderer = parent.Add<SpriteRenderer>(std::string(NameOfPart(part)), &part, index + 1);
    renderer.SetPosition(PlaceOfPart(picture, part));
    return renderer;
}

AnimatorController IdleMotions(const std::vector<const Sprite*>& parts) {
    AnimationClip working{.length = LOOP, .loops = true};
    AnimationClip stopped;
    for (const Sprite* part : parts) {
        const std::string name(NameOfPart(*part));
        const std::string_view motion = part->Attribute("motion");
        std::ranges::move(TracksOf(name, motion), std::back_inserter(working.tracks));
        // Glows and puffs are held invisible while stopped; the other motions get no track in that
        // state.
        if (motion == "glow" || motion == "puff")
            stopped.tracks.push_back({name, Channel::Alpha, {{0, 0}}});
    }
    return {
        .states = {{"Working", working}, {"Stopped", stopped}},
        .transitions = {{"Working", "Stopped", When::True("Stopped")}, {"Stopped", "Working", When::False("Stopped")}}};
}

} // namespace corvanta
