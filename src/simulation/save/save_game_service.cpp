/*
 * Reads the contexts and writes what it finds into save records, the reverse of what
 * CreateGameSystem does on loading. Snapshot starts from an empty PlayerSave and has one function
 * fill each section, and SaveMap does the same for the lists of the map. Those lists are appended
 * to, so a buffer that is used twice would hold its entries twice. They are taken oldest first,
 * because the loader creates entries in the order it finds them.
 */
#include "simulation/save/save_game_service.h"

#include "platform/clock.h"
#include "simulation/world/entity_service.h"
#include "simulation/world/lookups.h"

namespace corvanta::SaveGameService {
namespace {

// Without a timer the answer is 0, and for the economy's two timers the loader takes 0 to mean
// that none is to be set.
int TicksLeft(const Contexts& contexts, ITimerEntity auto entity) {
    return entity.hasTimer() ? EntityService::ConvertTimerFromExpiration(contexts.game(), entity.timer().expiresAt) : 0;
}

} // namespace

PlayerSave Snapshot(const Contexts& contexts) {
    PlayerSave save;
    SaveEconomic(contexts, save.economic);
    SaveMap(contexts, save.map);
    SaveInventory(contexts, save.inventory);
    SaveTutorial(contexts, save.tutorial);
    SaveBuildingsProto(contexts, save.proto);
    SavePurchases(contexts, save.purchases);
    return save;
}

void SaveEconomic(const Contexts& contexts, EconomicSave& buffer) {
    const EconomicContext& economic = contexts.economic();
    buffer.premiumLevel = economic.hasPremiumAccount() ? economic.premiumAccount().level : 0;
    buffer.currentSkin = economic.currentSkin().value;
    // A point in real time, unlike the timers below, which are counted in game ticks.
    buffer.lastTick = Clock::Instance().utcNow().ticks();
    buffer.energy = economic.energy().value;
    buffer.money = economic.money().value;
    buffer.maxMoney = economic.money().maxValue;
    buffer.science = economic.science().value;
    buffer.moneyProductionMultiplier = economic.officesProductionMultiplier().multiplier;
    buffer.moneyProductionMultiplierUnlockTime = TicksLeft(contexts, economic.officesProductionMultiplierEntity());

    const EconomicEntity boost = economic.buildingsBoostEntity();
    // Without a timer no boost is running, so 1 is saved whatever the component holds.
    buffer.buildingsBoostMultiplier = boost.hasTimer() ? boost.buildingsBoost().multiplier : 1;
    buffer.buildingsBoostExpireTime = TicksLeft(contexts, boost);
}

void SaveMap(const Contexts& contexts, MapSave& buffer) {
    buffer.id = contexts.game().ascension().value;
    SaveStations(contexts, buffer.stations);
    SaveBuildings(contexts, buffer.buildings);
    SaveEngineers(contexts, buffer.engineers);
    SaveResearches(contexts, buffer.researches);
    SaveUpgrades(contexts, buffer.upgrades);
}

void SaveInventory(const Contexts& contexts, InventorySave& buffer) {
    const PlayerInventoryComponent& inventory = contexts.economic().playerInventory();
    buffer.tools.push_back({ObstacleType::Forest, inventory.forestTools});
    buffer.skins = inventory.boughtSkins;
    buffer.allObstaclesRemoved = inventory.allObstaclesRemoved;
}

void SaveTutorial(const Contexts& contexts, TutorialSave& buffer) { buffer.stage = contexts.game().tutorial().stage; }

void SaveBuildingsProto(const Contexts& contexts, BuildingsProtoSave& save) {
    // A locked building needs no entry, since the loader makes a prototype for every design and
    // takes only the look from here.
    for (const GameEntity entity : contexts.game().GetGroup(GameMatcher::BuildingProto))
        if (const BuildingProtoComponent& proto = entity.buildingProto(); proto.isUnlocked)
            save.buildings.push_back({proto.id, proto.visualUpgradeLevel});
}

void SavePurchases(const Contexts& contexts, PurchasesSave& buffer) {
    if (contexts.economic().hasGrantedPurchases())
        buffer.granted = contexts.economic().grantedPurchases().transactions;
}

void SaveStations(const Contexts& contexts, std::vector<StationSave>& stations) {
    for (const GameEntity entity : OldestFirst(contexts.game().GetGroup(GameMatcher::Station)))
        stations.push_back({.id = entity.station().id, .isPaid = entity.station().isPaid});

    // Once every obstacle is gone for good none is laid again, so their wrecks are no part of the game.
    if (contexts.economic().playerInventory().allObstaclesRemoved)
        return;
    for (const GameEntity entity : OldestFirst(contexts.game().GetGroup(GameMatcher::Obstacle))) {
        // Damage is saved rather than the points left, so an untouched obstacle needs no entry:
        // one that has lost 30 points is saved as 30, one that has lost none is left out.
        const int damage = Saturate(double{Settings::OBSTACLE_HP} - entity.obstacle().hp);
        const auto station = std::ranges::find(stations, entity.position().stationId, &StationSave::id);
        if (damage > 0 && station != stations.end())
            station->modifiedObstacles.push_back({entity.position().value, damage});
    }
}

// Makes one pack per design, in the order in which the designs first appear: buildings A, B, A
// give a pack A with two places and a pack B with one.
void SaveBuildings(const Contexts& contexts, std::vector<BuildingPackSave>& packs) {
    for (const GameEntity entity : OldestFirst(contexts.game().GetGroup(GameMatcher::Building))) {
        auto pack = std::ranges::find(packs, entity.building().id, &BuildingPackSave::buildingId);
        // An insertion can move the whole list in memory, so the iterator is taken from its
        // result.
        if (pack == packs.end())
            pack = packs.insert(pack, {.buildingId = entity.building().id});
        // Three states share one number: -1 for a building that works without a limit, the ticks
        // left for one with a timer, and 0 for an idle one without a timer.
        const bool isUnlimited = !entity.hasTimer() && entity.active().value;
        pack->l.push_back({entity.position().value, isUnlimited ? -1 : TicksLeft(contexts, entity)});
    }
}

// Work on an obstacle is found by its timer, so all timers are gone through and HasEngineerAtWork
// picks out those that belong to an engineer.
void SaveEngineers(const Contexts& contexts, std::vector<EngineersSave>& engineers) {
    for (const GameEntity entity : OldestFirst(contexts.game().GetGroup(GameMatcher::Timer)))
        if (HasEngineerAtWork(entity))
            engineers.push_back({entity.position().value, TicksLeft(contexts, entity)});
}

void SaveResearches(const Contexts& contexts, std::vector<ResearchSave>& researches) {
    for (const GameEntity entity : OldestFirst(contexts.game().GetGroup(GameMatcher::Research)))
        researches.push_back({entity.research().id});
}

void SaveUpgrades(const Contexts& contexts, std::vector<UpgradeSave>& upgrades) {
    for (const GameEntity entity : OldestFirst(contexts.game().GetGroup(GameMatcher::Upgrade)))
        upgrades.push_back({entity.upgrade().id, entity.upgrade().level});
}

} // namespace corvanta::SaveGameService
