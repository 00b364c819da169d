/*
 * Keeps one trip going at a time, with animateRoutine_ as the guard. TryToStartAnimation starts a
 * trip if none is running and the building may fly, and AnimateRoutine calls it again when the
 * wait after the trip is over. Changes to the model and to the conveyors call it too, which gets a
 * resting building going again. After the first pass of the teardown deinited_ keeps new trips
 * from starting, and the second pass stops the one under way.
 */
#include "map/views/ship_building_view.h"

#include "base/random.h"
#include "engine/animation/animator.h"
#include "map/flight/flying_object_view.h"
#include "map/views/ship_bar.h"
#include "services/global.h"
#include "simulation/map_logic_info.h"

#include <numbers>

namespace corvanta {
namespace {

/// Shuttles trade with places that lie this far from the asteroid, in any direction.
constexpr float TRADE_DISTANCE = 10;

Vec2 Asteroid() { return Global::Instance().asteroidPosition; }

Vec2 SomeMarket() {
    const float angle = Random::Range(0.f, 2 * std::numbers::pi_v<float>);
    // Angle 0 gives a place 10 above the asteroid in y, and a quarter turn one 10 further in x.
    return Asteroid() + TRADE_DISTANCE * Vec2(std::sin(angle), std::cos(angle));
}

} // namespace

void ShipBuildingView::Init(IMapLogicInfo& logic, Contexts& contexts, const BuildingData& data, GameEntity entity) {
    // The craft has to exist before UpdateConveyers below, which may start a trip at once.
    shipView_ = &Adopt("craft", shipViewPrefab());
    shipView_->Init(data, LevelOf(logic, data));
    if (animator)
        shipView_->OnLandingReady.Subscribe(*this, [this] { animator->SetTrigger("End"); });

    BuildingView::Init(logic, contexts, data, entity);
    Listen(true);
    UpdateConveyers();
}

void ShipBuildingView::ModelChanged() {
    if (idleMotions)
        idleMotions->SetBool("Stopped", !isWorking());
    TryToStartAnimation();
}

void ShipBuildingView::OnShip(GameEntity, EngNotation, int) { UpdateConveyers(); }

void ShipBuildingView::UpdateRefiller(bool hasRefiller) {
    if (data_->type != BuildingType::Ship)
        return;
    hasRefiller_ = hasRefiller;
    if (fuelBar)
        fuelBar->SetActive(!hasRefiller);
}

void ShipBuildingView::Update() {
    if (fuelBar && logic_ && !deinited_ && !hasRefiller_ && entity_)
        fuelBar->UpdateValue(logic_->GetLifetime(entity_));
}

// ---- Trips

bool ShipBuildingView::TryToStartAnimation() {
    if (deinited_)
        return false;
    // True means that the view is not being torn down. It doesn't promise that a trip is running,
    // as the conditions below may hold it back.
    if (animateRoutine_)
        return true;

    // An office flies whether or not it is working, to a new market each time. The others fly to
    // the asteroid while they work, and a ship also needs a converter beside it.
    if (data_->type == BuildingType::Office)
        animateRoutine_ = StartRoutine(AnimateRoutine(SomeMarket()));
    else if (isWorking() && (data_->type == BuildingType::Energy || !conveyers_.Items().empty()))
        animateRoutine_ = StartRoutine(AnimateRoutine(Asteroid()));
    return true;
}

Routine ShipBuildingView::AnimateRoutine(Vec2 target) {
    if (animator)
        animator->SetTrigger("Start");
    co_await shipView_->TryToStartAnim(worldPosition(), target);
    co_await WaitBetweenTrips();

    // The routine clears its own handle first. Otherwise the next line would take this trip for
    // one still running, and the flights would end here.
    animateRoutine_ = {};
    TryToStartAnimation();
}

Routine ShipBuildingView::WaitBetweenTrips() {
    // The time to stop is part of the wait, so the total stays waitingTime: were StopTime 1, a
    // wait of 7 would be 6 running and 1 stopping. If that leaves no time beyond the start, the
    // conveyors stay still.
    const float running = static_cast<float>(waitingTime) - ConveyorView::StopTime;
    if (running <= ConveyorView::StartTime || conveyers_.Items().empty()) {
        co_await Seconds(waitingTime);
        co_return;
    }

    for (const auto& conveyor : conveyers_.Items())
        conveyor->StartAnim();
    co_await Seconds(running);
    // The list is read afresh, since conveyors may have come or gone during the wait.
    for (const auto& conveyor : conveyers_.Items())
        conveyor->StopAnim();
    co_await Seconds(ConveyorView::StopTime);
}

// ---- Conveyors

void ShipBuildingView::UpdateConveyers() {
    // These two have no conveyors, and their trips start from ModelChanged.
    if (data_->type == BuildingType::Energy || data_->type == BuildingType::Office)
        return;
    logic_->FindConvertersAround(entity_.position().value, oreConverters_);
    conveyers_.UpdateData(oreConverters_);
    TryToStartAnimation();
}

Handle<ConveyorView> ShipBuildingView::CreateItem(const GameEntity& converter) {
    auto& piece = Add<ConveyorView>("conveyor");
    piece.Init(converter, ConveyorView::DirectionOf(converter.position().value - entity_.position().value));
    return piece;
}

void ShipBuildingView::DeleteItem(Handle<ConveyorView> piece) {
    piece->Deinit();
    piece->Destroy();
}

bool ShipBuildingView::IsCreatedFrom(Handle<ConveyorView> piece, const GameEntity& converter) const {
    return piece->entity() == converter;
}

// ---- The end

void ShipBuildingView::AnimateDestroy(std::function<void()> callback) {
    for (const auto& conveyor : conveyers_.Items())
        conveyor->AnimateDestroy();
    BuildingView::AnimateDestroy(std::move(callback));
}

void ShipBuildingView::Listen(bool on) {
    // Repeated calls change nothing, so the entity holds this listener once at most. Listening
    // can't begin again after the first pass.
    if (isListening_ == on || (on && (deinited_ || !entity_)))
        return;
    isListening_ = on;
    if (on) {
        entity_.AddGameTimerStoppedListener(this);
        entity_.AddShipListener(this);
    } else {
        entity_.RemoveGameTimerStoppedListener(this);
        entity_.RemoveShipListener(this);
    }
}

void ShipBuildingView::DeinitFirstPass() {
    Listen(false);
    deinited_ = true;
}

void ShipBuildingView::DeinitSecondPass() {
    conveyers_.Deinit();
    BuildingView::DeinitSecondPass();
    // The trip waits on the craft, so it is stopped before the craft is deinitialised.
    animateRoutine_.Stop();
    shipView_->Deinit();
    Destroy();
}

} // namespace corvanta
