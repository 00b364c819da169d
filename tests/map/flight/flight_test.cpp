/*
 * Sends craft on round trips from a building at HOME and checks their timing, pose and path. Park
 * makes every event of a craft append a word to `stages`, Send clears that string and starts a
 * trip as a routine of the building, and SecondsUntil runs the game until a given word has
 * appeared. A complete trip reads "left arrived returning landing landed ". The super ship has no
 * such stages and is tested by its position and its arrival event.
 */
#include "base/random.h"
#include "data/design/records.h"
#include "driver/screen_driver.h"
#include "engine/animation/animator.h"
#include "engine/world/sprite_renderer.h"
#include "map/flight/craft_templates.h"
#include "map/flight/super_ship_view.h"
#include "map/near.h"
#include "map/sorting_layers.h"
#include "support/log_recorder.h"

namespace corvanta {
namespace {

using namespace testing;

constexpr Vec2 HOME{1, 1}, TARGET{4, 3};

class FlightTest : public Test, protected ScreenDriver {
protected:
    FlightTest() { building.SetPosition(HOME); }
    // The body runs before the members are destroyed, so the recorder can still be asked, and each
    // test also fails on a logged failure.
    ~FlightTest() override { EXPECT_THAT(log.failures(), IsEmpty()); }

    FlyingObjectView& Park(std::unique_ptr<FlyingObjectView> made, BuildingType type, int level = 0) {
        // A deque leaves its elements in place when it grows at the end, so the reference given to
        // Init stays valid while more craft are parked.
        const BuildingData& data = designs.emplace_back(BuildingData{.type = type, .tier = tier});
        FlyingObjectView& craft = building.Adopt("craft", std::move(made));
        craft.Init(data, level);
        craft.OnStartAnimEnded.Subscribe(craft, [this] { stages += "left "; });
        craft.OnTargetLandingReady.Subscribe(craft, [this] { stages += "arrived "; });
        craft.OnTargetStartAnimEnded.Subscribe(craft, [this] { stages += "returning "; });
        craft.OnLandingReady.Subscribe(craft, [this] { stages += "landing "; });
        craft.OnLanded.Subscribe(craft, [this](FOView&) { stages += "landed "; });
        return craft;
    }

    FlyingObjectView& ParkRocket() {
        const Sprite& picture = *Assets::GetSprite("world/buildings/ship_1#rocket");
        return Park(CraftTemplates::Rocket(picture, {0, 0.04f}, {0, -0.07f}), BuildingType::Ship);
    }

    void Send(FlyingObjectView& craft, Vec2 to = TARGET) {
        stages.clear();
        building.StartRoutine(craft.TryToStartAnim(HOME, to));
    }

    // Searches everything since the last Send, so a stage that has already passed gives about 0
    // seconds.
    double SecondsUntil(std::string_view stage) {
        const double start = Time::time();
        WaitUntil([&] { return stages.find(stage) != std::string::npos; }, 90);
        return Time::time() - start;
    }

