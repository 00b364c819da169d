/*
 * Builds the bursts of pictures shown when a building appears, is demolished, or starts. Each
 * effect is a list of Particles that OneShot turns into one shared clip, once, on first use. Show
 * then adds an object with one numbered sprite per particle, and an animator that plays the clip
 * on them. The end of the clip reaches the returned AnimationCallback, where callers such as
 * BuildingView::AnimateDestroy can wait for it.
 */
#include "map/views/effects/one_shots.h"

#include "engine/world/sprite_renderer.h"
#include "map/sorting_layers.h"
#include "map/views/building_art.h"

#include <glm/trigonometric.hpp>

namespace corvanta {
namespace {

/// One picture of an effect. It grows, drifts and turns from `start` to `end`, and is only seen in between.
struct Particle {
    std::string picture;
    // Seconds from the start of the effect's clip.
    float start = 0, end = 0;
    Vec2 from{0}, to{0};
    Vec2 fromScale{1}, toScale{1};
    // Degrees turned between start and end; the sign gives the direction.
    float turn = 0;
    Color color;
};

// The recipe of an effect, kept apart from its showings: Show is const and creates new objects
// each time, so the same effect can play at several buildings at once.
class OneShot {
public:
    OneShot(std::string name, int order, std::vector<Particle> particles)
        : name_(std::move(name)), order_(order), particles_(std::move(particles)) {
        AnimationClip clip;
        for (std::size_t i = 0; i < particles_.size(); ++i) {
            // The index is the name that the tracks aim at, so Show has to name its sprites in the
            // same way.
            std::ranges::move(TracksOf(std::to_string(i), particles_[i]), std::back_inserter(clip.tracks));
            // The clip lasts until the latest particle ends. In Materialising that is the second
            // spark, at 0.8 seconds.
            clip.length = std::max(clip.length, particles_[i].end);
        }
        animation_ = Share(std::move(clip));
    }

    AnimationCallback& Show(SceneObject& parent) const {
        auto& effect = parent.Add(name_);
        for (std::size_t i = 0; i < particles_.size(); ++i) {
            auto& sprite = effect.Add<SpriteRenderer>(std::to_string(i), "world/fx/" + particles_[i].picture, order_);
            sprite.sortingLayer = SortingLayer::FLYING;
            sprite.color = particles_[i].color;
        }
        auto& callback = effect.AddComponent<AnimationCallback>();
        AddCulledAnimator(effect, animation_).clipEnded.Subscribe(callback, [&callback](auto&) {
            callback.AnimEnded();
        });
        return callback;
    }

private:
    static std::vector<Track> TracksOf(const std::string& target, const Particle& particle) {
        // Turns a share of the particle's life into clip time. For one that lives from 0.05 to
        // 0.75, a share of 0.5 is 0.4 seconds.
        const auto at = [&](float share) { return particle.start + (particle.end - particle.start) * share; };
        const auto change = [&](Channel channel, float from, float to) {
            return Track{target, channel, {{at(0), from}, {at(1), to, Ease::OutCubic}}};
        };
        // Movement, growth and turning run over the whole life and slow towards the end. Alpha
        // rises within the first 8 percent, holds until half time and then falls to 0, so a
        // particle leaves no trace while longer ones still play.
        return {change(Channel::X, particle.from.x, particle.to.x),
                change(Channel::Y, particle.from.y, particle.to.y),
                change(Channel::ScaleX, particle.fromScale.x, particle.toScale.x),
                change(Channel::ScaleY, particle.fromScale.y, particle.toScale.y),
                change(Channel::Rotation, 0, particle.turn),
                {target, Channel::Alpha, {{at(0), 0}, {at(0.08f), 1}, {at(0.5f), 1}, {at(1), 0}}}};
    }

