/*
 * Acts on widgets as a player would, with taps, drags, keys and several fingers, then checks
 * rectangles, callbacks and painted vertices. Screen positions have y growing upwards from the
 * bottom of a screen 1080 wide and 1920 high, even where a place is anchored to the top. Many of
 * the callbacks append to picked, whose contents tell which widget answered and how often.
 */
#include "driver/screen_driver.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/world/box_collider.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "support/log_recorder.h"

#include <gmock/gmock.h>

namespace corvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr FieldLook LOOK{"ui/frames/input", "ui/frames/input_focused", "ui/icons/arrow_down"};

struct WidgetsTest : testing::Test, ScreenDriver {
    // Runs before the members go, so the log still holds whatever the test body caused, and a
    // failure there fails any test of this fixture. What is logged while the engine shuts down
    // comes too late to count.
    ~WidgetsTest() override { EXPECT_THAT(log.failures(), IsEmpty()); }

    // Rows of 100 with gaps of 20 begin every 120 units, so thirty of them need 3580 and the 500
    // in view leave plenty to scroll. A click records the number of its row.
    ScrollView& AddListOfButtons() {
        auto& list = canvas.Add<ScrollView>("list", Place::BottomLeft({0, 0}, {400, 500}));
        auto& rows = list.SetContent<Column>(20.f);
        for (int i = 0; i < 30; ++i)
            rows.Add<Button>(std::to_string(i), Place::Top(0, 100)).OnClick([this, i] { picked.push_back(i); });
        return list;
    }

    std::vector<int> picked;
    LogRecorder log;
    Engine engine;
    Widget& canvas = Scene::Instance().canvas();
};

TEST_F(WidgetsTest, ChildrenFollowTheirAnchorsWhenTheParentIsResized) {
    auto& panel = canvas.Add("panel", Place::TopLeft({100, 20}, {400, 300}));
    auto& corner = panel.Add("corner", Place::BottomRight({10, 10}, {50, 50}));
    auto& strip = panel.Add("strip", Place::Top(10, 40).InsetX(30, 70));
    panel.SetSize({600, 500});
    // The panel keeps its top left corner at (100, 1900) and now reaches to (700, 1400). The
    // corner lies 10 in from the right and the bottom, so from 640 to 690 across; the strip, inset
    // by 30 and 70, runs from 130 to 630.
    EXPECT_EQ(corner.screenRect(), (Rect{{640, 1410}, {690, 1460}}));
    EXPECT_EQ(strip.screenRect(), (Rect{{130, 1850}, {630, 1890}}));
}

TEST_F(WidgetsTest, AListTellsTapsFromDragsClipsItsRowsAndGlidesToRest) {
    ScrollView& list = AddListOfButtons();
    // The list's top is at 500, so this is 170 below it, within row 1, which spans 120 to 220.
    TapAt({200, 330});
    EXPECT_THAT(picked, ElementsAre(1));

    // The drag starts and ends over buttons yet must click none of them, and the list has to glide
    // on by more than 100 after the release.
    Drag({200, 50}, {200, 450});
    const float released = list.offset();
    Wait(3);
    EXPECT_GT(list.offset(), released + 100);
    // Just above the list's top edge, where rows have now scrolled to: what is clipped from sight
    // must not take a tap either.
    TapAt({200, 550});
    EXPECT_THAT(picked, ElementsAre(1));

    // Back to the start, so that the drag pulls the content past its first row: the offset goes
    // below zero and must settle at exactly 0.
    Wheel({200, 200}, 100);
    Drag({200, 450}, {200, 50});
    EXPECT_LT(list.offset(), 0);
    Wait(1);
    EXPECT_EQ(list.offset(), 0);

    // Row 29 begins 29 * 120 = 3480 down, so the tap can reach it only once the list has been
    // scrolled there.
    Tap("list/29");
    EXPECT_THAT(picked, ElementsAre(1, 29));
}

TEST_F(WidgetsTest, AButtonClicksOnlyWhenReleasedOverItAndMayDestroyItself) {
    auto& button = canvas.Add<Button>("button", Place::BottomLeft({0, 0}, {200, 200}));
    // The function destroys the button that stores it and then still uses its captures, so the
    // button must keep it alive until it returns.
    button.OnClick([&] {
        button.Destroy();
        picked.push_back(1);
    });
    Drag({100, 100}, {500, 100});
    button.SetInteractable(false);
    Tap("button");
    EXPECT_THAT(picked, IsEmpty());

    button.SetInteractable(true);
    Tap("button");
    EXPECT_THAT(picked, ElementsAre(1));
    EXPECT_FALSE(Sees("button"));
}

