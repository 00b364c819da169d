#include "map/world/map_backdrop.h"

#include "data/settings.h"
#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "engine/world/sprite_renderer.h"
#include "map/sorting_layers.h"
#include "services/global.h"

namespace corvanta {
namespace {

// How far each layer slides while the camera crosses its range: at the first zoom, about 5, 15 and 30% of what the
// map does. Zoomed out, the range is shorter and the same slide comes sooner, so the far layers seem to come nearer.
constexpr Vec2 FAR_TRAVEL{140, 180};
constexpr Vec2 MIDDLE_TRAVEL{420, 540};
constexpr Vec2 NEAR_TRAVEL{840, 1080};

/// In world units. The rocks go a little way with the camera, which puts them just behind the stations.
constexpr Vec2 ROCKS_TRAVEL{1.2f, 1.6f};

struct Scenery {
    const char* picture;
    Vec2 position;
    float scale = 1;
};

// From the centre of their layer.
constexpr Scenery PLANETS[] = {{"planet_ringed", {250, 450}}, {"planet_ice", {-400, -690}, 0.8f}};
constexpr Vec2 SPARKLES[] = {{-470, 330}, {20, 640},   {470, -380},  {-480, -430}, {160, -640}, {700, 260},
                             {-760, 900}, {560, 1130}, {-150, 1250}, {-800, -80},  {780, -980}, {-380, -1220}};

// In the world, while the camera is at the middle of its range, which is the middle of the map.
constexpr Scenery ROCKS[] = {
    {"rock_1", {3.4f, 2.6f}, 1.4f}, {"rock_2", {3.24f, 2.47f}},      {"rock_3", {3.52f, 2.44f}},
    {"rock_2", {2.1f, 3.95f}},      {"rock_1", {1.2f, 2.3f}},        {"rock_3", {1.35f, 2.2f}},
    {"rock_1", {4.4f, 4.3f}, 1.2f}, {"rock_3", {4.25f, 4.45f}},      {"rock_2", {3.3f, 6.1f}, 1.3f},
    {"rock_1", {1.3f, 6.2f}, 1.5f}, {"rock_3", {1.5f, 6.35f}, 1.2f}, {"rock_2", {2.9f, 1.3f}, 1.2f}};
constexpr Color ROCK_SHADE = Color::Grey(0.85f);

std::string Address(const char* picture) { return std::string("backdrop/") + picture; }

/// Swings a channel there and back for ever, out of step with neighbours that lie elsewhere.
void Swing(SceneObject& object, Channel channel, float from, float to, float seconds) {
    const Track track{"", channel, {{0, from}, {seconds / 2, to}, {seconds, from}}};
    auto& animator = object.AddComponent<Animator>(AnimationClip{.length = seconds, .loops = true, .tracks = {track}});
    animator.SetFloat("offset", glm::fract(glm::length(object.position()) * 7.3f));
}

SpriteRenderer& AddToSky(SceneObject& parent, const Scenery& scenery) {
    auto& sprite = parent.Add<SpriteRenderer>(scenery.picture, Address(scenery.picture));
    sprite.sortingLayer = SortingLayer::SKY;
    sprite.SetPosition(scenery.position);
    sprite.SetScale(scenery.scale);
    return sprite;
}

Image& AddToLayer(Widget& layer, const Scenery& scenery) {
    auto& image = layer.Add<Image>(scenery.picture, Place::Center(Vec2(0), scenery.position), Address(scenery.picture));
    image.SetNativeSize();
    image.SetScale(scenery.scale);
    return image;
}

} // namespace

MapBackdrop::MapBackdrop() {
    // The far layers move only with the camera, so the renderer keeps them as a picture while it rests.
    Widget& far = AddLayer("Far", FAR_TRAVEL);
    far.isStill = true;
    far.Add<Image>("Nebula", Address("nebula"), ImageMode::Stretch);
    far.Add<Image>("Stars", Address("stars_far"), ImageMode::Tile);

    Widget& middle = AddLayer("Middle", MIDDLE_TRAVEL);
    middle.isStill = true;
    middle.Add<Image>("Stars", Address("stars_near"), ImageMode::Tile);
    for (const Scenery& planet : PLANETS)
        AddToLayer(middle, planet);

    Widget& near = AddLayer("Near", NEAR_TRAVEL);
    for (const Vec2 position : SPARKLES)
        Swing(AddToLayer(near, {"sparkle", position}), Channel::Scale, 0.45f, 1, 3);
}

void MapBackdrop::AddSky(SceneObject& world) {
    SceneObject& rocks = world.Add("Rocks");
    parallax.objects.emplace_back(rocks.AddComponent<ParallaxFieldObject>(ROCKS_TRAVEL / 2.f, -ROCKS_TRAVEL / 2.f));
    for (const Scenery& scenery : ROCKS) {
        SpriteRenderer& rock = AddToSky(rocks, scenery);
        rock.color = ROCK_SHADE;
        Swing(rock, Channel::Rotation, -14, 14, 16);
    }
    AddToSky(world, {"asteroid", Global::Instance().asteroidPosition});
}

Widget& MapBackdrop::AddLayer(std::string name, Vec2 travel) {
    const Vec2 reach = travel / 2.f;
    Widget& layer = Add(std::move(name), Place::Fill(-reach.x, -reach.y, -reach.x, -reach.y));
    parallax.objects.emplace_back(layer.AddComponent<ParallaxCanvasObject>(-reach, reach));
    return layer;
}

MapBackground::MapBackground(std::string_view address) : tiles_(Add<SpriteRenderer>("Tiles", address)) {
    SetPosition(-Vec2(MapUtils::CellSize()) / 2.f);
    tiles_.sortingLayer = SortingLayer::SKY;
    tiles_.sortingOrder = -1;
    tiles_.tiled = true;
}

Vec2 MapBackground::Cover(Point cells) {
    const Vec2 size = MapUtils::CoordsToVector(cells);
    tiles_.size = size;
    tiles_.SetPosition(size * tiles_.sprite()->pivot / tiles_.sprite()->size);
    return size;
}

} // namespace corvanta
