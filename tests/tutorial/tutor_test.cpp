/*
 * Plays short tutorials in a real session and checks what the screen is told to show, how far the
 * progress gets and which analytics events go out. A test writes its stages as scraps of JSON;
 * Load joins them into one asset and parses it, and Play then enters a session with a tutor on it.
 * The starting position has to be arranged before Play, because entering begins the session from
 * the save. After that a test acts as the player or lets time pass, and reads progress(), shown(),
 * the screen's calls and TakeReports(). Tests that loop over cases leave the session before the
 * next Play.
 */
#include "support/json_error.h"
#include "tutorial/tutorial_fixture.h"

namespace corvanta {
namespace {

using Tutorial::SequenceState;

// Obstacles stand on {3, 5}, {4, 5} and this cell; once RemoveAll has hit all three, none is left.
constexpr Point OBSTACLE{5, 5};
constexpr auto TALK = R"({"type": 0})";
constexpr auto BUILD_PLANT = R"({"type": 2, "build": {"building": "Plant"}})";
constexpr auto HAS_PLANT = R"({"build": [{"buildingType": "Plant"}]})";
constexpr auto CAN_PAY_HALL = R"({"buildingCost": [{"type": "Hall"}]})";

/// Each member is what stands between the brackets of its list.
struct Stage {
    // A window step by default, because the parser refuses a stage without steps. So `{}` is the
    // shortest valid stage: it needs no condition to start, and closing its window ends it.
    std::string steps = TALK;
    std::string start;
    std::string complete;
    std::string cancel;
};

class TutorTest : public TutorialFixture {
protected:
    /// The stages are called s0, s1, ...
    void Load(const std::vector<Stage>& list) {
        // The size of this list is the index of the stage being formatted, as its text is added
        // only afterwards: the first becomes s0, the second s1. Doubled braces in the pattern come
        // out as single ones.
        std::vector<std::string> texts;
        for (const Stage& stage : list)
            texts.push_back(fmt::format(R"({{"description": "s{}", "steps": {{"list": [{}]}},
                "startTriggersAnd": {{"conjunctions": [{}]}}, "completeTriggersAnd": {{"conjunctions": [{}]}},
                "cancelTriggersAnd": {{"conjunctions": [{}]}}}})",
                                        texts.size(), stage.steps, stage.start, stage.complete, stage.cancel));
        // Replaces the database of an earlier Load, so a test that loads again has to call Leave
        // first if a tutor is running on the old one.
        stages.emplace(JsonReader::Parse(fmt::format(R"({{"array": [{}]}})", fmt::join(texts, ",")), "asset"),
                       *db().assets);
    }

    void Play(const std::vector<Stage>& list) {
        Load(list);
        Enter();
    }

    /// The tutorial's analytics events since the last call.
    std::vector<std::string> TakeReports() {
        // The exchange empties the recorded list, which is what makes the next call start from
        // here.
        std::vector<std::string> reports = std::exchange(platform.engineAnalytics.events, {});
        // Cuts off whatever comes before the first "tutorial". A report without that word gets
        // npos as its length to erase and stays in the list as an empty string, so an unexpected
        // event still fails a comparison.
        for (std::string& report : reports)
            report.erase(0, report.find("tutorial"));
        return reports;
    }

    void PutMoney(double amount) {
        // The tick lets the session react to the new amount, so callers can check the tutor right
        // after this call.
        economic().ReplaceMoney({amount, 0}, {amount, 0});
        Ticks(1);
    }
};

