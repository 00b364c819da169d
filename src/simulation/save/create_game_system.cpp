/*
 * Rebuilds the world from a save in one pass of Initialize. The economy and the building
 * prototypes are set up first, then stations, upgrades, researches, looks, buildings and
 * engineers, with later steps finding in the world what earlier ones put there. The functions for
 * single entries check each against the design or the world before they act; one that fails goes
 * to Skip, and the rest of the save is still loaded. Skipped entries and changed numbers meet in
 * Report, which asks for the copy of the save.
 */
#include "simulation/save/create_game_system.h"

#include "base/log.h"
#include "simulation/save/save_ranges.h"
#include "simulation/simulation_host.h"
#include "simulation/world/lookups.h"

namespace corvanta {
namespace {

constexpr std::string_view UNKNOWN = "the design does not have it";
constexpr std::string_view REPEATED = "it is listed twice";

/// A building that the build command would have placed can only have been refused for being one too many.
std::string_view WhyNotPlaced(Footing footing) {
    switch (footing) {
    case Footing::NoGround: return "it has no ground to stand on";
    case Footing::UnderObstacle: return "an obstacle stands on its ground";
    case Footing::Taken: return "another building stands there";
    case Footing::Free: break;
    }
    return "there may be only one";
}

} // namespace

void CreateGameSystem::Initialize() {
    // This comes first because the steps below take the numbers of save_ as they are. It works on
    // save_ in place: by now a number has already been replaced or its entry dropped, and the loop
    // only reports it.
    for (const HeldNumber& held : HoldToRanges(save_, db_)) {
        if (held.now)
            Report(
                fmt::format("Changed the save's {} from {} to {}: {}", held.number, held.was, *held.now, held.reason));
        else
            Skip(fmt::format("entry whose {} is {}", held.number, held.was), held.reason);
    }

    const MapSave& map = save_.map;
    game_.SetCurrentTick(0);
    game_.SetAscension(map.id);
    game_.SetTutorial(save_.tutorial.stage);
    CreateEconomy();
    // Every building of the design gets its prototype, unlocked or not, because upgrades and looks
    // change prototypes that must already exist.
    for (const BuildingData& data : db_.buildings.GetBuildings())
        entityService_.CreateBuildingProto(data);
    game_.SetMap(level_.id);

    // In the order they came to be, which decides whose a cell is where two stations meet, and the order they are
    // saved.
    for (const StationSave& station : map.stations)
        CreateStation(station);
    for (const UpgradeSave& upgrade : map.upgrades)
        CreateUpgrade(upgrade);
    for (const ResearchSave& research : map.researches)
        CreateResearch(research);
    for (const BuildingProtoSave& proto : save_.proto.buildings)
        RestoreLook(proto);
    // Buildings come after the stations, since StationIdAt is asked for each of them, and after
    // the upgrades, whose lifetimes and production are in the prototype that CreateBuilding hands
    // on.
    for (const BuildingPackSave& pack : map.buildings)
        CreateBuilding(pack);
    for (const EngineersSave& engineer : map.engineers)
        SendEngineer(engineer);
    // CreateEconomy left the statistics empty; they are brought up to date here, when all that was
    // saved is in place.
    economicService_.SyncStats();
}

// The clock stands at zero, so the ticks that a timer had left are also the tick at which it ends.
void CreateGameSystem::CreateEconomy() {
    const EconomicSave& saved = save_.economic;
    economic_.SetMoney(saved.money, saved.maxMoney);
    economic_.SetScience(saved.science);
    economic_.SetEnergy(saved.energy, false);

    const EconomicEntity offices = economic_.SetOfficesProductionMultiplier(saved.moneyProductionMultiplier);
    if (saved.moneyProductionMultiplierUnlockTime != 0)
        offices.AddTimer(TimerType::Absolute, saved.moneyProductionMultiplierUnlockTime);

    // The time left decides whether there is a boost: a saved multiplier of 1.5 with a time of 0
    // is loaded as 1, without a timer.
    const bool isBoosted = saved.buildingsBoostExpireTime != 0;
    const EconomicEntity boost = economic_.SetBuildingsBoost(isBoosted ? saved.buildingsBoostMultiplier : 1, false);
    if (isBoosted)
        boost.AddTimer(TimerType::Absolute, saved.buildingsBoostExpireTime);

    const InventorySave& inventory = save_.inventory;
    // Only a save with no entry for this tool gets the starting count; a saved count of 0 stays 0.
    const auto tools = std::ranges::find(inventory.tools, ObstacleType::Forest, &ObstacleToolSave::type);
    economic_.SetPlayerInventory(tools == inventory.tools.end() ? Settings::PLAYER_START_TOOLS : tools->count,
                                 inventory.skins, inventory.allObstaclesRemoved);
    economic_.SetCurrentSkin(saved.currentSkin);
    economic_.SetPremiumAccount(saved.premiumLevel);
    economic_.SetGrantedPurchases(save_.purchases.granted);
    economic_.SetScienceStats({});
    economic_.SetMoneyStats({}, {});
    economic_.SetEnergyStats({}, {}, {});
}

void CreateGameSystem::CreateStation(const StationSave& station) {
    const TemplateData* layout = entityService_.FindStationTemplate(level_, station.id);
    if (layout == nullptr || StationOf(game_, station.id))
        return Skip(fmt::format("station {}", station.id), layout ? REPEATED : "the level has no place for it");
    entityService_.CreateStation(*layout, *level_.GetStation(station.id), station);
}

void CreateGameSystem::CreateUpgrade(const UpgradeSave& saved) {
    const UpgradeData* upgrade = db_.upgrades.FindUpgrade(saved.id);
    // A repeated upgrade must not get through, since its effect would be applied to the prototypes
    // a second time. LongestLifetimeTicks in save_ranges.cpp passes over the same entries and has
    // to stay in step.
    if (upgrade == nullptr || !GetEntitiesWithUpgrade(game_, saved.id).empty())
        return Skip("upgrade " + saved.id, upgrade ? REPEATED : UNKNOWN);

    entityService_.CreateUpgrade(saved.id, saved.level);
    // The new value is worked out from the prototype's current one, so several upgrades of one
    // building add to each other's effect in the order of the save. Every type but Lifetime
    // changes production.
    for (const std::string& id : upgrade->buildings)
        ChangeProto(ProtoOf(game_, id), [&](BuildingProtoComponent& proto) {
            if (upgrade->type == UpgradeType::Lifetime)
                proto.lifetimeSeconds = upgrade->GetModified(proto.lifetimeSeconds, saved.level);
            else
                proto.production = upgrade->GetModified(proto.production, saved.level);
        });
}

void CreateGameSystem::CreateResearch(const ResearchSave& saved) {
    const ResearchData* research = db_.researches.GetResearch(saved.id);
    if (research == nullptr || OwnsResearch(game_, saved.id))
        return Skip("research " + saved.id, research ? REPEATED : UNKNOWN);

    entityService_.CreateResearch(saved.id);
    // The research is owned whatever its type, but only the default type unlocks buildings.
    if (research->type == ResearchType::Default)
        entityService_.UnlockBuildings(*research);
}

void CreateGameSystem::RestoreLook(const BuildingProtoSave& saved) {
    if (db_.buildings.FindById(saved.buildingId) == nullptr)
        return Skip("prototype " + saved.buildingId, UNKNOWN);
    ChangeProto(ProtoOf(game_, saved.buildingId),
                [&](BuildingProtoComponent& proto) { proto.visualUpgradeLevel = saved.upgradeLevel; });
}

void CreateGameSystem::CreateBuilding(const BuildingPackSave& pack) {
    const BuildingData* data = db_.buildings.FindById(pack.buildingId);
    if (data == nullptr)
        return Skip("buildings " + pack.buildingId, UNKNOWN);

    const BuildingProtoComponent& proto = ProtoOf(game_, data->name).buildingProto();
    for (const auto& [pos, ticks] : pack.l) {
        // One that was saved without a limit starts idle if its design has since been given one.
        const float lifetime = ticks < 0 && data->lifetime >= 0 ? 0 : Settings::TicksToSeconds(ticks);
        // Asked anew for each entry, because a building that was placed takes ground: of two that
        // overlap in the save, the first stands and the second is skipped.
        const Footing footing = FootingFor(game_, pos, data->size);
        if (footing != Footing::Free ||
            !entityService_.CreateBuilding(*data, proto, StationIdAt(game_, pos), pos, lifetime, data->size))
            Skip(fmt::format("{} at {}", data->name, pos.ToString()), WhyNotPlaced(footing));
    }
}

void CreateGameSystem::SendEngineer(const EngineersSave& engineer) {
    const std::string entry = "engineer at " + engineer.p.ToString();
    const GameEntity obstacle = ObstacleAt(game_, engineer.p);
    // The order of the tests matters: a missing obstacle is caught here or, when there are no
    // engineers, by the next branch, so the later ones can read the obstacle.
    if (game_.hasEngineers() && !obstacle) {
        Log::Anomaly("obstacle not found");
        Skip(entry, "there is no obstacle there");
    } else if (!game_.hasEngineers() || game_.engineers().free <= 0)
        Skip(entry, "no engineer is free");
    else if (HasEngineerAtWork(obstacle) || !obstacle.obstacle().isActive)
        Skip(entry, "there is no work for one");
    else
        entityService_.SendEngineer(obstacle, engineer.t);
}

void CreateGameSystem::Skip(const std::string& entry, std::string_view reason) {
    Report(fmt::format("Skipped the save's {}: {}", entry, reason));
}

void CreateGameSystem::Report(const std::string& change) {
    // The flag is set by the same call that reads it: three skipped entries give one request for a
    // copy and three log lines.
    if (!std::exchange(isCopyKept_, true))
        host_.KeepCopyOfSave();
    Log::Error("{}", change);
}

} // namespace corvanta
