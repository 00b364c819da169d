/*
 * Turns the pointer's events into pans, zooms, taps and drawing. A press notes its time and cell;
 * Update then switches to drawing if the press lasts long enough before any pan has begun, and the
 * release switches back. While the press lasts, the cell under the pointer is read every frame,
 * and each change is reported to listeners.
 */
#include "data/settings.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/world/box_collider.h"
#include "engine/world/camera.h"
#include "map/camera/strategic_camera_control.h"

namespace corvanta {

void StrategicCameraControl::ListenToPointer() {
    using Self = StrategicCameraControl;
    const auto on = [this](PointerEvents::Signal& signal, void (Self::*handler)(const PointerEvent&)) {
        signal.Subscribe(*this, std::bind_front(handler, this));
    };
    on(pointer().pressed, &Self::OnPointerDown);
    on(pointer().released, &Self::OnPointerUp);
    on(pointer().clicked, &Self::OnPointerClick);
    on(pointer().dragBegan, &Self::OnBeginDrag);
    on(pointer().dragged, &Self::OnDrag);
    on(pointer().dragEnded, &Self::OnEndDrag);
    on(pointer().wheeled, &Self::OnScroll);
    on(pointer().entered, &Self::OnPointerEnter);
    on(pointer().exited, &Self::OnPointerExit);
}

void StrategicCameraControl::Update() {
    const bool isHeld = pointerDownTime_ && Time::unscaledTime() - *pointerDownTime_ > ModeSwitchTime;
    if (isHeld && dragMode_ == MapDragMode::Scroll && !dragStarted_) {
        // The mode changes before the cell is overwritten, so that the event still carries the
        // cell that was pressed.
        ChangeDragMode(MapDragMode::Draw);
        currentPos_ = Point::zero; // So that the pressed cell is entered anew, and is the first to be drawn on.
    }
    UpdateCurrentPos();

    // Hovering is silent during a pan but goes on during a drawing drag, which leaves dragStarted_
    // false.
    if (mouseOver_ && !dragStarted_)
        OnMapHovered(camera_.ScreenToWorld(Input::pointerPosition()));
}

// A disabled object is not told when its press ends.
void StrategicCameraControl::OnDisable() {
    // The fields are reset directly, so no OnDragModeSwitched is raised here.
    pointerDownTime_.reset();
    dragMode_ = MapDragMode::Scroll;
    dragStarted_ = mouseOver_ = false;
}

void StrategicCameraControl::OnPointerDown(const PointerEvent& event) {
    pointerDownTime_ = Time::unscaledTime();
    ReadCellAt(event.position);
    downPos_ = currentPos_;
}

void StrategicCameraControl::OnPointerUp(const PointerEvent&) {
    pointerDownTime_.reset();
    // This raises OnDragModeSwitched on every release, even after a plain tap that never left
    // Scroll.
    ChangeDragMode(MapDragMode::Scroll);
}

void StrategicCameraControl::OnPointerClick(const PointerEvent&) {
    // A pan is no tap, nor is a press that ended in another cell than it began in. Two empty cells
    // count as equal, so a tap off the map is reported too.
    if (!dragStarted_ && downPos_ == currentPos_)
        OnMapClick(GetCurrentPosition());
}

void StrategicCameraControl::OnBeginDrag(const PointerEvent&) {
    if (dragMode_ == MapDragMode::Scroll)
        dragStarted_ = true;
}

void StrategicCameraControl::OnDrag(const PointerEvent& event) {
    // The camera goes against the drag, so that the map goes along with it.
    if (dragMode_ == MapDragMode::Scroll)
        Move(-event.delta);
}

void StrategicCameraControl::OnEndDrag(const PointerEvent&) {
    if (dragMode_ == MapDragMode::Draw)
        ChangeDragMode(MapDragMode::Scroll);
    else
        dragStarted_ = false;
}

// A positive wheel.y shrinks the radius and so zooms in.
void StrategicCameraControl::OnScroll(const PointerEvent& event) { Scroll(-event.wheel.y * zoom_.scrollSpeed); }

void StrategicCameraControl::OnPointerEnter(const PointerEvent& event) {
    mouseOver_ = true;
    if (!dragStarted_)
        OnMapHovered(camera_.ScreenToWorld(event.position));
}

void StrategicCameraControl::OnPointerExit(const PointerEvent&) {
    mouseOver_ = false;
    if (!dragStarted_)
        OnMapOut();
}

void StrategicCameraControl::ChangeDragMode(MapDragMode mode) {
    dragMode_ = mode;
    OnDragModeSwitched(GetCurrentPosition(), mode);
}

void StrategicCameraControl::UpdateCurrentPos() {
    // Without a press the last cell is kept, so GetCurrentPosition still answers with it after the
    // release.
    if (pointerDownTime_)
        ReadCellAt(Input::pointerPosition());
}

// Raises one pair for each change: from (3, 4) to (3, 5) it is out of the first, then over the
// second. Leaving the map raises only the out, and coming back only the over. During the out,
// currentPos_ still holds the old cell.
void StrategicCameraControl::ReadCellAt(Vec2 screenPoint) {
    const std::optional<Point> cell = CellAt(screenPoint);
    if (cell == currentPos_)
        return;
    if (currentPos_)
        CellOut(*currentPos_);
    currentPos_ = cell;
    if (cell)
        CellOver(*cell);
}

std::optional<Point> StrategicCameraControl::CellAt(Vec2 screenPoint) const {
    const Vec2 point = camera_.ScreenToWorld(screenPoint);
    // SetMapBounds gives the collider the same rectangle that limits the camera, so both agree on
    // where the map ends.
    return collider_.Contains(point) ? std::optional(MapUtils::VectorToCoords(point)) : std::nullopt;
}

} // namespace corvanta
