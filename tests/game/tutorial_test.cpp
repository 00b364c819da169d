// A new player who does only what the robot points at: taps where an arrow is, swipes where the hand swipes, presses
// the bubble's button, and otherwise lets time pass.

#include "engine/scene/scene.h"
#include "engine/world/camera.h"
#include "game/map/map_test.h"
#include "map/map_state.h"
#include "map/map_window.h"
#include "map/world/map_world.h"
#include "simulation/save/new_game.h"
#include "tutorial/tutor.h"
#include "tutorial/tutorial_db.h"
#include "ui/widgets/tutorial_arrow.h"

#include <fmt/format.h>

#include <set>

namespace corvanta {
namespace {

using namespace std::chrono_literals;

/// Set it to a folder to get a picture of every step there.
constexpr const char* SHOTS_FOLDER = "CORVANTA_TUTORIAL_SHOTS";

constexpr float BOUNCE = 30;

class TutorialTest : public MapTest {
protected:
    /// What the robot asks for, as a place to touch.
    struct Pointer {
        std::string by; ///< The arrow, or "ok" for the bubble's button.
        Vec2 at;
        std::optional<Vec2> swipeTo;
        Rect arrow; ///< Where the arrow is drawn, which must be in sight.
    };

    void SetUp() override { EnterMap(NewGame()); }

    int stage() const { return logic().contexts().game().tutorial().stage; }
    bool isOver() const { return stage() >= std::ssize(TutorialDB::Of(*States::Instance().db()).data.array); }
    std::string stageName() const {
        const auto* sequence = Tutor::Instance().sequence();
        return sequence ? sequence->data->description : "none";
    }

    std::optional<Rect> bubble() const {
        if (const Widget* bubble = Find("tutorialMessage/bubble"))
            return bubble->screenRect();
        return std::nullopt;
    }

    std::optional<Pointer> Pointed() const {
        if (const Widget* ok = Find("tutorialMessage/ok"))
            return Pointer{"ok", ok->worldPosition(), {}, ok->screenRect()};
        if (Widget* swipe = Find("tutorialArrowSwipe/arrow")) {
            const Widget& list = Get("Panel/list");
            const Vec2 along = list.worldPosition() - swipe->worldPosition();
            return Pointer{"swipe", list.worldPosition() - along / 2.f, list.worldPosition() + along / 2.f,
                           PictureOf(*swipe)};
        }
        std::optional<Pointer> found;
        Scene::Instance().canvas().ForEach<TutorialArrow>([&](TutorialArrow& arrow) {
            if (arrow.isEnabled() && arrow.name() != "arrow")
                found =
                    Pointer{arrow.parent()->name() + "/" + arrow.name(), arrow.worldPosition(), {}, PictureOf(arrow)};
        });
        if (found)
            return found;
        if (!MapWindow::TryInstance() || !MapWindow::Instance().world().fieldTutorialArrow.isEnabled())
            return std::nullopt;
        SceneObject& field = MapWindow::Instance().world().fieldTutorialArrow;
        const Camera& camera = *Scene::Instance().camera();
        const Vec2 cell = camera.WorldToScreen(field.worldPosition());
        const Vec2 tip = camera.WorldToScreen(field.Find("Arrow")->worldPosition());
        return Pointer{"cell", cell, {}, Rect{glm::min(cell, tip), glm::max(cell, tip)}.Grown(20)};
    }

    static Rect PictureOf(Widget& arrow) { return arrow.Find("tip/picture")->asWidget()->screenRect(); }

    /// Does what is asked for, or lets time pass when nothing is.
    void Obey() {
        // The one thing done unasked: taking what the time away has brought.
        if (currentState() == "ResumeGameState") {
            Tap("Earnings/ok");
            return Wait(0.5);
        }
        SettleBubble();
        const std::optional<Pointer> pointer = Pointed();
        if (!pointer)
            return Idle();
        idleRounds_ = 0;
        Look(*pointer);
        if (isStuck)
            return;
        if (pointer->swipeTo)
            Drag(pointer->at, *pointer->swipeTo, 0.1);
        else
            TapAt(pointer->at);
        Wait(0.5 * (1 + repeats_)); // Some things want a while, such as energy to sell.
    }

    /// Lets the bubble slide in or out before it is looked at.
    void SettleBubble() {
        for (int frames = 0; frames < 30; ++frames) {
            const std::optional<Rect> before = bubble();
            Frame();
            if (before == bubble())
                return;
        }
    }

    /// A player who is shown nothing plays on for a while, or puts the game away and comes back later.
    void Idle() {
        if (bubble())
            return Wait(1); // It closes by itself.
        ++idleRounds_;
        if (idleRounds_ % 4 != 0)
            return Wait(4, 0.5);
        Suspend(std::chrono::duration_cast<TimeSpan>(away_));
        away_ = std::min<std::chrono::seconds>(away_ * 2, 12h);
        seenAway = true;
    }

