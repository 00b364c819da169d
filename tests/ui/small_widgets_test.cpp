/*
 * Checks small pieces of the interface on a real canvas: anchors that keep widgets out of the
 * notches, a button with three enabling flags, and an arrow that follows its target. Widgets are
 * added to the canvas and frames are run, so that the components act as they would in play; then
 * placements, colours and positions are read back. The anchor tests set the safe area of the
 * screen first and compare with a strip whose place and size are known.
 */
#include "driver/screen_driver.h"
#include "engine/scene/scene.h"
#include "engine/screen.h"
#include "services/services_fixture.h"
#include "ui/widgets/safe_zone.h"
#include "ui/widgets/simple_button.h"
#include "ui/widgets/tutorial_arrow.h"

namespace corvanta {
namespace {

class SmallWidgetsTest : public ServicesTest, public ScreenDriver {
protected:
    void TearDown() override { EXPECT_THAT(log.failures(), IsEmpty()); }

    /// A strip that fills the canvas's width, 200 high and 300 above the canvas's bottom edge.
    Widget& Strip(const std::string& name, SafeZoneEdges edges) {
        auto& strip = Scene::Instance().canvas().Add<Widget>(name, Place::Bottom(300, 200));
        // The anchor gets its edges here, and the frame that follows gives it the chance to act
        // before the strip is returned.
        strip.AddComponent<SafeZoneAnchor2>(edges);
        ScreenDriver::Frame();
        return strip;
    }

    SafeZone safeZone;
};

TEST_F(SmallWidgetsTest, AnchorsKeepClearOfTheNotchesFromTheFirstFitOn) {
    // 80 units lost at the top, 40 at the bottom.
    Screen::Instance().safeArea = {{0, 40}, {Screen::WIDTH, Screen::HEIGHT - 80}};
    // What Strip() asks for, to compare with as long as no fit has taken place.
    const Placement unfitted = Place::Bottom(300, 200);
    // The top edge moves a strip down by the 80 lost there, 300 to 220. The bottom edge makes it
    // taller by 40, 200 to 240, and the raised position lifts it by 40 to 340. With both top and
    // raised only the lift counts, otherwise the last row would give 260.
    const struct {
        const char* name;
        SafeZoneEdges edges;
        float offsetY, sizeY;
    } cases[] = {
        {"top", {.top = true}, 300 - 80, 200},
        {"bottom", {.bottom = true}, 300, 240},
        {"raised", {.bottomAnchoredPosition = true}, 340, 200},
        {"topAndRaised", {.top = true, .bottomAnchoredPosition = true}, 340, 200},
    };
    std::vector<Widget*> strips;
    for (const auto& each : cases)
        strips.push_back(&Strip(each.name, each.edges));
    for (const Widget* strip : strips)
        EXPECT_EQ(strip->placement().offset, unfitted.offset) << strip->name() << " moved before the first fit";

    // The first fit. Until this call the anchors leave their strips alone, and afterwards a new
    // anchor no longer has to wait for it.
    SafeZoneAnchor2::UpdateInstances();
    strips.push_back(&Strip("late", {.top = true}));
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        EXPECT_EQ(strips[index]->placement().offset.y, cases[index].offsetY) << cases[index].name;
        EXPECT_EQ(strips[index]->placement().size.y, cases[index].sizeY) << cases[index].name;
    }
    EXPECT_EQ(strips.back()->placement().offset.y, 300 - 80) << "an anchor made later fits itself at once";
    // The two pairs given above are corners: y runs from 40 to 1840, which makes a height of 1800.
    EXPECT_TRUE(log.Contains("Safe Area (x:0, y:40, width:1080, height:1800)"));

