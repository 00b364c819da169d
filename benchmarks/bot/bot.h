// A plain player of one level, without ads or purchases. It buys every research it can, and otherwise the cheapest
// thing that would help: offices while energy goes unsold, more energy while offices stand idle, and labs and
// batteries once they cost much less than those.
#pragma once

#include "base/event.h"
#include "bot/station_plan.h"
#include "scenario/headless_game.h"

#include <functional>
#include <map>
#include <optional>
#include <set>

namespace corvanta {

class Bot {
public:
    explicit Bot(HeadlessGame& game);

    /// Does the chores, and buys at most one thing.
    void Act();

    // Raised just after the deed.
    Event<const ResearchData&> Researched;
    Event<const BuildingData&> Built;
    Event<const UpgradeData&> Upgraded;
    Event<int> BoughtStation;

private:
    struct Site {
        Plot plot;
        std::vector<const BuildingData*> standing; ///< By cell of the plot; null where it is empty.
    };

    struct Wish {
        EngNotation price;
        EngNotation feltPrice; ///< Higher for what earns no money.
        std::function<void()> buy;
    };

    void Settle(int station);
    void DoChores();
    void ClearObstacles();
    bool BuyResearch();
    void NoteResearches();

    void ChooseWish();
    void Consider(EngNotation price, int reluctance, std::function<void()> buy);
    void ConsiderPlants();
    void ConsiderShips();
    void ConsiderStation();
    void ConsiderBuilding(BuildingType use);
    void ConsiderSite(Site& site, const std::vector<const BuildingData*>& wanted);
    void ConsiderUpgrade(const BuildingData* building, UpgradeType type);
    void Rebuild(Site& site, const std::vector<const BuildingData*>& wanted);

    const BuildingData* Best(BuildingType type) const;
    EngNotation ProductionOf(const BuildingData& building) const;
    EngNotation FuelReserve() const;

    HeadlessGame& game_;
    MapLogic& logic_;
    std::vector<Site> sites_;
    std::vector<Point> obstacles_;
    std::vector<const ResearchData*> researches_;
    std::map<BuildingType, const BuildingData*> best_;
    std::set<const BuildingData*> everBuilt_;
    EngNotation dearestFuel_;
    std::optional<Wish> wish_; ///< Kept until it is bought or something changes.
};

} // namespace corvanta
