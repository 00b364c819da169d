/*
 * Goes through a loaded save, brings numbers that are out of range back into it, and returns a
 * list of what was changed or dropped and why. HoldToRanges runs a table of rules over one Numbers
 * object, which carries the save, the design, the reason of the rule at hand and the list. The
 * rules call its helpers, which write both the save and the list. The order counts, because some
 * rules rely on numbers that an earlier one has held. Upgrades and buildings with an unknown id
 * are left for the loader to skip.
 */
#include "simulation/save/save_ranges.h"

#include "data/settings.h"
#include "platform/clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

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
    void Hold(std::string_view number, Number& value, Number min, Number max = std::numeric_limits<Number>::max()) {
        // The nearest end of the range takes the place of the number: with a range of 0 to 3, 7
        // becomes 3 and -2 becomes 0. Without a max only the lower end binds.
        HoldOr(number, value, min, max, std::clamp(value, min, max));
    }

    /// A number outside its range becomes `instead`.
    template <class Number>
    void HoldOr(std::string_view number, Number& value, Number min, Number max, Number instead) {
        if (min <= value && value <= max)
            return;
        Note(number, fmt::format("{}", value), fmt::format("{}", instead));
        value = instead;
    }

    /// An enumeration that the game does not have becomes `instead`.
    template <class Enum>
    void HoldValue(std::string_view number, Enum& value, Enum instead) {
        if (IsKnown(value))
            return;
        Note(number, fmt::format("{}", static_cast<int>(value)), fmt::format("{}", static_cast<int>(instead)));
        value = instead;
    }

    /// Normalises an amount, which a file holds as it was written, and holds it to what a file can hold and to `min`.
    /// Only a change of its value is told.
    void HoldAmount(std::string_view number, EngNotation& value, EngNotation min = -EngNotation::largest) {
        // Building the amount anew from its two parts brings it to normal form, and Max then lifts
        // it to min. The default min leaves negative amounts negative.
        const EngNotation inside = EngNotation::Max(EngNotation(value.m, value.o), min);
        if (!IsSameAmount(value, inside))
            Note(number, AmountText(value), AmountText(inside));
        value = inside;
    }

    void Note(std::string_view number, std::string was, std::string now) {
        held_.push_back({std::string(number), std::move(was), std::move(now), reason});
    }

    /// Drops each entry whose enumeration, `of(entry)`, the game does not have. The members are named by the indices
    /// in the file: "list[index]member".
    template <class Entry, class Of>
    void DropUnknown(std::string_view list, std::string_view member, std::vector<Entry>& entries, Of of) {
        // The entries that stay are moved to a new list in their old order, while i goes on
        // counting places in the file. A dropped one is noted without a new value, which is how
        // the loader knows to report it as skipped.
        std::vector<Entry> known;
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (const auto value = of(entries[i]); IsKnown(value))
                known.push_back(std::move(entries[i]));
            else
                held_.push_back({fmt::format("{}[{}]{}", list, i, member), fmt::format("{}", static_cast<int>(value)),
                                 std::nullopt, reason});
        entries = std::move(known);
    }

    // Set by HoldToRanges before each rule runs, and put into every finding of that rule.
    std::string_view reason; ///< The rule's.

private:
    /// `normal` is `value` in normal form.
    static bool IsSameAmount(EngNotation value, EngNotation normal) {
        // Zero is the same amount with any exponent, so here only the mantissa is compared.
        if (normal.m == 0)
            return value.m == 0;
        // Both are brought to the exponent of normal: 1500e0 against 1.5e3 gives 1500 * 10^-3 =
        // 1.5, the same amount. The power is not exact, so a tiny relative difference is allowed.
        // The exponents are subtracted as doubles, because the difference of two ints could
        // overflow.
        const double scaled = value.m * std::pow(10.0, static_cast<double>(value.o) - normal.o);
        return std::abs(scaled - normal.m) <= 1e-12 * std::abs(normal.m);
    }
    static std::string AmountText(EngNotation value) { return fmt::format("{}e{}", value.m, value.o); }

    template <class Enum>
    static bool IsKnown(Enum value) {
        // Holds for enumerations that count up from 0 without gaps, with LastValue as the top.
        return static_cast<int>(value) >= 0 && static_cast<int>(value) <= static_cast<int>(LastValue(value));
    }

    std::vector<HeldNumber>& held_;
};

// What the store and the ads give at most.
constexpr float STRONGEST_BOOST =
    1 + std::max(Settings::BULDINGS_BOOST_INAPP_PERCENT, Settings::BULDINGS_BOOST_ADS_PERCENT) / 100.f;
constexpr int LONGEST_BOOST = Settings::SecondsToTicks(
    std::max(Settings::BULDINGS_BOOST_INAPP_DURATION_SECONDS, Settings::BULDINGS_BOOST_ADS_DURATION_SECONDS));