TEST_F(TutorTest, WalksTheStepsThenSavesAndGoesOn) {
    // The first stage has two steps, a window and then a building; the second is the default
    // stage.
    Play({{R"({"type": 0, "captionKey": "Hi", "window": {"windowKey": "Text", "buttonKey": "Ok", "image": "pic"}},)" +
           std::string(BUILD_PLANT)},
          {}});
    tutor->OnTutorialWindowClose();
    // The screen notes the key first, then caption, window and image. The hide repeats all of them
    // but the caption "Hi".
    EXPECT_THAT(screen.calls, ElementsAre("+Window Ok Hi Text pic", "-Window Ok Text pic", "+Build Plant"));

    Build("Plant", {{0, 0}});
    Ticks(1);
    // Checked while the second stage is still open, so the saved progress does not depend on the
    // end of the whole tutorial.
    EXPECT_TRUE(keeper.HasPlayerProgress());

    tutor->OnTutorialWindowClose();
    EXPECT_EQ(progress(), 2);
    EXPECT_EQ(shown(), "");
    EXPECT_FALSE(tutor->IsSequenceActive());
    // The number in "tutorial step" is a hundred for each stage, counted from one, plus the index
    // of the step: the second step of s0 gives 101, the first step of s1 gives 200.
    EXPECT_THAT(TakeReports(),
                ElementsAre("tutorial_start tutorial_id='s0'", "tutorial step='100'",
                            "tutorial_step step_index=0 tutorial_id='s0'", "tutorial step='101'",
                            "tutorial_step step_index=1 tutorial_id='s0'", "tutorial_complete tutorial_id='s0'",
                            "tutorial_start tutorial_id='s1'", "tutorial step='200'",
                            "tutorial_step step_index=0 tutorial_id='s1'", "tutorial_complete tutorial_id='s1'"));
}

TEST_F(TutorTest, OneCloseOfTheBubbleEndsOneWindowStep) {
    // Two equal window steps and a spare stage behind them. If a single close counted twice, the
    // first would already land in s1 with step 0, and the second would take the progress beyond 1.
    Play({{fmt::format("{0},{0}", TALK)}, {}});
    tutor->OnTutorialWindowClose();
    EXPECT_EQ(tutor->sequence()->step, 1);
    tutor->OnTutorialWindowClose();
    EXPECT_EQ(progress(), 1);
}

TEST_F(TutorTest, SkipsWhatIsDoneWithoutSavingAndWaitsForWhatCannotStart) {
    Put("Plant", {{0, 0}});
    SetMoney(0);
    // With no money the start condition fails, but the plant from the save already meets the
    // complete condition, so a stage like this is passed over without being shown.
    const Stage done{.start = CAN_PAY_HALL, .complete = HAS_PLANT};
    // The third stage has no complete condition to meet, so it is the one that stays and waits.
    Play({done, done, {.start = CAN_PAY_HALL}});
    Ticks(2);
    EXPECT_EQ(progress(), 2);
    EXPECT_EQ(savesWritten(), 0);
    EXPECT_TRUE(tutor->IsSequenceActive());
    EXPECT_THAT(screen.calls, IsEmpty());

    // Leaving takes away the tutor while the session goes on. By then the stage that was still
    // waiting is reported as skipped too.
    Leave();
    EXPECT_THAT(TakeReports(), ElementsAre("tutorial_skip tutorial_id='s0'", "tutorial_skip tutorial_id='s1'",
                                           "tutorial_skip tutorial_id='s2'"));
    // 300 pays for a Hall, which is what the third stage was waiting for. With the tutor gone,
    // nothing may react to it.
    PutMoney(300);
    EXPECT_THAT(TakeReports(), IsEmpty()) << "a condition still listens";
}

TEST_F(TutorTest, ACancelledStageWaitsAndStartsOver) {
    // Start and cancel are opposites around the price of a Hall. The complete condition also asks
    // for a station, which is not bought here, so the stage cannot end that way; it still has to
    // be there, as a stage without complete triggers is not cancelled.
    Play({{.steps = fmt::format("{},{}", TALK, BUILD_PLANT),
           .start = CAN_PAY_HALL,
           .complete = R"({"buildingCost": [{"type": "Hall"}], "buyStation": [{}]})",
           .cancel = R"({"buildingCost": [{"type": "Hall", "negation": true}]})"}});
    // Moves on to the building step, so that a restart can be told from a stage that merely
    // carries on.
    tutor->OnTutorialWindowClose();
    TakeReports();

    // One short of the 300 that a Hall costs, which makes the cancel condition hold.
    PutMoney(299);
    EXPECT_EQ(shown(), "");
    // This is the action that the second step wanted, but the stage is back in Prepared and must
    // not count it.
    Build("Plant", {{0, 0}});
    EXPECT_EQ(tutor->sequence()->state, SequenceState::Prepared);
    EXPECT_THAT(TakeReports(), IsEmpty());

    PutMoney(300);
    // The window is the first step. Had the stage resumed where it was cancelled, "Build" would be
    // shown.
    EXPECT_EQ(shown(), "Window");
}

