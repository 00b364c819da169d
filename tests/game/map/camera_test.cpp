/*
 * Sends gestures to a settled map and checks what the camera makes of them: pans, zooms, clicks,
 * drawing, glides and the slide of the backdrop. The fixture enters the map in its constructor,
 * and handlers tied to its owner turn events into lines of text in one shared list. A test can so
 * compare the kind, the cell and the order of what was reported in one go. Gestures go in as
 * screen points, which ScreenPointOf finds for a cell; results are read as cells, radii or
 * positions.
 */
#include "engine/world/box_collider.h"
#include "engine/world/camera.h"
#include "game/map/map_test.h"
#include "map/camera/right_button_trigger.h"

namespace corvanta {
namespace {

constexpr Vec2 MIDDLE{540, 960};
// Just left of the first station, so a gesture here meets neither a building nor an obstacle.
constexpr Point SPACE{14, 22};

class CameraTest : public MapTest {
protected:
    CameraTest() { Play(); }

    // The text is captured by value, as the reference would be dead when the event comes.
    void Record(const std::string& what, Event<Point>& event) {
        event.Subscribe(owner, [=, this](Point cell) { events.push_back(what + ' ' + cell.ToString()); });
    }

    void RecordGestures() {
        Record("click", camera().OnMapClick);
        Record("over", camera().OnCellOver);
        camera().OnDragModeSwitched.Subscribe(owner, [this](Point cell, MapDragMode mode) {
            events.push_back((mode == MapDragMode::Draw ? "draw " : "scroll ") + cell.ToString());
        });
    }