/// What the upgrades of the save make of a design's lifetime, as the game applies them: each one once.
int LongestLifetimeTicks(const Numbers& n, const BuildingData& design) {
    // Reckoned in seconds and turned into ticks only at the end, because CreateUpgrade also
    // applies the upgrades to a lifetime in seconds.
    int lifetime = design.lifetime;
    std::vector<std::string_view> applied;
    for (const UpgradeSave& saved : n.save.map.upgrades) {
        const UpgradeData* upgrade = n.db.upgrades.FindUpgrade(saved.id);
        // Unknown and repeated upgrades are passed over just as CreateUpgrade skips them;
        // otherwise the limit would not match the lifetime that the prototype gets.
        if (upgrade == nullptr || std::ranges::count(applied, saved.id) > 0)
            continue;
        applied.push_back(saved.id);
        if (upgrade->type == UpgradeType::Lifetime && std::ranges::count(upgrade->buildings, design.name) > 0)
            lifetime = upgrade->GetModified(lifetime, saved.level);
    }
    return Settings::SecondsToTicks(static_cast<float>(lifetime));
}

// A slot alone is not enough: its template must be in the design as well.
bool HasPlaceOnLevel(const Numbers& n, const LevelData& level, const StationSave& station) {
    const StationInfo* slot = level.GetStation(station.id);
    return !StationInfo::IsNullOrEmpty(slot) && n.db.templates.FindTemplate(slot->templateId) != nullptr;
}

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
    {"a game is saved after the game came to be, and not later than a day from now",
     [](Numbers& n) {
         // 0 is the time of a game that was never played.
         EconomicSave& economic = n.save.economic;
         // One reading of the clock serves the check, the upper end and the new value, so they
         // cannot disagree. A time out of range becomes this moment rather than the nearest end.
         const DateTime now = Clock::Instance().utcNow();
         if (economic.lastTick != 0 && !EconomicSave::IsPlausibleTime(economic.lastTick, now))
             n.HoldOr("economic.lastTick", economic.lastTick, EconomicSave::EarliestSave().ticks(),
                      (now + std::chrono::days(1)).ticks(), now.ticks());
     }},
    {"an amount is no larger than a file can hold",
     [](Numbers& n) {
         // Energy is held here for its size and by the next rule against falling below zero, so
         // each change is told with its own reason.
         EconomicSave& economic = n.save.economic;
         n.HoldAmount("economic.money", economic.money);
         n.HoldAmount("economic.maxMoney", economic.maxMoney);
         n.HoldAmount("economic.energy", economic.energy);
         n.HoldAmount("economic.science", economic.science);
     }},
    {"stored energy is never below none",
     [](Numbers& n) { n.HoldAmount("economic.energy", n.save.economic.energy, EngNotation::zero); }},
    {"the ascensions are counted from 0 to the last that the amounts can follow",
     [](Numbers& n) { n.Hold("map.id", n.save.map.id, 0, Settings::ASCENSION_TOP); }},
    {"a game goes on from the level's first station when the design has none of its stations",
     [](Numbers& n) {
         std::vector<StationSave>& stations = n.save.map.stations;
         // Chosen by map.id, which the rule before has already held to its range.
         const LevelData* level = n.db.maps.FindLastLevelData(n.save.map.id);
         // One station with a place is enough to leave the list alone; those without one are
         // skipped when the world is built.
         if (level == nullptr || stations.empty() || std::ranges::any_of(stations, [&](const StationSave& station) {
                 return HasPlaceOnLevel(n, *level, station);
             }))
             return;
         // Told by Note because the whole record is replaced, not just its id: the station becomes
         // a paid one and its obstacles' damage goes.
         n.Note("map.stations[0].id", fmt::format("{}", stations[0].id), "0");
         stations[0] = {.id = 0, .isPaid = true};
     }},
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
         // An unknown upgrade has no top to be held to, and CreateUpgrade skips it. A maxLevel of
         // -1 means that the design sets no top.
         for (std::size_t i = 0; i < upgrades.size(); ++i)
             if (const UpgradeData* design = n.db.upgrades.FindUpgrade(upgrades[i].id))
                 n.Hold(fmt::format("map.upgrades[{}].level", i), upgrades[i].level, 0,
                        design->maxLevel == -1 ? std::numeric_limits<int>::max() : design->maxLevel);
     }},
    // After the upgrades' levels, which lengthen it.
    {"a building has no more time left than its design gives it",
     [](Numbers& n) {
         std::vector<BuildingPackSave>& packs = n.save.map.buildings;
         for (std::size_t p = 0; p < packs.size(); ++p) {
             const BuildingData* design = n.db.buildings.FindById(packs[p].buildingId);
             if (design == nullptr)
                 continue;
             // One whose design has no limit has no time that could run out: it works without one, or is idle.
             const int longest = design->lifetime < 0 ? 0 : LongestLifetimeTicks(n, *design);
             // There is no lower end, since a negative time marks a building without a limit. If
             // the design allows 60 seconds, a saved time worth 90 is cut to 60 and -1 stays; if
             // the design has no limit, a time above 0 becomes 0.
             for (std::size_t b = 0; b < packs[p].l.size(); ++b)
                 n.Hold(fmt::format("map.buildings[{}].l[{}].t", p, b), packs[p].l[b].t,
                        std::numeric_limits<int>::min(), longest);
         }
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
         // An unknown skin in this list is dropped, while an unknown one being worn was replaced
         // above, since currentSkin has to hold some skin.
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

// Changes the save in place and returns the findings in the order of the rules. An empty result
// means that no value changed, though amounts may have been rewritten in normal form.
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
