// Finding things in the Game context. What is not there comes back as an entity that tests false; two where there
// can only be one is a broken world, and throws.
#pragma once

#include "entities/contexts.h"

namespace corvanta {

struct StaticDatabase;

GameEntity AtMostOne(const std::vector<GameEntity>& entities);

/// A group yields its members by slot, and which slots were free depends even on the screens that were open. Where
/// order shows in the outcome, as in who is served when money runs short, the rules go by age, as the indices do.
void SortOldestFirst(std::vector<GameEntity>& entities);
std::vector<GameEntity> OldestFirst(Group<GameEntity> group);

/// The entity at the cell that has the component with this index. A building is only at its origin.
GameEntity EntityAt(const GameContext& game, Point pos, int component);

GameEntity CellAt(const GameContext& game, Point pos);
GameEntity ObstacleAt(const GameContext& game, Point pos);
GameEntity ActiveObstacleAt(const GameContext& game, Point pos);

/// The building that covers the cell.
GameEntity BuildingAt(const GameContext& game, Point pos);

/// -1 where nothing is.
int StationIdAt(const GameContext& game, Point pos);

/// Whether the cell belongs to a station and no obstacle stands on it. A building may.
bool IsOpenGround(const GameContext& game, Point pos);

/// Whether a building may stand with its origin at a cell, and if not, why. Building and loading go by this one rule.
enum class Footing { Free, NoGround, UnderObstacle, Taken };

/// Every cell of the footprint must be a station's, with no standing obstacle and no building. The first cell that
/// fails names the reason.
Footing FootingFor(const GameContext& game, Point origin, Point size);

GameEntity StationOf(const GameContext& game, int stationId);

/// Throws for an id that has no prototype.
GameEntity ProtoOf(const GameContext& game, const std::string& buildingId);

bool OwnsResearch(const GameContext& game, const std::string& researchId);

/// The highest queue owned, plus 100 for each ascension.
int ResearchLevel(const GameContext& game, const StaticDatabase& db);

inline bool HasEngineerAtWork(GameEntity entity) {
    return entity.hasTimer() && entity.timer().type == TimerType::WorkingEngineer;
}

/// Tests the cells of a footprint column by column, and stops at the first that fails.
bool AllCellsOf(Point origin, Point size, const auto& test) {
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y)
            if (!test(origin + Point(x, y)))
                return false;
    return true;
}

void ForEachCellOf(Point origin, Point size, const auto& visit) {
    AllCellsOf(origin, size, [&](Point cell) {
        visit(cell);
        return true;
    });
}

} // namespace corvanta
