// The one place that knows how the things on a map are made of entities. Loading a save and the player's commands
// both go through it, so they build the same world. It takes positions on trust: callers apply the placement rules.
#pragma once

#include "base/saturate.h"
#include "data/design/static_database.h"
#include "data/player_save.h"
#include "data/settings.h"
#include "simulation/world/ship_clusters.h"

#include <algorithm>

namespace corvanta {

/// What a building was made from.
struct BuildingOrigin {
    const BuildingData* data = nullptr;
    GameEntity proto;
};

/// Replaces a prototype with a changed copy of itself.
void ChangeProto(GameEntity entity, const auto& change) {
    BuildingProtoComponent proto = entity.buildingProto();
    change(proto);
    entity.ReplaceBuildingProto(proto.id, proto.isUnlocked, proto.lifetimeSeconds, proto.visualUpgradeLevel,
                                proto.production);
}

/// Asks for a snapshot: in this tick if it has not been taken yet, otherwise in the next.
inline void RequestSave(GameContext& game) { game.CreateEntity().AddSaveGame(nullptr); }

class EntityService : public ShipClusters {
public:
    void Init(Contexts& contexts, const StaticDatabase& staticDatabase);
    void Deinit() { origins_ = {}; }

    static int ConvertTimerToExpiration(const GameContext& game, int timeLeft) {
        return SaturatedSum(game.currentTick().value, timeLeft);
    }
    static int ConvertTimerFromExpiration(const GameContext& game, int expiration) {
        return std::max(0, SaturatedSum(expiration, -game.currentTick().value));
    }

    // ---- Stations. Where a level lets two overlap, the cells stay with the one that came first.

    /// The template in a slot of the level; null without such a slot or template.
    const TemplateData* FindStationTemplate(const LevelData& level, int stationId) const;

    void CreateStation(const TemplateData& stationData, const StationInfo& stationInfo, const StationSave& stationSave);
    void PlaceStationCells(const TemplateData& station, const StationInfo& stationInfo, int id);
    void PlaceStationObstacles(const TemplateData& stationData, const StationInfo& stationInfo, int id,
                               const StationSave& stationSave);
    GameEntity CreateCell(Point pos, int stationId);
    GameEntity CreateObstacle(Point pos, int stationId, int hp, bool isActive);

    // ---- Buildings

    /// Idle with a lifetime of 0, unlimited with a negative one. Makes nothing, and gives an empty entity, for a
    /// station's second refiller or the world's second engineers' base.
    GameEntity CreateBuilding(const BuildingData& data, const BuildingProtoComponent& proto, int stationId, Point pos,
                              float lifetimeSeconds, Point size);
    GameEntity CreateBuildingProto(const BuildingData& building);
    GameEntity CreateResearch(const std::string& id);
    GameEntity CreateUpgrade(const std::string& id, int level);

    /// Opens the research's buildings, at their first look.
    void UnlockBuildings(const ResearchData& research);

    bool HasRefillerAtStation(int stationId) const;
    bool HasEngineers() const { return game_->hasEngineers(); }

    /// Every renewal asks this, so the answer is remembered by slot and the id is looked up once.
    BuildingOrigin OriginOf(GameEntity building) {
        const std::uint32_t slot = building.id().record->slot;
        if (slot >= origins_.size() || origins_[slot].first != building) [[unlikely]]
            RememberOrigin(building);
        return origins_[slot].second;
    }

    // ---- Refilling. `money` is the caller's running balance, which the caller announces when it is done.

    void RefillBuilding(GameEntity entity, const BuildingData& data, const BuildingProtoComponent& proto,
                        MoneyComponent& money) {
        money.value -= data.cost;
        if (proto.lifetimeSeconds >= 0)
            StartTimer(entity, TimerType::Lifetime,
                       Settings::SecondsToTicks(static_cast<float>(proto.lifetimeSeconds)));
        entity.ReplaceActive(true);
    }

    bool CanAutoRefill(int stationId, const BuildingData& data) const {
        return data.type != BuildingType::Ship || HasRefillerAtStation(stationId);
    }

    /// Puts an idle building back to work if the money covers it, and says whether it did.
    bool TryRefill(GameEntity building, MoneyComponent& money);

    /// The same, and raises a RefillEvent for it.
    bool CheckBuildingForRefill(GameEntity building, MoneyComponent& money);

    // ---- Engineers

    /// The heads of a base of this prototype: the whole of its production, whose mantissa counts thousands from a
    /// thousand on.
    static int HeadsOf(const BuildingProtoComponent& proto) { return proto.production.ToInt(); }

    void SendEngineer(GameEntity obstacle, int ticks);
    void ReturnEngineer(GameEntity obstacle);

private:
    void StartTimer(GameEntity entity, TimerType type, int ticks) {
        entity.AddTimer(type, ConvertTimerToExpiration(*game_, ticks));
    }

    void RememberOrigin(GameEntity building);

    EconomicContext* economic_ = nullptr;
    const StaticDatabase* db_ = nullptr;
    std::vector<std::pair<GameEntity, BuildingOrigin>> origins_;
};

} // namespace corvanta
