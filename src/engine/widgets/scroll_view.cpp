/*
 * Moves one content widget behind a clipping window and gives it momentum. Dragging, the wheel and
 * ScrollTo all change the offset through MoveContent, which places the content and raises
 * scrolled. LateUpdate measures the velocity while a pointer drags; otherwise Glide spends that
 * velocity and pulls the content back from beyond an end. The thumb is placed last, from the
 * offset that results.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/time/time.h"

namespace corvanta {
namespace {

// Rates are per second.
constexpr float FRICTION = 3;
constexpr float SPRING = 14;
constexpr float VELOCITY_TRACKING = 20;

constexpr float RESTING_SPEED = 8;
constexpr float OVERPULL_GIVE = 0.35f;
constexpr float WHEEL_NOTCH = 120;

} // namespace

ScrollView::ScrollView(Axis axis) : axis_(axis) {
    clipsChildren = true;
    pointer().pressed.Subscribe(*this, [this](const PointerEvent&) { velocity_ = 0; });
    pointer().dragBegan.Subscribe(*this, [this](const PointerEvent& event) { BeginDrag(event); });
    pointer().dragged.Subscribe(*this, [this](const PointerEvent& event) { Drag(event); });
    pointer().dragEnded.Subscribe(*this, [this](const PointerEvent& event) { EndDrag(event); });
    pointer().wheeled.Subscribe(*this, [this](const PointerEvent& event) {
        ScrollTo(offset_ + (event.wheel.x - event.wheel.y) * WHEEL_NOTCH);
    });
}

float ScrollView::range() const { return content_ ? std::max(Length(*content_) - Length(*this), 0.f) : 0; }

Vec2 ScrollView::normalizedPosition() const {
    const float fraction = range() > 0 ? offset_ / range() : 0;
    return isVertical() ? Vec2(0, 1 - fraction) : Vec2(fraction, 1);
}

void ScrollView::ScrollTo(float offset) {
    velocity_ = 0;
    MoveContent(Clamped(offset));
}

void ScrollView::BeginDrag(const PointerEvent& event) {
    draggingPointer_ = event.id;
    lastOffset_ = offset_;
    velocity_ = 0;
}

void ScrollView::Drag(const PointerEvent& event) {
    // The offset grows as the content moves up or to the left, hence the opposite signs.
    const float pull = isVertical() ? event.delta.y : -event.delta.x;
    if (draggingPointer_ != event.id)
        return;
    // Splits the pull at the end of the range. At 90 of 100, a pull of 30 moves 10 in full and the
    // other 20 by 0.35, to 107.
    const float inside = Clamped(offset_ + pull) - Clamped(offset_);
    MoveContent(offset_ + inside + (pull - inside) * OVERPULL_GIVE);
}

void ScrollView::EndDrag(const PointerEvent& event) {
    if (draggingPointer_ == event.id)
        draggingPointer_.reset();
}

void ScrollView::OnDisable() {
    draggingPointer_.reset();
    velocity_ = 0;
}

void ScrollView::LateUpdate() {
    const float seconds = Time::unscaledDeltaTime();
    // The exponential weight smooths the measured speed alike at any frame rate. Frames of no
    // length are left out because the time is a divisor.
    if (!draggingPointer_)
        Glide(seconds);
    else if (seconds > 0)
        velocity_ = std::lerp((offset_ - lastOffset_) / seconds, velocity_, std::exp(-VELOCITY_TRACKING * seconds));
    lastOffset_ = offset_;
    PlaceThumb();
}

void ScrollView::Glide(float seconds) {
    const float rate = offset_ == Clamped(offset_) ? FRICTION : 2 * SPRING;
    const float slowed = velocity_ * std::exp(-rate * seconds);
    // The exact distance covered under exponential decay, so frame rate does not change it: a
    // speed of 900 with a friction of 3 carries about 300 in all.
    const float offset = offset_ + (velocity_ - slowed) / rate;
    velocity_ = std::abs(slowed) < RESTING_SPEED ? 0 : slowed;

    // Only the part beyond the end shrinks. Under half a unit it becomes zero, so the content
    // comes to rest exactly at the end.
    const float overshoot = (offset - Clamped(offset)) * std::exp(-SPRING * seconds);
    MoveContent(Clamped(offset) + (std::abs(overshoot) < 0.5f ? 0 : overshoot));
}

void ScrollView::MoveContent(float offset) {
    // Stores the new offset and compares the old one, so scrolled is not raised when nothing
    // moved.
    if (content_ == nullptr || std::exchange(offset_, offset) == offset)
        return;
    content_->SetPosition(isVertical() ? Vec2(0, offset) : Vec2(-offset, 0));
    scrolled(normalizedPosition());
}

void ScrollView::PlaceThumb() {
    if (!thumb_)
        return;
    thumb_->parent()->SetActive(range() > 0);
    // A range above zero also implies that there is content, which the lines below dereference.
    if (range() <= 0)
        return;

    // With a content of 1000, a view of 250 and an offset of 500, the thumb spans 0.5 to 0.75,
    // counted from the top in a vertical view. Clamping makes it shrink when pulled past an end.
    const float from = std::clamp(offset_ / Length(*content_), 0.f, 1.f);
    const float to = std::clamp((offset_ + Length(*this)) / Length(*content_), 0.f, 1.f);
    thumb_->SetPlacement(isVertical() ? Placement{{0, 1 - to}, {1, 1 - from}} : Placement{{from, 0}, {to, 1}});
}

} // namespace corvanta
