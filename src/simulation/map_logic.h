// One session of the station simulation, as the screens see it: it ticks the world twice a second, takes the
// player's commands, and answers questions about the map and the economy.
//
// Ticks do not nest: a command given from inside one, by a listener, is dropped with the rest at its end. Deinit may
// be called at any time, also by a listener, as long as the object is freed later (GameKeeper::EndSession sees to
// that). After it ticks and commands do nothing, and queries still answer.
#pragma once

#include "entities/contexts.h"
#include "simulation/map_logic_info.h"
#include "simulation/tick_clock.h"

#include <functional>
#include <memory>
#include <optional>

namespace corvanta {

class MapSystems;
class SimulationHost;
struct LevelData;
struct Services;
struct StaticDatabase;

class MapLogic final : public IMapLogicInfo, public IAnySaveGameListener {
public:
    /// Which buildings a place for a new one may cover: none, energy plants, or any.
    enum class BuildingEraseMode { None, Soft, Hard };

    explicit MapLogic(SimulationHost& host);
    ~MapLogic() override;

    // ---- The session

    /// Builds the world from the save. No tick runs. The design must outlast the session.
    void Init(std::shared_ptr<Contexts> contexts, std::unique_ptr<Services> services, const StaticDatabase& instanceDb,
              const LevelData& map, const PlayerSave& instanceSave);

    /// The same with new contexts and services, on the level that the save has reached.
    void Init(const StaticDatabase& instanceDb, const PlayerSave& instanceSave);

    void Deinit();

    /// Catches up with the host's time in whole ticks, granting at most one store purchase in each. The first call
    /// starts the clock, if nothing has, and runs one tick.
    void Tick();

    /// Starts the clock at the host's time, unless it runs already. The ticks pay only for the time that passes from
    /// then on: whatever came before, since the save was made, is the catch-up's to pay, and it ends here.
    void StartClock();

    /// One tick outside the clock, during which IsResumingGame holds.
    void ForcedTick();

    /// One tick outside the clock.
    void TickInternal();

    bool makingForcedTick() const { return makingForcedTick_; }
    Contexts& contexts() const { return *contexts_; }

    // ---- Commands that run a tick at once. What cannot be carried out is dropped without a word.

    void addSaveGame();
    void PlayerBuild(const BuildingData& building, const std::vector<Point>& positions);
    void PlayerErase(const std::vector<Point>& positions);
    void PlayerRefill(Point pos);
    void PlayerRemoveObstacle(Point position, RemoveObstacleType type);
    void PlayerBuyResearch(const ResearchData& data);
    void PlayerBuyUpgrade(const UpgradeData& data);
    void PlayerBuyStation(int stationId);
    void PlayerBuildingsBoostAds(int percent, float seconds);
    void PlayerDoubleIncome(EngNotation money, EngNotation science);
    void PlayerSubsidy(EngNotation money, EngNotation science);
    void PlayerSetCurrentSkin(SkinType type);

    /// Runs no tick unless IsAscensionEnabled.
    void PlayerAscension();

    /// Runs no tick during the cooldown.
    void PlayerApplyOfficesUpgrade();

    // ---- Commands that wait for the next tick

    void PlayerSellEnergy();
    void SpawnSuperShip();
    void DespawnSuperShip();
    void PlayerCheat(CheatType type);
    void CheatPurchase(const Product& product);
    void CheatCompleteTutorials();

    // ---- Listening

    GameEntity CreateGameListener() { return game().CreateEntity(); }
    EconomicEntity CreateEconomicListener() override;
    EconomicContext& getEconomicContext() const { return economic(); }
    bool IsResumingGame() const override { return makingForcedTick_; }
    void OnAnySaveGame(GameEntity entity, const std::shared_ptr<const PlayerSave>& save) override;

    // ---- The economy

    EngNotation GetPlayerMoney() const override;
    EngNotation GetPlayerMaxMoney() const;
    EngNotation GetPlayerScience() const override;
    EngNotation GetPlayerEnergy() const override;
    const MoneyStatsComponent& GetPlayerMoneyStats() const;
    const ScienceStatsComponent& GetPlayerScienceStats() const;
    const EnergyStatsComponent& GetPlayerEnergyStats() const;
    EngNotation getMoneyOfferReward(float seconds) const;
    EngNotation getScienceOfferReward(float seconds) const;

