/*
 * Queues posted messages and, once a frame, routes them in order of arrival to the pointer router
 * or the keyboard focus. Dispatch first empties the lists of presses, releases and keys, so the
 * queries answer for one frame. A left press that falls on a hold is still recorded, but kept from
 * the router.
 */
#include "engine/input/input.h"

#include "engine/scene/scene.h"
#include "engine/time/time.h"

#include <algorithm>

namespace corvanta {
namespace {

// Tests a square, not a circle: a place off by the full radius on both axes is still near.
bool IsNear(Vec2 place, Vec2 other) {
    const Vec2 away = glm::abs(place - other);
    return away.x <= PointerRouter::DOUBLE_CLICK_RADIUS && away.y <= PointerRouter::DOUBLE_CLICK_RADIUS;
}

} // namespace

bool Input::WentDown(MouseButton button) {
    return std::ranges::any_of(Instance().presses_,
                               [button](const Routed& routed) { return routed.press.button == button; });
}

bool Input::WentUp(MouseButton button) {
    return std::ranges::count(Instance().releases_, button, &Release::button) > 0;
}

bool Input::WentDown(Key key) { return std::ranges::count(Instance().keys_, key) > 0; }

bool Input::anyKeyOrButtonWentDownOn(const SceneObject& area) {
    const auto isOnArea = [&area](const Routed& routed) {
        if (routed.isHeld)
            return false;
        const std::vector<SceneObject*> hits = Scene::Instance().RaycastAll(routed.press.position);
        // Only the frontmost hit counts, and climbing its parents lets a press on a descendant
        // count for the area.
        for (const SceneObject* object = hits.empty() ? nullptr : hits.front(); object; object = object->parent())
            if (object == &area)
                return true;
        return hits.empty();
    };
    return !Instance().keys_.empty() || std::ranges::any_of(Instance().presses_, isOnArea);
}

std::optional<Vec2> Input::releasePosition() {
    for (const Release& release : Instance().releases_)
        if (release.button == MouseButton::Left)
            return release.position;
    return std::nullopt;
}

std::optional<Input::RecentPress> Input::recentPress() {
    const Input& self = Instance();
    if (!self.latestPressTime_)
        return std::nullopt;
    // Were the span 0.5 seconds, a press at 10.0 asked about at 10.2 would have 0.3 left, and at
    // 10.5 none.
    const double left = *self.latestPressTime_ + PointerRouter::DOUBLE_CLICK_SECONDS - Time::unscaledTime();
    return left > 0 ? std::optional<RecentPress>({self.latestPress_, left}) : std::nullopt;
}

void Input::HoldTheSecondClick() {
    Input& self = Instance();
    const std::optional<RecentPress> press = recentPress();
    if (!press)
        return;
    const double until = *self.latestPressTime_ + PointerRouter::DOUBLE_CLICK_SECONDS;
    // A hold already near is moved to the press and never shortened, so repeated calls do not pile
    // up holds in one place.
    for (Hold& hold : self.holds_)
        if (IsNear(hold.place, press->position))
            return void(hold = {press->position, std::max(hold.until, until)});
    self.holds_.push_back({press->position, until});
}

bool Input::isHeld(Vec2 screenPoint) {
    const Input& self = Instance();
    return std::ranges::any_of(self.holds_, [&](const Hold& hold) {
        return hold.until >= Time::unscaledTime() && IsNear(hold.place, screenPoint);
    });
}

bool Input::TakeHeld(const Press& press) {
    const double now = Time::unscaledTime();
    // A hold that ends exactly now still takes the press, in agreement with isHeld.
    std::erase_if(holds_, [now](const Hold& hold) { return hold.until < now; });
    const auto hold =
        std::ranges::find_if(holds_, [&press](const Hold& hold) { return IsNear(hold.place, press.position); });
    if (hold == holds_.end())
        return false;
    *hold = {press.position, now + PointerRouter::DOUBLE_CLICK_SECONDS};
    // Remembered by pointer, so that the matching release is kept from the router too.
    heldPointers_.push_back(press.id);
    return true;
}

void Input::SetFocus(SceneObject& object, KeyboardFocus& focus) {
    Input& self = Instance();
    // Must come before the new pair is stored, since ClearFocus notifies through the old focus_.
    // The same object may change its focus without OnFocusLost.
    if (self.focusObject_.get() != &object)
        ClearFocus();
    self.focusObject_ = object;
    self.focus_ = &focus;
}

void Input::ClearFocus() {
    // The handle is emptied before the call, so an OnFocusLost that clears the focus again finds
    // nothing to do.
    if (std::exchange(Instance().focusObject_, {}))
        Instance().focus_->OnFocusLost();
}

void Input::Post(Message message) { Instance().queue_.push_back(std::move(message)); }

void Input::Dispatch() {
    presses_.clear();
    releases_.clear();
    keys_.clear();
    if (focusObject_ && !focusObject_->isEnabled())
        ClearFocus();

    // Taking the queue out first means that a message posted while routing waits for the next
    // Dispatch and cannot disturb this loop.
    for (const Message& message : std::exchange(queue_, {})) {
        // Repeated for each message, as the one before may have changed what lies under the
        // pointer.
        Scene::Instance().UpdateLayouts();
        Guarded([&] { std::visit([this](const auto& content) { Route(content); }, message); });
    }
    router_.RefreshHover();
}

void Input::Route(const Press& press) {
    position_ = press.position;
    // The button is tested first, so a right press neither falls on a hold nor renews one.
    const bool isHeld = press.button == MouseButton::Left && TakeHeld(press);
    presses_.push_back({press, isHeld});
    if (isHeld) {
        latestPress_ = position_;
        latestPressTime_ = Time::unscaledTime();
        return;
    }
    if (press.button != MouseButton::Left)
        return;

    // Any hit on the focused object keeps the focus, even beneath others.
    if (focusObject_ && std::ranges::count(Scene::Instance().RaycastAll(position_), focusObject_.get()) == 0)
        ClearFocus();
    // Stored before the router runs, so that HoldTheSecondClick called from there sees this press.
    latestPress_ = position_;
    latestPressTime_ = Time::unscaledTime();
    router_.Press(press.id, position_);
}

void Input::Route(const Release& release) {
    releases_.push_back(release);
    position_ = release.position;
    if (const auto held = std::ranges::find(heldPointers_, release.id);
        release.button == MouseButton::Left && held != heldPointers_.end())
        return void(heldPointers_.erase(held));
    if (release.button == MouseButton::Left)
        router_.Release(release.id, position_);
}

void Input::Route(const Move& move) {
    position_ = move.position;
    router_.Move(move.id, position_);
}

void Input::Route(const Wheel& wheel) { router_.Wheel(position_, wheel.notches); }

void Input::Route(Key key) {
    if (focusObject_)
        focus_->OnKey(key);
    else
        keys_.push_back(key);
}

void Input::Route(const Text& text) {
    if (focusObject_)
        focus_->OnText(text.text);
}

void Input::Route(Cancel) {
    // Otherwise a pointer whose release never came would have a later release swallowed. The holds
    // themselves stay.
    heldPointers_.clear();
    router_.CancelAll();
}

} // namespace corvanta
