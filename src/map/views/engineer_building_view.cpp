/*
 * Pairs repair requests with free astronauts, both taken in the order in which they came. A slot
 * number ties things together: it indexes the parking places and astronauts_, and is what
 * freeAstronauts_ holds. TryToSend makes the pairs, and runs when a request comes in and when an
 * astronaut lands. The first pass of the teardown drops the requests, and the second ends the
 * astronauts and the view.
 */
#include "map/views/engineer_building_view.h"

#include "data/design/static_database.h"
#include "entities/contexts.h"
#include "map/flight/astronaut_engineer_view.h"
#include "simulation/game_keeper.h"
#include "simulation/map_logic_info.h"

#include <algorithm>

namespace corvanta {

void EngineerBuildingView::Init(IMapLogicInfo& logic, Contexts& contexts, const BuildingData& data, GameEntity entity) {
    // The base goes first, because UpdateAstronautsCount reads logic_ and data_, which this class
    // doesn't set itself.
    BuildingView::Init(logic, contexts, data, entity);
    UpdateAstronautsCount(logic.GetMaxEngineers());
    listener_ = contexts.game().CreateEntity();
    listener_.AddAnyUpgradeListener(this);
}

void EngineerBuildingView::OnAnyUpgrade(GameEntity, const std::string& id, int) {
    const UpgradeData* const upgrade = GameKeeper::Instance().db()->upgrades.FindUpgrade(id);
    // An unknown id gives null. An upgrade that doesn't list this building can't change its number
    // of engineers.
    if (upgrade && std::ranges::count(upgrade->buildings, data_->name) > 0)
        UpdateAstronautsCount(logic_->GetMaxEngineers());
}

void EngineerBuildingView::UpdateAstronautsCount(int count) {
    // The crew only grows, and a lower count changes nothing. With 2 astronauts and a count of 6
    // the limit is 4, so slots 2 and 3 are added.
    while (std::ssize(astronauts_) < std::min(count, MAX_ASTRONAUTS)) {
        const std::size_t slot = astronauts_.size();
        AstronautEngineerView& astronaut = Adopt("engineer", astronautViewPrefab());
        astronaut.SetPosition(slots[slot]);
        astronaut.Init(*data_, LevelOf(*logic_, *data_));
        astronaut.OnLanded.Subscribe(*this, [this, slot](FOView&) {
            freeAstronauts_.push_back(slot);
            TryToSend();
        });
        FadeIn(astronaut);
        astronauts_.push_back(&astronaut);
        freeAstronauts_.push_back(slot);
    }
}

bool EngineerBuildingView::RequestRepair(GameEntity obstacle, const Handle<SceneObject>& target) {
    if (!target)
        return false;
    obstaclesQueue_.push_back({obstacle, target->worldPosition()});
    TryToSend();
    return true;
}

void EngineerBuildingView::TryToSend() {
    if (obstaclesQueue_.empty() || freeAstronauts_.empty())
        return;
    // Both are copied before the pops, which end the elements that front() refers to.
    const ObstacleToRepair request = obstaclesQueue_.front();
    const std::size_t slot = freeAstronauts_.front();
    obstaclesQueue_.pop_front();
    freeAstronauts_.pop_front();
    astronauts_[slot]->SendToRepair(HomeOf(slot), request.position, request.entity);
}

void EngineerBuildingView::ReturnAstronaut(GameEntity obstacle) {
    // A request that still waits has no astronaut yet, so taking it out of the queue is enough.
    const auto waiting = std::ranges::find(obstaclesQueue_, obstacle, &ObstacleToRepair::entity);
    if (waiting != obstaclesQueue_.end()) {
        obstaclesQueue_.erase(waiting);
        return;
    }

    // One may still be on his way home from this obstacle while another works there, so all of them are told.
    for (std::size_t slot = 0; slot < astronauts_.size(); ++slot)
        if (astronauts_[slot]->TargetEntity() == obstacle)
            astronauts_[slot]->ReturnToBase(HomeOf(slot));
}

void EngineerBuildingView::DeinitFirstPass() {
    // With the queue empty, a landing during the teardown finds nothing to send.
    obstaclesQueue_.clear();
    listener_.Reset();
}

void EngineerBuildingView::DeinitSecondPass() {
    BuildingView::DeinitSecondPass();
    for (AstronautEngineerView* astronaut : std::exchange(astronauts_, {}))
        astronaut->Deinit();
    Destroy();
}

} // namespace corvanta
