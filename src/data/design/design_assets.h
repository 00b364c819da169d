// The design assets as their files hold them. All profiles share one set. Whatever is read here has been checked:
// the ids of buildings, researches, upgrades and stations are unique, and researches and upgrades list only buildings
// that exist. Anything else is a JsonError.
#pragma once

#include "data/design/localization_items.h"
#include "data/design/records.h"

#include <filesystem>

namespace corvanta {

class JsonReader;

struct BuildingsSO {
    std::vector<BuildingData> energy, research, batteries, offices2, oreConverters, ships, refillers, engineers;

    void Fields(JsonFields& fields);
};

struct ResearchesSO {
    std::vector<ResearchData> researches;

    void Fields(JsonFields& fields);
};

struct UpgradesSO {
    std::vector<UpgradeData> upgrades;

    void Fields(JsonFields& fields);
};

struct StationsSO {
    std::vector<StationData> stations;

    void Fields(JsonFields& fields);
};

/// A kind of asset that holds nothing yet.
struct ItemsSO {
    void Fields(JsonFields&) {}
};

struct DesignAssets {
    BuildingsSO buildings;
    ResearchesSO researches;
    UpgradesSO upgrades;
    StationsSO stations;
    LocalizationItemsSO localization;

    /// Reads the five files in the folder's Data/.
    static DesignAssets Load(const std::filesystem::path& assetFolder);

    // These two read everything but the texts.
    static DesignAssets LoadRecords(const std::filesystem::path& assetFolder);
    static DesignAssets Read(const JsonReader& buildings, const JsonReader& researches, const JsonReader& upgrades,
                             const JsonReader& stations);
};

} // namespace corvanta
