/*
 * Plays a level through repeated calls to Act, which does chores, tries to buy a research and
 * otherwise saves up for a single wish. The Consider methods put forward candidates, and the one
 * with the lowest felt price stays in wish_ together with a closure that carries it out. That
 * closure may hold a reference into sites_, so sites_ may grow only while no wish is pending.
 * Rebuild then compares what the game really holds with what was wanted, which is how a
 * half-finished site comes up again later.
 */
#include "bot/bot.h"

#include <algorithm>

namespace corvanta {
namespace {

constexpr int FIRST_STATION_FOR_MONEY = 2;

// Multiplies the price when wishes are compared, not when they are paid. A lab at 100 feels like
// 200, so an office at 150 goes first, but one at 250 does not.
int ReluctanceFor(const BuildingData& building) {
    return building.type == BuildingType::Research ? 2 : building.type == BuildingType::Battery ? 3 : 1;
}

bool IsPlantOrEmpty(const BuildingData* building) { return !building || building->type == BuildingType::Energy; }

} // namespace

Bot::Bot(HeadlessGame& game) : game_(game), logic_(game.logic()) {
    Settle(0);
    NoteResearches();
}

void Bot::Act() {
    DoChores();
    if (BuyResearch())
        return;
    if (!wish_)
        ChooseWish();
    // The wish is moved out before its closure runs, so wish_ is already empty when buying a
    // station makes Settle grow sites_. The next Act then chooses afresh.
    if (wish_ && logic_.GetPlayerMoney() >= wish_->price + FuelReserve())
        std::exchange(wish_, std::nullopt)->buy();
}

// Runs from the constructor and from a station's own purchase, both times with no wish pending, as
// growing sites_ would leave a waiting closure with a dangling reference.
void Bot::Settle(int station) {
    const StationInfo& slot = *game_.level().GetStation(station);
    for (Plot& plot : PlanStation(*game_.db().templates.FindTemplate(slot.templateId), slot.point, station == 0)) {
        // A cell under an obstacle becomes a site only after ClearObstacles finds it gone. The
        // others start empty: a size cannot convert to a pointer, so the inner braces mean that
        // many nulls, not a list of two.
        if (logic_.GetObstacle(plot.cells[0], true))
            obstacles_.push_back(plot.cells[0]);
        else
            sites_.push_back({plot, {plot.cells.size(), nullptr}});
    }
}

// Sells once the energy exceeds a twentieth of the money: with 1,000 in hand, 50 units stay and 51
// are sold. At most one idle building is refilled per call, and only if the money covers its cost.
void Bot::DoChores() {
    // Every sale is saved, so the bot lets small change lie.
    if (logic_.GetPlayerEnergy() * 20 > logic_.GetPlayerMoney())
        logic_.PlayerSellEnergy();

    const auto& idle = GetEntitiesWithActive(game_.contexts().game(), false);
    if (!idle.empty() && logic_.GetPlayerMoney() >= game_.db().buildings.FindById(idle[0].building().id)->cost)
        logic_.PlayerRefill(idle[0].position().value);

    if (logic_.DemolisherCount() > 0 || logic_.GetFreeEngineers() > 0)
        ClearObstacles();
}

// Takes one step per call: it turns the first vanished obstacle into a lab site, or starts
// removing the first one that has no timer yet. Obstacles with a timer are passed over.
void Bot::ClearObstacles() {
    // The cell is a copy because std::erase below shifts the elements that a reference would point
    // at. The erasure also invalidates the loop, hence the return.
    for (const Point cell : obstacles_) {
        const GameEntity obstacle = logic_.GetObstacle(cell, true);
        if (!obstacle) {
            std::erase(obstacles_, cell);
            sites_.push_back({{BuildingType::Research, {cell}}, {nullptr}});
            // The push_back may have moved every site, and the pending closure may refer to one of
            // them.
            wish_.reset();
            return;
        }
        if (!obstacle.hasTimer()) {
            const bool hasTools = logic_.DemolisherCount() > 0;
            logic_.PlayerRemoveObstacle(cell, hasTools ? RemoveObstacleType::Paid : RemoveObstacleType::Free);
            return;
        }
    }
}

bool Bot::BuyResearch() {
    for (const ResearchData* research : researches_) {
        if (!logic_.HasEnoughResources(research->cost, research->currency))
            continue;
        // NoteResearches refills the very list being walked, so the loop must end here. Listeners
        // hear of the research only after best_ is up to date.
        logic_.PlayerBuyResearch(*research);
        NoteResearches();
        Researched(*research);
        return true;
    }
    return false;
}

void Bot::NoteResearches() {
    researches_.clear();
    logic_.iterateAvailableResearches([&](const ResearchData& research, bool isOpen) {
        if (isOpen)
            researches_.push_back(&research);
    });
    // Later entries overwrite earlier ones of the same type, so the best building is the last
    // unlocked one in the database's order.
    for (const BuildingData& building : game_.db().buildings.GetBuildings())
        if (logic_.GetBuildingProto(building.name).isUnlocked)
            best_[building.type] = &building;
    wish_.reset();
}

// Picks one way to earn more, by whether offices can use up the energy made, then lets the
// supporting buildings and the next station compete with it on felt price. The wish stays empty if
// nothing is left to improve.
void Bot::ChooseWish() {
    const EngNotation capacity = logic_.GetPlayerMoneyStats().maxOfficesProduction;
    if (Best(BuildingType::Office) && capacity < logic_.GetPlayerEnergyStats().maxProduction)
        ConsiderBuilding(BuildingType::Office);
    else if (Best(BuildingType::Ship))
        ConsiderShips();
    else
        ConsiderPlants();

    for (const BuildingType use :
         {BuildingType::Research, BuildingType::Battery, BuildingType::Refiller, BuildingType::Engineers})
        ConsiderBuilding(use);
    ConsiderStation();
}

// On equal felt prices the earlier candidate stays, so the order of calls in ChooseWish breaks
// ties.
void Bot::Consider(EngNotation price, int reluctance, std::function<void()> buy) {
    if (const EngNotation feltPrice = price * reluctance; !wish_ || feltPrice < wish_->feltPrice)
        wish_ = {price, feltPrice, std::move(buy)};
}

// Until there are ships, plants stand wherever nothing else does yet.
void Bot::ConsiderPlants() {
    for (const BuildingData& plant : game_.db().buildings.GetBuildings()) {
        if (plant.type != BuildingType::Energy)
            continue;
        const auto isWorse = [&](const BuildingData* standing) {
            return IsPlantOrEmpty(standing) && (!standing || standing->tier < plant.tier);
        };
        // Upgrades are considered only for a plant that stands on some site now, not for one that
        // was merely built before.
        bool isInUse = false;
        for (Site& site : sites_) {
            isInUse |= site.standing[0] == &plant;
            if (isWorse(site.standing[0]))
                ConsiderSite(site, {site.plot.cells.size(), &plant});
        }
        if (isInUse) {
            ConsiderUpgrade(&plant, UpgradeType::Production);
            ConsiderUpgrade(&plant, UpgradeType::Lifetime);
        }
    }
}

void Bot::ConsiderShips() {
    const BuildingData* ship = Best(BuildingType::Ship);
    const BuildingData* converter = Best(BuildingType::OreConverter);
    // Each ship feeds two converters, so the upgrade goes to whichever side holds the other back.
    // With a ship at 10 and converters at 4 each, 10 exceeds 8 and the converter is upgraded.
    const bool isOreWasted = ProductionOf(*ship) > ProductionOf(*converter) * 2;
    for (Site& site : sites_)
        if (site.plot.use == BuildingType::Ship)
            ConsiderSite(site, {converter, ship, converter});
    ConsiderUpgrade(isOreWasted ? converter : ship, UpgradeType::Production);
    ConsiderUpgrade(ship, UpgradeType::Lifetime);
}

void Bot::ConsiderStation() {
    // Stops at the first station not yet bought; a null from GetStation means that the level has
    // no more.
    int station = FIRST_STATION_FOR_MONEY;
    while (logic_.IsStationBought(station))
        ++station;
    if (!game_.level().GetStation(station))
        return;
    Consider(game_.db().stations.FindStation(station)->cost, 1, [this, station] {
        logic_.PlayerBuyStation(station);
        Settle(station);
        BoughtStation(station);
    });
}

void Bot::ConsiderBuilding(BuildingType use) {
    const BuildingData* building = Best(use);
    if (!building)
        return;
    for (Site& site : sites_)
        if (site.plot.use == use && site.standing[0] != building)
            ConsiderSite(site, {site.plot.cells.size(), building});
    ConsiderUpgrade(building, UpgradeType::Production);
}

// The wanted list has one entry per cell, so a building two cells wide appears twice in it.
// Stepping by its width counts its cost once, and parts that already stand cost nothing.
void Bot::ConsiderSite(Site& site, const std::vector<const BuildingData*>& wanted) {
    if (site.standing == wanted)
        return;
    EngNotation price;
    for (std::size_t cell = 0; cell < wanted.size(); cell += wanted[cell]->size.x)
        if (site.standing[cell] != wanted[cell])
            price += wanted[cell]->cost;
    // The list is captured by value since the caller's is a temporary, but the site by reference,
    // as Rebuild must update it.
    Consider(price, ReluctanceFor(*wanted[0]), [this, &site, wanted] { Rebuild(site, wanted); });
}

void Bot::ConsiderUpgrade(const BuildingData* building, UpgradeType type) {
    const UpgradeData* upgrade = game_.db().upgrades.FindUpgrade(UpgradeData{{building->name}, type}.Id());
    if (!upgrade || !everBuilt_.contains(building))
        return;
    if (const int level = logic_.GetUpgradeLevel(*upgrade); level != upgrade->maxLevel)
        Consider(upgrade->GetModifiedCost(level), ReluctanceFor(*building), [this, upgrade] {
            logic_.PlayerBuyUpgrade(*upgrade);
            Upgraded(*upgrade);
        });
}

// Erases everything that differs before building anything, since an old building may cover cells
// of several new ones. Going from {A, ship, A} to {B, ship, B} erases the two ends and leaves the
// ship alone.
void Bot::Rebuild(Site& site, const std::vector<const BuildingData*>& wanted) {
    std::vector<Point> erased;
    const std::vector<Point>& cells = site.plot.cells;
    for (std::size_t cell = 0; cell < cells.size(); cell += site.standing[cell] ? site.standing[cell]->size.x : 1)
        if (site.standing[cell] && site.standing[cell] != wanted[cell])
            erased.push_back(cells[cell]);
    if (!erased.empty())
        logic_.PlayerErase(erased);

    for (std::size_t cell = 0; cell < cells.size(); cell += wanted[cell]->size.x) {
        if (site.standing[cell] == wanted[cell])
            continue;
        logic_.PlayerBuild(*wanted[cell], {cells[cell]});
        everBuilt_.insert(wanted[cell]);
        // Only buildings that run out count towards the reserve that Act keeps back.
        if (wanted[cell]->lifetime > 0)
            dearestFuel_ = EngNotation::Max(dearestFuel_, wanted[cell]->cost);
        Built(*wanted[cell]);
    }
    // A renewal in between may have taken the money, so the bot looks at what really stands.
    for (std::size_t cell = 0; cell < cells.size(); ++cell)
        site.standing[cell] = logic_.GetBuildingAt(cells[cell]) ? wanted[cell] : nullptr;
}

const BuildingData* Bot::Best(BuildingType type) const {
    const auto found = best_.find(type);
    return found == best_.end() ? nullptr : found->second;
}

EngNotation Bot::ProductionOf(const BuildingData& building) const {
    return logic_.GetBuildingProto(building.name).production;
}

// Offices leave nothing in the store, so with the last coin spent the first plant to run out would stay out.
EngNotation Bot::FuelReserve() const { return Best(BuildingType::Office) ? dearestFuel_ : EngNotation::zero; }

} // namespace corvanta
