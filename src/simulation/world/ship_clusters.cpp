/*
 * Spreads ship production over the ore converters beside the ships. Placing, activating or
 * deactivating a member changes its component first, then Walk collects the cluster around it and
 * UpdateShipsAndConverters recomputes every listed member from zero. The lists, the path and the
 * visit marks are members reused from call to call, so one update must finish before the next
 * begins.
 */
#include "simulation/world/ship_clusters.h"

#include "simulation/world/lookups.h"

#include <algorithm>

namespace corvanta {
namespace {

using Lookup = GameComponentsLookup;

constexpr std::array SIDES{Point::left, Point::right, Point::up, Point::down};

} // namespace

void ShipClusters::PlaceShip(GameEntity ship, const BuildingProtoComponent& proto) {
    ship.AddShip(EngNotation::zero, 0);
    // An idle ship delivers nothing, so the cluster needs no update until it is activated.
    if (ship.active().value)
        ActivateShip(ship, proto);
}

void ShipClusters::ActivateShip(GameEntity ship, const BuildingProtoComponent& proto) {
    FindConvertersAround(ship.position().value, neighbours_);
    // The count is set here because a ship without converters is not reached by its own walk, and
    // the update would pass it by.
    ship.ReplaceShip(proto.production, static_cast<int>(neighbours_.size()));
    UpdateShipsAndConvertersAroundShip(ship);
}

void ShipClusters::DeactivateShip(GameEntity ship) {
    // The ship keeps its component with zero production, so it still joins the converters around
    // it into one cluster.
    ship.ReplaceShip(EngNotation::zero, ship.ship().convertersCount);
    UpdateShipsAndConvertersAroundShip(ship);
}

void ShipClusters::PlaceOreConverter(GameEntity converter, const BuildingProtoComponent& proto) {
    converter.AddOreConverter(EngNotation::zero, proto.production, EngNotation::zero);
    // The converter is listed from the start, so it is recomputed even with no ship beside it.
    UpdateShipsAndConvertersAroundConverter(converter, true);
}

void ShipClusters::DeactivateOreConverter(GameEntity converter) {
    // The component goes first, so that the walk no longer finds the converter. Its position must
    // still be there, as the walk starts from it and reaches each part the cluster may have split
    // into.
    converter.RemoveOreConverter();
    UpdateShipsAndConvertersAroundConverter(converter, false);
}

void ShipClusters::FindAround(Point pos, int component, Entities& list) const {
    list.clear();
    for (const Point side : SIDES)
        if (const GameEntity neighbour = EntityAt(*game_, pos + side, component))
            list.push_back(neighbour);
}

void ShipClusters::FindConvertersAround(Point pos, Entities& list) const {
    FindAround(pos, Lookup::OreConverter, list);
}

ShipClusters::Entities ShipClusters::FindConvertersAround(Point pos) const {
    Entities converters;
    FindConvertersAround(pos, converters);
    return converters;
}

ShipClusters::Entities ShipClusters::FindShipsAround(Point pos) const {
    Entities ships;
    FindAround(pos, Lookup::Ship, ships);
    return ships;
}

// Averages the share of its input that each neighbouring converter uses. A ship producing 10
// beside two converters, one using all it gets and one using 4 of 8, has (1 + 0.5) / 2 = 0.75 of
// its production used, which is 7.5. Without converters the result is zero.
EngNotation ShipClusters::GetShipEffectiveProduction(GameEntity ship, Entities& buffer) const {
    FindConvertersAround(ship.position().value, buffer);
    float used = 0;
    for (const GameEntity entity : buffer) {
        const OreConverterComponent& converter = entity.oreConverter();
        // A converter that gets nothing would mean a division by zero; it adds no share but still
        // counts in the average.
        if (converter.notClampedProduction > EngNotation::zero)
            used += (converter.production / converter.notClampedProduction).ToFloat();
    }
    if (!buffer.empty())
        used /= static_cast<float>(buffer.size());
    return ship.ship().production * used;
}

void ShipClusters::UpdateShipsAndConvertersAroundShip(GameEntity ship) {
    converters_.clear();
    ships_.clear();
    CollectAllConvertersAndShipsAroundShip(ship, converters_, ships_);
    UpdateShipsAndConverters(converters_, ships_);
}

void ShipClusters::UpdateShipsAndConvertersAroundConverter(GameEntity converter, bool including) {
    converters_.assign(including ? 1 : 0, converter);
    ships_.clear();
    CollectAllConvertersAndShipsAroundConverter(converter, converters_, ships_);
    UpdateShipsAndConverters(converters_, ships_);
}

void ShipClusters::CollectAllConvertersAndShipsAroundShip(GameEntity ship, Entities& converters, Entities& ships) {
    Walk({ship.position().value, true}, converters, ships);
}

void ShipClusters::CollectAllConvertersAndShipsAroundConverter(GameEntity converter, Entities& converters,
                                                               Entities& ships) {
    Walk({converter.position().value, false}, converters, ships);
}

// The path is kept by hand because a cluster can be a chain as long as the map is large.
void ShipClusters::Walk(Step start, Entities& converters, Entities& ships) {
    // A new number makes all marks of earlier walks stale without clearing the list.
    ++walk_;
    for (const Entities* listed : {&converters, &ships})
        for (const GameEntity member : *listed)
            MarkVisited(member);

    path_.assign(1, start);
    while (!path_.empty()) {
        Step& from = path_.back();
        if (from.side == SIDES.size()) {
            path_.pop_back();
            continue;
        }
        // Ships and converters alternate along the path. The side is advanced in the stored step,
        // so the search resumes with the next side when it comes back here.
        const Step next{from.pos + SIDES[from.side++], !from.isShip};
        const GameEntity member = EntityAt(*game_, next.pos, next.isShip ? Lookup::Ship : Lookup::OreConverter);
        if (member && MarkVisited(member)) {
            (next.isShip ? ships : converters).push_back(member);
            // This may move the path in memory, so the reference to the current step must not be
            // used afterwards.
            path_.push_back(next);
        }
    }
}

bool ShipClusters::MarkVisited(GameEntity entity) {
    const std::size_t slot = entity.id().record->slot;
    lastWalkOfSlot_.resize(std::max(lastWalkOfSlot_.size(), slot + 1));
    // True on the first visit in this walk. New slots hold 0, which matches no walk, as numbering
    // starts at 1.
    return std::exchange(lastWalkOfSlot_[slot], walk_) != walk_;
}

// Converters are cleared before any ship adds its share, so the lists must hold whole clusters, or
// the share of an absent ship is lost. A ship of 6 between two converters gives each 3; if one
// also gets 4 from another ship and has capacity 5, it records 7 delivered and produces 5.
void ShipClusters::UpdateShipsAndConverters(const Entities& converters, const Entities& ships) {
    for (const GameEntity converter : converters) {
        // Capacity is read from the prototype each time, so a changed prototype takes effect with
        // the next update.
        const EngNotation capacity = ProtoOf(*game_, converter.building().id).buildingProto().production;
        converter.ReplaceOreConverter(EngNotation::zero, capacity, EngNotation::zero);
    }
    for (const GameEntity ship : ships) {
        FindConvertersAround(ship.position().value, neighbours_);
        const int count = static_cast<int>(neighbours_.size());
        const EngNotation production = ship.ship().production;
        for (const GameEntity converter : neighbours_) {
            const EngNotation capacity = converter.oreConverter().protoProduction;
            const EngNotation delivered = converter.oreConverter().notClampedProduction + production / count;
            converter.ReplaceOreConverter(delivered, capacity, EngNotation::Min(delivered, capacity));
        }
        ship.ReplaceShip(production, count);
    }
}

} // namespace corvanta
