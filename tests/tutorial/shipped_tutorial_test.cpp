// Plays the shipped stages on the shipped design, as someone who does what the robot asks and otherwise waits.

#include "simulation/save/new_game.h"
#include "tutorial/tutorial_fixture.h"

#include <set>

namespace corvanta {
namespace {

constexpr int FIRST_STATION_FOR_SALE = 2;

// Plays on the real design and stages. PlayToTheEnd alternates between obeying the hint on the
// screen and waiting for one, and each test steps in through its callback, ahead of the move. What
// the robot asked for is recorded in seenKinds and seenStages.
class ShippedTutorial : public TutorialFixture {
protected:
    ShippedTutorial() {
        // The design has to be loaded before NewGame builds a save from it, and Enter comes last
        // because it starts the game with both the stages and the save.
        keeper.OnProfilesLoaded(Profiles::Load());
        db().Init();
        stages.emplace(BuildInfo::assetFolder());
        save = NewGame();
        Enter();
    }

    // One fixed spot, handed to every search for a cell so that the searches agree on where to
    // look.
    Point camera() const { return db().maps.FindLastLevelData(0)->GetStation(0)->point + Point{3, 3}; }
    // Reads through the current sequence, so it may be called only while there is one.
    std::string stageName() const { return tutor->sequence()->data->description; }

    /// `before` is called ahead of every move and every wait.
    void PlayToTheEnd(const std::function<void()>& before = [] {}) {
        // The limit of 3000 moves turns a tutorial that no longer advances into a failure instead
        // of an endless loop.
        for (int move = 0; move < 3000 && tutor->IsSequenceActive(); ++move) {
            before();
            // Looked at after the callback, which may have restarted the game, withdrawn the hint
            // or even ended the sequence.
            if (screen.hint)
                Obey(*screen.hint);
            else if (tutor->IsSequenceActive())
                Wait();
        }
        ASSERT_FALSE(tutor->IsSequenceActive()) << "stuck in " << stageName() << " with " << money().ToDouble();
    }

    // The hint is taken by value, as a move can change what is on the screen while its id is still
    // in use.
    void Obey(FakeScreen::Hint hint) {
        seenKinds.insert(hint.kind);
        seenStages.insert(stageName());
        patience_ = 1;
        Point cell;
        if (hint.kind == "Window") {
            tutor->OnTutorialWindowClose();
        } else if (hint.kind == "Sell") {
            Ticks(10);
            logic->PlayerSellEnergy();
        } else if (hint.kind == "Build") {
            // On a full station this move only clears room; the building follows when the hint is
            // obeyed again.
            if (logic->FindPlaceForBuilding(camera(), hint.id, cell, true))
                Build(hint.id, {cell});
            else
                MakeRoomFor(hint.id);
        } else if (hint.kind == "Research") {
            const ResearchData& research = *db().researches.GetResearch(hint.id);
            // The robot must not ask for a research that the player cannot buy yet.
            EXPECT_TRUE(logic->IsResearchUnlocked(research.queue)) << hint.id;
            logic->PlayerBuyResearch(research);
        } else if (hint.kind == "Upgrade") {
            logic->PlayerBuyUpgrade(*db().upgrades.FindUpgrade(hint.id));
        } else if (hint.kind == "Station") {
            logic->PlayerBuyStation(FIRST_STATION_FOR_SALE);
        } else if (hint.kind == "Refill" && logic->FindShipToRefill(camera(), cell)) {
            logic->PlayerRefill(cell);
        } else if (logic->FindObstacle(camera(), cell)) {
            // Hints with no branch of their own end up here. Tools are paid for, and the rest goes
            // the free way.
            logic->PlayerRemoveObstacle(cell,
                                        hint.kind == "Tools" ? RemoveObstacleType::Paid : RemoveObstacleType::Free);
        }
        Ticks(1);
    }

    void MakeRoomFor(const std::string& building) {
        logic->PlayerErase(logic->FindPlacesToEraseForBuilding(camera(), building, true));
        hadToDemolish = true;
    }

