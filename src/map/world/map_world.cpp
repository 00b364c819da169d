/*
 * Sets up the parts of the map's world that outlast a session, and hides them until SetShown. The
 * world object holds the dust, content, camera control and tutorial arrow, while the backdrop
 * hangs under the scene's own. SetShown switches both, so use it instead of SetActive alone.
 */
#include "map/world/map_world.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "engine/world/sprite_renderer.h"
#include "map/sorting_layers.h"
#include "map/views/building_art.h"

namespace corvanta {
namespace {

// A cell is 192 pixels high at the closest, 110 at first and 48 at the farthest.
constexpr CameraZoom ZOOM{
    .minScroll = 0.83f, .maxScroll = 3.3f, .defaultScroll = 1.45f, .scrollSpeed = 0.3f, .pitchSpeed = 0.01f};

constexpr float DUST_ALPHA = 0.5f;

constexpr float ARROW_HEIGHT = Pixels(50);
constexpr float ARROW_SCALE = 1.3f;
constexpr float BOUNCE = Pixels(34);
constexpr float BOUNCE_SECONDS = 0.7f;

} // namespace

FieldTutorialArrow::FieldTutorialArrow() {
    Add<SpriteRenderer>("Highlight", "world/markers/highlight").sortingLayer = SortingLayer::HINTS;
    auto& arrow = Add<SpriteRenderer>("Arrow", "ui/tutorial_arrow");
    arrow.sortingLayer = SortingLayer::HINTS;
    arrow.SetPosition({0, ARROW_HEIGHT});
    arrow.SetScale(ARROW_SCALE);

    // The tracks name the children they move, so these names must match those given above. Both
    // turn at 0.35 s, so the highlight is faintest when the arrow is highest.
    const Track bounce{"Arrow", Channel::Y, {{0, 0}, {BOUNCE_SECONDS / 2, BOUNCE}, {BOUNCE_SECONDS, 0}}};
    const Track glow{"Highlight", Channel::Alpha, {{0, 1}, {BOUNCE_SECONDS / 2, 0.55f}, {BOUNCE_SECONDS, 1}}};
    AddComponent<Animator>(AnimationClip{.length = BOUNCE_SECONDS, .loops = true, .tracks = {bounce, glow}});
    SetActive(false);
}

MapWorld::MapWorld()
    : backdrop(Scene::Instance().backdrop().Add<MapBackdrop>("Space")),
      mapBackground(Add<MapBackground>("Dust", "backdrop/stars_far")), mapContent(Add<MapContent>("MapContent")),
      cameraControl(Add<StrategicCameraControl>("CameraControl", ZOOM)),
      fieldTutorialArrow(Add<FieldTutorialArrow>("FieldTutorialArrow")) {
    // Rocks and asteroid become children of this object and hide with it, though the backdrop
    // keeps the rocks' parallax.
    backdrop.AddSky(*this);
    mapBackground.SetAlpha(DUST_ALPHA);
    SetShown(false);
}

void MapWorld::SetShown(bool isShown) {
    SetActive(isShown);
    backdrop.SetActive(isShown);
}

} // namespace corvanta
