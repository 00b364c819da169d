// The panels of the bottom bar.

#include "services/global.h"
#include "tour/tour.h"

namespace corvanta {
namespace {

TOUR_STOP(buildPanel) {
    guide.Play(TourGuide::Researched(TourGuide::Busy({4, 6}), 12));
    guide.Tap("BottomBar/build");
}

TOUR_STOP(buildPanelPoor) {
    guide.Play(TourGuide::Researched(TourGuide::Veteran({40, 0}, {}), 6));
    guide.Tap("BottomBar/build");
}

// The tutorial's first stage points at the entry of the first reactor.
TOUR_STOP(buildPanelHint) {
    PlayerSave save = TourGuide::Veteran({40, 0}, {});
    save.tutorial.stage = 1;
    guide.Play(save);
    guide.Tap("BottomBar/build");
}

// The build panel, closed by another tab of the bar, asks for a rating in front of that tab.
TOUR_STOP(ratingOverTab) {
    guide.Play(TourGuide::Researched(TourGuide::Busy(), 6));
    Global::Instance().SetFirstStartDateTime(guide.platform.clock.utcNow() + std::chrono::days(-2));
    guide.Tap("BottomBar/build");
    guide.Wait(0.4);
    guide.Tap("BottomBar/upgrade");
    guide.settleSeconds = 2;
}

// The stage of the engineers' base points at its entry, the last of the list, which says how many engineers it brings.
TOUR_STOP(buildPanelEngineers) {
    PlayerSave save = TourGuide::Researched(TourGuide::Veteran());
    save.tutorial.stage = TourGuide::StageNamed("engineers_base");
    guide.Play(save);
    guide.Tap("BottomBar/build");
    guide.ScrollIntoView("Panel/list/Engineers1");
}

TOUR_STOP(researchPanel) {
    guide.Play(TourGuide::Researched(TourGuide::Busy({2, 5}), 4));
    guide.Tap("BottomBar/research");
}

TOUR_STOP(researchDone) {
    guide.Play(TourGuide::Researched(TourGuide::Busy()));
    guide.Tap("BottomBar/research");
}

TOUR_STOP(upgradePanel) {
    PlayerSave save = TourGuide::Researched(TourGuide::Busy({1, 9}), 8);
    save.map.upgrades.push_back({"Office1.Production", 17});
    guide.Play(save);
    guide.Tap("BottomBar/upgrade");
}

} // namespace
} // namespace corvanta
