// The map with its HUD, its marker modes, and what comes to it on its own.

#include "map/map_state.h"
#include "simulation/save/new_game.h"
#include "tour/tour.h"
#include "ui/states/map_screen.h"

namespace corvanta {
namespace {

TOUR_STOP(firstStart) { guide.Play(NewGame()); }

TOUR_STOP(busyMap) {
    guide.Play(TourGuide::Busy());
    // Lets the game run on for 61 seconds, so that the screen is not that of a fresh start.
    guide.Wait(61, 1);
}

TOUR_STOP(boostedMap) {
    PlayerSave save = TourGuide::Busy({1.5, 12});
    save.economic.premiumLevel = 1;
    guide.Play(save);
    // These two act on the running game, so they must follow Play, while the premium level goes
    // into the save before it.
    guide.logic().PlayerBuildingsBoostAds(100, 600);
    guide.logic().PlayerApplyOfficesUpgrade();
}

TOUR_STOP(poorMap) {
    guide.Play(TourGuide::With(TourGuide::Veteran({}, {}), "Energy1", {{18, 19}, {19, 19}}, 360));
    guide.Suspend(std::chrono::minutes(10));
}

TOUR_STOP(boughtSkin) {
    PlayerSave save = TourGuide::Busy();
    // The skin is entered as owned and as current, and the station as paid, all before Play reads
    // the save. at(0) throws if the save has no station.
    save.map.stations.at(0).isPaid = true;
    save.inventory.skins = {SkinType::Skin2};
    save.economic.currentSkin = SkinType::Skin2;
    guide.Play(save);
}

TOUR_STOP(building) {
    guide.Play(TourGuide::Veteran({25, 0}));
    IMapScreen::Instance().StartBuilding(*States::Instance().db()->buildings.FindById("Energy1"), std::nullopt);
    // The taps come after StartBuilding, which puts the map into the mode they are meant for. They
    // cover three neighbouring cells, (17, 19) to (19, 19).
    for (const Point cell : {Point(17, 19), {18, 19}, {19, 19}})
        guide.TapCell(cell);
}

TOUR_STOP(demolishing) {
    guide.Play(TourGuide::Busy());
    guide.Tap("erase");
    for (const Point cell : {Point(16, 19), {17, 19}})
        guide.TapCell(cell);
}

TOUR_STOP(earnings) {
    PlayerSave save = TourGuide::Busy({100, 0});
    guide.Play(save);
    // Saves first, so that the app that Restart brings up finds this game in the platform's files,
    // which outlive it.
    guide.logic().addSaveGame();
    guide.Restart(std::chrono::hours(26) + std::chrono::minutes(5));
}

TOUR_STOP(premiumEarnings) {
    PlayerSave save = TourGuide::Busy({100, 0});
    save.economic.premiumLevel = 2;
    guide.Play(save);
    // The same app goes on after Suspend, so unlike the earnings stop this one asks for no save
    // first.
    guide.Suspend(std::chrono::hours(1));
}

TOUR_STOP(earningsLost) {
    guide.Play(TourGuide::Veteran({100, 0}, {100, 0}));
    // Opens the dialog directly with chosen figures, a loss of 40 and a gain of 7, so they do not
    // depend on what the simulation would earn in an hour.
    States::State<MapState>()->showResumeGameState(std::chrono::hours(1), {-40, 0}, {7, 0});
}

TOUR_STOP(earningsNothingToDouble) {
    guide.Play(TourGuide::Veteran({100, 0}, {100, 0}));
    // Differs from earningsLost only in the last amount, zero instead of 7.
    States::State<MapState>()->showResumeGameState(std::chrono::hours(1), {-40, 0}, {0, 0});
}

TOUR_STOP(energyWarning) {
    PlayerSave save = TourGuide::With(TourGuide::Veteran(), "Energy1", {{18, 19}, {19, 19}}, 300);
    save.economic.energy = {200, 0};
    guide.Play(save);
    guide.Tap("TopBar/energy");
}

} // namespace
} // namespace corvanta