TEST_F(TutorTest, AStageWithoutCompleteTriggersIsNeverCancelled) {
    // One conjunction with no conditions in it, which is different from an empty cancel list. Even
    // so the stage gets to StageCompleted instead of going back to Prepared, and Play and both
    // checks together give a single report.
    Play({{.cancel = "{}"}});
    tutor->CheckNextStageTriggers();
    tutor->CheckNextStageTriggers();
    EXPECT_EQ(tutor->sequence()->state, SequenceState::StageCompleted);
    EXPECT_THAT(TakeReports(), SizeIs(1));
}

TEST_F(TutorTest, TheCheatEndsTheTutorialForGood) {
    // The first stage waits for a plant and a second one follows, so the Build below would move
    // the tutorial on if it were still running.
    Play({{BUILD_PLANT}, {}});
    logic->CheatCompleteTutorials();
    tutor->CompleteCurrentSequence();
    Build("Plant", {{0, 0}});
    tutor->CheckNextStageTriggers();
    EXPECT_EQ(progress(), 999);
    EXPECT_EQ(shown(), "");
    EXPECT_FALSE(tutor->IsSequenceActive());
}

TEST_F(TutorTest, ACoveredScreenShowsNothingAndCatchesUp) {
    Play({{fmt::format("{},{}", BUILD_PLANT, TALK)}});
    // From here the tutor runs without a screen: the building step ends unseen, and the window
    // step has to be shown once the bridge is back.
    bridge.Deinit();
    Build("Plant", {{0, 0}});
    bridge.Init(screen);
    bridge.CheckTutorial();
    // Init and CheckTutorial together show the window twice with no hide between them, so a screen
    // has to accept the same show again.
    EXPECT_THAT(screen.calls, ElementsAre("+Build Plant", "-Build Plant", "+Window", "+Window"));
}

