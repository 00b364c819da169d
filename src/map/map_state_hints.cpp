/*
 * Turns the tutorial's steps into what the player sees: an arrow on a HUD button or over a place
 * on the map, and a message beside it. The same setters put a hint up and take it down, as `show`
 * says. Most of them pass their text through ShowMessage, and those that point into the world also
 * send the camera there through GlideToHint. That glide is held to one per tutorial stage by
 * glidedStage_, however many times the hint is set.
 */
#include "data/settings.h"
#include "map/map_state.h"
#include "map/world/map_view.h"
#include "map/world/map_world.h"
#include "simulation/map_logic.h"
#include "tutorial/tutor.h"
#include "tutorial/tutorial_db.h"
#include "ui/hud/shared_top_ui.h"
#include "ui/hud/shared_ui.h"

namespace corvanta {
namespace {

constexpr float GLIDE_SECONDS = 0.5f;
// The id of the station that the buying hint points at, wherever the camera happens to be.
constexpr int STATION_TO_BUY = 2;

} // namespace

void MapState::SetTutorialResearch(Text imageRef, Text captionKey, Text windowKey, Text, bool show) {
    SharedUI::Instance().SetTutorialResearch(show);
    ShowMessage(imageRef, captionKey, windowKey, show);
}

void MapState::SetTutorialUpgrade(Text imageRef, Text captionKey, Text windowKey, Text, bool show) {
    SharedUI::Instance().SetTutorialUpgrade(show);
    ShowMessage(imageRef, captionKey, windowKey, show);
}

void MapState::SetTutorialBuild(Text imageRef, Text captionKey, Text windowKey, Text building, bool show) {
    // The search starts from the camera, and the hint depends on whether the building fits
    // anywhere. If it does not, the player is told to clear room first: image and text come from
    // the tutorial database, while the caption stays that of the build step.
    if (Point place; Logic().FindPlaceForBuilding(GetCameraPosition(), building, place, true)) {
        SharedUI::Instance().SetTutorialBuild(show);
        ShowMessage(imageRef, captionKey, windowKey, show);
    } else {
        const auto& erase = TutorialDB::Of(*States::Instance().db()).data.eraseWindow;
        SharedUI::Instance().SetTutorialErase(show);
        ShowMessage(erase.image, captionKey, erase.windowKey, show);
    }
}

void MapState::SetTutorialSellEnergy(Text imageRef, Text captionKey, Text windowKey, bool show) {
    SharedTopUI::Instance().SetTutorialSellEnergy(show);
    ShowMessage(imageRef, captionKey, windowKey, show);
}

void MapState::SetTutorialWindow(Text imageRef, Text captionKey, Text windowKey, Text buttonKey, bool show) {
    // With no button key the last argument is true. ShowMessage also sends an empty button key but
    // passes false, so the two kinds of message differ only by that flag.
    window().SetTutorialWindow(imageRef, captionKey, windowKey, buttonKey, show, buttonKey.empty());
}

void MapState::SetTutorialSendEngineer(Text imageRef, Text captionKey, Text windowKey, bool show) {
    PointAtNearest(&MapLogic::FindObstacle, show);
    ShowMessage(imageRef, captionKey, windowKey, show);
}

void MapState::SetTutorialDestroyObstacle(Text imageRef, Text captionKey, Text windowKey, bool show) {
    SetTutorialSendEngineer(imageRef, captionKey, windowKey, show);
}

void MapState::SetTutorialRefillShip(Text imageRef, Text captionKey, Text windowKey, bool show) {
    PointAtNearest(&MapLogic::FindShipToRefill, show);
    ShowMessage(imageRef, captionKey, windowKey, show);
}

void MapState::SetTutorialBuyStation(Text imageRef, Text captionKey, Text windowKey, bool show) {
    const MapWorld& world = window().world();
    // mapView() throws outside a session, so this hint needs an open map even to be hidden.
    const Vec2 station = window().mapView().GetStationPosition(STATION_TO_BUY);
    world.fieldTutorialArrow.SetActive(show);
    world.fieldTutorialArrow.SetWorldPosition(station);
    if (show)
        GlideToHint(station);
    // The arrow of the HUD goes off whether the hint is shown or hidden, since this step points
    // into the world.
    SharedUI::Instance().tutorialArrow().SetActive(false);
    ShowMessage(imageRef, captionKey, windowKey, show);
}

// Hiding does not ask for a key, since the build hint may have shown another message than the one it would show now.
void MapState::ShowMessage(Text imageRef, Text captionKey, Text windowKey, bool show) {
    // Showing with an empty window key leaves the message as it is, so a step may move its arrow
    // without touching the text.
    if (!show || !windowKey.empty())
        window().SetTutorialWindow(imageRef, captionKey, windowKey, {}, show, false);
}

void MapState::PointAtNearest(Search search, bool show) {
    const MapWorld& world = window().world();
    world.fieldTutorialArrow.SetActive(show);

    // Until the map has been touched, the pointer's cell is the far corner.
    Point place;
    // The cell under the pointer is tried first, and the camera's place only when that search
    // finds nothing.
    if (!(Logic().*search)(world.cameraControl.GetCurrentPosition(), place) &&
        !(Logic().*search)(GetCameraPosition(), place))
        return;
    world.fieldTutorialArrow.SetWorldPosition(MapUtils::CoordsToVector(place));
    if (show)
        GlideToHint(MapUtils::CoordsToVector(place));
}

void MapState::GlideToHint(Vec2 target) {
    const Tutorial::Sequence* sequence = Tutor::Instance().sequence();
    // The exchange stores the new stage and compares the old one in a single step. With nothing
    // stored, stage 3 glides; a second call at stage 3 finds 3 and leaves the camera alone. With
    // no sequence the stage counts as -1, which also glides once.
    if (const int stage = sequence ? sequence->stage : -1; std::exchange(glidedStage_, stage) != stage)
        window().world().cameraControl.FocusAt(target.x, target.y, GLIDE_SECONDS);
}

} // namespace corvanta
