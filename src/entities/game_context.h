// The Game context: the stations with their cells, obstacles and buildings, one prototype for each building design,
// what the player has researched and upgraded, and the event entities that live for one tick. GameContext,
// GameEntity, GameMatcher and the listener interfaces all follow from this table; ecs/component_table.h says how.
#pragma once

#include "data/eng_notation.h"
#include "data/point.h"
#include "entities/timers.h"

// clang-format off
#define CORVANTA_GAME_COMPONENTS(ROW, C, c) \
    /* On every building: whether it works, or stands idle with its lifetime used up. */ \
    ROW(C, c, Active, active, PLAIN, SELF_AND_ANY, (bool, value, KEY)) \
    ROW(C, c, Building, building, PLAIN, ANY_AND_REMOVED, (std::string, id), (BuildingType, type, KEY)) \
    /* On every cell that a building covers. */ \
    ROW(C, c, BuildingLink, buildingLink, PLAIN, SILENT, (GameEntity, value)) \
    /* A building design as researches, upgrades and ascensions have made it. */ \
    ROW(C, c, BuildingProto, buildingProto, PLAIN, ANY, (std::string, id, KEY), (bool, isUnlocked), \
        (int, lifetimeSeconds), (int, visualUpgradeLevel), (EngNotation, production)) \
    /* Event: the building `e` was demolished, and is already destroyed. */ \
    ROW(C, c, BuildingRemovedInfo, buildingRemovedInfo, PLAIN, ANY, (std::string, id), (int, stationId), \
        (GameEntity, e)) \
    ROW(C, c, Cell, cell, PLAIN, SILENT) \
    ROW(C, c, CurrentTick, currentTick, UNIQUE, SILENT, (int, value)) \
    /* On the engineers' base. */ \
    ROW(C, c, Engineers, engineers, UNIQUE, SILENT, (int, free), (int, maxFree)) \
    ROW(C, c, Map, map, UNIQUE, SILENT, (int, id)) \
    /* A cleared obstacle stays, inactive. */ \
    ROW(C, c, Obstacle, obstacle, PLAIN, ANY, (int, hp), (bool, isActive)) \
    /* What the ships beside it deliver, its capacity, and the lesser of the two. */ \
    ROW(C, c, OreConverter, oreConverter, PLAIN, SELF, (EngNotation, notClampedProduction), \
        (EngNotation, protoProduction), (EngNotation, production)) \
    /* Of a cell, an obstacle, or the lower left cell of a building. */ \
    ROW(C, c, Position, position, PLAIN, SILENT, (Point, value, KEY), (int, stationId)) \
    /* On a station: its refiller building. */ \
    ROW(C, c, Refiller, refiller, PLAIN, SILENT, (GameEntity, position)) \
    /* Event: a building was refilled without the player's asking. */ \
    ROW(C, c, RefillEvent, refillEvent, PLAIN, ANY, (GameEntity, target)) \
    ROW(C, c, Research, research, PLAIN, ANY, (std::string, id, KEY)) \
    /* A request to save while it is null; the snapshot is put in later in the tick. */ \
    ROW(C, c, SaveGame, saveGame, PLAIN, ANY, (std::shared_ptr<const PlayerSave>, save)) \
    /* Event: this much stored energy was sold. */ \
    ROW(C, c, SellEnergyEvent, sellEnergyEvent, PLAIN, ANY, (EngNotation, value)) \
    ROW(C, c, Ship, ship, PLAIN, SELF, (EngNotation, production), (int, convertersCount)) \
    /* `isPaid` stations came from the store, and outlast an ascension. */ \
    ROW(C, c, Station, station, PLAIN, ANY, (int, id, KEY), (bool, isPaid)) \
    ROW(C, c, SuperShipActive, superShipActive, UNIQUE, ANY) \
    ROW(C, c, Timer, timer, SHARED, ANY, CORVANTA_TIMER_FIELDS) \
    ROW(C, c, TimerStopped, timerStopped, SHARED, SELF_AND_ANY, CORVANTA_TIMER_STOPPED_FIELDS) \
    ROW(C, c, Tutorial, tutorial, UNIQUE, SELF, (int, stage)) \
    ROW(C, c, Upgrade, upgrade, PLAIN, ANY, (std::string, id, KEY), (int, level)) \
    /* Comes after SaveGame, so that the new count is saved before the map hears of it and ends the session. */ \
    ROW(C, c, Ascension, ascension, UNIQUE, SELF, (int, value)) \
    /* Event: an engineer sets out for the obstacle (`forward`), or comes back from it. */ \
    ROW(C, c, EngineerSentEvent, engineerSentEvent, PLAIN, ANY, (GameEntity, obstacle), (bool, forward))
// clang-format on

namespace corvanta {

struct PlayerSave;

CORVANTA_DECLARE_CONTEXT(Game, game, CORVANTA_GAME_COMPONENTS)

} // namespace corvanta
