// Reads the ids that the tutorial's asset names. One that the design does not hold is a JsonError that says where.
#pragma once

#include "base/json.h"
#include "data/design/catalogues.h"

namespace corvanta::Tutorial {

/// "Ship1.Lifetime"
std::string UpgradeId(const std::string& building, UpgradeType type);

class DesignIds {
public:
    explicit DesignIds(const DesignAssets& design);

    std::string Building(const JsonReader& id) const;
    std::string Research(const JsonReader& id) const;
    std::string Upgrade(const JsonReader& id) const;

    /// The id of a building that has an upgrade of this type.
    std::string UpgradedBuilding(const JsonReader& id, UpgradeType type) const;

private:
    BuildingsDB buildings_;
    ResearchesDB researches_;
    UpgradesDB upgrades_;
};

} // namespace corvanta::Tutorial
