// A station template on the level editor's map: one that is placed, or one that is being dragged in from the list.
// It can be grabbed and dragged by the box of its cells, and tapped.
#pragma once

#include "devtools/levels/template_editor_view.h"
#include "engine/input/pointer_events.h"

#include <memory>
#include <optional>

namespace corvanta {

class BoxCollider;
class SpriteRenderer;

/// A template that the level editor can select, in its list or on its map.
class ISelectableTemplate {
public:
    virtual ~ISelectableTemplate() = default;
    virtual void Select(bool select) = 0;
    virtual const std::shared_ptr<TemplateData>& GetData() const = 0;
};

class TemplateProxy final : public SceneObject, public ISelectableTemplate {
public:
    using Signal = Event<TemplateProxy&, const PointerEvent&>;

    Signal OnDragged, OnDragStarted, OnDragEnded;
    Event<TemplateProxy&> OnClick;

    TemplateProxy();

    /// `station` is the index of the level's station that this shows; none for a template on its way in.
    void Init(std::shared_ptr<TemplateData> data, Point pos, std::optional<int> station);
    void Deinit();

    std::optional<int> station() const { return station_; }

    void Select(bool select) override;
    bool isSelected() const { return selected_; }
    const std::shared_ptr<TemplateData>& GetData() const override { return data_; }

    ObstacleView* ObstacleAt(Point cell) const { return view_ ? view_->ObstacleAt(cell) : nullptr; }

    // What the list item forwards while it drags this in.
    void BeginDrag(const PointerEvent& event) { OnDragStarted(*this, event); }
    void Drag(const PointerEvent& event) { OnDragged(*this, event); }
    void EndDrag(const PointerEvent& event) { OnDragEnded(*this, event); }

private:
    BoxCollider& collider_;
    SpriteRenderer& frame_;
    std::shared_ptr<TemplateData> data_;
    std::optional<int> station_;
    std::unique_ptr<TemplateEditorView> view_;
    bool selected_ = false;
};

} // namespace corvanta
