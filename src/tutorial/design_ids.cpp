/*
 * Turns the ids in the tutorial's JSON into strings that the design is known to hold. The
 * constructor fills three databases; each reader looks an id up in one of them and either hands
 * its text back or fails at the element that named it. Conditions and steps can then compare these
 * ids with what the game reports.
 */
#include "tutorial/design_ids.h"

#include <fmt/format.h>

namespace corvanta::Tutorial {
namespace {

std::string TextOf(const JsonReader& id) { return id.Or<std::string>(""); }

void Require(bool isKnown, const JsonReader& place, std::string_view kind, const std::string& id) {
    if (!isKnown)
        place.Fail(fmt::format("no {} is called {:?}", kind, id));
}

} // namespace

std::string UpgradeId(const std::string& building, UpgradeType type) {
    return fmt::format("{}.{}", building, ToString(type));
}

DesignIds::DesignIds(const DesignAssets& design) {
    buildings_.Init(design.buildings);
    researches_.Init(design.researches);
    upgrades_.Init(design.upgrades);
}

std::string DesignIds::Building(const JsonReader& id) const {
    Require(buildings_.FindById(TextOf(id)), id, "building", TextOf(id));
    return TextOf(id);
}

std::string DesignIds::Research(const JsonReader& id) const {
    Require(researches_.GetResearch(TextOf(id)), id, "research", TextOf(id));
    return TextOf(id);
}

std::string DesignIds::Upgrade(const JsonReader& id) const {
    Require(upgrades_.FindUpgrade(TextOf(id)), id, "upgrade", TextOf(id));
    return TextOf(id);
}

std::string DesignIds::UpgradedBuilding(const JsonReader& id, UpgradeType type) const {
    // With "Ship1" and Lifetime it looks up "Ship1.Lifetime" but returns "Ship1": the caller keeps
    // the type apart and joins the two when it needs to.
    const std::string upgrade = UpgradeId(TextOf(id), type);
    Require(upgrades_.FindUpgrade(upgrade), id, "upgrade", upgrade);
    return TextOf(id);
}

} // namespace corvanta::Tutorial