TEST_F(TutorTest, EachStepWaitsForItsOwnAction) {
    // `other` is an action that must leave the step open, often a near miss of the right one;
    // `own` must then end it.
    struct Case {
        std::string step;
        std::function<void()> other, own;
    };
    // These helpers return the action instead of doing it, since the table is built before there
    // is a session to act on. They capture by value because their parameters are gone by the time
    // the action runs.
    const auto upgrade = [&](auto id) {
        return [=, this] { logic->PlayerBuyUpgrade(*db().upgrades.FindUpgrade(id)); };
    };
    const auto research = [&](auto id) {
        return [=, this] { logic->PlayerBuyResearch(*db().researches.GetResearch(id)); };
    };
    const auto hit = [&](RemoveObstacleType type, int times, Point cell = OBSTACLE) {
        return [=, this] {
            for (int i = 0; i < times; ++i)
                logic->PlayerRemoveObstacle(cell, type);
        };
    };
    const auto buildLab = [&] { Build("Lab", {{3, 3}}); };
    const Case cases[] = {
        {R"({"type": 1})", buildLab, [&] { logic->PlayerSellEnergy(), Ticks(1); }},
        {BUILD_PLANT, buildLab,
         [&] {
             Build("Plant", {{2, 2}});
         }},
        {R"({"type": 3, "upgrade": {"upgrade": "Plant.Lifetime"}})", upgrade("Plant.Production"),
         upgrade("Plant.Lifetime")},
        {R"({"type": 4, "research": {"research": "Plant.Refill"}})", research("Lab"), research("Plant.Refill")},
        {R"({"type": 5})", hit(RemoveObstacleType::Paid, 1), hit(RemoveObstacleType::Free, 1)},
        {R"({"type": 5})", hit(RemoveObstacleType::RemoveAll, 1, {3, 5}),
         [&] {
             // hit() only makes the action, and the second pair of parentheses runs it. `other`
             // has cleared {3, 5}, so these two calls clear the last obstacles, and that ends the
             // step.
             hit(RemoveObstacleType::RemoveAll, 1, {4, 5})();
             hit(RemoveObstacleType::RemoveAll, 1)(); // Nothing is left to send an engineer to.
         }},
        {R"({"type": 6})", hit(RemoveObstacleType::Ad, 3), hit(RemoveObstacleType::Ad, 1)},
        {R"({"type": 6})", hit(RemoveObstacleType::Paid, 1), hit(RemoveObstacleType::Paid, 1)},
        {R"({"type": 7})", [&] { Ticks(10); },
         [&] {
             // The ten ticks in `other` let the ship run dry, which alone does not end the step;
             // the player's refill does.
             logic->PlayerRefill({1, 0});
         }},
        {R"({"type": 8})", buildLab, [&] { logic->PlayerBuyStation(1); }},
    };
    Put("Base", {{0, 0}});
    // With 5 left the ship is not waiting when the session begins, but it is after ten ticks.
    Put("Ship", {{1, 0}}, 5);
    save.economic.science = {50, 0};
    // Two tools, because one row makes the same Paid hit twice: the first leaves the step open and
    // the second ends it. The Ad row likewise needs a fourth hit after three.
    save.inventory.tools = {{ObstacleType::Forest, 2}};
    for (const auto& [step, other, own] : cases) {
        // Each case gets a new session from the same save. That is why several of them can build a
        // Lab on {3, 3} and hit the same obstacle.
        Play({{step}});
        other();
        EXPECT_EQ(progress(), 0) << step;
        own();
        EXPECT_EQ(progress(), 1) << step;
        Leave();
    }
}

TEST_F(TutorTest, RefillsDuringTheTimeAwayAreNotThePlayers) {
    Put("Plant", {{0, 0}}, 3);
    Play({{R"({"type": 7})"}});
    // Sets the plant working again before each forced tick, for more ticks than the 3 it was put
    // with. With ForcedTick in place of Ticks, the refill step has to stay open.
    for (int tick = 0; tick < 5; ++tick) {
        At({0, 0}).ReplaceActive(true);
        logic->ForcedTick();
    }
    EXPECT_EQ(shown(), "Refill");
}

// A plant that starts to work again ends a refuel step, and the ship that still waits sends the stage back to start
// over, again and again. That is one stage to report, with one start and one step.
TEST_F(TutorTest, AStageThatStartsOverIsReportedOnce) {
    // Serves as both start and cancel condition. The ship is put with 0 and is not refilled, so
    // the condition holds throughout: the stage can be cancelled as soon as its first step ends,
    // and can start again at once.
    constexpr auto SHIP_WAITS = R"({"refillShip": [{}]})";
    Put("Ship", {{2, 0}}, 0);
    Put("Plant", {{0, 0}}, 3);
    Play({{.steps = fmt::format(R"({{"type": 7}},{})", TALK),
           .start = SHIP_WAITS,
           .complete = R"({"build": [{"buildingType": "Refiller1"}]})",
           .cancel = SHIP_WAITS}});
    for (int restart = 0; restart < 3; ++restart) {
        // Stops the plant first, so that the next line is a real change from idle to working.
        At({0, 0}).ReplaceActive(false);
        At({0, 0}).ReplaceActive(true);
        Ticks(1);
        EXPECT_EQ(shown(), "Refill");
    }
    // There is no step='101' here: the stage turns back before its second step is reported.
    EXPECT_THAT(TakeReports(), ElementsAre("tutorial_start tutorial_id='s0'", "tutorial step='100'",
                                           "tutorial_step step_index=0 tutorial_id='s0'"));
}