    /// Never true for energy.
    bool HasEnoughResources(EngNotation dataCost, Currency dataCurrency) const;

    float GetMoneyMultiplier() const;
    EconomicEntity GetMoneyMultiplierEntity() const; ///< Has a Timer during the cooldown.
    EconomicEntity GetBuildingsBoostEntity() const;  ///< Has a Timer while a boost runs.
    float ExpirationTimeToSeconds(int expiration) const override;

    int PremiumLevel() const;
    bool IsPremiumActive() const { return PremiumLevel() > 0; }
    int DemolisherCount() const;
    bool IsSkinBought(SkinType skinType) const override;
    SkinType GetCurrentSkin() const override;

    // ---- Researches and upgrades

    bool HasResearch(const std::string& researchId) const;
    bool IsResearchUnlocked(int dataQueue) const;
    bool IsAscensionEnabled() const;
    bool IsRefillerOpened() const;

    /// The highest queue owned, plus 100 for each ascension.
    int GetResearchLevel() const;

    /// Calls with true for each research that can be bought, then with false for those of the queue after them.
    void iterateAvailableResearches(const std::function<void(const ResearchData&, bool)>& fn) const;

    /// Null until the first attempt to buy it.
    const UpgradeComponent* FindUpgrade(const UpgradeData& data) const;
    int GetUpgradeLevel(const UpgradeData& data) const;

    // ---- Buildings and stations

    EngNotation GetBuildingCost(const BuildingData& data) const override;
    const BuildingProtoComponent& GetBuildingProto(const std::string& id) const override;
    float GetLifetime(GameEntity entity) const override;
    EngNotation GetShipEffectiveProduction(GameEntity ship, std::vector<GameEntity>& buffer) const override;
    void FindConvertersAround(Point pos, std::vector<GameEntity>& list) const override;
    int GetShipsAroundCount(Point pos) const;
    bool HasEngineers() const;
    int GetFreeEngineers() const override;
    int GetMaxEngineers() const override;
    bool IsStationBought(int stationId) const override;
    bool PlayerHasRefillerAt(int stationId) const;

    // ---- Cells. An entity that is not there tests false.

    GameEntity GetBuildingAt(Point pos) const;
    GameEntity GetObstacle(Point position, bool onlyActive) const;
    int GetStationIdAtPosition(Point pos) const; ///< -1 off the stations.
    bool IsValidPositionForDemolish(Point pos) const { return GetBuildingAt(pos).isEnabled(); }

    /// With `shouldAttach`, an ore converter also needs a cell beside it where a ship could stand.
    bool IsValidPositionForBuilding(Point pos, const BuildingData& data,
                                    BuildingEraseMode eraseMode = BuildingEraseMode::None,
                                    bool shouldAttach = false) const;

    // ---- Searches outward from a cell. They leave `place` alone when they find nothing.

    /// With `shouldAttach`, a ship also needs an ore converter beside it.
    bool FindPlaceForBuilding(Point cameraPos, const std::string& building, Point& place, bool shouldAttach) const;
    bool FindObstacle(Point camPos, Point& place) const;
    bool FindShipToRefill(Point pos, Point& place) const;

    /// The cells to clear so that the building fits, energy plants first; empty if none need be, or none would help.
    std::vector<Point> FindPlacesToEraseForBuilding(Point cameraPos, const std::string& building,
                                                    bool shouldAttach) const;

private:
    GameContext& game() const { return contexts_->game(); }
    EconomicContext& economic() const { return contexts_->economic(); }
    InputEntity NewCommand() const { return contexts_->input().CreateEntity(); }

    bool canTick() const { return isBound_ && !isTicking_; }
    void RegularTick();

    bool CanBuildAtPosition(Point pos, BuildingEraseMode eraseMode) const;
    std::optional<Point> FindNearestCellForBuilding(const BuildingData& data, Point pos, BuildingEraseMode eraseMode,
                                                    bool shouldAttach) const;

    SimulationHost& host_;
    std::shared_ptr<Contexts> contexts_;
    std::unique_ptr<Services> services_;
    const StaticDatabase* db_ = nullptr;
    const LevelData* map_ = nullptr;
    std::unique_ptr<MapSystems> systems_;
    ScopedEntity<GameEntity> listener_;
    TickClock clock_;
    bool isBound_ = false;
    bool isTicking_ = false;
    bool makingForcedTick_ = false;
};

} // namespace corvanta
