// The developer's screens: the start screen and the editors of the developer scene, and the hidden panel of both.

#include "devtools/panel/dev_sub_panel.h"
#include "engine/scene/scene.h"
#include "tour/tour.h"

namespace corvanta {
namespace {

void StartDeveloperScene(TourGuide& guide) {
    guide.Launch(SceneKind::Developer);
    guide.WaitUntil([&] { return guide.Sees("Startup/play"); });
}

/// Five taps in the top-right corner and five in the top-left open the panel's button; it opens the panel.
void OpenDeveloperPanel(TourGuide& guide) {
    for (const Vec2 corner : {Vec2(1040, 1880), Vec2(40, 1880)}) {
        for (int tap = 0; tap < 5; ++tap) {
            guide.TapAt(corner);
            guide.Wait(0.2);
        }
    }
    guide.Tap("DevPanel/showButton");
}

/// Entries are named for their texts, which cannot be a path.
void TapEntry(TourGuide& guide, std::string_view name) {
    const SimpleButton* found = nullptr;
    Scene::Instance().canvas().ForEach<SimpleButton>([&](SimpleButton& button) {
        if (button.name() == name && button.GetComponent<DevButton>() && button.isEnabled())
            found = &button;
    });
    if (found == nullptr)
        throw std::runtime_error("The panel shows no entry \"" + std::string(name) + '"');
    guide.TapAt(found->worldPosition());
}

TOUR_STOP(developerStart) { StartDeveloperScene(guide); }

TOUR_STOP(levelEditor) {
    StartDeveloperScene(guide);
    guide.Tap("levels");
}

TOUR_STOP(levelList) {
    StartDeveloperScene(guide);
    guide.Tap("levels");
    guide.Tap("LevelEditor/back");
}

TOUR_STOP(templateEditor) {
    StartDeveloperScene(guide);
    guide.Tap("templates");
}

TOUR_STOP(developerPanel) {
    guide.Play();
    OpenDeveloperPanel(guide);
}

TOUR_STOP(developerPanelPage) {
    guide.Play();
    OpenDeveloperPanel(guide);
    TapEntry(guide, "Dialogs");
}

TOUR_STOP(developerLog) {
    guide.Play();
    OpenDeveloperPanel(guide);
    TapEntry(guide, "Show Log");
    guide.breaksLongWords = true; // A save is one long word.
}

} // namespace
} // namespace corvanta
