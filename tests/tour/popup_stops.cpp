// A building's information, with each of its warnings, and the obstacle popup.

#include "tour/tour.h"

namespace corvanta {
namespace {

// Information stops open HERE, so the building under inspection stands on it and its partners go
// on the other cells. RIGHT touches HERE, while AWAY is two columns and two rows off.
constexpr Point HERE{18, 19};
constexpr Point RIGHT{19, 19};
constexpr Point AWAY{20, 21};
constexpr Point ROCK{20, 17};

// Puts four offices on the map, one of them on HERE, so only the number of plants differs between
// the stops that use it. The plants are the first ones of an eight-cell row, taken by iterator, so
// the number must lie between 0 and 8. No cell of that row is one of the offices'.
PlayerSave Offices(int plants) {
    const std::vector<Point> row{{16, 18}, {17, 18}, {18, 18}, {19, 18}, {20, 18}, {21, 18}, {17, 21}, {18, 21}};
    return TourGuide::With(TourGuide::With(TourGuide::Veteran(), "Office1", {HERE, {17, 19}, RIGHT, {18, 20}}),
                           "Energy2", {row.begin(), row.begin() + plants});
}

// The save needs a building on HERE, since that is the cell opened once the game runs.
void ShowInfo(TourGuide& guide, const PlayerSave& save) {
    guide.Play(save);
    guide.Open(HERE);
}

TOUR_STOP(plantInfo) { ShowInfo(guide, TourGuide::With(TourGuide::Veteran(), "Energy2", {HERE})); }
TOUR_STOP(officesIdle) { ShowInfo(guide, Offices(2)); }
TOUR_STOP(officesOverrun) { ShowInfo(guide, Offices(8)); }

// The battery is the one opened; the ship and its converter stand side by side, apart from it.
TOUR_STOP(batteryOverflowing) {
    ShowInfo(guide, TourGuide::With(
                        TourGuide::With(TourGuide::With(TourGuide::Veteran(), "Battery1", {HERE}), "Ship2", {AWAY}),
                        "OreConverter2", {AWAY + Point::up}));
}

TOUR_STOP(converterWithoutShip) { ShowInfo(guide, TourGuide::With(TourGuide::Veteran(), "OreConverter1", {HERE})); }

TOUR_STOP(converterWastingOre) {
    ShowInfo(guide, TourGuide::With(TourGuide::With(TourGuide::Veteran(), "OreConverter1", {HERE}), "Ship1", {RIGHT}));
}

// Differs from the stop before only in the converter's kind.
TOUR_STOP(converterIdle) {
    ShowInfo(guide, TourGuide::With(TourGuide::With(TourGuide::Veteran(), "OreConverter2", {HERE}), "Ship1", {RIGHT}));
}

TOUR_STOP(shipWithoutConverter) { ShowInfo(guide, TourGuide::With(TourGuide::Veteran(), "Ship1", {HERE})); }

TOUR_STOP(shipWithoutCredits) {
    ShowInfo(guide,
             TourGuide::With(TourGuide::With(TourGuide::Veteran({}), "Ship1", {HERE}, 0), "OreConverter1", {RIGHT}));
}

TOUR_STOP(shipCostly) {
    ShowInfo(guide, TourGuide::With(TourGuide::With(TourGuide::Veteran(), "Ship2", {HERE}), "OreConverter1", {RIGHT}));
}

// The research is in the save, but no refiller is built.
TOUR_STOP(shipWantsADepot) {
    PlayerSave save = TourGuide::With(TourGuide::With(TourGuide::Veteran(), "Ship1", {HERE}), "OreConverter1", {RIGHT});
    save.map.researches.push_back({"Refiller1"});
    ShowInfo(guide, save);
}

TOUR_STOP(obstacle) {
    guide.Play();
    guide.Open(ROCK);
}

TOUR_STOP(obstacleWithEngineer) {
    guide.Play(TourGuide::With(TourGuide::Veteran(), "Engineers1", {HERE}));
    guide.Open(ROCK);
}

// The tutorial's arrow points at the way to take, clear of the health gauge and the description.
TOUR_STOP(obstacleHintEngineer) {
    // The stage goes into the save before Play, which starts the game from it.
    PlayerSave save = TourGuide::With(TourGuide::Veteran(), "Engineers1", {HERE});
    save.tutorial.stage = TourGuide::StageNamed("send_engineer");
    guide.Play(save);
    guide.Open(ROCK);
}

TOUR_STOP(obstacleHintTool) {
    PlayerSave save = TourGuide::Veteran();
    save.tutorial.stage = TourGuide::StageNamed("clear_with_tools");
    guide.Play(save);
    guide.Open(ROCK);
}

TOUR_STOP(obstacleWithEngineerAtWork) {
    PlayerSave save = TourGuide::With(TourGuide::Veteran(), "Engineers1", {HERE});
    // Replaces the whole list of tools with a single entry whose count is 0.
    save.inventory.tools = {{ObstacleType::Forest, 0}};
    guide.Play(save);
    guide.Open(ROCK);
    guide.Watch("Obstacle/watch");
    guide.Tap("Obstacle/engineer");
    guide.Tap("Obstacle/close");
    // The popup is closed during these 75 seconds and then opened again, so the screen shows the
    // obstacle as the engineer's work has left it.
    guide.Wait(75, 1);
    guide.Open(ROCK);
}

} // namespace
} // namespace corvanta
