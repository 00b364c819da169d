// From the first frame to the map, and the overlays that can come between.

#include "base/build_info.h"
#include "base/json.h"
#include "services/global.h"
#include "tour/tour.h"

namespace corvanta {
namespace {

void Load(TourGuide& guide) {
    guide.Launch();
    guide.PressKey(Key::Other);
    // Accepts either state, as the consent question can come before the map.
    guide.WaitUntil([&] { return guide.currentState() == "MapState" || guide.currentState() == "GDPRState"; });
}

TOUR_STOP(video) {
    guide.platform.files.contents["save.json"] = ToJson(TourGuide::Veteran());
    guide.Launch();
}

TOUR_STOP(introVideo) { guide.Launch(); }

TOUR_STOP(mapLoading) {
    guide.Launch();
    guide.PressKey(Key::Other);
    guide.settleSeconds = 0.8; // Faded in, and not yet gone.
}

TOUR_STOP(consent) {
    guide.GoOnline();
    Load(guide);
}

TOUR_STOP(brokenDesignData) {
    guide.Launch();
    // Halves the loaded text in place, so that whoever reads it after this subscriber gets a text
    // cut off in the middle.
    Global::Instance().OnDataLoaded.Subscribe(
        Global::Instance(), [](const std::string& text) { const_cast<std::string&>(text).resize(text.size() / 2); });
    guide.PressKey(Key::Other);
    guide.WaitUntil([&] { return guide.Sees("Error/window"); });
    guide.log.Clear();
}

/// Builds a plant, whose save fails at `operation`: a failed write is a full disk, any other failure is not.
void BuildWhileSavingFails(TourGuide& guide, std::string_view operation) {
    guide.Play();
    // Set only after Play, so that starting the game is not hit. The lambda keeps a view, not a
    // copy, and outlives this function: operation must point to text that lasts, as the literals
    // passed below do.
    guide.platform.files.shouldFail = [operation](std::string_view failing, const std::string&) {
        return failing == operation;
    };
    guide.logic().PlayerBuild(*States::Instance().db()->buildings.FindById("Energy1"), {{18, 19}});
    guide.log.Clear();
}

TOUR_STOP(diskFull) { BuildWhileSavingFails(guide, "Write"); }

TOUR_STOP(cannotWrite) { BuildWhileSavingFails(guide, "Rename"); }

TOUR_STOP(diskUnreadable) {
    guide.platform.files.contents["save.json"] = ToJson(TourGuide::Veteran());
    // Only Read fails, so Exists still finds the save: the game meets a file that is there but
    // cannot be read, not a missing one.
    guide.platform.files.shouldFail = [](std::string_view operation, const std::string&) {
        return operation == "Read";
    };
    guide.Launch();
    guide.PressKey(Key::Other);
    guide.WaitUntil([&] { return guide.Sees("Error/window"); });
    guide.log.Clear();
}

TOUR_STOP(update) {
    guide.GoOnline("999.0.0");
    // Stores this build's version as the accepted one before the game starts; the consent stop,
    // which also goes online, leaves it unset.
    guide.platform.preferences.SetString("GDPR_ACCEPT_VERSION", BuildInfo::version());
    guide.EnterMap(TourGuide::Veteran());
}

TOUR_STOP(ascension) {
    guide.Play(TourGuide::Researched(TourGuide::Busy()));
    guide.Tap("BottomBar/menu");
    guide.Tap("Menu/ascend");
    // LookTest shows how this is used: it waits settleSeconds after the walk, so the screen is
    // seen half a second after the tap.
    guide.settleSeconds = 0.5;
}

} // namespace
} // namespace corvanta