TEST_F(WidgetsTest, AHeldButtonLooksPressedAndComesBackToRestHoweverItIsLetGo) {
    auto& button = canvas.Add<Button>("button", Place::BottomLeft({0, 0}, {200, 200}));
    // Compared exactly: the way back has to end on the resting values, not near them.
    const auto atRest = [&] { return button.scale() == Vec2(1) && button.tint() == Color(); };

    Press({100, 100});
    Wait(0.2);
    EXPECT_LT(button.scale().x, 1);
    EXPECT_LT(button.tint().r, 1);
    Release({100, 100});
    Wait(0.3);
    EXPECT_TRUE(atRest());

    Press({100, 100});
    Wait(0.2);
    // No frame runs between hiding and the check, so the pressed look has to be dropped at once,
    // not eased away.
    button.SetActive(false);
    button.SetActive(true);
    EXPECT_TRUE(atRest()) << "hidden while held";
    Release({100, 100});

    button.SetInteractable(false);
    Press({100, 100});
    Wait(0.2);
    EXPECT_TRUE(atRest()) << "not interactable";
    Release({100, 100});
}

TEST_F(WidgetsTest, ASliderFillsItsShareOfTheTrackAndCutsAShortFillInsteadOfSqueezingIt) {
    auto& slider = canvas.Add<Slider>("slider", Place::BottomLeft({0, 0}, {520, 60}), "ui/frames/gauge_track",
                                      "ui/frames/gauge_fill_green", 10.f);
    slider.SetMaxValue(4);
    // The fill has 520 less 10 at either end, so 500 stand for the greatest value, 4: 2 gives 250,
    // and 9 is cut to 4 and gives 500. -1 counts as 0, and 0.2 is worth 25, but the fill is kept
    // at least 40 wide and only 25 / 40 of it is shown.
    const std::pair<float, float> cases[]{{2, 250}, {9, 500}, {-1, 40}, {0.2f, 40}};
    for (const auto& [value, width] : cases) {
        slider.SetValue(value);
        EXPECT_FLOAT_EQ(slider.fill().size().x, width) << value;
    }
    EXPECT_FLOAT_EQ(slider.value(), 0.2f);
    EXPECT_FLOAT_EQ(slider.fill().fillAmount, 25.f / 40);

    // The track is now 1000 long, and 0.05 of it is 50, wide enough to need no cutting.
    slider.SetSize({1020, 60});
    EXPECT_FLOAT_EQ(slider.fill().size().x, 50) << "follows a resize";
}

TEST_F(WidgetsTest, TheWorldIsHitThroughTheCameraUnlessAWidgetCoversIt) {
    SceneObject& world = Scene::Instance().world();
    auto& camera = world.Add<Camera>("camera");
    camera.SetPosition({5, 5});
    auto& holder = world.Add("holder");
    // The tap at 5.2 is 0.6 below the box's centre and misses; the press at 5.4 is 0.4 below it
    // and hits. The click is heard by holder, although what was hit is its child.
    holder.Add<BoxCollider>("box").SetPosition({5, 5.8f});
    holder.pointer().clicked.Subscribe(holder, [&](const PointerEvent& event) { picked.push_back(event.id); });

    TapAt(camera.WorldToScreen({5, 5.2f}));
    Press(camera.WorldToScreen({5, 5.4f}), 3);
    Release(camera.WorldToScreen({5, 5.4f}), 3);
    canvas.Add<Widget>("cover").blocksPointer = true;
    TapAt(camera.WorldToScreen({5, 5.4f}));
    EXPECT_THAT(picked, ElementsAre(3));
}

