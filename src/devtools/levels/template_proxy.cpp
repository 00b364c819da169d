/*
 * Turns pointer events on a box collider into events that carry the proxy itself, so that a
 * listener knows which template was dragged or tapped. Init sizes the box and the frame to the
 * template and has a TemplateEditorView draw it as a child; Deinit drops the listeners and that
 * view.
 */
#include "devtools/levels/template_proxy.h"

#include "data/settings.h"
#include "engine/world/box_collider.h"
#include "engine/world/sprite_renderer.h"
#include "map/sorting_layers.h"

namespace corvanta {
namespace {

constexpr float FRAME_ALPHA = 0.5f;

} // namespace

TemplateProxy::TemplateProxy()
    : collider_(Add<BoxCollider>("Collider")), frame_(Add<SpriteRenderer>("Frame", "world/editor/frame")) {
    collider_.priority = 1; // Above the camera's, which covers the whole map.
    frame_.sortingLayer = SortingLayer::MARKERS;
    frame_.tiled = true;
    frame_.color.a = FRAME_ALPHA;
    pointer().dragBegan.Subscribe(*this, [this](const PointerEvent& event) { BeginDrag(event); });
    pointer().dragged.Subscribe(*this, [this](const PointerEvent& event) { Drag(event); });
    pointer().dragEnded.Subscribe(*this, [this](const PointerEvent& event) { EndDrag(event); });
    pointer().clicked.Subscribe(*this, [this](const PointerEvent&) { OnClick(*this); });
}

void TemplateProxy::Init(std::shared_ptr<TemplateData> data, Point pos, std::optional<int> station) {
    data_ = std::move(data);
    station_ = station;
    SetPosition(MapUtils::CoordsToVector(pos));

    const Vec2 size = MapUtils::CoordsToVector({data_->width, data_->height});
    collider_.size = size;
    // The origin is the centre of cell (0, 0), not a corner, so the box moves by half of its size
    // less one cell. A template 3 cells wide moves by (3 - 1) / 2 = 1 cell.
    collider_.offset = (size - Vec2(MapUtils::CellSize())) / 2.f;
    frame_.size = size;
    frame_.SetPosition(collider_.offset);
    // The view keeps a bare pointer to the template; data_ holds the share that keeps it alive.
    view_ = std::make_unique<TemplateEditorView>(*data_, *this);
}

void TemplateProxy::Deinit() {
    OnDragged.Clear();
    OnDragStarted.Clear();
    OnDragEnded.Clear();
    OnClick.Clear();
    view_.reset();
}

void TemplateProxy::Select(bool select) {
    selected_ = select;
    frame_.color = select ? Color::Hex(0xFFD23E) : Color{1, 1, 1, FRAME_ALPHA};
}

} // namespace corvanta
