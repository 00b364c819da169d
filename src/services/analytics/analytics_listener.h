// Turns what happens in one map session into analytics events. It hears only the changes made between Init and Deinit,
// so the map starts it after the first tick has loaded the save.
#pragma once

#include "entities/contexts.h"

namespace corvanta {

class MapLogic;

class AnalyticsListener final : public IAnyResearchListener,
                                public IAnyUpgradeListener,
                                public IAnyEngineerSentEventListener,
                                public IAscensionListener,
                                public IAnyStationListener {
public:
    void Init(Contexts& contexts, const MapLogic& logic);
    void Deinit();

    void OnAnyResearch(GameEntity entity, const std::string& id) override;
    void OnAnyUpgrade(GameEntity entity, const std::string& id, int level) override;
    void OnAnyEngineerSentEvent(GameEntity entity, GameEntity obstacle, bool forward) override;
    void OnAscension(GameEntity entity, int value) override;
    void OnAnyStation(GameEntity entity, int id, bool isPaid) override;

private:
    ScopedEntity<GameEntity> listener_;
    GameEntity ascension_;
    const MapLogic* logic_ = nullptr;
};

} // namespace corvanta