    Owner owner;
    std::vector<std::string> events;
};

TEST_F(CameraTest, TheMapFollowsADragAndStopsAtItsEdge) {
    RecordGestures();
    const Vec2 grabbed = ScreenPointOf({18, 19});
    Drag(grabbed, grabbed + Vec2(200, -300));
    // The cell that was grabbed must still lie under the finger, to within one unit of the screen.
    EXPECT_LT(glm::distance(ScreenPointOf({18, 19}), grabbed + Vec2(200, -300)), 1);
    EXPECT_THAT(events, Not(Contains(AnyOf(StartsWith("click"), StartsWith("draw")))));

    // More dragging than the map has room for, so that the camera runs into its limit.
    for (int i = 0; i < 5; ++i)
        Drag({100, 400}, {900, 1500});
    EXPECT_LT(glm::distance(camera().camera().visibleArea().min, camera().MapBounds().min), 1e-4);
    for (const auto& layer : world().backdrop.children()) {
        EXPECT_GT(layer->position().x, 0) << "it slides the way the map does";
        EXPECT_EQ(layer->asWidget()->screenRect().Intersection(Screen::rect()), Screen::rect());
    }
}

TEST_F(CameraTest, AtEitherEndOfItsRangeTheBackdropHasSlidItsWholeWay) {
    const struct {
        Vec2 from, to;
        // A pointer to a member lets one check read the min corner at one end of the range and the
        // max corner at the other.
        Vec2 Rect::*corner;
    } ends[] = {{{100, 400}, {900, 1500}, &Rect::min}, {{900, 1500}, {100, 400}, &Rect::max}};
    for (const float wheel : {0.f, 2.f}) {
        Wheel(MIDDLE, wheel);
        for (const auto& [from, to, corner] : ends) {
            for (int i = 0; i < 6; ++i)
                Drag(from, to);
            for (const auto& layer : world().backdrop.children())
                EXPECT_LT(glm::distance(layer->asWidget()->screenRect().*corner, Screen::rect().*corner), 0.5f)
                    << layer->name() << " at the zoom of radius " << camera().radius();
        }
    }
}

TEST_F(CameraTest, TheWheelAndAPinchZoomWithinLimits) {
    const float first = camera().radius();
    Wheel(MIDDLE, 1);
    EXPECT_LT(camera().radius(), first);
    Pinch(MIDDLE, 600, 200);
    EXPECT_GT(camera().radius(), first);

    // A hundred notches overshoot by far, so the radius comes to rest on its limits: 0.83 closest,
    // 3.3 farthest.
    Wheel(MIDDLE, 100);
    EXPECT_FLOAT_EQ(camera().radius(), 0.83f);
    Wheel(MIDDLE, -100);
    EXPECT_FLOAT_EQ(camera().radius(), 3.3f);

    // For this wide view the map's own width sets a lower limit, 1.6 instead of 3.3, and a drag
    // then leaves the camera at the centre of its bounds.
    camera().UpdateSize(1.8f, 1);
    EXPECT_FLOAT_EQ(camera().radius(), 1.6f) << "no wider than the map";
    Drag(MIDDLE, MIDDLE + Vec2(200));
    EXPECT_LT(glm::distance(camera().camera().position(), camera().MapBounds().center()), 1e-4);
}

TEST_F(CameraTest, APressHeldStillDrawsInsteadOfPanning) {
    RecordGestures();
    const Vec2 before = camera().camera().position();
    // The press rests for 0.6 seconds before it moves, which turns it into drawing. The cell under
    // it is reported again once drawing begins, then the next cell, and the release switches back
    // to scrolling.
    Drag(ScreenPointOf(SPACE), ScreenPointOf(SPACE + Point::right), 0.6);
    EXPECT_THAT(events,
                ElementsAre("over {14, 22}", "draw {14, 22}", "over {14, 22}", "over {15, 22}", "scroll {15, 22}"));
    EXPECT_EQ(camera().camera().position(), before);
}

TEST_F(CameraTest, ATapThatSlipsOntoAnotherCellIsNoClick) {
    RecordGestures();
    // The press and the release are only 8 units apart but on either side of a cell border, so it
    // is the change of cell that prevents the click.
    const Vec2 edge = (ScreenPointOf(SPACE) + ScreenPointOf(SPACE + Point::right)) / 2.f;
    Press(edge - Vec2(4, 0));
    MoveTo(edge + Vec2(4, 0));
    Release(edge + Vec2(4, 0));
    EXPECT_THAT(events, Not(Contains(StartsWith("click"))));
    TapCell(SPACE);
    EXPECT_EQ(events.back(), "click {14, 22}");
}

// A tap glides to its subject and then opens its popup; a hint only glides.
TEST_F(CameraTest, OfTheGlidesThatCallBackOnlyTheLatestDoes) {
    const auto callback = [this](std::string what) { return [this, what] { events.push_back(what); }; };
    camera().FocusAt(SPACE, 0.2f, callback("tap"));
    camera().FocusAt(SPACE + Point::up, 0.2f);
    Wait(0.5);
    EXPECT_THAT(events, ElementsAre("tap")) << "a glide that calls nothing back leaves the earlier one's call";

    camera().FocusAt(SPACE, 0.2f, callback("first"));
    Frame();
    camera().FocusAt(SPACE + Point::right, 0.2f, callback("second"));
    Wait(0.5);
    EXPECT_THAT(events, ElementsAre("tap", "second"));
}

TEST_F(CameraTest, AResizedWindowIsReportedOnce) {
    camera().GetComponent<OrientationTrigger>()->OnResolutionChange.Subscribe(
        owner, [this] { events.emplace_back("resized"); });
    Screen::Instance().pixelSize = {720, 1280};
    // Several frames pass at the new size, and only the first may report it.
    Wait(0.2);
    EXPECT_THAT(events, ElementsAre("resized"));
}

TEST_F(CameraTest, AMouseButtonClicksOnlyIfItGoesDownAndUpOverTheObject) {
    auto& box = world().Add<BoxCollider>("Box");
    // Placed where the camera looks, so that the box lies under the middle of the screen.
    box.offset = camera().camera().position();
    box.size = Vec2(0.2f);
    box.priority = 1;
    auto& trigger = box.AddComponent<RightButtonTrigger>();
    trigger.onRightDown.Subscribe(owner, [this](const auto&) { events.emplace_back("down"); });
    // The release is reported even away from the box, provided the press began on it; the missing
    // intersection tells the two apart.
    trigger.onRightUp.Subscribe(owner,
                                [this](const auto& e) { events.emplace_back(e.intersection ? "up" : "up away"); });
    trigger.onRightClick.Subscribe(owner, [this](const auto&) { events.emplace_back("click"); });

    const auto rightDrag = [this](Vec2 from, Vec2 to) {
        MoveTo(from);
        Input::Post(Input::Press{from, MOUSE_POINTER, MouseButton::Right});
        Frame();
        MoveTo(to);
        Input::Post(Input::Release{to, MOUSE_POINTER, MouseButton::Right});
        Frame();
        // Returns the list and empties it, so that each drag is judged by its own events.
        return std::exchange(events, {});
    };
    const Vec2 away = MIDDLE + Vec2(300);
    EXPECT_THAT(rightDrag(MIDDLE, MIDDLE), ElementsAre("down", "up", "click"));
    EXPECT_THAT(rightDrag(MIDDLE, away), ElementsAre("down", "up away"));
    EXPECT_THAT(rightDrag(away, MIDDLE), IsEmpty());
}

} // namespace
} // namespace corvanta
