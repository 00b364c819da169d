/*
 * Builds game sessions for tests out of a design held as JSON text and a save that a test fills
 * in. The constructor loads the design into the keeper's database, where Put then looks up
 * lifetimes for the buildings it adds to the save. Start hands the save to a new session, and
 * Ticks and Buy drive that session through `logic`. Put and SetMoney change the save and not the
 * session, so they belong before Start.
 */
#include "simulation/session_fixture.h"

#include "base/json.h"
#include "simulation/save/new_game.h"
#include "simulation/save/save_game_service.h"

namespace corvanta {
namespace {

// Researches and upgrades refer to buildings by name, so a building renamed here must be renamed
// there too. The template arrays list rows of six cells, bottom row first, which puts the 1, 2, 2
// that end obstacleArray on the right of the top row.
constexpr std::string_view DESIGN = R"({
"buildings": {
  "energy": [
    {"name": "Plant",     "type": 0, "cost": {"m": 10},  "production": {"m": 6},   "lifetime": 10},
    {"name": "Reactor",   "type": 0, "cost": {"m": 100}, "production": {"m": 16}}],
  "research": [
    {"name": "Lab",       "type": 1, "cost": {"m": 20},  "production": {"m": 2},   "lifetime": 30}],
  "batteries": [
    {"name": "Battery",   "type": 2, "cost": {"m": 30},  "production": {"m": 50}}],
  "offices2": [
    {"name": "Office",    "type": 3, "cost": {"m": 40},  "production": {"m": 10}},
    {"name": "Hall",      "type": 3, "cost": {"m": 300}, "production": {"m": 100}, "size": {"x": 2, "y": 2}}],
  "oreConverters": [
    {"name": "Converter", "type": 4, "cost": {"m": 5},   "production": {"m": 5}}],
  "ships": [
    {"name": "Ship",      "type": 5, "cost": {"m": 25},  "production": {"m": 12},  "lifetime": 400}],
  "refillers": [
    {"name": "Refiller1", "type": 6, "cost": {"m": 60}}],
  "engineers": [
    {"name": "Base",      "type": 7, "cost": {"m": 70},  "production": {"m": 2}}]},
"researches": {"researches": [
  {"queue": 1, "unlocks": 2, "buildings": ["Lab", "Battery"], "cost": {"m": 50},  "currency": 1},
  {"queue": 2, "unlocks": 3, "buildings": ["Plant"],          "cost": {"m": 100}, "currency": 0, "type": 1},
  {"queue": 3,               "buildings": ["Refiller1"],      "cost": {"m": 30},  "currency": 2}]},
"upgrades": {"upgrades": [
  {"buildings": ["Plant"],     "modifier": 2,  "baseCost": {"m": 100}, "costModifier": 1.5, "maxLevel": 3},
  {"buildings": ["Plant"],     "modifier": 10, "baseCost": {"m": 1},   "costModifier": 1, "modifierType": 1, "type": 1},
  {"buildings": ["Ship"],      "modifier": 2,  "baseCost": {"m": 1},   "costModifier": 2},
  {"buildings": ["Converter"], "modifier": 4,  "baseCost": {"m": 1},   "costModifier": 2},
  {"buildings": ["Base"],      "modifier": 1,  "baseCost": {"m": 1},   "costModifier": 2, "modifierType": 1}]},
"stations": {"stations": [
  {"id": 1, "cost": {"m": 600, "o": 0}}, {"id": 2, "cost": {"m": 700, "o": 0}}, {"id": 3, "cost": {"m": 1, "o": 0}}]},
"database": {"current": "small", "dbs": [{"name": "small",
  "maps": {"maps": [{"width": 40, "height": 40, "stations": [
    {"point": {"x": 0, "y": 0}, "templateId": 0}, {"point": {"x": 10, "y": 0}, "templateId": 0},
    {"point": {"x": 10, "y": 10}, "templateId": 0}, {}]}]},
  "templates": {"_templates": [{"width": 6, "height": 6,
    "groundArray":   [1,1,1,1,1,1, 1,1,1,1,1,1, 1,1,1,1,1,1, 1,1,1,1,1,1, 1,1,1,1,1,1, 1,1,1,1,1,1],
    "obstacleArray": [0,0,0,0,0,0, 0,0,0,0,0,0, 0,0,0,0,0,0, 0,0,0,0,0,0, 0,0,0,0,0,0, 0,0,0,1,2,2]}]}}]}
})";

} // namespace

std::string_view SmallDesign() { return DESIGN; }

SessionFixture::SessionFixture() : save(NewGame()) {
    keeper.OnProfilesLoaded(Profiles::Read(JsonReader::Parse(DESIGN, "design")));
    db().Init();
    SetMoney(1000);
}

void SessionFixture::Put(const std::string& id, const std::vector<Point>& cells, int ticks) {
    BuildingPackSave& pack = save.map.buildings.emplace_back(BuildingPackSave{.buildingId = id});
    for (const Point cell : cells) {
        if (ticks == LONG)
            lasting_.push_back(cell);
        // With LONG the id must be in the design, because Design dereferences what FindById
        // returns. A Plant is then saved with its 10 seconds, in ticks.
        pack.l.push_back({cell, ticks == LONG ? Settings::SecondsToTicks(Design(id).lifetime) : ticks});
    }
}

void SessionFixture::Start() {
    // `logic` moves to the new session before the ended ones are freed, so a second Start does not
    // leave it pointing at a freed one.
    logic = &keeper.BeginSession();
    keeper.FreeEndedSessions();
    logic->Init(db(), save);
    // Waits for Init, because At asks the session for its buildings. Cells without a building or a
    // timer are passed over.
    for (const Point cell : lasting_)
        if (const GameEntity building = At(cell); building && building.hasTimer())
            building.ReplaceTimer(TimerType::Lifetime, LONG);
}

void SessionFixture::Ticks(int count) {
    // Ticks directly, without the keeper's time, so exactly `count` ticks are run.
    for (int i = 0; i < count; ++i)
        logic->TickInternal();
}

void SessionFixture::Buy(const std::string& productId) {
    logic->CheatPurchase({.id = productId});
    Ticks(1);
}

// Reads the session and not `save`, so Start must have come first.
PlayerSave SessionFixture::Snapshot() const { return SaveGameService::Snapshot(logic->contexts()); }

} // namespace corvanta
