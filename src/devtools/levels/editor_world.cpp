/*
 * Builds the deck, content and camera under one world object and a plain background in the scene's
 * backdrop, and switches them on and off together. UpdateSize passes the size that the deck covers
 * on to the camera.
 */
#include "devtools/levels/editor_world.h"

#include "engine/scene/scene.h"
#include "engine/widgets/image.h"
#include "ui/widgets/theme.h"

namespace corvanta {
namespace {

constexpr CameraZoom ZOOM{
    .minScroll = 0.5f, .maxScroll = 6.f, .defaultScroll = 1.6f, .scrollSpeed = 0.3f, .pitchSpeed = 0.01f};

/// The screen between the editors' two bars.
constexpr Rect VIEWPORT{{0, 0.1f}, {1, 0.9f}};

} // namespace

EditorWorld& EditorWorld::Create(std::string name) {
    auto& world = Scene::Instance().world().Add<EditorWorld>(std::move(name));
    world.SetShown(false);
    return world;
}

EditorWorld::EditorWorld()
    : mapBackground(Add<MapBackground>("Deck", "world/editor/grid")), content(Add("Content")),
      cameraControl(Add<StrategicCameraControl>("CameraControl", ZOOM)),
      space_(Scene::Instance().backdrop().Add<Solid>("EditorSpace", Theme::SPACE)) {}

EditorWorld::~EditorWorld() {
    // The background hangs under the backdrop, not under this object, so it has to be destroyed by
    // hand, unless it is already gone.
    if (space_)
        space_->Destroy();
}

void EditorWorld::SetShown(bool isShown) {
    SetActive(isShown);
    if (space_)
        space_->SetActive(isShown);
    if (isShown)
        cameraControl.Init(VIEWPORT);
}

void EditorWorld::UpdateSize(Point cells) {
    const Vec2 size = mapBackground.Cover(cells);
    cameraControl.UpdateSize(size.x, size.y);
}

} // namespace corvanta