TEST_F(TutorTest, EachConditionStartsAStageWhenItComesToHold) {
    // AT_ONCE conditions start the stage as part of the action itself. The others show nothing
    // until CheckNextStageTriggers is called.
    enum Heard { AT_ONCE, AT_NEXT_CHECK };
    struct Case {
        std::string conjunction;
        Heard heard;
        std::function<void()> act;
    };
    const auto hit = [&](RemoveObstacleType type, std::vector<Point> cells) {
        return [=, this] {
            for (const Point cell : cells)
                logic->PlayerRemoveObstacle(cell, type);
        };
    };
    // Goes through a field of six by six, row by row: cell 7 is {1, 1}. Afterwards no room is left
    // and notEnoughSpace holds.
    const auto fillStation = [&] {
        PutMoney(1000);
        for (int cell = 0; cell < 36; ++cell)
            Build("Converter", {{cell % 6, cell / 6}});
    };
    // A condition can ask for less than the step of the same kind: one Ad hit is enough for
    // obstacleDestroyed, while the obstacle step tested above ends on the fourth.
    const Case cases[] = {
        {HAS_PLANT, AT_ONCE,
         [&] {
             Build("Plant", {{2, 2}});
         }},
        {R"({"upgrade": [{"building": "Plant", "upgradeType": 1}]})", AT_ONCE,
         [&] { logic->PlayerBuyUpgrade(*db().upgrades.FindUpgrade("Plant.Lifetime")); }},
        {R"({"research": [{"researchType": "Plant.Refill"}]})", AT_ONCE,
         [&] { PutMoney(100), logic->PlayerBuyResearch(*db().researches.GetResearch("Plant.Refill")); }},
        {CAN_PAY_HALL, AT_ONCE, [&] { PutMoney(300); }},
        {R"({"upgradeCost": [{"building": "Plant"}]})", AT_ONCE, [&] { PutMoney(100); }},
        {R"({"researchCost": [{"type": "Lab"}]})", AT_ONCE,
         [&] {
             economic().ReplaceScience({50, 0}), Ticks(1);
         }},
        {R"({"researchCost": [{"type": "Refiller1"}]})", AT_ONCE,
         [&] {
             // Energy makes this one affordable, where the row before needed science; together
             // they cover both ways to pay for research.
             economic().ReplaceEnergy({30, 0}, false), Ticks(1);
         }},
        {R"({"hasTools": [{"negation": true}]})", AT_ONCE, hit(RemoveObstacleType::Paid, {OBSTACLE})},
        {R"({"refillShip": [{}]})", AT_ONCE, [&] { Ticks(10); }},
        {R"({"buyStation": [{}]})", AT_ONCE, [&] { PutMoney(600), logic->PlayerBuyStation(1); }},
        {R"({"energySold": [{}]})", AT_NEXT_CHECK, [&] { logic->PlayerSellEnergy(), Ticks(1); }},
        {R"({"engineersSent": [{}]})", AT_NEXT_CHECK, hit(RemoveObstacleType::Free, {OBSTACLE})},
        {R"({"obstacleDestroyed": [{}]})", AT_NEXT_CHECK, hit(RemoveObstacleType::Ad, {OBSTACLE})},
        {R"({"hasObstacles": [{"negation": true}]})", AT_NEXT_CHECK,
         hit(RemoveObstacleType::RemoveAll, {{3, 5}, {4, 5}, {5, 5}})},
        {R"({"notEnoughSpace": [{}]})", AT_NEXT_CHECK, fillStation},
    };
    Put("Base", {{0, 0}});
    Put("Ship", {{1, 0}}, 5);
    Put("Lab", {{2, 0}}, IDLE);
    // One below the 100 that the upgradeCost row needs. The starting position must leave the
    // condition of every row unmet, or the first check in the loop fails.
    SetMoney(99);
    // A single tool, so that one Paid hit is enough to leave none.
    save.inventory.tools = {{ObstacleType::Forest, 1}};
    for (const auto& [conjunction, heard, act] : cases) {
        SCOPED_TRACE(conjunction);
        Play({{.start = conjunction}});
        EXPECT_EQ(shown(), "");
        act();
        EXPECT_EQ(shown(), heard == AT_ONCE ? "Window" : "");
        // Called for the AT_ONCE rows as well, where it must leave the window as it is.
        tutor->CheckNextStageTriggers();
        EXPECT_EQ(shown(), "Window");
        Leave();
    }
}