    LogRecorder log;
    Random random{7};
    Engine engine;
    int tier = 1;
    std::deque<BuildingData> designs;
    std::string stages;
    SceneObject& building = Scene::Instance().world().Add("building");
};

TEST_F(FlightTest, ARocketWaitsTurnsAlongItsPathAndLandsUpright) {
    FlyingObjectView& rocket = ParkRocket();
    const Vec2 parked = rocket.sprite.worldPosition();
    EXPECT_EQ(rocket.sprite.sortingLayer, SortingLayer::LANDED);

    Send(rocket);
    EXPECT_THAT(SecondsUntil("left"), AllOf(Ge(11), Lt(28.2)));
    EXPECT_NE(building.Find("startFx"), nullptr);
    EXPECT_EQ(rocket.sprite.sortingLayer, SortingLayer::FLYING);

    Wait(3);
    // Rotation is 0 with the nose up and negative when turned clockwise. The straight line from
    // (1, 1) to (4, 3) would need about -56 degrees, and the bounds leave room for the bend of the
    // path.
    EXPECT_THAT(rocket.sprite.rotation(), AllOf(Lt(-20), Gt(-90))) << "its nose points up and to the right";
    EXPECT_TRUE(rocket.Find("body/sprite/flame")->isEnabled());
    SecondsUntil("arrived");
    EXPECT_EQ(rocket.sprite.rotation(), 0);
    EXPECT_THAT(rocket.worldPosition(), Near(TARGET));
    // The rocket rests at its target for seven seconds before it starts back.
    EXPECT_NEAR(SecondsUntil("returning"), 7, 0.1);

    Wait(3);
    // The way home leads from x = 4 to x = 1, so the picture is mirrored, and it must be turned
    // back after landing.
    EXPECT_TRUE(rocket.sprite.flipX);
    SecondsUntil("landed");
    EXPECT_EQ(stages, "left arrived returning landing landed ");
    EXPECT_THAT(rocket.sprite.worldPosition(), Near(parked));
    EXPECT_FALSE(rocket.sprite.flipX);
    EXPECT_FALSE(rocket.Find("body/sprite/flame")->isEnabled());
    EXPECT_EQ(rocket.sprite.sortingLayer, SortingLayer::LANDED);

    // A second trip shows that the craft can be sent again after landing. Its wait has bounds of
    // its own, lower than those of the first.
    Send(rocket);
    EXPECT_THAT(SecondsUntil("left"), AllOf(Ge(10), Lt(19.1)));
}

TEST_F(FlightTest, NoCraftJumpsAtAnyStageOfItsTrip) {
    const std::array everyCraft{&ParkRocket(), &Park(CraftTemplates::Shuttle({0, 0.08f}), BuildingType::Office),
                                &Park(CraftTemplates::EnergyAstronaut({0, -0.06f}), BuildingType::Energy),
                                &Park(CraftTemplates::RefillAstronaut({0, -0.05f}), BuildingType::Refiller)};
    // The craft share one building and one `stages` string, so each must have landed before the
    // next is sent.
    for (FlyingObjectView* craft : everyCraft) {
        Vec2 last = craft->sprite.worldPosition(), lastStep{0};
        float worstJerk = 0;
        Send(*craft);
        while (!stages.ends_with("landed ")) {
            Frame();
            // The exchange stores the new position and yields the old one, so `step` is the
            // movement of this frame. The next line compares it with the step before: even motion
            // gives 0, while a sudden jump of one unit gives about 1.
            const Vec2 now = craft->sprite.worldPosition(), step = now - std::exchange(last, now);
            worstJerk = std::max(worstJerk, glm::distance(step, std::exchange(lastStep, step)));
        }
        EXPECT_LT(worstJerk, 16 / PIXELS_PER_UNIT) << craft->sprite.sprite()->address;
    }
}

TEST_F(FlightTest, EachTripHasASpeedOfItsOwnWithinATenth) {
    FlyingObjectView& craft = Park(std::make_unique<FlyingObjectView>(), BuildingType::Energy);
    // The same curve as the outward flight, so length divided by the seconds between "left" and
    // "arrived" is the mean speed, expected to be 1 unit per second give or take 0.11.
    const float length = MovingCurve(HOME, craft.landing.startDir, TARGET, craft.landing.targetLandingDir).Length();
    std::set<int> frames;
    for (int trip = 0; trip < 4; ++trip) {
        Send(craft);
        EXPECT_LT(SecondsUntil("left"), 0.1);
        const double seconds = SecondsUntil("arrived");
        EXPECT_NEAR(length / seconds, 1, 0.11);
        // Durations are compared in whole frames. Four trips must give at least three different
        // ones, so a single coincidence is tolerated.
        frames.insert(static_cast<int>(seconds / FRAME));
        SecondsUntil("landed");
    }
    EXPECT_GT(frames.size(), 2);
}

TEST_F(FlightTest, APathOfNoLengthEndsAtOnce) {
    FlyingObjectView& craft = Park(std::make_unique<FlyingObjectView>(), BuildingType::Energy);
    // With start and target equal and no directions the curve has length 0, the case in which
    // progress cannot be had by dividing by the length. One frame must be enough to leave and
    // arrive.
    craft.landing = {.startDir{0, 0}, .targetLandingDir{0, 0}, .targetStartDir{0, 0}, .landingDir{0, 0}};
    Send(craft, HOME);
    Frame();
    EXPECT_EQ(stages, "left arrived ");
    SecondsUntil("landed");
    EXPECT_THAT(craft.worldPosition(), Near(HOME));
}

TEST_F(FlightTest, TheEnergyAstronautWearsTheSuitOfHisPlantsLevelAndLooksWhereHeFlies) {
    // Pairs of plant level and expected suit. Levels 3 and 4 lie on either side of a change, and
    // 17 and 40 share the last suit tested.
    for (const auto& [level, suit] : {std::pair{0, 1}, {3, 1}, {4, 2}, {17, 6}, {40, 6}}) {
        FlyingObjectView& astronaut = Park(CraftTemplates::EnergyAstronaut({0, 0}), BuildingType::Energy, level);
        // The target lies below HOME, yet the path first climbs, so both flying poses occur in one
        // trip.
        Send(astronaut, {1.5f, -1});
        SecondsUntil("left");
        Wait(0.2);
        EXPECT_TRUE(astronaut.animator->IsIn("FlyUp"));
        Wait(4);
        EXPECT_TRUE(astronaut.animator->IsIn("FlyDown"));
        EXPECT_THAT(astronaut.sprite.sprite()->address, HasSubstr(fmt::format("space_worker_fly_{}up", suit)));

        // The astronaut is destroyed in mid-trip while the routine that moves him belongs to the
        // building, which is therefore switched off meanwhile.
        building.SetActive(false);
        astronaut.Destroy();
        building.SetActive(true);
    }
}

TEST_F(FlightTest, AShuttleLooksLikeItsOfficesTier) {
    // Park copies the tier into the building's data, so it has to be set first.
    tier = 4;
    EXPECT_EQ(Park(CraftTemplates::Shuttle({0, 0}), BuildingType::Office).sprite.sprite()->address,
              "world/craft/shuttle_4");
}

TEST_F(FlightTest, TheSuperShipCrossesTheMapAndReportsOnlyARealArrival) {
    int arrivals = 0;
    const auto launch = [&]() -> SuperShipView& {
        auto& ship = building.Add<SuperShipView>("ship");
        ship.shipBounds = Rect::Around({0, 0}, {2, 2});
        ship.speed = 4;
        ship.OnArrived.Subscribe(building, [&] { ++arrivals; });
        // The map reaches 5 by 7 units from its centre and the ship 1 by 1 from its own, so the
        // ship starts just outside at (6, 8) and ends at (-6, -8). That is 20 units, or 5 seconds
        // at speed 4.
        ship.Init(Rect::Around({0, 0}, {10, 14}));
        return ship;
    };

    SuperShipView& ship = launch();
    SuperShipView& lost = launch();
    EXPECT_THAT(ship.worldPosition(), Near(6, 8));
    Wait(4.9);
    // Destroyed a tenth of a second before it would arrive. Both ships add to the same counter, so
    // a false report would make it 2.
    lost.Destroy();
    EXPECT_EQ(arrivals, 0);
    Wait(0.2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_THAT(ship.worldPosition(), Near(-6, -8));
}

} // namespace
} // namespace corvanta