    /// Checks that the arrow and what it points at are in sight, and keeps a picture of each new sight.
    void Look(const Pointer& pointer) {
        const Rect screen = Scene::Instance().canvas().screenRect();
        const std::string where =
            fmt::format("{} in {} at step {} of {}, on {}", pointer.by, currentState(),
                        Tutor::Instance().sequence() ? Tutor::Instance().sequence()->step : -1, stageName(), stage());
        EXPECT_TRUE(screen.Contains(pointer.at) && screen.Contains(pointer.arrow.center())) << where;
        if (pointer.by.ends_with("tutorialArrow")) {
            // The arrow bounces, but never that far away from what a tap at its place would hit.
            const std::vector<SceneObject*> hits = Scene::Instance().RaycastAll(pointer.at);
            Widget* const target = hits.empty() ? nullptr : hits.front()->asWidget();
            EXPECT_TRUE(target && pointer.arrow.Grown(BOUNCE).Overlaps(target->screenRect()))
                << "the arrow is away from its target: " << where;
        }
        if (pointer.by == "cell") {
            for (const Vec2 point : {pointer.at, pointer.arrow.center()})
                EXPECT_THAT(PicturesAt(point), IsEmpty()) << "the interface hides the arrow or its cell: " << where;
        }
        if (const auto message = bubble(); message && pointer.by != "ok") {
            EXPECT_FALSE(message->Contains(pointer.at)) << "the bubble hides the target of " << where;
            EXPECT_FALSE(message->Overlaps(pointer.arrow)) << "the bubble hides " << where;
        }
        seenStages.insert(stageName());
        if (const auto* sequence = Tutor::Instance().sequence(); sequence && sequence->isOnStep())
            seenKinds.insert(sequence->GetCurrentStep().type);
        seenScreens.insert(currentState());
        // A tap that neither moves the arrow nor earns anything has done nothing.
        const std::string sight =
            fmt::format("{} {:.0f} {:.0f} {}", where, pointer.at.x, pointer.at.y, logic().GetPlayerMoney().ToDouble());
        isStuck = (repeats_ = sight == lastSight_ ? repeats_ + 1 : 0) > 12;
        EXPECT_FALSE(isStuck) << "tapping " << where << " does nothing";
        lastSight_ = sight;
        const char* folder = std::getenv(SHOTS_FOLDER);
        if (folder && seenSights_.insert(where).second)
            SaveScreenshot(std::filesystem::path(folder) / fmt::format("{:03}-{:02}-{}-{}.png", seenSights_.size(),
                                                                       stage(), stageName(), currentState()));
    }

    void PlayToTheEnd(const std::function<void()>& before = [] {}) {
        for (int move = 0; move < 3000 && !isOver() && !isStuck; ++move) {
            before();
            Obey();
        }
        ASSERT_TRUE(isOver()) << "stuck in " << stageName() << " on " << currentState();
    }

    /// True the first time that a step is on the screen.
    bool isOnNewStep() {
        const auto* sequence = Tutor::Instance().sequence();
        return sequence && sequence->isOnStep() && seenSteps_.emplace(stage(), sequence->step).second;
    }

    Tutorial::TutorialStepType step() const { return Tutor::Instance().sequence()->GetCurrentStep().type; }

    void SetWealth(double money, double science) {
        logic().getEconomicContext().ReplaceMoney({money, 0}, {money, 0});
        logic().getEconomicContext().ReplaceScience({science, 0});
        logic().TickInternal();
    }

