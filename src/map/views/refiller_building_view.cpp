/*
 * Runs each refill as a routine of its own, so trips can overlap. They share the gates through two
 * counters, of ships leaving and ships landing, and UpdateShipLanding turns those into the
 * animator's bool.
 */
#include "map/views/refiller_building_view.h"

#include "base/log.h"
#include "engine/animation/animator.h"
#include "map/flight/flying_object_view.h"

namespace corvanta {
namespace {

constexpr double SECONDS_WITHOUT_GATES = 5;

} // namespace

bool RefillerBuildingView::RequestRefill(const Handle<SceneObject>& target) {
    if (!target || animator == nullptr)
        return false;
    StartRoutine(AnimateRoutine(target->worldPosition()));
    return true;
}

Routine RefillerBuildingView::AnimateRoutine(Vec2 target) {
    if (animator == nullptr) {
        Log::Warning("Shouldn't be called");
        co_await Seconds(SECONDS_WITHOUT_GATES);
        co_return;
    }

    // Counted before the wait, since this is what opens the gates. The count is taken back when
    // the start animation ends, and the landing is counted from OnLandingReady to the end of the
    // trip.
    UpdateShipLanding(+1, 0);
    while (!animator->IsIn("Opened"))
        co_await NextFrame();
    // The teardown may have begun while the routine waited for the gates.
    if (deinited_)
        co_return;

    FlyingObjectView& astronaut = Adopt("astronaut", astronautViewPrefab());
    astronaut.Init(*data_, LevelOf(*logic_, *data_));
    astronaut.OnStartAnimEnded.Subscribe(*this, [this] { UpdateShipLanding(-1, 0); });
    astronaut.OnLandingReady.Subscribe(*this, [this] { UpdateShipLanding(0, +1); });
    FadeIn(astronaut);
    co_await astronaut.TryToStartAnim(worldPosition(), target);

    UpdateShipLanding(0, -1);
    astronaut.Deinit();
    astronaut.Destroy();
}

void RefillerBuildingView::UpdateShipLanding(int leaving, int landing) {
    // The bool is written only when the need changes. A second ship leaving takes the count from 1
    // to 2 and sets nothing. The last one gone, with none landing, closes the gates.
    const bool wereNeeded = areGatesNeeded();
    leavingShips_ += leaving;
    landingShips_ += landing;
    if (areGatesNeeded() != wereNeeded)
        animator->SetBool("GatesOpened", !wereNeeded);
}

void RefillerBuildingView::DeinitSecondPass() {
    BuildingView::DeinitSecondPass();
    Destroy(); // The trips and their astronauts end with the view.
}

} // namespace corvanta
