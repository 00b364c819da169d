/*
 * Carries a player's progress to and from JSON, and decides which save times are believable, when
 * an obstacle is gone and what survives an ascension. PlayerSave hands each part to that part's
 * own Fields, and the same calls serve reading and writing. Enumerations pass as plain integers,
 * so after reading they may hold values that have no name.
 */
#include "data/player_save.h"

#include "base/json.h"
#include "data/settings.h"
#include "platform/clock.h"

#include <algorithm>

namespace corvanta {
namespace {

// A save's enumeration is read as any integer, not refused beyond its last value as design data are: the session holds
// it to its values as it holds every other number, and keeps the rest of the save. It is written as it always was.
template <class Enum>
void AnyValue(JsonFields& fields, std::string_view name, Enum& value) {
    int number = static_cast<int>(value);
    fields(name, number);
    // The save's enumerations have int beneath them, so any number read fits and is written back
    // unchanged.
    if (fields.isReading())
        value = static_cast<Enum>(number);
}

// Converts by way of a list of integers, so unknown entries keep their place and number. When
// writing, the values themselves stay untouched.
template <class Enum>
void AnyValues(JsonFields& fields, std::string_view name, std::vector<Enum>& values) {
    std::vector<int> numbers;
    numbers.reserve(values.size());
    for (const Enum value : values)
        numbers.push_back(static_cast<int>(value));
    fields(name, numbers);
    if (fields.isReading()) {
        values.clear();
        for (const int number : numbers)
            values.push_back(static_cast<Enum>(number));
    }
}

} // namespace

DateTime EconomicSave::EarliestSave() { return DateTime::FromCivil(2024, 1, 1); }

// Both ends are included, and a time up to one day ahead of now still passes. The raw ticks are
// compared, so any number found in a save can be tested.
bool EconomicSave::IsPlausibleTime(std::int64_t ticks, DateTime now) {
    return ticks >= EarliestSave().ticks() && ticks <= (now + std::chrono::days(1)).ticks();
}

// An implausible time counts as no time spent. A save time up to a day ahead of the clock is
// accepted, so lastTick may be later than now in the subtraction.
TimeSpan EconomicSave::GetSpentTime() const {
    const DateTime now = Clock::Instance().utcNow();
    return IsPlausibleTime(lastTick, now) ? now - DateTime(lastTick) : TimeSpan::zero();
}

bool ObstacleSave::IsRemoved() const { return damage >= Settings::OBSTACLE_HP; }

// Null means that this station's save has no entry for the cell. The pointer leads into
// modifiedObstacles and goes stale when that list grows or is replaced.
const ObstacleSave* StationSave::GetObstacleAt(Point pos) const {
    const auto found = std::ranges::find(modifiedObstacles, pos, &ObstacleSave::pos);
    return found == modifiedObstacles.end() ? nullptr : &*found;
}

// Money, energy, science and the map start over. The premium level, multipliers and skin stay, as
// do the inventory, tutorial, proto and purchases, because nothing here touches them.
void PlayerSave::ResetForAscension() {
    economic.money = Settings::PLAYER_START_MONEY;
    economic.maxMoney = economic.energy = economic.science = EngNotation::zero;
    // Zero lies before EarliestSave, so GetSpentTime reports no time until a new tick is stored.
    economic.lastTick = 0;

    // Only the map's id and its paid stations carry over, without their obstacle changes. With
    // station 1 paid and station 2 not, the new map lists station 1 alone; buildings, engineers,
    // researches and upgrades are left empty.
    MapSave next{.id = map.id};
    for (const StationSave& station : map.stations)
        if (station.isPaid)
            next.stations.push_back({station.id, true});
    // The old map is replaced only now, since the loop above still reads its stations.
    map = std::move(next);
}

// The quoted keys are the file format: a member may be renamed, but changing its key would lose
// touch with existing saves.
void EconomicSave::Fields(JsonFields& fields) {
    fields("premiumLevel", premiumLevel);
    fields("moneyProductionMultiplier", moneyProductionMultiplier);
    fields("moneyProductionMultiplierUnlockTime", moneyProductionMultiplierUnlockTime);
    fields("buildingsBoostMultiplier", buildingsBoostMultiplier);
    fields("buildingsBoostExpireTime", buildingsBoostExpireTime);
    AnyValue(fields, "currentSkin", currentSkin);
    fields("lastTick", lastTick);
    fields("money", money)("maxMoney", maxMoney)("energy", energy)("science", science);
}

void ObstacleSave::Fields(JsonFields& fields) { fields("pos", pos)("damage", damage); }

void StationSave::Fields(JsonFields& fields) {
    fields("id", id)("isPaid", isPaid)("modifiedObstacles", modifiedObstacles);
}

void BuildingSave::Fields(JsonFields& fields) { fields("p", p)("t", t); }
void BuildingPackSave::Fields(JsonFields& fields) { fields("buildingId", buildingId)("l", "coords", l); }
void EngineersSave::Fields(JsonFields& fields) { fields("p", p)("t", t); }
void ResearchSave::Fields(JsonFields& fields) { fields("id", id); }
void UpgradeSave::Fields(JsonFields& fields) { fields("id", id)("level", level); }

void MapSave::Fields(JsonFields& fields) {
    fields("id", id)("stations", stations)("buildings", buildings)("engineers", engineers);
    fields("researches", researches)("upgrades", upgrades);
}

void ObstacleToolSave::Fields(JsonFields& fields) {
    AnyValue(fields, "type", type);
    fields("count", count);
}

void InventorySave::Fields(JsonFields& fields) {
    fields("tools", tools);
    AnyValues(fields, "skins", skins);
    fields("allObstaclesRemoved", allObstaclesRemoved);
}

void TutorialSave::Fields(JsonFields& fields) { fields("stage", stage); }
void BuildingProtoSave::Fields(JsonFields& fields) { fields("buildingId", buildingId)("upgradeLevel", upgradeLevel); }
void BuildingsProtoSave::Fields(JsonFields& fields) { fields("buildings", buildings); }

// Matches the whole text of a transaction, so the same product bought under another transaction
// does not count as granted.
bool PurchasesSave::IsGranted(std::string_view transaction) const {
    return std::ranges::find(granted, transaction) != granted.end();
}

void PurchasesSave::Fields(JsonFields& fields) { fields("granted", granted); }

void PlayerSave::Fields(JsonFields& fields) {
    fields("economic", economic)("map", map)("inventory", inventory)("tutorial", tutorial)("proto", proto);
    fields("purchases", purchases);
}

} // namespace corvanta
