#include "simulation/commands/progress_commands.h"

#include "base/log.h"
#include "simulation/simulation_host.h"
#include "simulation/world/lookups.h"

#include <stdexcept>

namespace corvanta {

void PlayerBuyResearchSystem::Execute(Commands commands) {
    MoneyComponent money = economic_.money();
    EngNotation science = economic_.science().value;
    EngNotation energy = economic_.energy().value;
    const auto balanceOf = [&](Currency currency) -> EngNotation& {
        switch (currency) {
        case Currency::Money: return money.value;
        case Currency::Research: return science;
        case Currency::Energy: return energy;
        }
        throw std::out_of_range("A research is priced in an unknown currency");
    };

    bool anyRefilled = false;
    for (const InputEntity command : commands) {
        const ResearchData& research = *command.inputBuyResearch().data;
        EngNotation& balance = balanceOf(research.currency);
        if (balance < research.cost)
            continue;
        balance -= research.cost;
        if (!OwnsResearch(game_, research.Id()))
            entityService_.CreateResearch(research.Id());
        if (research.type == ResearchType::Default)
            entityService_.UnlockBuildings(research);
        else
            for (const GameEntity plant : GetEntitiesWithBuilding(game_, BuildingType::Energy))
                anyRefilled |= entityService_.CheckBuildingForRefill(plant, money);
    }

    if (science != economic_.science().value)
        economic_.ReplaceScience(science);
    if (!money.value.Equals(economic_.money().value))
        economicService_.SetMoney(money.value);
    if (energy != economic_.energy().value)
        economic_.ReplaceEnergy(energy, false);
    if (anyRefilled)
        economicService_.SyncStats();
    RequestSave(game_);
}

void PlayerBuyUpgradeSystem::Execute(Commands commands) {
    EngNotation money = economic_.money().value;
    for (const InputEntity command : commands) {
        const UpgradeData& upgrade = *command.inputBuyUpgrade().data;
        GameEntity entity = AtMostOne(GetEntitiesWithUpgrade(game_, upgrade.Id()));
        if (!entity)
            entity = entityService_.CreateUpgrade(upgrade.Id(), 0);

        const int owned = entity.upgrade().level;
        if (upgrade.maxLevel != -1 && owned >= upgrade.maxLevel)
            continue;
        const EngNotation price = upgrade.GetModifiedCost(owned);
        if (money < price)
            continue;
        entity.ReplaceUpgrade(upgrade.Id(), SaturatedSum(owned, 1));
        for (const std::string& id : upgrade.buildings)
            Apply(upgrade, entity.upgrade().level, *db_.buildings.FindById(id));
        money -= price;
    }
    economicService_.SetMoney(money);
    economicService_.SyncStats();
    RequestSave(game_);
}

void PlayerBuyUpgradeSystem::Apply(const UpgradeData& upgrade, int level, const BuildingData& data) {
    const GameEntity entity = ProtoOf(game_, data.name);
    ChangeProto(entity, [&](BuildingProtoComponent& proto) {
        proto.visualUpgradeLevel = SaturatedSum(proto.visualUpgradeLevel, 1);
        if (upgrade.type == UpgradeType::Lifetime)
            proto.lifetimeSeconds = upgrade.GetModified(data.lifetime, level);
        else
            proto.production = upgrade.GetModified(
                EconomicService::AscensionModifiedProduction(game_.ascension().value, data.production), level);
    });
    for (const GameEntity building : GetEntitiesWithBuilding(game_, data.type))
        if (building.building().id == data.name)
            Refresh(building, entity.buildingProto());
}

// The other kinds need nothing: the statistics read their production from the prototype.
void PlayerBuyUpgradeSystem::Refresh(GameEntity building, const BuildingProtoComponent& proto) {
    if (building.hasOreConverter()) {
        entityService_.DeactivateOreConverter(building);
        entityService_.PlaceOreConverter(building, proto);
    } else if (building.hasShip() && building.active().value) {
        entityService_.DeactivateShip(building);
        entityService_.ActivateShip(building, proto);
    } else if (building.hasEngineers()) {
        const int atWork = building.engineers().maxFree - building.engineers().free;
        const int total = EntityService::HeadsOf(proto);
        building.ReplaceEngineers(SaturatedSum(total, -atWork), total);
    }
}

void PlayerBuyStationSystem::Execute(Commands commands) {
    for (const InputEntity command : commands)
        if (const auto [stationId, forFree] = command.inputBuyStation(); !StationOf(game_, stationId))
            Buy(stationId, forFree);
    RequestSave(game_);
}

void PlayerBuyStationSystem::Buy(int stationId, bool forFree) {
    const LevelData& level = *db_.maps.FindLastLevelData(game_.ascension().value);
    const TemplateData* layout = entityService_.FindStationTemplate(level, stationId);
    const StationData* price = db_.stations.FindStation(stationId);
    if (layout == nullptr)
        return Log::Error("Station {} cannot be bought: level {} has no place for it", stationId, level.id);
    if (price == nullptr && !forFree)
        return Log::Error("Station {} cannot be bought: level {} has no price for it", stationId, level.id);
    if (!forFree) {
        if (economic_.money().value < price->cost)
            return;
        economicService_.SetMoney(economic_.money().value - price->cost);
    }

    host_.ReportEvent("stations", {{"id", std::to_string(stationId)},
                                   {"purch", forFree ? "real" : "soft"},
                                   {"level", std::to_string(ResearchLevel(game_, db_))}});
    host_.ReportEvent(forFree ? "stations_real_smpl" : "stations_soft_smpl", {});
    entityService_.CreateStation(*layout, *level.GetStation(stationId), {.id = stationId, .isPaid = forFree});
}

void PlayerAscensionSystem::Execute(Commands) {
    game_.ReplaceAscension(SaturatedSum(game_.ascension().value, 1));
    RequestSave(game_);
}

} // namespace corvanta
