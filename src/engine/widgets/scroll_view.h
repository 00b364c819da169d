// A window on one long widget, moved by dragging and by the wheel. It glides on after a flick and springs back when
// pulled past an end.
#pragma once

#include "engine/input/pointer_events.h"
#include "engine/widgets/layout_groups.h"

namespace corvanta {

class ScrollView : public Widget {
public:
    explicit ScrollView(Axis axis = Axis::Vertical);

    /// Raised with normalizedPosition() whenever the content has moved.
    Event<Vec2> scrolled;

    /// Makes the content, which spans the view across and brings its own length: a Column or a GridLayout, for
    /// instance.
    template <class T, class... Args>
    T& SetContent(Args&&... args) {
        T& content =
            Add<T>("content", isVertical() ? Place::Top(0, 0) : Place::Left(0, 0), std::forward<Args>(args)...);
        content_ = &content;
        return content;
    }

    /// A widget that shows which part is in view by filling that part of its parent. The parent is hidden while
    /// everything fits.
    void SetThumb(Widget& thumb) { thumb_ = thumb; }

    /// How far the content has moved from its start, and how far it can.
    float offset() const { return offset_; }
    float range() const;
    void ScrollTo(float offset);

    /// From 0 at the left and the bottom to 1 at the right and the top.
    Vec2 normalizedPosition() const;

    // For children that take a drag first and then decide that it was meant for the list.
    void BeginDrag(const PointerEvent& event);
    void Drag(const PointerEvent& event);
    void EndDrag(const PointerEvent& event);

protected:
    void OnDisable() override;

private:
    void LateUpdate() override;
    void Glide(float seconds);
    void MoveContent(float offset);
    void PlaceThumb();

    bool isVertical() const { return axis_ == Axis::Vertical; }
    float Length(const Widget& widget) const { return isVertical() ? widget.size().y : widget.size().x; }
    float Clamped(float offset) const { return std::clamp(offset, 0.f, range()); }

    Axis axis_;
    Widget* content_ = nullptr;
    Handle<Widget> thumb_;
    float offset_ = 0;
    float lastOffset_ = 0;
    float velocity_ = 0;
    std::optional<int> draggingPointer_;
};

} // namespace corvanta
