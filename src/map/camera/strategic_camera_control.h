// The camera over a grid, and the pointer's hold on it. Dragging pans, the wheel and a pinch zoom, and the view stays
// inside the map. A tap reports its cell; a press held still switches to drawing, in which a drag reports the cells
// it crosses instead of panning. Where an event needs a cell and the pointer is over none, it carries (0, 0).
//
// Add it at the origin of the world, then call Init and UpdateSize.
#pragma once

#include "base/service.h"
#include "data/point.h"
#include "map/camera/camera_pitch_trigger.h"
#include "ui/widgets/orientation_trigger.h"

namespace corvanta {

class BoxCollider;
class Camera;

enum class MapDragMode { Scroll, Draw };

/// A radius is half the height of the view, in world units.
struct CameraZoom {
    float minScroll = 1;
    float maxScroll = 10;
    float defaultScroll = 5;
    float scrollSpeed = 0.1f; ///< Radius to a notch of the wheel, when fully zoomed out.
    float pitchSpeed = 0.1f;  ///< The same to a pixel of a pinch.
};

class StrategicCameraControl : public SceneObject,
                               public Service<StrategicCameraControl>,
                               public IOrientationChangedHandler {
public:
    /// The real seconds for which a press must stay still to start drawing.
    static constexpr float ModeSwitchTime = 0.5f;

    Event<Point> OnMapClick;
    Event<Point, MapDragMode> OnDragModeSwitched;
    Event<Point> OnCellOver, OnCellOut;
    Event<Point> OnCellDragOver; ///< Never raised: a drawing drag reports through OnCellOver.
    Event<Vec2> OnMapHovered;    ///< With the point of the world.
    Event<> OnMapOut;
    Event<Vec2> OnPositionUpdate; ///< With the camera's place in its range, 0 to 1 either way.

    explicit StrategicCameraControl(CameraZoom zoom = {});

    /// `rect` is the part of the screen that shows the map, in fractions.
    void Init(Rect rect);

    /// The size of a map whose cell (0, 0) is centred on the origin, in world units.
    void UpdateSize(float width, float height);
    void SetMapBounds(Rect bounds);

    Camera& camera() const { return camera_; }
    Rect MapBounds() const { return mapBounds_.value_or(Rect()); }
    float radius() const { return radius_; }

    void UpdateScroll(float r);

    /// Steps shrink as the view zooms in.
    void Scroll(float delta);

    /// By pixels of the canvas.
    void Move(Vec2 delta);

    /// Glides there in game time, or jumps if it is given none. The callback never runs before this returns, nor once
    /// a later glide has been given one.
    void FocusAt(float x, float y, float time, std::function<void()> callback = {});
    void FocusAt(Point pos, float time, std::function<void()> callback = {});

    /// The cell under the centre of the screen.
    Point GetCameraPosition() const;

    /// The cell under the pointer when it was last pressed.
    Point GetCurrentPosition() const { return currentPos_.value_or(Point::zero); }

    /// Reads the cell under the pointer again, while a press lasts.
    void UpdateCurrentPos();

    /// The cell of the map at a point of the screen, if there is one. For a drag that belongs to another object.
    std::optional<Point> CellAt(Vec2 screenPoint) const;

    void ChangeDragMode(MapDragMode mode);
    void CellOver(Point pos) const { OnCellOver(pos); }
    void CellOut(Point pos) const { OnCellOut(pos); }

    void OnPitch(const PitchEventData& eventData) { Scroll(-eventData.delta * zoom_.pitchSpeed); }
    void OnOrientationChanged(const OrientationEventData& eventData) override;

    void devSetCameraMaxDistance(float val) { zoom_.maxScroll = maxRadius_ = val; }

private:
    float AspectRatio() const;
    Rect scrollBounds() const;
    void UpdatePosition(Vec2 pos);

    // The pointer, in strategic_camera_input.cpp.
    void ListenToPointer();
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event);
    void OnPointerUp(const PointerEvent& event);
    void OnPointerClick(const PointerEvent& event);
    void OnBeginDrag(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);
    void OnScroll(const PointerEvent& event);
    void OnPointerEnter(const PointerEvent& event);
    void OnPointerExit(const PointerEvent& event);
    void ReadCellAt(Vec2 screenPoint);

    Camera& camera_;
    BoxCollider& collider_;
    CameraZoom zoom_;
    float maxRadius_; ///< The configured one, or less for a narrow map.
    float radius_ = 0.5f;
    std::optional<Rect> mapBounds_;
    bool isHorizontalLayout_ = OrientationTrigger::IsLandscapeMode();
    int latestGlide_ = 0;
    int latestCallingGlide_ = 0;

    MapDragMode dragMode_ = MapDragMode::Scroll;
    std::optional<double> pointerDownTime_;
    std::optional<Point> currentPos_;
    std::optional<Point> downPos_;
    bool dragStarted_ = false;
    bool mouseOver_ = false;
};

} // namespace corvanta
