#include "simulation/save/save_ranges.h"

#include "data/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace corvanta {
namespace {

/// What a rule is given: the save and its design, and a way to hold a number to its range.
class Numbers {
public:
    Numbers(PlayerSave& save, const StaticDatabase& db, std::vector<HeldNumber>& held)
        : save(save), db(db), held_(held) {}

    PlayerSave& save;
    const StaticDatabase& db;

    template <class Number>
    void Hold(std::string number, Number& value, Number min, Number max = std::numeric_limits<Number>::max()) {
        const Number inside = std::clamp(value, min, max);
        if (inside == value)
            return;
        held_.push_back({std::move(number), static_cast<double>(value), static_cast<double>(inside), reason});
        value = inside;
    }

    /// An enumeration that the game does not have becomes `instead`.
    template <class Enum>
    void HoldValue(std::string number, Enum& value, Enum instead) {
        if (IsKnown(value))
            return;
        held_.push_back({std::move(number), static_cast<double>(value), static_cast<double>(instead), reason});
        value = instead;
    }

    /// Drops each entry whose enumeration, `of(entry)`, the game does not have. The members are named by the indices
    /// in the file: "list[index]member".
    template <class Entry, class Of>
    void DropUnknown(std::string_view list, std::string_view member, std::vector<Entry>& entries, Of of) {
        std::vector<Entry> known;
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (const auto value = of(entries[i]); IsKnown(value))
                known.push_back(std::move(entries[i]));
            else
                held_.push_back({fmt::format("{}[{}]{}", list, i, member), static_cast<double>(value), {}, reason});
        entries = std::move(known);
    }

    std::string_view reason; ///< The rule's.

private:
    template <class Enum>
    static bool IsKnown(Enum value) {
        return static_cast<int>(value) >= 0 && static_cast<int>(value) <= static_cast<int>(LastValue(value));
    }

    std::vector<HeldNumber>& held_;
};

// What the store and the ads give at most.
constexpr float STRONGEST_BOOST =
    1 + std::max(Settings::BULDINGS_BOOST_INAPP_PERCENT, Settings::BULDINGS_BOOST_ADS_PERCENT) / 100.f;
constexpr int LONGEST_BOOST = Settings::SecondsToTicks(
    std::max(Settings::BULDINGS_BOOST_INAPP_DURATION_SECONDS, Settings::BULDINGS_BOOST_ADS_DURATION_SECONDS));

struct Rule {
    std::string_view reason;
    void (*hold)(Numbers& numbers);
};

// In the order of the save file. A rule holds every number of its kind.
const Rule RULES[] = {
    {"premium has the levels 0 to 3",
     [](Numbers& n) { n.Hold("economic.premiumLevel", n.save.economic.premiumLevel, 0, Settings::PREMIUM_LEVEL_TOP); }},
    {"the offices' multiplier starts at 1 and only grows",
     [](Numbers& n) { n.Hold("economic.moneyProductionMultiplier", n.save.economic.moneyProductionMultiplier, 1.f); }},
    {"the offices' multiplier waits no longer than its cooldown",
     [](Numbers& n) {
         n.Hold("economic.moneyProductionMultiplierUnlockTime", n.save.economic.moneyProductionMultiplierUnlockTime, 0,
                Settings::SecondsToTicks(Settings::OFFICES_UPGRADE_COOLDOWN_SECONDS));
     }},
    {"no boost is below none or above the strongest one there is",
     [](Numbers& n) {
         n.Hold("economic.buildingsBoostMultiplier", n.save.economic.buildingsBoostMultiplier, 1.f, STRONGEST_BOOST);
     }},
    {"no boost lasts longer than the longest one there is",
     [](Numbers& n) {
         n.Hold("economic.buildingsBoostExpireTime", n.save.economic.buildingsBoostExpireTime, 0, LONGEST_BOOST);
     }},
    {"the game has no such skin, and the first one is worn",
     [](Numbers& n) { n.HoldValue("economic.currentSkin", n.save.economic.currentSkin, SkinType::Skin1); }},
    {"the ascensions are counted from 0", [](Numbers& n) { n.Hold("map.id", n.save.map.id, 0); }},
    {"an obstacle loses from none to all of its hit points",
     [](Numbers& n) {
         std::vector<StationSave>& stations = n.save.map.stations;
         for (std::size_t s = 0; s < stations.size(); ++s)
             for (std::size_t o = 0; o < stations[s].modifiedObstacles.size(); ++o)
                 n.Hold(fmt::format("map.stations[{}].modifiedObstacles[{}].damage", s, o),
                        stations[s].modifiedObstacles[o].damage, 0, Settings::OBSTACLE_HP);
     }},
    {"an engineer takes no longer over an obstacle than its removal takes",
     [](Numbers& n) {
         std::vector<EngineersSave>& engineers = n.save.map.engineers;
         for (std::size_t i = 0; i < engineers.size(); ++i)
             n.Hold(fmt::format("map.engineers[{}].t", i), engineers[i].t, 0, Settings::ObstacleRemoveTimeTicks());
     }},
    {"an upgrade has the levels from 0 to the top that the design gives it",
     [](Numbers& n) {
         std::vector<UpgradeSave>& upgrades = n.save.map.upgrades;
         for (std::size_t i = 0; i < upgrades.size(); ++i)
             if (const UpgradeData* design = n.db.upgrades.FindUpgrade(upgrades[i].id))
                 n.Hold(fmt::format("map.upgrades[{}].level", i), upgrades[i].level, 0,
                        design->maxLevel == -1 ? std::numeric_limits<int>::max() : design->maxLevel);
     }},
    {"a count is never below 0",
     [](Numbers& n) {
         std::vector<ObstacleToolSave>& tools = n.save.inventory.tools;
         for (std::size_t i = 0; i < tools.size(); ++i)
             n.Hold(fmt::format("inventory.tools[{}].count", i), tools[i].count, 0);
     }},
    // After the counts, so that each tool is named by its place in the file.
    {"the game has no such tool",
     [](Numbers& n) {
         n.DropUnknown("inventory.tools", ".type", n.save.inventory.tools,
                       [](const ObstacleToolSave& tool) { return tool.type; });
     }},
    {"the game has no such skin",
     [](Numbers& n) {
         n.DropUnknown("inventory.skins", "", n.save.inventory.skins, [](SkinType skin) { return skin; });
     }},
    {"the stages are counted from 0", [](Numbers& n) { n.Hold("tutorial.stage", n.save.tutorial.stage, 0); }},
    {"a visual level starts at 1",
     [](Numbers& n) {
         std::vector<BuildingProtoSave>& protos = n.save.proto.buildings;
         for (std::size_t i = 0; i < protos.size(); ++i)
             n.Hold(fmt::format("proto.buildings[{}].upgradeLevel", i), protos[i].upgradeLevel, 1);
     }},
};

} // namespace

std::vector<HeldNumber> HoldToRanges(PlayerSave& save, const StaticDatabase& db) {
    std::vector<HeldNumber> held;
    Numbers numbers(save, db, held);
    for (const Rule& rule : RULES) {
        numbers.reason = rule.reason;
        rule.hold(numbers);
    }
    return held;
}

} // namespace corvanta
