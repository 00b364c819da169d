// A new player who does only what the robot points at: taps where an arrow is, swipes where the hand swipes, presses
// the bubble's button, and otherwise lets time pass.

#include "engine/scene/scene.h"
#include "engine/world/camera.h"
#include "game/game_test.h"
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

class TutorialTest : public GameTest {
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
    bool isOver() const { return stage() >= std::ssize(TutorialDB::Instance().data.array); }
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
        if (const auto message = bubble(); message && pointer.by != "ok") {
            EXPECT_FALSE(message->Contains(pointer.at)) << "the bubble hides the target of " << where;
            EXPECT_FALSE(message->Overlaps(pointer.arrow)) << "the bubble hides " << where;
        }
        seenStages.insert(stageName());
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
        for (int move = 0; move < 1500 && !isOver() && !isStuck; ++move) {
            before();
            Obey();
        }
        ASSERT_TRUE(isOver()) << "stuck in " << stageName() << " on " << currentState();
    }

    std::set<std::string> seenStages;
    bool seenAway = false;
    bool isStuck = false;

private:
    std::string lastSight_;
    int repeats_ = 0;
    int idleRounds_ = 0;
    std::chrono::seconds away_ = 1min;
    std::set<std::string> seenSights_;
};

TEST_F(TutorialTest, ANewPlayerWhoDoesWhatTheRobotShowsReachesTheEnd) {
    PlayToTheEnd();
    for (const auto& stage : TutorialDB::Instance().data.array)
        EXPECT_TRUE(seenStages.contains(stage.description) || stage.description.starts_with("more_reactors"))
            << stage.description;
    EXPECT_EQ(logic().contexts().game().ascension().value, 0);
    EXPECT_EQ(savedGame().tutorial.stage, stage());
}

} // namespace
} // namespace corvanta