    std::string name_;
    int order_;
    std::vector<Particle> particles_;
    SharedController animation_;
};

constexpr int OVER_CRAFT = 50;
constexpr Vec2 FOOT = Pixels(0, -44); ///< The middle of the ground that a building stands on.
constexpr Vec2 FRONT_EDGE = Pixels(0, -84);
constexpr Color HOLOGRAM = Color::Hex(0x5FE6FF);

// Angles start at the right and go anticlockwise: 90 degrees with 70 pixels is straight up by 70.
Vec2 Towards(float degrees, float pixels) {
    return Pixels(pixels) * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
}

std::vector<Particle> Materialising() {
    return {{"ring", 0, 0.55f, FOOT, FOOT, Vec2(0.4f), Vec2(1.3f), 0, HOLOGRAM},
            {"build", 0, 0.6f, FRONT_EDGE, FRONT_EDGE, Vec2(0.9f, 0.3f), Vec2(1, 1.1f)},
            {"spark", 0.15f, 0.7f, Pixels(-44, 0), Pixels(-62, 90), Vec2(0.4f), Vec2(0.9f), 90},
            {"spark", 0.25f, 0.8f, Pixels(40, 20), Pixels(58, 130), Vec2(0.3f), Vec2(0.7f), -90}};
}

std::vector<Particle> Bursting() {
    constexpr int PIECES = 6, KINDS_OF_DEBRIS = 4;
    std::vector<Particle> particles{{"dust", 0.05f, 0.75f, FOOT, FOOT, Vec2(0.5f), Vec2(1.15f)}};
    // These three angles all point upwards, to the right, nearly straight up and to the left, so
    // the smoke rises as it spreads.
    for (const float degrees : {30.f, 100.f, 160.f})
        particles.push_back({"smoke_dark", 0.1f, 0.8f, Vec2(0), Towards(degrees, 70), Vec2(0.8f), Vec2(1.5f), 30});
    // The pieces leave 60 degrees apart, from 15 to 315. Even ones fly 145 pixels and odd ones
    // 110, turning opposite ways, and the pictures go 1, 2, 3, 4, 1, 2.
    for (int piece = 0; piece < PIECES; ++piece)
        particles.push_back({"debris_" + std::to_string(1 + piece % KINDS_OF_DEBRIS), 0.03f, 0.7f, Vec2(0),
                             Towards(15 + static_cast<float>(piece) * 360 / PIECES, piece % 2 ? 110 : 145), Vec2(0.7f),
                             Vec2(1.1f), piece % 2 ? 260.f : -320.f});
    particles.push_back({"destroy", 0, 0.4f, Vec2(0), Vec2(0), Vec2(0.3f), Vec2(1.15f), 12});
    return particles;
}

std::vector<Particle> Billowing() {
    return {{"takeoff", 0, 1.3f, Vec2(0), Vec2(0), Vec2(0.35f), Vec2(0.95f)},
            {"smoke_puff", 0.15f, 1.6f, Pixels(-30, 0), Pixels(-92, 22), Vec2(0.4f), Vec2(0.9f), 40},
            {"smoke_puff", 0.25f, 1.7f, Pixels(30, 0), Pixels(92, 28), Vec2(0.4f), Vec2(0.8f), -40}};
}

} // namespace

AnimationCallback& ShowBuildFx(SceneObject& parent) {
    static const OneShot effect("buildFx", OVER_CRAFT, Materialising());
    return effect.Show(parent);
}

AnimationCallback& ShowDestroyFx(SceneObject& parent) {
    static const OneShot effect("destroyFx", OVER_CRAFT, Bursting());
    return effect.Show(parent);
}

AnimationCallback& ShowStartFx(SceneObject& parent) {
    static const OneShot effect("startFx", OVER_CRAFT, Billowing());
    AnimationCallback& cloud = effect.Show(parent);
    // Moving and scaling the effect's root carries its sprites along, since the clip's tracks only
    // pose the numbered children. Without an exhaust the cloud stays at the parent's origin at its
    // own size.
    if (const SceneObject* exhaust = parent.Find("exhaust")) {
        cloud.object().SetPosition(exhaust->position());
        cloud.object().SetScale(exhaust->scale());
    }
    return cloud;
}

} // namespace corvanta