TEST_F(TutorTest, WhatAConditionHasHeardOutlastsTheSession) {
    Play({{.start = R"({"energySold": [{}]})"}});
    // The sale is heard at once but acted on only at the next check, so the session ends before
    // the stage has started.
    logic->PlayerSellEnergy();
    Ticks(1);
    Leave();
    // Enter and not Play: the stages are not loaded again, and no energy is sold in this second
    // session.
    Enter();
    EXPECT_EQ(shown(), "Window");
}

TEST_F(TutorTest, GathersEachConditionOnceAndFindsStagesByIndex) {
    Load({{}, {.start = R"({"obstacleDestroyed": [{}], "hasObstacles": [{}]})"}});
    // Called by hand, as there is no tutor in this test.
    stages->Init();
    // Has to be a reference: the check below compares the addresses of the conditions inside this
    // very conjunction.
    auto& conjunction = stages->FindStage(1)->startTriggersAnd.conjunctions.front();
    // The asset names obstacleDestroyed first, yet hasObstacles comes first here, so the order
    // does not follow the text.
    EXPECT_THAT(conjunction.GetTriggers(),
                ElementsAre(&conjunction.hasObstacles.front(), &conjunction.obstacleDestroyed.front()));
    // With two stages the valid indices are 0 and 1. Both neighbours give null, and a stage that
    // is not in the list gives -1 as its id.
    EXPECT_EQ(stages->FindStage(-1), nullptr);
    EXPECT_EQ(stages->FindStage(2), nullptr);
    EXPECT_EQ(stages->GetStageId(Tutorial::TutorialStageData()), -1);
}

TEST_F(TutorTest, RefusesAFaultyAssetAndSaysWhere) {
    // Each row pairs a fault with a part of the message that must name it. In the last row an
    // upgrade is looked up by a name joined from building and type: "Ship" with type 1 becomes
    // "Ship.Lifetime", which does not exist.
    const std::pair<Stage, std::string> cases[] = {
        {{.steps = ""}, "array[0].steps: a stage needs at least one step"},
        {{R"({"type": 9})"}, "steps.list[0].type"},
        {{R"({"type": 2})"}, R"(build.building: no building is called "")"},
        {{R"({"type": 3, "upgrade": {"upgrade": "Plant"}})"}, R"(no upgrade is called "Plant")"},
        {{R"({"type": 4, "research": {"research": "Hall"}})"}, R"(no research is called "Hall")"},
        {{.start = R"({"buildingCost": [{"type": "Shed"}]})"}, R"(buildingCost[0].type: no building is called "Shed")"},
        {{.complete = R"({"researchCost": [{"type": "Shed"}]})"}, R"(no research is called "Shed")"},
        {{.cancel = R"({"upgradeCost": [{"building": "Ship", "upgradeType": 1}]})"}, R"("Ship.Lifetime")"},
    };
    for (const auto& [stage, error] : cases)
        EXPECT_THAT(JsonErrorOf([&] { Load({stage}); }), testing::HasSubstr(error));

    // With no stages at all, the tutorial would end before it began.
    for (const char* top : {"null", "[]", "7"})
        EXPECT_EQ(JsonErrorOf([&] { stages.emplace(JsonReader::Parse(top, "Tutorial.json"), *db().assets); }),
                  "Tutorial.json: expected an object")
            << top;
}

} // namespace
} // namespace corvanta
