// A rectangle of the interface. Widgets are painted in the order of the tree, and their sizes are always current: a
// change of placement reaches the children at once. position() is the placement's offset; a widget turns and scales
// about its centre, which is also its worldPosition(). Its tint and alpha pass to all below it, as a group.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/widgets/placement.h"

namespace corvanta {

class Widget : public SceneObject {
public:
    using SceneObject::Add;

    /// Makes a child widget in a place. Without a placement a widget fills its parent.
    template <class T = Widget, class... Args>
    T& Add(std::string name, Placement placement, Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        child->SetPlacement(placement);
        return Adopt(std::move(name), std::move(child));
    }

    /// Children are neither seen nor hit outside this widget.
    bool clipsChildren = false;

    /// What this widget and all below it paint is kept as one picture and painted again only when it changes, as
    /// long as nothing is painted before it in the frame (Painter::BeginStill).
    bool isStill = false;

    /// Stops the pointer even though nothing listens to it here. A widget whose pointer() is used always does.
    bool blocksPointer = false;

    /// The pointer passes through this widget and all below it.
    bool ignoresPointer = false;

    /// Where the pointer would hit a widget below this one, it hits this one instead, so that none of them hears it.
    bool holdsPointer = false;

    Placement placement() const;
    void SetPlacement(const Placement& placement);

    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetLength(0, width); }
    void SetHeight(float height) { SetLength(1, height); }

    /// In its own space, around the origin.
    Rect rect() const { return Rect::Around(Vec2(0), size_); }
    Rect screenRect() const { return worldTransform().Apply(rect()); }
    Vec2 ScreenToLocal(Vec2 point) const { return worldTransform().inverse().Apply(point); }

    Widget* asWidget() final { return this; }

protected:
    /// Paints this widget alone, under its children.
    virtual void Paint(Painter&, const Brush&) {}
    virtual void OnResized() {}

    /// Has Arrange called once before the next frame is drawn, however often it is asked.
    void RequestArrange();
    virtual void Arrange() {}

    void OnParentChanged() override { Resolve(); }

private:
    friend class Scene;
    friend class Snapshot;

    void SetLength(int axis, float length);
    void Resolve();
    void PaintTree(Painter& painter, const Brush& parentBrush);
    void CollectHits(Vec2 pointInParent, std::vector<SceneObject*>& hits);

    Placement placement_; ///< Its offset is kept in position().
    Vec2 size_{0};
    bool arrangePending_ = false;
};

} // namespace corvanta
