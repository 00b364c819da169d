/*
 * Maps the world to the screen with one zoom for both axes, and lists the camera in the scene
 * while it is enabled.
 */
#include "engine/world/camera.h"

#include "engine/scene/scene.h"
#include "engine/screen.h"

namespace corvanta {

Rect Camera::screenRect() const { return {viewport.min * Screen::size(), viewport.max * Screen::size()}; }

Transform Camera::worldToScreen() const {
    const Rect view = screenRect();
    // Height alone sets the zoom: a view 1080 high with an orthographicSize of 2 gives 270. The
    // size divides here, so it must not be zero.
    const float zoom = view.height() / (2 * orthographicSize);
    // Taking away the scaled position puts the camera's own position at the view's centre.
    return Transform::From(view.center() - worldPosition() * zoom, 0, Vec2(zoom));
}

Rect Camera::visibleArea() const { return worldToScreen().inverse().Apply(screenRect()); }

void Camera::OnEnable() { Scene::Instance().cameras_.push_back(this); }

void Camera::OnDisable() { std::erase(Scene::Instance().cameras_, this); }

} // namespace corvanta
