// MapLogic's answers about the economy, the researches and the buildings.
#include "base/log.h"
#include "simulation/map_logic.h"
#include "simulation/services.h"
#include "simulation/world/lookups.h"

#include <algorithm>

namespace corvanta {
namespace {

// Queues up to and including this one are open from the start, with no research needed.
constexpr int LAST_OPEN_QUEUE = 1;
constexpr std::string_view FIRST_REFILLER = "Refiller1";

} // namespace

EconomicEntity MapLogic::CreateEconomicListener() { return economic().CreateEntity(); }

EngNotation MapLogic::GetPlayerMoney() const { return economic().money().value; }
EngNotation MapLogic::GetPlayerMaxMoney() const { return economic().money().maxValue; }
EngNotation MapLogic::GetPlayerScience() const { return economic().science().value; }
EngNotation MapLogic::GetPlayerEnergy() const { return economic().energy().value; }
const MoneyStatsComponent& MapLogic::GetPlayerMoneyStats() const { return economic().moneyStats(); }
const ScienceStatsComponent& MapLogic::GetPlayerScienceStats() const { return economic().scienceStats(); }
const EnergyStatsComponent& MapLogic::GetPlayerEnergyStats() const { return economic().energyStats(); }
EngNotation MapLogic::getMoneyOfferReward(float seconds) const { return GetPlayerMoneyStats().production * seconds; }

EngNotation MapLogic::getScienceOfferReward(float seconds) const {
    return GetPlayerScienceStats().production * seconds;
}

// A balance equal to the cost is enough. For a currency other than these two the answer is false,
// even at a cost of zero.
bool MapLogic::HasEnoughResources(EngNotation dataCost, Currency dataCurrency) const {
    switch (dataCurrency) {
    case Currency::Money: return GetPlayerMoney() >= dataCost;
    case Currency::Research: return GetPlayerScience() >= dataCost;
    default: return false;
    }
}

float MapLogic::GetMoneyMultiplier() const { return economic().officesProductionMultiplier().multiplier; }
EconomicEntity MapLogic::GetMoneyMultiplierEntity() const { return economic().officesProductionMultiplierEntity(); }
EconomicEntity MapLogic::GetBuildingsBoostEntity() const { return economic().buildingsBoostEntity(); }

// The expiration is a tick of the game's clock, so it is first turned into the ticks still left
// and only then into seconds.
float MapLogic::ExpirationTimeToSeconds(int expiration) const {
    return Settings::TicksToSeconds(EntityService::ConvertTimerFromExpiration(game(), expiration));
}

int MapLogic::PremiumLevel() const { return economic().hasPremiumAccount() ? economic().premiumAccount().level : 0; }
int MapLogic::DemolisherCount() const { return economic().playerInventory().forestTools; }
SkinType MapLogic::GetCurrentSkin() const { return economic().currentSkin().value; }

// The first skin belongs to the player without a purchase, so it need not be in the list of bought
// skins.
bool MapLogic::IsSkinBought(SkinType skinType) const {
    return skinType == SkinType::Skin1 || std::ranges::count(economic().playerInventory().boughtSkins, skinType) > 0;
}

bool MapLogic::HasResearch(const std::string& researchId) const { return OwnsResearch(game(), researchId); }
int MapLogic::GetResearchLevel() const { return ResearchLevel(game(), *db_); }

// A queue is open if it is one of the first, or if an owned research unlocks it or a later one.
// With an owned research whose unlocks is 4, queues 2, 3 and 4 are open, and queue 5 is not unless
// another owned research reaches it.
bool MapLogic::IsResearchUnlocked(int dataQueue) const {
    const auto opensIt = [&](const ResearchData& data) { return data.unlocks >= dataQueue && HasResearch(data.Id()); };
    return dataQueue <= LAST_OPEN_QUEUE || std::ranges::any_of(db_->researches.GetResearches(), opensIt);
}

// Needs a count still below the top as well as every research of the design, whatever its queue or
// type; a single missing one is enough for false.
bool MapLogic::IsAscensionEnabled() const {
    return game().ascension().value < Settings::ASCENSION_TOP &&
           std::ranges::all_of(db_->researches.GetResearches(),
                               [&](const ResearchData& data) { return HasResearch(data.Id()); });
}

// Tells whether an owned research lists the first refiller, not whether one has been built.
bool MapLogic::IsRefillerOpened() const {
    return std::ranges::any_of(db_->researches.GetResearches(), [&](const ResearchData& data) {
        return std::ranges::count(data.buildings, FIRST_REFILLER) > 0 && HasResearch(data.Id());
    });
}

// Calls fn with true for the researches that can be taken now, then with false for those of the
// queue after the highest one among them. If the ones to take stand in queues 2 and 3, queue 4 is
// previewed.
void MapLogic::iterateAvailableResearches(const std::function<void(const ResearchData&, bool)>& fn) const {
    int highestQueue = 0;
    for (const ResearchData& data : db_->researches.GetResearches()) {
        if (HasResearch(data.Id()) || !IsResearchUnlocked(data.queue))
            continue;
        highestQueue = std::max(highestQueue, data.queue);
        fn(data, true);
    }
    // The highest queue is known only once the first pass has ended, hence a second one. The sum
    // is made in 64 bits so that the largest int as a queue cannot overflow.
    for (const ResearchData& data : db_->researches.GetResearches())
        if (data.queue == std::int64_t{highestQueue} + 1)
            fn(data, false);
}

const UpgradeComponent* MapLogic::FindUpgrade(const UpgradeData& data) const {
    const GameEntity entity = AtMostOne(GetEntitiesWithUpgrade(game(), data.Id()));
    return entity ? &entity.upgrade() : nullptr;
}

int MapLogic::GetUpgradeLevel(const UpgradeData& data) const {
    const UpgradeComponent* upgrade = FindUpgrade(data);
    return upgrade ? upgrade->level : 0;
}

EngNotation MapLogic::GetBuildingCost(const BuildingData& data) const { return data.cost; }

// One prototype per id is the rule. If there are more, each is logged and the first is used, so
// that the caller still gets an answer.
const BuildingProtoComponent& MapLogic::GetBuildingProto(const std::string& id) const {
    const std::vector<GameEntity>& protos = GetEntitiesWithBuildingProto(game(), id);
    if (protos.size() < 2)
        return ProtoOf(game(), id).buildingProto();
    for (const GameEntity proto : protos)
        Log::Error("{}", proto.ToString());
    return protos.front().buildingProto();
}

// The share of a whole lifetime that is left: 30 seconds out of 120 give 0.25. The whole comes
// from the prototype, so lifetime upgrades count in it. A building without a timer gives 0, and so
// does a lifetime of 0, which would otherwise be divided by.
float MapLogic::GetLifetime(GameEntity entity) const {
    const int whole = GetBuildingProto(entity.building().id).lifetimeSeconds;
    if (!entity.hasTimer() || whole == 0)
        return 0;
    return ExpirationTimeToSeconds(entity.timer().expiresAt) / static_cast<float>(whole);
}

EngNotation MapLogic::GetShipEffectiveProduction(GameEntity ship, std::vector<GameEntity>& buffer) const {
    return services_->entity.GetShipEffectiveProduction(ship, buffer);
}

void MapLogic::FindConvertersAround(Point pos, std::vector<GameEntity>& list) const {
    services_->entity.FindConvertersAround(pos, list);
}

int MapLogic::GetShipsAroundCount(Point pos) const {
    return static_cast<int>(services_->entity.FindShipsAround(pos).size());
}

bool MapLogic::HasEngineers() const { return game().hasEngineers(); }
int MapLogic::GetFreeEngineers() const { return HasEngineers() ? game().engineers().free : 0; }
int MapLogic::GetMaxEngineers() const { return HasEngineers() ? game().engineers().maxFree : 0; }
bool MapLogic::IsStationBought(int stationId) const { return StationOf(game(), stationId).isEnabled(); }
bool MapLogic::PlayerHasRefillerAt(int stationId) const { return services_->entity.HasRefillerAtStation(stationId); }

} // namespace corvanta