TEST_F(WidgetsTest, AWidgetThatHoldsThePointerTakesItFromThoseBelowItAndWhatLiesUnder) {
    SceneObject& world = Scene::Instance().world();
    world.Add<Camera>("camera");
    auto& field = world.Add<BoxCollider>("field");
    field.size = Vec2(100);
    field.pointer().clicked.Subscribe(field, [&](const PointerEvent&) { picked.push_back(0); });
    auto& group = canvas.Add("group", Place::BottomLeft({0, 0}, {400, 400}));
    group.Add<Button>("button", Place::BottomLeft({0, 0}, {200, 200})).OnClick([&] { picked.push_back(1); });

    // The first tap lands on the button, so the group takes it and neither button nor field hears
    // of it. The second meets nothing in the group that takes the pointer, and goes through to the
    // field.
    group.holdsPointer = true;
    TapAt({100, 100});
    TapAt({300, 300});
    EXPECT_THAT(picked, ElementsAre(0)) << "only where nothing below the group takes the pointer";
    EXPECT_EQ(Scene::Instance().RaycastAll({100, 100}).front(), &group);

    group.holdsPointer = false;
    TapAt({100, 100});
    EXPECT_THAT(picked, ElementsAre(0, 1));
}

TEST_F(WidgetsTest, ACameraShowsAndHitsOnlyItsPartOfTheScreen) {
    SceneObject& world = Scene::Instance().world();
    auto& camera = world.Add<Camera>("camera");
    // The lower half, 1080 by 960: the camera's centre shows at (540, 480), and a tap at a height
    // of 1000 lies outside the view.
    camera.viewport = {{0, 0}, {1, 0.5f}};
    auto& field = world.Add<BoxCollider>("field");
    field.size = Vec2(10);
    field.pointer().clicked.Subscribe(field,
                                      [&](const PointerEvent& event) { picked.push_back(int(event.position.y)); });
    world.Add<SpriteRenderer>("seen", "world/buildings/lab_1");
    world.Add<SpriteRenderer>("above", "world/buildings/lab_1").SetPosition({0, 1.5f});

    EXPECT_EQ(camera.WorldToScreen({0, 0}), Vec2(540, 480));
    TapAt({540, 900});
    TapAt({540, 1000});
    EXPECT_THAT(picked, ElementsAre(900));
    const std::span<const Batch> batches = engine.Paint().batches();
    // One batch of four vertices is a single sprite; the one at 1.5 lies above the view and is
    // left out.
    ASSERT_EQ(batches.size(), 1U);
    EXPECT_EQ(batches[0].vertices.size(), 4U);
}

TEST_F(WidgetsTest, ThePointerEntersAndLeavesAndEachFingerHasItsOwnPress) {
    std::vector<std::string> trace;
    for (const auto& [name, left] : {std::pair("a", 0.f), std::pair("b", 400.f)}) {
        auto& button = canvas.Add<Button>(name, Place::BottomLeft({left, 0}, {200, 200}));
        // The handlers outlive this loop, so each holds its own copy of the name.
        const std::string id = name;
        button.OnClick([&trace, id] { trace.push_back(id + "!"); });
        button.pointer().entered.Subscribe(button, [&trace, id](const PointerEvent&) { trace.push_back(id + "+"); });
        button.pointer().exited.Subscribe(button, [&trace, id](const PointerEvent&) { trace.push_back(id + "-"); });
    }
    // The last place is off both buttons, so that b is left as well and the touches begin with
    // nothing entered.
    const Vec2 a{100, 100}, b{500, 100}, nowhere{800, 800};
    for (const Vec2 place : {a, b, nowhere})
        MoveTo(place);
    EXPECT_THAT(trace, ElementsAre("a+", "a-", "b+", "b-"));

    trace.clear();
    Press(a, 0);
    Press(b, 1);
    Release(a, 0);
    Release(b, 1);
    // A finger enters with its press and leaves after its click, whatever the other finger is
    // doing.
    EXPECT_THAT(trace, ElementsAre("a+", "b+", "a!", "a-", "b!", "b-"));

    trace.clear();
    Press(a, 0);
    MoveTo(b, 0);
    Release(b, 0);
    EXPECT_THAT(trace, ElementsAre("a+", "a-", "b+", "b-")) << "a finger that slid off clicks nothing";
}

TEST_F(WidgetsTest, TextWrapsShrinksAndKnowsWhenItDoesNotFit) {
    const std::string text = "Ships need an ore converter beside them";
    auto& hugging = canvas.Add<Label>("hugging", Place::Top(0, 0, 340), TextStyle().Wrapped(), text).HugHeight();
    // At a width of 340 the text breaks into two lines of 36 each.
    EXPECT_NEAR(hugging.size().y, 2 * 36, 1);

    auto& line = canvas.Add<Label>("line", Place::Center({0, 40}), TextStyle(), text).HugWidth();
    const float natural = line.size().x;
    // Text shrinks to fit, but only so far: three quarters of its natural width is still within
    // the limit, 0.6 is not.
    EXPECT_TRUE(line.HugWidth(natural * 0.75f).fits());
    EXPECT_FALSE(line.HugWidth(natural * 0.6f).fits());
}

