// The engineers' base. Its astronauts park at places of their own, and a free one flies to each obstacle that is to be
// cleared. While none is free, requests wait their turn.
#pragma once

#include "map/views/building_view.h"

#include <deque>

namespace corvanta {

class AstronautEngineerView;

class EngineerBuildingView : public BuildingView, public IAnyUpgradeListener {
public:
    static constexpr int MAX_ASTRONAUTS = 4;

    // Set by the template.
    std::function<std::unique_ptr<AstronautEngineerView>()> astronautViewPrefab;
    std::array<Vec2, MAX_ASTRONAUTS> slots{};

    void Init(IMapLogicInfo& logic, Contexts& contexts, const BuildingData& data, GameEntity entity) override;
    void DeinitFirstPass() override;
    void DeinitSecondPass() override;

    /// Whether the request was taken.
    bool RequestRepair(GameEntity obstacle, const Handle<SceneObject>& target);

    /// Drops a request that still waits, or else calls its astronaut home.
    void ReturnAstronaut(GameEntity obstacle);
    void RequestRecall(GameEntity obstacle) { ReturnAstronaut(obstacle); }

    void OnAnyUpgrade(GameEntity entity, const std::string& id, int level) override;

private:
    struct ObstacleToRepair {
        GameEntity entity;
        Vec2 position; ///< Its view may be gone by the time an astronaut is free.
    };

    void UpdateAstronautsCount(int count);
    void TryToSend();
    Vec2 HomeOf(std::size_t slot) const { return worldPosition() + slots[slot]; }

    std::vector<AstronautEngineerView*> astronauts_; ///< By slot.
    std::deque<std::size_t> freeAstronauts_;
    std::deque<ObstacleToRepair> obstaclesQueue_;
    ScopedEntity<GameEntity> listener_;
};

} // namespace corvanta
