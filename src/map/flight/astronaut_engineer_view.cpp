/*
 * Leads the engineer through idling, flying out, repairing and returning. One routine runs at a
 * time, since Run stops the last before it starts the next, and errand_ records how far he has
 * come, which decides how a call back is handled.
 */
#include "map/flight/astronaut_engineer_view.h"

#include "base/random.h"
#include "engine/animation/animator.h"

namespace corvanta {
namespace {

constexpr int IDLE_MIN_SECONDS = 5;
constexpr int IDLE_MAX_SECONDS = 15;

} // namespace

void AstronautEngineerView::xInit() { Run(Idle()); }

void AstronautEngineerView::SendToRepair(Vec2 from, Vec2 to, GameEntity obstacle) {
    targetEntity_ = obstacle;
    errand_ = Errand::FlyingOut;
    Run(GoOut(from, to));
}

void AstronautEngineerView::ReturnToBase(Vec2 home) {
    if (errand_ == Errand::None || errand_ == Errand::Returning)
        return;
    // Called back in flight, he needs a new curve from where he is now. From a repair he keeps the
    // one he has.
    if (std::exchange(errand_, Errand::Returning) == Errand::FlyingOut)
        backwardCurve_.emplace(body.worldPosition(), landing.targetStartDir, home + landing.landingOffset,
                               landing.landingDir);
    Run(GoHome(home));
}

void AstronautEngineerView::Run(Routine routine) {
    animationRoutine_.Stop();
    animationRoutine_ = StartRoutine(std::move(routine));
}

Routine AstronautEngineerView::Idle() {
    for (;;) {
        co_await Seconds(Random::Range(IDLE_MIN_SECONDS, IDLE_MAX_SECONDS));
        SetTrigger("RandomIdle");
    }
}

Routine AstronautEngineerView::GoOut(Vec2 from, Vec2 to) {
    if (animator)
        animator->ResetTrigger("Exited"); // Left over if he was called back before he had arrived.

    CalculateCurves(from, to);
    // Until this callback runs he counts as flying out.
    co_await FlyOut(from, to, DrawSpeed(), true, [this] { errand_ = Errand::Repairing; });
}

Routine AstronautEngineerView::PlayTargetAnim() {
    // It waits a single frame, not for the work to end, because the repair lasts until "Exited".
    SetTrigger("Arrived");
    co_await NextFrame();
}

Routine AstronautEngineerView::GoHome(Vec2 home) {
    const float speed = DrawSpeed();
    co_await PlayState("Exited", "Repair");
    co_await FlyBack(home, speed, true);

    // Stopping this routine from within lets it run on to its end.
    Run(Idle());
    // He is free again before OnLanded is raised, and nothing follows it, so a listener may send
    // him out at once.
    targetEntity_ = {};
    errand_ = Errand::None;
    OnLanded(*this);
}

} // namespace corvanta
