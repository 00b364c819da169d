/*
 * Works out where widgets lie, paints their tree and collects those under a point. Changes of
 * placement or length end in Resolve, which derives size and origin from the parent widget and
 * descends to the children only if the size changed. Painting goes through children in order, so
 * later ones lie on top; hits are collected in reverse, topmost first.
 */
#include "engine/widgets/widget.h"

#include "engine/scene/scene.h"

namespace corvanta {

Placement Widget::placement() const {
    Placement current = placement_;
    // The position may have been set on its own since, so it replaces the stored offset.
    current.offset = position();
    return current;
}

void Widget::SetPlacement(const Placement& placement) {
    placement_ = placement;
    SetPosition(placement.offset);
    Resolve();
}

void Widget::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void Widget::SetLength(int axis, float length) {
    const Widget* const holder = parent() ? parent()->asWidget() : nullptr;
    const float stretch = holder ? holder->size_[axis] * (placement_.anchorMax - placement_.anchorMin)[axis] : 0;
    // Anchors may already provide part of the length: in a parent 400 wide, a fully stretched
    // widget asked to be 300 stores -100.
    placement_.size[axis] = length - stretch;
    Resolve();
}

void Widget::Resolve() {
    const Widget* const holder = parent() ? parent()->asWidget() : nullptr;
    const Rect frame = holder ? holder->rect() : Rect();
    const Rect anchors{frame.At(placement_.anchorMin), frame.At(placement_.anchorMax)};
    const Vec2 size = glm::max(anchors.size() + placement_.size, 0.f);
    // The origin is the widget's middle: with a pivot of 0 and a width of 100 it lies 50 right of
    // the anchor point.
    origin_ = anchors.At(placement_.pivot) + (0.5f - placement_.pivot) * size;
    // Stored before the children resolve, because they read it. The early return also ends the
    // rounds in which OnResized sets a size again.
    if (std::exchange(size_, size) == size)
        return;

    for (SceneObject* child : childrenNow())
        if (Widget* widget = child->asWidget())
            widget->Resolve();
    OnResized();
    if (parent())
        parent()->OnChildrenChanged();
}

void Widget::RequestArrange() {
    // The flag keeps a widget from being queued again while it is still waiting.
    if (!std::exchange(arrangePending_, true))
        Scene::Instance().unarranged_.emplace_back(*this);
}

void Widget::PaintTree(Painter& painter, const Brush& parentBrush) {
    if (!isActive() || alpha() <= 0)
        return;
    const Brush brush{parentBrush.transform * localTransform(), parentBrush.color * tint()};
    if (isStill)
        painter.BeginStill();
    // Painted before the clip narrows, so clipsChildren does not cut the widget's own drawing.
    Paint(painter, brush);

    const Rect outerClip = painter.clip();
    if (clipsChildren)
        painter.SetClip(outerClip.Intersection(brush.transform.Apply(rect())));
    if (!painter.clip().isEmpty())
        for (const auto& child : children())
            if (Widget* widget = child->asWidget())
                widget->PaintTree(painter, brush);
    painter.SetClip(outerClip);
    if (isStill)
        painter.EndStill();
}

void Widget::CollectHits(Vec2 pointInParent, std::vector<SceneObject*>& hits) {
    // A scale of zero has no inverse, which the next step needs.
    if (!isActive() || ignoresPointer || scale().x == 0 || scale().y == 0)
        return;
    const Vec2 point = localTransform().inverse().Apply(pointInParent);
    const bool isInside = rect().Contains(point);
    const std::size_t hitsAbove = hits.size();

    if (isInside || !clipsChildren)
        for (auto child = children().rbegin(); child != children().rend(); ++child)
            if (Widget* widget = (*child)->asWidget())
                widget->CollectHits(point, hits);
    // Added after its children because it lies beneath them.
    if (isInside && (blocksPointer || pointerIfUsed()))
        hits.push_back(this);
    // Whatever was hit inside this widget is replaced by the widget itself; hits found before it
    // stay.
    if (holdsPointer && hits.size() > hitsAbove) {
        hits.resize(hitsAbove);
        hits.push_back(this);
    }
}

} // namespace corvanta
