// A profile's ordered views of the design assets. Look-ups give the first match or null, and what they give stays
// where it is until the next Init. Records that sort alike keep the order in which they were joined.
#pragma once

#include "data/design/design_assets.h"

namespace corvanta {

class BuildingsDB {
public:
    void Init(const BuildingsSO& asset);

    /// All kinds together, the cheapest first.
    const std::vector<BuildingData>& GetBuildings() const { return buildings_; }
    const BuildingData* FindById(std::string_view id) const;

private:
    std::vector<BuildingData> buildings_;
};

class ResearchesDB {
public:
    void Init(const ResearchesSO& asset);

    /// By queue.
    const std::vector<ResearchData>& GetResearches() const { return researches_; }
    const ResearchData* GetResearch(std::string_view researchId) const;

private:
    std::vector<ResearchData> researches_;
    std::vector<std::string> ids_;
};

class UpgradesDB {
public:
    void Init(const UpgradesSO& asset);

    /// In the asset's order.
    const std::vector<UpgradeData>& GetUpgrades() const { return upgrades_; }
    const UpgradeData* FindUpgrade(std::string_view id) const;

private:
    std::vector<UpgradeData> upgrades_;
    std::vector<std::string> ids_;
};

/// Points into the asset, so that a price changed in the level editor holds for every profile.
class StationsDB {
public:
    void Init(StationsSO& asset);

    /// The cheapest first.
    const std::vector<StationData*>& GetStations() const { return stations_; }
    StationData* FindStation(int id) const;

private:
    std::vector<StationData*> stations_;
};

} // namespace corvanta