    /// Ever longer while nothing is shown, in ticks that count for many, as time away does.
    void Wait() {
        // One forced tick stands for patience_ ticks: the count per update goes up and the rate
        // per second goes down by the same factor. Both are put back afterwards, so that the ticks
        // after a move run at the normal pace.
        settings.TICKS_PER_UPDATE = patience_;
        settings.TICKS_PER_SECOND = Settings::TICKS_PER_SECOND_DEFAULT / static_cast<float>(patience_);
        logic->ForcedTick();
        settings.TICKS_PER_UPDATE = 1;
        settings.TICKS_PER_SECOND = Settings::TICKS_PER_SECOND_DEFAULT;
        // Grows by one at first and by about a twentieth later: 1 becomes 2, 20 becomes 22, 100
        // becomes 106. The cap bounds a single wait, and Obey sets it back to 1.
        patience_ = std::min(patience_ + 1 + patience_ / 20, 100'000);
    }

    /// Kills the app and starts it again from what is on the disk.
    void Restart() {
        Leave();
        stages.emplace(BuildInfo::assetFolder());
        // Falls back to a new game when there is no progress to load.
        save = keeper.LoadPlayerProgress() ? keeper.Save() : NewGame();
        Enter();
    }

    /// True the first time that each step is on the screen.
    bool isOnNewStep() { return screen.hint && steps_.emplace(progress(), tutor->sequence()->step).second; }

    // Sets the amounts instead of adding to them, then ticks once so that the tutorial can react.
    void Give(double money, double science) {
        economic().ReplaceMoney({money, 0}, {money, 0});
        economic().ReplaceScience({science, 0});
        Ticks(1);
    }

    std::set<std::string> seenKinds;
    std::set<std::string> seenStages;
    bool hadToDemolish = false;

private:
    int patience_ = 1;
    // Pairs of progress and step. They belong to the fixture and survive Restart, so a step shown
    // again after a restart is not new and the play moves on.
    std::set<std::pair<int, int>> steps_;
};

TEST_F(ShippedTutorial, ObeyingTheRobotShowsEveryStageAndEndsOnTheFirstLevel) {
    PlayToTheEnd([&] {
        if (shown() == "Build") {
            EXPECT_GE(money(), Design(screen.hint->id).cost) << stageName();
        }
    });
    // A further kind of hint needs this number raised and a way for Obey to follow it.
    EXPECT_THAT(seenKinds, SizeIs(9));
    for (const auto& stage : stages->data.array)
        EXPECT_TRUE(seenStages.contains(stage.description)) << stage.description;
    EXPECT_EQ(game().ascension().value, 0);
    EXPECT_FALSE(hadToDemolish);
}

TEST_F(ShippedTutorial, SurvivesARestartAtEveryStep) {
    PlayToTheEnd([&] {
        if (isOnNewStep())
            Restart();
    });
}

TEST_F(ShippedTutorial, WithdrawsAHintWhenTheMoneyIsSpent) {
    PlayToTheEnd([&] {
        const bool costsMoney = shown() == "Build" || shown() == "Upgrade" || shown() == "Station";
        if (!costsMoney || !isOnNewStep())
            return;
        // Both amounts are kept so that they can be given back; without the money the play could
        // not go on from this step.
        const double money = this->money().ToDouble(), science = logic->GetPlayerScience().ToDouble();
        Give(0, science);
        EXPECT_EQ(shown(), "") << stageName();
        Give(money, science);
    });
}

TEST_F(ShippedTutorial, GoesOnWhenTheStationIsFull) {
    PlayToTheEnd([&] {
        if (shown() != "Build" || !isOnNewStep())
            return;
        Give(money().ToDouble() + 1000, logic->GetPlayerScience().ToDouble());
        // Builds until no place is left, so that the robot's next request to build runs into a
        // full station.
        for (Point cell; logic->FindPlaceForBuilding(camera(), "Energy1", cell, true);)
            Build("Energy1", {cell});
    });
    EXPECT_TRUE(hadToDemolish);
}

TEST_F(ShippedTutorial, SkipsWhatWasDoneBeforeTheRobotCouldAsk) {
    Give(1e9, 1e5);
    for (const ResearchData& research : db().researches.GetResearches())
        if (research.queue <= db().researches.GetResearch("Engineers1")->queue)
            logic->PlayerBuyResearch(research);
    for (const char* id : {"Energy1", "Office1", "Research1", "OreConverter1", "Ship1", "Refiller1", "Engineers1"})
        if (Point cell; logic->FindPlaceForBuilding(camera(), id, cell, true))
            Build(id, {cell});
    logic->PlayerBuyUpgrade(*db().upgrades.FindUpgrade("Energy1.Production"));
    logic->PlayerBuyStation(FIRST_STATION_FOR_SALE);
    PlayToTheEnd();
    // The stages left are those whose task was not carried out above.
    EXPECT_THAT(seenStages, testing::UnorderedElementsAre("welcome", "clear_with_tools", "send_engineer"));
}

TEST_F(ShippedTutorial, StartsOverAfterAResetOfProgress) {
    PlayToTheEnd();
    // Emptied here, so that the second round is recorded on its own and can be compared with the
    // first.
    const auto firstTime = std::exchange(seenStages, {});
    Leave();
    save = NewGame();
    Enter();
    PlayToTheEnd();
    EXPECT_EQ(seenStages, firstTime);
}

// Nothing is left to send an engineer to, and the robot goes on.
TEST_F(ShippedTutorial, ClearingEveryObstacleWhileAnEngineerIsAskedForGoesOn) {
    bool isCleared = false;
    PlayToTheEnd([&] {
        if (isCleared || shown() != "Engineer")
            return;
        isCleared = true;
        const auto& inventory = economic().playerInventory();
        economic().ReplacePlayerInventory(1000, inventory.boughtSkins, inventory.allObstaclesRemoved);
        // Ends when no obstacle is found any more. The tick after each removal lets the game take
        // note of it.
        for (Point cell; logic->FindObstacle(camera(), cell);) {
            logic->PlayerRemoveObstacle(cell, RemoveObstacleType::Paid);
            Ticks(1);
        }
        // The sequence may be gone by now, so it is tested before stageName reads through it.
        EXPECT_FALSE(tutor->sequence() && stageName() == "send_engineer");
    });
    // Without this the test would also pass if an engineer were never asked for.
    EXPECT_TRUE(isCleared);
}

// No condition knows a station's price, so the last stage watches for that of something which costs the same.
TEST_F(ShippedTutorial, AsksForTheStationAsSoonAsItCanBePaid) {
    const auto& start = stages->data.array.back().startTriggersAnd.conjunctions.front();
    // Ties the two prices together: when the station's cost changes in the design, the trigger of
    // the last stage has to follow.
    EXPECT_EQ(start.buildingCost.front().GetMoney(), db().stations.FindStation(FIRST_STATION_FOR_SALE)->cost);
}

TEST_F(ShippedTutorial, EveryTextAndPictureExists) {
    const auto expectText = [&](const std::string& key) {
        // A key without a text comes back with a dollar sign before it, which is what this looks
        // for, in English only.
        EXPECT_NE(db().localization->Localize(key, Language::en), "$" + key);
    };
    const auto expectBubble = [&](const Tutorial::Step& step) {
        expectText(step.windowKey);
        // A step may do without a picture, but one that is named must exist as an SVG.
        EXPECT_TRUE(step.image.empty() || exists(BuildInfo::assetFolder() / "art" / (step.image + ".svg")))
            << step.image;
    };
    expectBubble(stages->data.eraseWindow);
    for (const auto& stage : stages->data.array) {
        for (const auto& step : stage.steps.list) {
            expectText(step.captionKey);
            expectBubble(step.GetValue());
            if (!step.window.buttonKey.empty())
                expectText(step.window.buttonKey);
        }
    }
}

} // namespace
} // namespace corvanta
