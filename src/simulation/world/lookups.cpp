/*
 * Answers questions about the world from the indices of the Game context, by position, station,
 * building or research id. EntityAt is the base of the lookups by cell, and FootingFor combines
 * those into the placement rule. AtMostOne does the same duty for lookups by id. Both throw on a
 * duplicate instead of picking one, so callers can rely on a single answer.
 */
#include "simulation/world/lookups.h"

#include "base/saturate.h"
#include "data/design/static_database.h"

#include <algorithm>
#include <stdexcept>

namespace corvanta {
namespace {

constexpr double RESEARCH_LEVELS_PER_ASCENSION = 100;

[[noreturn]] void ThrowTwo(GameEntity first, GameEntity second) {
    throw std::logic_error("The world holds " + first.ToString() + " and " + second.ToString() + " in place of one");
}

} // namespace

GameEntity AtMostOne(const std::vector<GameEntity>& entities) {
    if (entities.size() > 1)
        ThrowTwo(entities[0], entities[1]);
    return entities.empty() ? GameEntity() : entities.front();
}

void SortOldestFirst(std::vector<GameEntity>& entities) {
    // A world just loaded is in order already, and that is the one in which weeks away are replayed.
    if (!std::ranges::is_sorted(entities, {}, &GameEntity::creationIndex))
        std::ranges::sort(entities, {}, &GameEntity::creationIndex);
}

std::vector<GameEntity> OldestFirst(Group<GameEntity> group) {
    // This is a copy, so sorting it leaves the group alone, and callers may change the group while
    // they go through the list.
    std::vector<GameEntity> entities = group.GetEntities();
    SortOldestFirst(entities);
    return entities;
}

GameEntity EntityAt(const GameContext& game, Point pos, int component) {
    GameEntity found;
    for (const GameEntity entity : GetEntitiesWithPosition(game, pos)) {
        if (!entity.HasComponent(component))
            continue;
        // The loop goes on after a hit, because only a full pass can reveal a second entity with
        // the component.
        if (found)
            ThrowTwo(found, entity);
        found = entity;
    }
    return found;
}

GameEntity CellAt(const GameContext& game, Point pos) { return EntityAt(game, pos, GameComponentsLookup::Cell); }

GameEntity ObstacleAt(const GameContext& game, Point pos) {
    return EntityAt(game, pos, GameComponentsLookup::Obstacle);
}

GameEntity ActiveObstacleAt(const GameContext& game, Point pos) {
    const GameEntity obstacle = ObstacleAt(game, pos);
    return obstacle && obstacle.obstacle().isActive ? obstacle : GameEntity();
}

GameEntity BuildingAt(const GameContext& game, Point pos) {
    // The link sits on the cells, so a 2 by 2 building with its origin at (3, 4) is found from (4,
    // 5) as well.
    const GameEntity cell = EntityAt(game, pos, GameComponentsLookup::BuildingLink);
    return cell ? cell.buildingLink().value : GameEntity();
}

int StationIdAt(const GameContext& game, Point pos) {
    const std::vector<GameEntity>& entities = GetEntitiesWithPosition(game, pos);
    return entities.empty() ? -1 : entities.front().position().stationId;
}

bool IsOpenGround(const GameContext& game, Point pos) { return CellAt(game, pos) && !ActiveObstacleAt(game, pos); }

Footing FootingFor(const GameContext& game, Point origin, Point size) {
    Footing footing = Footing::Free;
    // The order of the tests decides the reason when several apply: missing ground comes before an
    // obstacle, and an obstacle before a building. A footprint of zero width or height tests no
    // cell and comes out Free.
    AllCellsOf(origin, size, [&](Point cell) {
        if (!CellAt(game, cell))
            footing = Footing::NoGround;
        else if (ActiveObstacleAt(game, cell))
            footing = Footing::UnderObstacle;
        else if (BuildingAt(game, cell))
            footing = Footing::Taken;
        return footing == Footing::Free;
    });
    return footing;
}

GameEntity StationOf(const GameContext& game, int stationId) {
    return AtMostOne(GetEntitiesWithStation(game, stationId));
}

GameEntity ProtoOf(const GameContext& game, const std::string& buildingId) {
    const GameEntity proto = AtMostOne(GetEntitiesWithBuildingProto(game, buildingId));
    if (!proto)
        throw std::out_of_range("There is no building \"" + buildingId + "\"");
    return proto;
}

bool OwnsResearch(const GameContext& game, const std::string& researchId) {
    // Owning a research means that an entity with its id exists.
    return AtMostOne(GetEntitiesWithResearch(game, researchId)).isEnabled();
}

int ResearchLevel(const GameContext& game, const StaticDatabase& db) {
    int highestQueue = 0;
    for (const ResearchData& data : db.researches.GetResearches())
        if (OwnsResearch(game, data.Id()))
            highestQueue = std::max(highestQueue, data.queue);
    // With highest queue 12 and 2 ascensions the level is 212. The constant is a double, so the
    // sum is formed in floating point and only then brought into the range of int.
    return Saturate(highestQueue + RESEARCH_LEVELS_PER_ASCENSION * game.ascension().value);
}

} // namespace corvanta
