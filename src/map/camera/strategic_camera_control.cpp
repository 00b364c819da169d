/*
 * Moves and zooms the camera and keeps its view inside the map. Panning, focusing and zooming all
 * end in UpdatePosition, which clamps the camera to its range, reports its place there and does
 * nothing until the map's bounds are set. Zooming goes through UpdateScroll, which limits the
 * radius first and then places the camera again, because the range depends on the size of the
 * view.
 */
#include "map/camera/strategic_camera_control.h"

#include "base/log.h"
#include "data/settings.h"
#include "engine/screen.h"
#include "engine/world/box_collider.h"
#include "engine/world/camera.h"
#include "services/global.h"

#include <cmath>

namespace corvanta {

StrategicCameraControl::StrategicCameraControl(CameraZoom zoom)
    : camera_(Add<Camera>("Camera")), collider_(Add<BoxCollider>("Collider")), zoom_(zoom), maxRadius_(zoom.maxScroll) {
    ListenToPointer();
    AddComponent<CameraPitchTrigger>().OnPitch.Subscribe(*this, [this](const auto& pinch) { OnPitch(pinch); });
    AddComponent<OrientationTrigger>().OnOrientationChanged.Subscribe(
        *this, [this](const auto& orientation) { OnOrientationChanged(orientation); });
}

void StrategicCameraControl::Init(Rect rect) {
    camera_.viewport = rect;
    // The collider's own size stands for the map until UpdateSize gives another.
    SetMapBounds(Rect::Around(Vec2(0), collider_.size));
    UpdateScroll(zoom_.defaultScroll);
}

void StrategicCameraControl::UpdateSize(float width, float height) {
    // In the upright layout this is the radius at which the view is just as wide as the map: a
    // width of 12 at an aspect of 2 gives 3, so zooming out ends there.
    const float radiusOfWholeWidth = width / 2 / AspectRatio();
    maxRadius_ = glm::clamp(radiusOfWholeWidth, zoom_.minScroll, zoom_.maxScroll);
    SetMapBounds(Rect::FromSize(-Vec2(MapUtils::CellSize()) / 2.f, {width, height}));
    if (radius_ < zoom_.minScroll || radius_ > maxRadius_)
        UpdateScroll(radius_);
}

void StrategicCameraControl::SetMapBounds(Rect bounds) {
    mapBounds_ = bounds;
    collider_.offset = bounds.center();
    collider_.size = bounds.size();
    UpdatePosition(Vec2(0));
}

void StrategicCameraControl::UpdateScroll(float r) {
    radius_ = glm::clamp(r, zoom_.minScroll, maxRadius_);
    // In the horizontal layout the radius measures half the width of the view: radius 6 at an
    // aspect of 2 gives a half height of 3.
    camera_.orthographicSize = isHorizontalLayout_ ? radius_ / AspectRatio() : radius_;
    UpdatePosition(camera_.position());
}

// At a quarter of the largest radius the root is a half, so the same delta moves the radius half
// as far as when fully zoomed out.
void StrategicCameraControl::Scroll(float delta) { UpdateScroll(radius_ + std::sqrt(radius_ / maxRadius_) * delta); }

void StrategicCameraControl::Move(Vec2 delta) {
    // Pixels become a share of the view's height, then world units: 108 pixels of 1080 at radius 5
    // make a step of 1.
    UpdatePosition(camera_.position() + delta / camera_.screenRect().height() * radius_ * 2.f);
}

void StrategicCameraControl::FocusAt(float x, float y, float time, std::function<void()> callback) {
    Log::Info("FocusAt ({}, {}) {}", x, y, time);
    // A jump goes on to start the tween as well, because the callback is run by the tween's end.
    if (time <= 0)
        UpdatePosition({x, y});
    const auto get = [this] { return camera_.position(); };
    // An earlier glide still ends, but a long one must not drag the camera off a later one's goal. It calls back unless
    // a later one has a call of its own: the player's latest tap says what opens, and a hint's glide opens nothing.
    const int glide = ++latestGlide_;
    if (callback)
        latestCallingGlide_ = glide;
    const auto set = [this, glide](Vec2 pos) {
        if (glide == latestGlide_)
            UpdatePosition(pos);
    };
    Animate(
        Tween::To(Vec2(x, y), time, Ease::OutQuad, get, set).OnComplete([this, glide, callback = std::move(callback)] {
            if (callback && glide == latestCallingGlide_)
                callback();
        }));
}

void StrategicCameraControl::FocusAt(Point pos, float time, std::function<void()> callback) {
    const Vec2 target = MapUtils::CoordsToVector(pos);
    FocusAt(target.x, target.y, time, std::move(callback));
}

Point StrategicCameraControl::GetCameraPosition() const {
    // With no cell under the centre, the last pressed cell answers instead.
    return CellAt(Screen::rect().center()).value_or(GetCurrentPosition());
}

void StrategicCameraControl::OnOrientationChanged(const OrientationEventData& eventData) {
    Log::Info("Orientation changed: {}", eventData.isHorizontal ? "True" : "False");
    isHorizontalLayout_ = eventData.isHorizontal;
    // The radius stays the same, but the layout decides what it measures, so the view's size has
    // to be worked out again.
    UpdateScroll(radius_);
}

float StrategicCameraControl::AspectRatio() const {
    const Rect view = camera_.screenRect();
    return view.width() / view.height();
}

// In a direction in which the view is larger than the map, the range shrinks to the map's centre.
Rect StrategicCameraControl::scrollBounds() const {
    const Vec2 view = Vec2(AspectRatio(), 1) * camera_.orthographicSize * 2.f;
    // A map 20 wide under a view 14 wide leaves 6 to travel, 3 to either side of the centre.
    return Rect::Around(MapBounds().center(), glm::max(MapBounds().size() - view, 0.f));
}

void StrategicCameraControl::UpdatePosition(Vec2 pos) {
    if (!mapBounds_)
        return;
    const Rect range = scrollBounds();
    camera_.SetPosition(glm::clamp(pos, range.min, range.max));

    // A range shrunk to a point would divide by zero, so it reports 0.
    const auto share = [](float part, float whole) { return whole > 0 ? part / whole : 0; };
    const Vec2 travelled = camera_.position() - range.min;
    OnPositionUpdate({share(travelled.x, range.width()), share(travelled.y, range.height())});
    Global::Instance().activateHighFps();
}

} // namespace corvanta