TEST_F(WidgetsTest, AnOutlineIsAWiderStrokeInItsOwnColourBehindEachLetter) {
    const TextStyle style = TextStyle().Colored(Color::Hex(0xFFFFFF)).Outlined(4, Color::Hex(0x102030));
    canvas.Add<Label>("label", Place::Center({400, 60}), style, "Hi");
    const std::span<const Batch> batches = engine.Paint().batches();
    ASSERT_EQ(batches.size(), 1U);
    const std::vector<Vertex>& vertices = batches[0].vertices;
    // Two letters, each with an outline and a face, at four corners a quad. Both outlines come
    // first and so are painted behind: quads 0 and 1 belong to the faces in quads 2 and 3.
    ASSERT_EQ(vertices.size(), 4U * 4);

    const auto widthOf = [&](std::size_t quad) {
        return vertices[quad * 4 + 2].position.x - vertices[quad * 4].position.x;
    };
    for (std::size_t letter = 0; letter < 2; ++letter) {
        EXPECT_EQ(vertices[letter * 4].color, (std::array<std::uint8_t, 4>{0x10, 0x20, 0x30, 0xFF}));
        EXPECT_EQ(vertices[(letter + 2) * 4].color, (std::array<std::uint8_t, 4>{0xFF, 0xFF, 0xFF, 0xFF}));
        EXPECT_GT(std::abs(widthOf(letter)), std::abs(widthOf(letter + 2)));
    }
}

TEST_F(WidgetsTest, MarkupIsReadAndLinksAreFoundUnderThePointer) {
    auto& label = canvas.Add<Label>("label", Place::BottomLeft({0, 0}, {900, 40}), TextStyle().Left(),
                                    "<u><link=\"https://a.example/?x=1\">Terms</link></u> and <b>1 < 2</b> <odd>");
    EXPECT_EQ(label.LinkAt({30, 20}), "https://a.example/?x=1");
    EXPECT_EQ(label.LinkAt({120, 20}), std::nullopt);
    // A lone less-than sign and an unknown tag stay in the text, which leaves 21 characters.
    EXPECT_EQ(RichText::Parse(label.text(), true).characters.size(), std::string("Terms and 1 < 2 <odd>").size());
}

TEST_F(WidgetsTest, AFieldEditsByCharacterFiltersNumbersAndKeepsKeysToItself) {
    auto& name = canvas.Add<InputField>("name", Place::Top(0, 100), LOOK);
    auto& number = canvas.Add<InputField>("number", Place::Top(200, 100), LOOK, FieldContent::Integer);
    std::vector<std::string> ended;
    name.editEnded.Subscribe(name, [&](const std::string& text) { ended.push_back(text); });

    Tap("name");
    Type("Мирx");
    // The cursor steps back over the x, and Backspace then takes the whole letter before it, which
    // is two bytes long in UTF-8.
    PressKey(Key::Left);
    PressKey(Key::Backspace);
    PressKey(Key::F);
    EXPECT_FALSE(Input::WentDown(Key::F));

    Tap("number");
    // A minus counts only in front, and the letter and the dot are dropped, which leaves -12.
    Type("-1a.2-");
    PressKey(Key::Enter);
    EXPECT_THAT(ended, ElementsAre("Миx"));
    EXPECT_EQ(number.text(), "-12");
    EXPECT_FALSE(Input::hasKeyboardFocus());
}

TEST_F(WidgetsTest, ADropdownReportsOnlyAnotherChoice) {
    auto& dropdown = canvas.Add<Dropdown>("dropdown", Place::Top(100, 100), LOOK);
    dropdown.changed.Subscribe(dropdown, [&](int index) { picked.push_back(index); });
    dropdown.SetOptions({"one", "two"}, 0);
    // The first option is chosen already, so picking it closes the list and reports nothing; the
    // second reports its index, 1.
    for (const char* option : {"one", "two"}) {
        Tap("dropdown");
        Tap(option);
    }
    EXPECT_THAT(picked, ElementsAre(1));
    EXPECT_EQ(TextOf("dropdown"), "two");
    EXPECT_FALSE(Sees("DropdownList"));
}

} // namespace
} // namespace corvanta
