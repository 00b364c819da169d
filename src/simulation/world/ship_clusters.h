// How ships feed ore converters; a part of the EntityService. A ship shares its production equally among the
// converters on its four sides, and a converter uses what it gets up to its capacity. All that are joined this way
// form a cluster, and a change to one member recomputes the whole of it.
#pragma once

#include "entities/contexts.h"

namespace corvanta {

class ShipClusters {
public:
    using Entities = std::vector<GameEntity>;

    void PlaceShip(GameEntity ship, const BuildingProtoComponent& proto);
    void ActivateShip(GameEntity ship, const BuildingProtoComponent& proto);
    void DeactivateShip(GameEntity ship);
    void PlaceOreConverter(GameEntity converter, const BuildingProtoComponent& proto);
    void DeactivateOreConverter(GameEntity converter);

    // Left, right, above, below. A building counts at its origin only.
    void FindConvertersAround(Point pos, Entities& list) const;
    Entities FindConvertersAround(Point pos) const;
    Entities FindShipsAround(Point pos) const;

    /// The part of a ship's production that its converters can use. The buffer is left holding them.
    EngNotation GetShipEffectiveProduction(GameEntity ship, Entities& buffer) const;

    void UpdateShipsAndConvertersAroundShip(GameEntity ship);
    void UpdateShipsAndConvertersAroundConverter(GameEntity converter, bool including);

    // Append the members that the lists lack, depth first. The start is listed only if a neighbour leads back to it.
    void CollectAllConvertersAndShipsAroundShip(GameEntity ship, Entities& converters, Entities& ships);
    void CollectAllConvertersAndShipsAroundConverter(GameEntity converter, Entities& converters, Entities& ships);

    void UpdateShipsAndConverters(const Entities& converters, const Entities& ships);

protected:
    GameContext* game_ = nullptr;

private:
    struct Step {
        Point pos;
        bool isShip = false;
        std::size_t side = 0;
    };

    void FindAround(Point pos, int component, Entities& list) const;
    void Walk(Step start, Entities& converters, Entities& ships);
    bool MarkVisited(GameEntity entity);

    Entities converters_;
    Entities ships_;
    Entities neighbours_;
    std::vector<Step> path_;
    std::vector<std::uint64_t> lastWalkOfSlot_;
    std::uint64_t walk_ = 0;
};

} // namespace corvanta
