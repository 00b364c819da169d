// What the designers say about one building, research, upgrade or station. Nothing in a running game changes these.
#pragma once

#include "data/eng_notation.h"
#include "data/enums.h"
#include "data/point.h"

#include <string>
#include <vector>

namespace corvanta {

/// The address of a picture or a view; empty for none.
using AssetReference = std::string;

/// The most cells that a building, a template or a level may measure either way.
inline constexpr int MAX_GRID_SIZE = 1000;

/// Refuses a width or height, while it is being read, that is not between 1 and MAX_GRID_SIZE.
void RequireGridSize(const JsonFields& fields, std::string_view name, int size);

struct BuildingData {
    std::string name; ///< The building's id.
    AssetReference back;
    AssetReference under;
    AssetReference icon;
    AssetReference custom;
    AssetReference view;
    std::vector<AssetReference> levelViews;
    std::vector<AssetReference> levelIcons;
    BuildingType type = BuildingType::Energy;
    int tier = 1;
    EngNotation cost;
    int lifetime = -1;      ///< Seconds of work after building or refilling; -1 for no limit.
    EngNotation production; ///< A rate per second, but storage for a battery and heads for the engineers' base.
    Point size{1, 1};

    const AssetReference& getIcon(int level) const { return getByLevel(level, levelIcons, icon); }
    const AssetReference& getView(int level) const { return getByLevel(level, levelViews, view); }

    /// Levels 1 to 3 show the first entry, 4 to 6 the second, and so on up to the last.
    static const AssetReference& getByLevel(int level, const std::vector<AssetReference>& assets,
                                            const AssetReference& fallback);

    void Fields(JsonFields& fields);
};

struct ResearchData {
    int queue = 0;   ///< Queues below 2 are open from the start.
    int unlocks = 0; ///< Owning this opens every queue up to this one.
    std::vector<std::string> buildings;
    EngNotation cost;
    Currency currency = Currency::Research;
    ResearchType type = ResearchType::Default;

    /// "Office2", or "Energy1.Refill".
    std::string Id() const;

    void Fields(JsonFields& fields);
};

struct UpgradeData {
    std::vector<std::string> buildings;
    UpgradeType type = UpgradeType::Production;
    double modifier = 0;
    ModifierType modifierType = ModifierType::Multiply;
    EngNotation baseCost;
    double costModifier = 0;
    int maxLevel = -1; ///< -1 for no limit.

    /// "Ship1.Lifetime"
    std::string Id() const;

    /// The price of the next level when `level` are owned.
    EngNotation GetModifiedCost(int level) const;

    EngNotation GetModified(EngNotation value, int level) const;

    /// Cut toward zero; saturates. An Add upgrade counts one step more here than it does for an amount.
    int GetModified(int value, int level) const;

    void Fields(JsonFields& fields);
};

struct StationData {
    int id = 0; ///< The station's index among the level's slots.
    EngNotation cost{100, 3};

    void Fields(JsonFields& fields);
};

} // namespace corvanta
