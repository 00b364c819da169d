/*
 * Runs a complete round trip as one routine and varies its stages by kind of craft. TryToStartAnim
 * lays out both paths, then FlyOut and FlyBack of the base class call back into the overridden
 * PlayStartAnim, PlayTargetAnim and PlayLandingAnim. Setup runs from xInit into xxInit, where ship
 * craft set their delays. A stage that waits holds up the whole trip, so OnLanded comes last.
 */
#include "map/flight/flying_object_view.h"

#include "base/log.h"
#include "base/random.h"
#include "data/design/records.h"
#include "data/settings.h"
#include "engine/world/sprite_renderer.h"
#include "map/flight/astronaut_energy_sprite_replacement.h"
#include "map/views/effects/one_shots.h"

namespace corvanta {
namespace {

constexpr AnimationDelaySettings SHIP_DELAYS{
    .firstDelayMinSeconds = 1, .firstDelayMaxSeconds = 10, .regularDelayMinSeconds = 10, .regularDelayMaxSeconds = 20};

constexpr float SHUTTLE_REST_MIN_SECONDS = 10;
constexpr float SHUTTLE_REST_MAX_SECONDS = 40;

} // namespace

void FlyingObjectView::xInit() {
    // Integer division groups levels into suits from 1 up: with a divisor of 10, levels 1 to 10
    // would give suit 1 and level 11 suit 2, capped at MAX_LEVEL.
    if (auto* suit = GetComponent<AstronautEnergySpriteReplacement>())
        suit->level = std::min((visualUpgradeLevel() - 1) / Settings::VISUAL_LEVEL_UPGRADE_DIVISOR + 1,
                               AstronautEnergySpriteReplacement::MAX_LEVEL);
    xxInit();
}

Routine FlyingObjectView::TryToStartAnim(Vec2 from, Vec2 to) {
    CalculateCurves(from, to);
    const float speed = DrawSpeed();
    co_await FlyOut(from, to, speed, false);
    co_await FlyBack(from, speed, false);
    OnLanded(*this);
}

Routine FlyingObjectView::PlayTargetAnim() {
    co_await Seconds(asteroidWaitingTime);
    ReleasePosition();
    SetTrigger("Exited");
    co_await NextFrame();
}

Routine LaunchedView::PlayStartAnim(Vec2) {
    co_await waitSomeDelay();
    RaiseCloud();
}

Routine LaunchedView::PlayTargetAnim() {
    co_await Seconds(asteroidWaitingTime);
    ReleasePosition();
}

Routine LaunchedView::PlayLandingAnim(Vec2) {
    RaiseCloud();
    co_return;
}

void LaunchedView::RaiseCloud() {
    if (data().type != BuildingType::Energy)
        ShowStartFx(*parent());
}

void ShipFlyingObjectView::xxInit() { animationDelay = SHIP_DELAYS; }

// Replaces the base xInit, so neither the suit lookup nor xxInit runs for a shuttle.
void OfficeShipFlyingView::xInit() {
    const int tier = data().tier;
    if (tier < 1 || tier > std::ssize(sprites))
        return Log::Error("There is no shuttle for an office of tier {}", tier);
    sprite.SetSprite(sprites[static_cast<std::size_t>(tier - 1)]);
}

// The rest is part of the landing, so OnLanded is held back for another 10 to 40 seconds.
Routine OfficeShipFlyingView::PlayLandingAnim(Vec2 home) {
    co_await LaunchedView::PlayLandingAnim(home);
    co_await Seconds(Random::Range(SHUTTLE_REST_MIN_SECONDS, SHUTTLE_REST_MAX_SECONDS));
}

Routine AstronautRefillerView::PlayStartAnim(Vec2 home) {
    HoldAt(home + buildingOffset);
    co_await PlayState("Start", "Start");
}

Routine AstronautRefillerView::PlayTargetAnim() { return PlayState("Arrived", "Refill"); }

Routine AstronautRefillerView::PlayLandingAnim(Vec2 home) {
    HoldAt(home + buildingOffset);
    co_await FOView::PlayLandingAnim(home);
}

} // namespace corvanta
