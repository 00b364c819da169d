/*
 * Carries a craft along two curves and switches it between flying and standing. FlyOut plays the
 * take-off, follows the forward curve and plays the stop at the target; FlyBack follows the
 * backward curve and lands. Both read curves that CalculateCurves must have made first. HoldAt
 * records a world point that LateUpdate applies until ReleasePosition lets go. Init must come
 * before a trip, since the stages read the building's data.
 */
#include "map/flight/fo_view.h"

#include "base/random.h"
#include "data/design/records.h"
#include "engine/animation/animator.h"
#include "engine/time/time.h"
#include "engine/world/sprite_renderer.h"
#include "map/sorting_layers.h"
#include "map/views/effects/one_shots.h"

namespace corvanta {
namespace {

constexpr float SPEED_VARIATION = 0.1f;
constexpr Vec2 UP{0, 1};

} // namespace

FOView::FOView() : body(Add("body")), sprite(body.Add<SpriteRenderer>("sprite")) {
    sprite.sortingLayer = SortingLayer::FLYING;
}

void FOView::Init(const BuildingData& data, int visualUpgradeLevel) {
    data_ = &data;
    visualUpgradeLevel_ = visualUpgradeLevel;
    // Taken before UseLandedLayer overwrites the sprite's layer; this is the layer restored for
    // flight.
    originalSortingID_ = sprite.sortingLayer;
    UseLandedLayer(true);
    body.SetPosition(landing.landingOffset);
    xInit();
}

Routine FOView::PlayStartAnim(Vec2) {
    co_await waitSomeDelay();
    if (data_->type == BuildingType::Energy)
        Look(AstronautLookupMode::Up);
    if (data_->type == BuildingType::Ship)
        ShowStartFx(*this);
    co_await PlayState("Start", "Start");
}

Routine FOView::PlayLandingAnim(Vec2) {
    co_await PlayState("End", "End");
    if (data_->type == BuildingType::Ship)
        ShowStartFx(*this);
}

Routine FOView::waitSomeDelay() {
    const AnimationDelaySettings& delay = animationDelay;
    // The flag is cleared even when no first delay is set. With a first delay of 1 to 10 and a
    // regular one of 10 to 20, the first take-off waits 11 to 28 seconds and later ones 10 to 19.
    if (std::exchange(firstDelay_, false) && delay.firstDelayMaxSeconds >= 1)
        co_await Seconds(Random::Range(delay.firstDelayMinSeconds, delay.firstDelayMaxSeconds));
    if (delay.regularDelayMaxSeconds >= 1)
        co_await Seconds(Random::Range(delay.regularDelayMinSeconds, delay.regularDelayMaxSeconds));
}

// Each direction points from its end of the path to the side where the craft flies, so a landing
// direction of (0, 0.5) brings it down from above.
void FOView::CalculateCurves(Vec2 from, Vec2 to) {
    forwardCurve_.emplace(from + landing.startOffset, landing.startDir, to + landing.targetLandingOffset,
                          landing.targetLandingDir);
    backwardCurve_.emplace(to + landing.targetStartOffset, landing.targetStartDir, from + landing.landingOffset,
                           landing.landingDir);
}

float FOView::DrawSpeed() const { return flyingSpeed * (1 + Random::Range(-SPEED_VARIATION, SPEED_VARIATION)); }

Routine FOView::MoveAlongPath(MovingCurve curve, float speed, std::function<void()> beforeLanding, float informTime) {
    const float moveTime = curve.Length() / speed;
    const float landingTime = moveTime - informTime;
    // Written as a negation so that NaN, from zero length over zero speed, also ends here;
    // beforeLanding is then not called.
    if (!(moveTime > 0))
        co_return;

    turning_.Stop();
    bool isLanding = false;
    Vec2 last = curve.Interpolate(0);
    for (float time = 0; time <= moveTime;) {
        const Vec2 point = curve.Interpolate(time / moveTime);
        const Vec2 step = point - std::exchange(last, point);
        HoldAt(point);

        const float before = std::exchange(time, time + Time::deltaTime());
        // True in the one frame that crosses landingTime. For a length of 6, a speed of 2 and an
        // informTime of 2 that is 1 second in; a path lasting no longer than informTime never gets
        // there.
        if (beforeLanding && before < landingTime && time >= landingTime) {
            isLanding = true;
            beforeLanding();
        }

        // A craft that has not moved, as when the game stands still, keeps facing the way it did.
        if (step != Vec2(0)) {
            sprite.flipX = step.x < 0;
            Look(step.y > 0 ? AstronautLookupMode::Up : AstronautLookupMode::Down);
            if (rotation.needFlyRotation && !isLanding)
                sprite.SetRotation(SignedAngle(UP, step));
        }
        co_await NextFrame();
    }
}

Routine FOView::Fly(const MovingCurve& curve, float speed) {
    if (!rotation.needFlyRotation)
        return MoveAlongPath(curve, speed);
    return MoveAlongPath(
        curve, speed, [this] { TurnUpright(); }, rotation.rotateBefore);
}

Routine FOView::FlyOut(Vec2 from, Vec2 to, float speed, bool landedInFlight, std::function<void()> arriving) {
    HoldAt(from, landing.startOffset);
    co_await PlayStartAnim(from);

    UseLandedLayer(landedInFlight);
    OnStartAnimEnded();
    co_await Fly(*forwardCurve_, speed);

    if (arriving)
        arriving();
    OnTargetLandingReady();
    HoldAt(to, landing.targetLandingOffset);
    co_await PlayTargetAnim();
    OnTargetStartAnimEnded();
}

Routine FOView::FlyBack(Vec2 home, float speed, bool landedInFlight) {
    co_await Fly(*backwardCurve_, speed);

    OnLandingReady();
    StraightenSprite();
    // The path ended at home plus the offset. Moving the craft to home and its picture out by the
    // same offset leaves the picture in place: for home (3, 2) and offset (0, 1) it stays at (3,
    // 3).
    HoldAt(home, landing.landingOffset);
    UseLandedLayer(!landedInFlight);
    co_await PlayLandingAnim(home);
    ReleasePosition();
}

void FOView::Look(AstronautLookupMode direction) {
    if (animator && std::exchange(lookUp_, direction) != direction)
        animator->SetBool("LookUp", direction == AstronautLookupMode::Up);
}

void FOView::HoldAt(Vec2 point, Vec2 offset) {
    customPosition_ = point;
    body.SetPosition(offset);
}

void FOView::ReleasePosition() {
    LateUpdate(); // It may have been held in this very frame.
    customPosition_.reset();
}

void FOView::LateUpdate() {
    if (customPosition_)
        SetWorldPosition(*customPosition_);
}

void FOView::TurnUpright() { turning_ = Animate(Tween::Rotate(sprite, 0, rotation.rotateTime, Ease::InOutSine)); }

void FOView::StraightenSprite() {
    turning_.Stop();
    sprite.SetRotation(0);
    sprite.flipX = false;
}

void FOView::UseLandedLayer(bool landed) { sprite.sortingLayer = landed ? SortingLayer::LANDED : originalSortingID_; }

// Waits at least one frame, so the animator can take up the trigger before its state is asked for;
// with no animator it ends after that frame.
Routine FOView::PlayState(const char* trigger, const char* state) {
    SetTrigger(trigger);
    do
        co_await NextFrame();
    while (animator && animator->IsIn(state));
}

void FOView::SetTrigger(const char* trigger) {
    if (animator)
        animator->SetTrigger(trigger);
}

} // namespace corvanta
