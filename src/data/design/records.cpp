/*
 * Reads the single design records and works out what follows from them: ids, the look for a level,
 * and the costs and effects of upgrades. The Fields methods check what the calculations rely on,
 * above all that a research or upgrade lists a building, because its id begins with the first one.
 */
#include "data/design/records.h"

#include "base/json.h"
#include "base/saturate.h"
#include "data/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace corvanta {
namespace {

constexpr std::string_view NO_BUILDINGS = "at least one building has to be listed";

} // namespace

// Both limits are allowed. `name` is the field that the error is reported on.
void RequireGridSize(const JsonFields& fields, std::string_view name, int size) {
    fields.Require(size >= 1 && size <= MAX_GRID_SIZE, name,
                   fmt::format("a size of {} is not between 1 and {}", size, MAX_GRID_SIZE));
}

// Returns a reference to an element of `assets` or to `fallback`, so neither may be a temporary if
// the result is kept.
const AssetReference& BuildingData::getByLevel(int level, const std::vector<AssetReference>& assets,
                                               const AssetReference& fallback) {
    if (assets.empty())
        return fallback;
    // Levels below 1 count as 1, which keeps the quotient from going negative and wrapping round.
    // If the divisor were 10, levels 1 to 10 would share the first asset and 11 would begin the
    // second; past the end the last one stays.
    const std::size_t band = (std::max(level, 1) - 1) / Settings::VISUAL_LEVEL_UPGRADE_DIVISOR;
    return assets[std::min(band, assets.size() - 1)];
}

void BuildingData::Fields(JsonFields& fields) {
    fields("name", name)("back", back)("under", under)("icon", icon)("custom", custom)("view", view);
    fields("levelViews", levelViews)("levelIcons", levelIcons)("type", type)("tier", tier);
    fields("cost", cost)("lifetime", lifetime)("production", production)("size", size);
    RequireGridSize(fields, "size", size.x);
    RequireGridSize(fields, "size", size.y);
}

// A default research on "Ship1" has the id "Ship1"; other types add a dot and their name. Only the
// first building counts, so two researches with the same first building and type collide.
std::string ResearchData::Id() const {
    return type == ResearchType::Default ? buildings.at(0) : fmt::format("{}.{}", buildings.at(0), ToString(type));
}

void ResearchData::Fields(JsonFields& fields) {
    fields("queue", queue)("unlocks", unlocks)("buildings", buildings);
    fields("cost", cost)("currency", currency)("type", type);
    fields.Require(!buildings.empty(), "buildings", NO_BUILDINGS);
}

std::string UpgradeData::Id() const { return fmt::format("{}.{}", buildings.at(0), ToString(type)); }

// Level 0 costs the base: with a base of 100 and a modifier of 1.5, level 2 costs 225.
EngNotation UpgradeData::GetModifiedCost(int level) const { return baseCost * std::pow(costModifier, level); }

EngNotation UpgradeData::GetModified(EngNotation value, int level) const {
    // With a modifier of 2, level 3 multiplies the value by 8 or adds 6 to it.
    return modifierType == ModifierType::Multiply ? value * std::pow(modifier, level)
                                                  : value + EngNotation(modifier * level, 0);
}

int UpgradeData::GetModified(int value, int level) const {
    // Computed as a real number and then cut toward zero: 3 multiplied by 1.5 at level 1 is 4.5
    // and gives 4. Adding counts level 0 as one step, so 10 with a modifier of 2 becomes 12 there.
    // Results beyond an int stop at its limits.
    return Saturate(modifierType == ModifierType::Multiply ? std::pow(modifier, level) * value
                                                           : modifier * (level + 1.0) + value);
}

void UpgradeData::Fields(JsonFields& fields) {
    fields("buildings", buildings)("type", type)("modifier", modifier)("modifierType", modifierType);
    fields("baseCost", baseCost)("costModifier", costModifier)("maxLevel", maxLevel);
    fields.Require(!buildings.empty(), "buildings", NO_BUILDINGS);
}

void StationData::Fields(JsonFields& fields) { fields("id", id)("cost", cost); }

} // namespace corvanta