    // Now the whole screen is free. Reading the area again would put the strip back at 300, and
    // applying the old one twice would put it at 140.
    Screen::Instance().safeArea = Screen::Instance().rect();
    SafeZoneAnchor2::UpdateInstances();
    EXPECT_EQ(strips[0]->placement().offset.y, 300 - 80) << "the safe area is read once";
    EXPECT_EQ(log.Count("Safe Area"), 1);
}

TEST_F(SmallWidgetsTest, TheSimplerAnchorFitsItselfWhenItWakes) {
    Screen::Instance().safeArea = {{0, 40}, {Screen::WIDTH, Screen::HEIGHT - 80}};
    using enum VerticalAnchorType;
    // No call to UpdateInstances is needed for this anchor. Stretch does what Top and Bottom do
    // together, while TopStretched keeps the offset and adds the 80 to the height, 200 to 280.
    const struct {
        VerticalAnchorType anchor;
        float offsetY, sizeY;
    } cases[] = {
        {Center, 300, 200}, {Top, 220, 200}, {Bottom, 300, 240}, {Stretch, 220, 240}, {TopStretched, 300, 280}};
    for (const auto& [anchor, offsetY, sizeY] : cases) {
        auto& strip = Scene::Instance().canvas().Add<Widget>("strip", Place::Bottom(300, 200));
        strip.AddComponent<SafeZoneAnchor>(anchor);
        ScreenDriver::Frame();
        EXPECT_EQ(strip.placement().offset.y, offsetY) << static_cast<int>(anchor);
        EXPECT_EQ(strip.placement().size.y, sizeY) << static_cast<int>(anchor);
        // The next case adds a strip of the same name to the same canvas.
        strip.Destroy();
    }
}

TEST_F(SmallWidgetsTest, AButtonIsEnabledOnlyWhileAllThreeFlagsAre) {
    auto& button = Scene::Instance().canvas().Add<SimpleButton>("button", Place::Center({400, 160}), "green");
    // Also checks that colour and content agree with the state, so each call tests the whole look
    // of the button.
    const auto isEnabled = [&] {
        const bool interactable = button.isInteractable();
        EXPECT_EQ(button.shownColor(), interactable ? "green" : "grey");
        EXPECT_EQ(button.ContentEnabled().isActive(), interactable);
        EXPECT_EQ(button.ContentDisabled().isActive(), !interactable);
        return interactable;
    };
    EXPECT_TRUE(isEnabled());

    using Setter = void (SimpleButton::*)(bool);
    // Turns off one flag at a time, as any one of them has to be enough to disable the button.
    for (const Setter set : {&SimpleButton::SetEnabled1, &SimpleButton::SetEnabled2, &SimpleButton::SetEnabled3}) {
        (button.*set)(false);
        EXPECT_FALSE(isEnabled());
        // Sets all three, since the loop does not know which flag the pointer stands for.
        button.SetEnabled1(true);
        button.SetEnabled2(true);
        button.SetEnabled3(true);
        EXPECT_TRUE(isEnabled());
    }

    button.SetEnabled2(false);
    button.setColor("red");
    EXPECT_EQ(button.shownColor(), "red") << "a new colour shows at once, whatever the flags";
    // Brings the colour back in line with the flags. The red is not lost by this and returns when
    // the button is enabled again.
    button.UpdateState();
    EXPECT_EQ(button.shownColor(), "grey");
    button.SetEnabled2(true);
    EXPECT_EQ(button.shownColor(), "red");
}

TEST_F(SmallWidgetsTest, AnArrowAtTheEndOfAnEdgeStaysThereAsItsTargetMoves) {
    Widget& canvas = Scene::Instance().canvas();
    auto& target = canvas.Add<Widget>("target", Place::Center({200, 100}));
    auto& arrow = canvas.Add<TutorialArrow>("arrow");
    // The last argument is a position along the edge, from its middle, in halves of its length:
    // 0.5 on a target 200 wide is 0.5 * 100 = 50 to the right.
    arrow.PointAt(target, TutorialArrow::Pointing::Down, 0.5f);
    ScreenDriver::Frame();
    EXPECT_EQ(arrow.worldPosition(), target.worldPosition() + Vec2(50, 0));

    // Moves the target without a new PointAt; the arrow has to follow by itself in the next frame.
    target.SetPlacement(Place::Center({200, 100}, {-300, 40}));
    ScreenDriver::Frame();
    EXPECT_EQ(arrow.worldPosition(), target.worldPosition() + Vec2(50, 0));

    // For Left the position runs along the height of 100, so -1 is the lower end, 50 below the
    // middle.
    arrow.PointAt(target, TutorialArrow::Pointing::Left, -1);
    ScreenDriver::Frame();
    EXPECT_EQ(arrow.worldPosition(), target.worldPosition() + Vec2(0, -50));
}

} // namespace
} // namespace corvanta
