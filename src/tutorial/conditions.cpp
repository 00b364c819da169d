/*
 * Decides when a stage of the tutorial may move on. Read takes a condition's parameters from JSON,
 * Start registers it as a listener, and a change that matters makes it ask the tutor to check its
 * triggers. The Holds methods here work out their answer from the current world and store nothing,
 * so they can be called at any time. End drops the listeners and the tutor.
 */
#include "tutorial/conditions.h"

#include "simulation/game_keeper.h"

#include <algorithm>

namespace corvanta::Tutorial {
namespace {

const StaticDatabase& Design() { return *GameKeeper::Instance().db(); }

// Removed obstacles remain as inactive entities, so the size of the group would be too high.
std::ptrdiff_t CountActiveObstacles(GameContext& game) {
    return std::ranges::count_if(game.GetGroup(GameMatcher::Obstacle).GetEntities(),
                                 [](GameEntity entity) { return entity.hasPosition() && entity.obstacle().isActive; });
}

std::ptrdiff_t CountCellsWithoutBuilding(GameContext& game) {
    return std::ranges::count_if(game.GetGroup(GameMatcher::Cell).GetEntities(),
                                 [](GameEntity cell) { return cell.hasPosition() && !cell.hasBuildingLink(); });
}

// Follows the switches over currency, where it catches a value outside the enumeration. Being
// noreturn, it lets those functions end without a return value.
[[noreturn]] void ThrowUnknownCurrency() { throw std::out_of_range("No such currency"); }

} // namespace

void Condition::Start(Contexts& contexts, IConditionTutor& tutor) {
    // The tutor is set before listening starts, so a notification finds it in place. It is only
    // borrowed and has to live until End.
    tutor_ = &tutor;
    Listen(contexts);
}

void Condition::End(Contexts&) {
    listeners_.Destroy();
    tutor_ = nullptr;
}

void Condition::AskTutorIf(bool matters) const {
    // There is no tutor before Start or after End, and a change reported then is ignored.
    if (matters && tutor_)
        tutor_->CheckNextStageTriggers();
}

// ---- What the player has

void BuildCondition::Read(const JsonReader& json, const DesignIds& ids) {
    buildingType = ids.Building(json["buildingType"]);
}

bool BuildCondition::Holds(Contexts& contexts) const {
    // Any building with the id will do, whether it is active or idle and on whichever station.
    return std::ranges::any_of(contexts.game().GetGroup(GameMatcher::Building).GetEntities(),
                               [this](GameEntity entity) { return entity.building().id == buildingType; });
}

void BuildCondition::Listen(Contexts& contexts) { listeners_.InGame(contexts).AddAnyBuildingListener(this); }

void UpgradeCondition::Read(const JsonReader& json, const DesignIds& ids) {
    json["upgradeType"].Read(upgradeType);
    // The upgrade type has to be read first, because it takes part in resolving the building.
    building = ids.UpgradedBuilding(json["building"], upgradeType);
}

bool UpgradeCondition::Holds(Contexts& contexts) const {
    // The entity exists once the upgrade is owned, so its level plays no part.
    return !GetEntitiesWithUpgrade(contexts.game(), UpgradeId(building, upgradeType)).empty();
}

void UpgradeCondition::Listen(Contexts& contexts) { listeners_.InGame(contexts).AddAnyUpgradeListener(this); }

void ResearchCondition::Read(const JsonReader& json, const DesignIds& ids) {
    researchType = ids.Research(json["researchType"]);
}

bool ResearchCondition::Holds(Contexts& contexts) const {
    return !GetEntitiesWithResearch(contexts.game(), researchType).empty();
}

void ResearchCondition::Listen(Contexts& contexts) { listeners_.InGame(contexts).AddAnyResearchListener(this); }

bool PlayerHasToolsCondition::Holds(Contexts& contexts) const {
    return contexts.economic().playerInventory().forestTools > 0;
}

void PlayerHasToolsCondition::Listen(Contexts& contexts) {
    listeners_.InEconomy(contexts).AddAnyPlayerInventoryListener(this);
}

bool RefillShipInGameCondition::Holds(Contexts& contexts) const {
    // Holds while at least one ship is idle and so could be refilled; active ships do not count.
    return std::ranges::any_of(GetEntitiesWithActive(contexts.game(), false), &GameEntity::hasShip);
}

void RefillShipInGameCondition::Listen(Contexts& contexts) { listeners_.InGame(contexts).AddAnyActiveListener(this); }

bool BuyStationCondition::Holds(Contexts& contexts) const {
    return std::ranges::any_of(contexts.game().GetGroup(GameMatcher::Station).GetEntities(),
                               [](GameEntity entity) { return entity.station().id != 0; });
}

void BuyStationCondition::Listen(Contexts& contexts) { listeners_.InGame(contexts).AddAnyStationListener(this); }

// ---- The ground

bool NotEnoughSpaceCondition::Holds(Contexts& contexts) const {
    // Equal counts mean that no cell is open, given that standing obstacles are on station cells
    // and never share one with a building. With 12 cells, 8 of them built on, and 4 obstacles, it
    // holds; clear one obstacle and 4 against 3 no longer matches. It also holds when buildings
    // cover everything, as both counts are 0.
    return CountCellsWithoutBuilding(contexts.game()) == CountActiveObstacles(contexts.game());
}

bool HasObstaclesCondition::Holds(Contexts& contexts) const { return CountActiveObstacles(contexts.game()) > 0; }

// ---- What the player can afford

bool PlayerHasResourceCondition::Holds(Contexts& contexts) const {
    // Having exactly the amount is enough.
    const EconomicContext& economy = contexts.economic();
    switch (GetCurrency()) {
    case Currency::Money: return economy.money().value >= GetMoney();
    case Currency::Research: return economy.science().value >= GetMoney();
    case Currency::Energy: return economy.energy().value >= GetMoney();
    }
    ThrowUnknownCurrency();
}

void PlayerHasResourceCondition::Listen(Contexts& contexts) {
    const EconomicEntity listener = listeners_.InEconomy(contexts);
    // This must follow the same currencies as Holds: listening to another balance would leave the
    // tutor unaware of the change that makes the condition true.
    switch (GetCurrency()) {
    case Currency::Money: return listener.AddAnyMoneyListener(this);
    case Currency::Research: return listener.AddAnyScienceListener(this);
    case Currency::Energy: return listener.AddAnyEnergyListener(this);
    }
    ThrowUnknownCurrency();
}

void BuildingCostCondition::Read(const JsonReader& json, const DesignIds& ids) { type = ids.Building(json["type"]); }

// The cost is taken from the design data at each call, not from the building's prototype in the
// world.
EngNotation BuildingCostCondition::GetMoney() const { return Design().buildings.FindById(type)->cost; }

void UpgradeCostCondition::Read(const JsonReader& json, const DesignIds& ids) {
    json["upgradeType"].Read(upgradeType);
    building = ids.UpgradedBuilding(json["building"], upgradeType);
}

EngNotation UpgradeCostCondition::GetMoney() const {
    // This is the base cost whatever level the player has reached. The id is composed as in
    // UpgradeCondition, so both refer to the same upgrade.
    return Design().upgrades.FindUpgrade(UpgradeId(building, upgradeType))->baseCost;
}

void ResearchCostCondition::Read(const JsonReader& json, const DesignIds& ids) { type = ids.Research(json["type"]); }

EngNotation ResearchCostCondition::GetMoney() const { return Design().researches.GetResearch(type)->cost; }

// A research names its own currency, so the same entry decides both the amount and the balance it
// is compared with.
Currency ResearchCostCondition::GetCurrency() const { return Design().researches.GetResearch(type)->currency; }

// ---- What has happened

void EnergySoldInGameCondition::Listen(Contexts& contexts) {
    // A sale leaves no state to look up later, only an event entity, so the condition has to be
    // listening when it happens.
    listeners_.InGame(contexts).AddAnySellEnergyEventListener(this);
}

void EngineersSentInGameCondition::Listen(Contexts& contexts) {
    listeners_.InGame(contexts).AddAnyEngineerSentEventListener(this);
}

void ObstacleDestroyedInGameCondition::Listen(Contexts& contexts) {
    // Unlike the two above, this listens to the obstacle component itself and not to an event.
    listeners_.InGame(contexts).AddAnyObstacleListener(this);
}

} // namespace corvanta::Tutorial