    std::set<std::string> seenStages;
    std::set<Tutorial::TutorialStepType> seenKinds;
    std::set<std::string> seenScreens;
    bool seenAway = false;
    bool isStuck = false;

private:
    std::string lastSight_;
    int repeats_ = 0;
    int idleRounds_ = 0;
    std::chrono::seconds away_ = 1min;
    std::set<std::string> seenSights_;
    std::set<std::pair<int, int>> seenSteps_;
};

TEST_F(TutorialTest, ANewPlayerWhoDoesWhatTheRobotShowsReachesTheEnd) {
    PlayToTheEnd();
    for (const auto& stage : TutorialDB::Of(*States::Instance().db()).data.array)
        EXPECT_TRUE(seenStages.contains(stage.description)) << stage.description;
    EXPECT_THAT(seenKinds, testing::SizeIs(9));
    EXPECT_TRUE(seenAway);
    EXPECT_EQ(logic().contexts().game().ascension().value, 0) << "the tutorial ends on the first level";
    EXPECT_EQ(savedGame().tutorial.stage, stage());
}

// Whatever the player does, the robot takes up the thread again, and the last stage is reached.
TEST_F(TutorialTest, QuittingAtEveryStepLosesNothing) {
    PlayToTheEnd([&] {
        if (!isOnNewStep())
            return;
        const int before = stage();
        Restart(before % 2 ? 0min : 5min);
        EXPECT_GE(stage(), before);
    });
}

TEST_F(TutorialTest, SpendingTheMoneyWithdrawsWhatItWouldBuy) {
    using enum Tutorial::TutorialStepType;
    std::set<int> spentIn;
    PlayToTheEnd([&] {
        const auto* sequence = Tutor::Instance().sequence();
        if (!sequence || !sequence->isOnStep() || !spentIn.insert(stage()).second)
            return;
        if (step() != Build && step() != Research && step() != Upgrade && step() != BuyStation)
            return;
        const std::string asked = stageName();
        const double money = logic().GetPlayerMoney().ToDouble(), science = logic().GetPlayerScience().ToDouble();
        SetWealth(0, 0);
        Wait(0.5);
        const std::optional<Pointer> pointer = Pointed();
        EXPECT_TRUE(!pointer || pointer->by == "TopBar/clickSellArrow") << asked << " is still pointed at";
        EXPECT_FALSE(bubble()) << asked << " is still asked for";

        // Until an office sells the energy, there is no other way to earn.
        const auto& buildings = logic().contexts().game().GetGroup(GameMatcher::Building).GetEntities();
        if (std::ranges::none_of(buildings, [](GameEntity building) { return building.building().id == "Office1"; }))
            SetWealth(money, science);
    });
}

TEST_F(TutorialTest, AFullStationIsClearedFirst) {
    PlayToTheEnd([&] {
        if (stageName() != "first_office" || !isOnNewStep())
            return;
        SetWealth(1e4, 0);
        std::vector<Point> cells;
        const Point camera = States::State<MapState>()->GetCameraPosition();
        for (Point cell; logic().FindPlaceForBuilding(camera, "Energy1", cell, true);)
            logic().PlayerBuild(*States::Instance().db()->buildings.FindById("Energy1"), {cell});
        SetWealth(1e4, 0);
        Restart();
    });
    EXPECT_TRUE(seenScreens.contains("MapEraseBuildingsState"));
}

TEST_F(TutorialTest, WhatIsDoneEarlyOrInBetweenIsNoHindrance) {
    SetWealth(1e4, 1e3);
    logic().PlayerBuyResearch(*States::Instance().db()->researches.GetResearch("Office1"));
    int round = 0;
    bool isAllCleared = false;
    PlayToTheEnd([&] {
        if (!isAllCleared && stageName() == "send_engineer" && currentState() == "ObstaclesPopupState") {
            // Every obstacle at once, in place of the engineer.
            Tap("removeAll/buy");
            platform.store.Approve();
            Wait(1, 0.1);
            isAllCleared = true;
        }
        if (currentState() != "MapState" || !isOnNewStep())
            return;
        // A sale, and a look at a panel.
        Tap("TopBar/sell");
        const std::string tab = ++round % 2 ? "upgrade" : "research";
        Tap("BottomBar/" + tab);
        Wait(0.5);
        Tap("BottomBar/" + tab);
        Wait(0.5);
    });
    EXPECT_FALSE(seenStages.contains("research_office") || seenStages.contains("save_for_research"));
    EXPECT_TRUE(isAllCleared);
}

// Every reactor that refuels itself counts as a refill, and the stage goes back to wait for a ship that still waits: so
// it starts over and over. Its hint brings the camera to the ship once, and then leaves it where the player puts it.
TEST_F(TutorialTest, TheRefuelHintBringsTheCameraToTheShipOnce) {
    constexpr Point SHIP{19, 18};
    PlayerSave save = With(Veteran({1, 4}), "Ship1", {SHIP}, 0);
    for (int reactor = 0; reactor < 6; ++reactor)
        save = With(save, "Energy1", {{16 + reactor, 20}}, 2 + 20 * reactor);
    save.map.researches.push_back({"Energy1.Refill"});
    save.tutorial.stage = StageNamed("refuel_ship");
    Play(save);
    ASSERT_EQ(stageName(), "refuel_ship");
    EXPECT_EQ(camera().GetCameraPosition(), SHIP);

    Drag({540, 700}, {540, 1100});
    const Point left = camera().GetCameraPosition();
    ASSERT_NE(left, SHIP);
    const std::string refuelStep = fmt::format("tutorial step-{}", (stage() + 1) * 100);
    int secondsElsewhere = 0;
    for (int second = 0; second < 180; ++second) {
        Wait(1, 0.25);
        secondsElsewhere += camera().GetCameraPosition() != left;
    }
    EXPECT_EQ(secondsElsewhere, 0);
    EXPECT_EQ(stageName(), "refuel_ship");
    EXPECT_EQ(log.Count(refuelStep), 1);
}

TEST_F(TutorialTest, AResetOfProgressStartsItOver) {
    bool isReset = false;
    PlayToTheEnd([&] {
        if (isReset || stageName() != "clear_with_tools")
            return;
        Tap("BottomBar/menu");
        for (int tap = 0; tap < 3; ++tap) {
            Wait(PointerRouter::DOUBLE_CLICK_SECONDS); // Each question is read before it is answered.
            Tap("Menu/reset");
        }
        Wait(1);
        isReset = true;
        EXPECT_EQ(stage(), 0);
    });
    EXPECT_TRUE(isReset);
}

} // namespace
} // namespace corvanta
