/*
 * Builds the bar that the marker modes show at the bottom of the screen and slides it in. The base
 * window lays out approve, cancel, the help line and a well in the middle; the two windows derived
 * from it fill that well, with a price for building and a title for erasing.
 */
#include "engine/animation/tweens.h"
#include "map/markers/map_draw_window.h"
#include "ui/widgets/safe_zone.h"
#include "ui/widgets/theme.h"

namespace corvanta {
namespace {

constexpr float BAR_HEIGHT = 296;
constexpr float ABOVE_HUD = 216;
constexpr float SLIDE = 90;
constexpr Vec2 INSET{44, 44};
constexpr Vec2 BUTTON{232, Theme::TOUCH};

// Two widgets are nested so that the safe zone moves the outer one and the animation only the
// inner. SlideIn can then bring the bar to rest at zero without losing the offset.
Widget& AddBar(Widget& window) {
    Widget& place = window.Add("place", Place::Bottom(ABOVE_HUD, BAR_HEIGHT, 16));
    place.AddComponent<SafeZoneAnchor2>(SafeZoneEdges{.bottomAnchoredPosition = true});
    auto& bar = place.Add<Image>("bar", "ui/frames/panel");
    // Keeps a press on the bar from reaching the map behind it.
    bar.blocksPointer = true;
    return bar;
}

} // namespace

// The buttons, help and well are added to bar_, so it has to be declared before them in the class.
// The well is inset by 44 + 232 plus the margin, which keeps it clear of the buttons on both
// sides.
MapDrawWindow::MapDrawWindow(std::string markerSprite, std::string helpKey)
    : bar_(AddBar(*this)),
      buildButton(bar_.Add<SimpleButton>("approve", Place::BottomRight(INSET, BUTTON), "green").Icon("ui/icons/check")),
      cancelButton(bar_.Add<SimpleButton>("cancel", Place::BottomLeft(INSET, BUTTON), "red").Icon("ui/icons/close")),
      tutorialArrow(Add<TutorialArrow>("tutorialArrow")),
      helpText_(bar_.Add<Label>("help", Place::Top(34, 92, 56), Theme::BODY.Sized(34))),
      middle_(bar_.Add<Image>("middle", Place::Bottom(INSET.y + 8, 104, INSET.x + BUTTON.x + Theme::MARGIN),
                              "ui/frames/well")),
      markerSprite_(std::move(markerSprite)), helpKey_(std::move(helpKey)) {}

void MapDrawWindow::SlideIn() {
    // The bar starts 90 below its resting place and transparent. The fade takes half as long as
    // the move, so the bar is fully visible before it stops.
    bar_.SetPosition({0, -SLIDE});
    bar_.SetAlpha(0);
    Tweens::Play(whileEnabled(), Tween::Move(bar_, Vec2(0), Theme::OPEN_SECONDS, Ease::OutCubic)
                                     .With(Tween::Fade(bar_, 1, Theme::OPEN_SECONDS / 2))
                                     .Unscaled());
}

MapDrawBuildingsWindow::MapDrawBuildingsWindow()
    : MapDrawWindow("world/markers/build", "Build.Help"),
      moneyText_(middle().Add<IconLabel>("price", Place::Fill(16), Theme::COUNTER, Theme::IconOf(Currency::Money))) {}

MapEraseBuildingsWindow::MapEraseBuildingsWindow() : MapDrawWindow("world/markers/erase", "Erase.Help") {
    middle().Add<IconLabel>("title", Place::Fill(16), Theme::NAME, "ui/icons/bomb").SetKey("Hud.Demolish");
}

} // namespace corvanta
