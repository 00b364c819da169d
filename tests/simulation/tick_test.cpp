#include "simulation/session_fixture.h"
#include "simulation/world/entity_service.h"

namespace corvanta {
namespace {

/// Does something from inside a tick, in the first event pass that tells of the ascension count.
struct InsideTheTick : IAscensionListener {
    InsideTheTick(GameContext& game, std::function<void()> what) : action(std::move(what)) {
        game.ascensionEntity().AddAscensionListener(this);
    }

    void OnAscension(GameEntity, int) override {
        if (const auto once = std::exchange(action, nullptr))
            once();
    }

    std::function<void()> action;
};

struct Ticking : SessionFixture {
    int TickAt(double time) {
        keeper.time = time;
        logic->Tick();
        return tick();
    }
};

// What came before the clock started, since the save was made, is the catch-up's to pay, and no tick pays it again.
TEST_F(Ticking, TheClockStartsWhereTheCatchUpEndedOrElseAtTheFirstTick) {
    Start();
    EXPECT_EQ(TickAt(100), 1);
    EXPECT_EQ(TickAt(100.4), 1);
    EXPECT_EQ(TickAt(100.5), 1);
    EXPECT_EQ(TickAt(101.2), 3);

    Start();
    keeper.time = 500;
    logic->StartClock();
    EXPECT_EQ(TickAt(500.5), 0);
    EXPECT_EQ(TickAt(501.2), 2);
    logic->StartClock(); // A later catch-up, back from the background, leaves the running clock where it stands.
    EXPECT_EQ(TickAt(501.6), 3);
}

// A clock that sums its steps in single precision stops at 2^23 s, and the tick loop waiting on it never ends.
TEST_F(Ticking, TheClockKeepsOneTickPerHalfSecondHoweverLongTheGameRuns) {
    Start();
    for (const double start : {0x1p22, 0x1p23, 0x1p33, 0x1p40}) {
        SCOPED_TRACE(start);
        Start();
        const int first = TickAt(start);
        for (int step = 1; step <= 8; ++step) {
            EXPECT_EQ(TickAt(start + step * 0.5), first + step - 1);
            EXPECT_EQ(TickAt(start + step * 0.5 + 0.01), first + step);
        }
        EXPECT_EQ(TickAt(start + 14.2), first + 28);
    }
}

TEST_F(Ticking, CommandsAndForcedTicksComeOnTopOfTheClockAndGrantNothing) {
    keeper.pendingPurchases = {{.id = "tools_40"}, {.id = "tools_100"}};
    Start();
    logic->addSaveGame();
    logic->ForcedTick();
    EXPECT_EQ(logic->DemolisherCount(), 6);

    EXPECT_EQ(TickAt(0.6), 3);
    EXPECT_EQ(keeper.Save().inventory.tools.at(0).count, 46);
    EXPECT_THAT(keeper.pendingPurchases, SizeIs(1));
    TickAt(1.2);
    EXPECT_EQ(logic->DemolisherCount(), 146);
    EXPECT_THAT(keeper.pendingPurchases, IsEmpty());
}

TEST_F(Ticking, AForcedTickThatThrowsLeavesASessionThatWorks) {
    Put("Plant", {{0, 0}}, 1);
    Start();
    const InsideTheTick failing(game(), [&] {
        EXPECT_TRUE(logic->IsResumingGame());
        throw std::runtime_error("listener");
    });
    EXPECT_THROW(logic->ForcedTick(), std::runtime_error);
    EXPECT_FALSE(logic->IsResumingGame());

    Ticks(20);
    EXPECT_THAT(money(), IsAmount(980));
}

TEST_F(Ticking, AnAscensionIsSavedBeforeItsListenerEndsTheSession) {
    save.map.researches = {{"Lab"}, {"Plant.Refill"}, {"Refiller1"}};
    Start();
    Ticks(1);
    const InsideTheTick ending(game(), [&] {
        EXPECT_EQ(keeper.Save().map.id, 1);
        keeper.EndSession();
    });
    logic->PlayerAscension();
    EXPECT_EQ(keeper.Logic(), nullptr);

    logic->addSaveGame();
    EXPECT_EQ(TickAt(60), 2);
    EXPECT_EQ(savesWritten(), 1);
}

TEST_F(Ticking, ASessionEndedInTheMiddleOfCatchingUpStops) {
    Start();
    const InsideTheTick ending(game(), [&] { keeper.EndSession(); });
    EXPECT_EQ(TickAt(60), 1);
}

TEST_F(Ticking, ASaveRequestFromTheEventPassIsAnsweredInTheNextTick) {
    Start();
    const InsideTheTick tutorial(game(), [&] {
        game().ReplaceTutorial(5);
        RequestSave(game());
    });
    logic->addSaveGame();
    EXPECT_EQ(keeper.Save().tutorial.stage, 0);
    Ticks(3);
    EXPECT_EQ(keeper.Save().tutorial.stage, 5);
    EXPECT_EQ(savesWritten(), 2);
}

// Every tick ends with no command left, so that nothing issued from inside one is carried out by surprise later.
TEST_F(Ticking, ACommandFromInsideATickEndsWithItUnread) {
    Start();
    const InsideTheTick builder(game(), [&] { Build("Office", {{0, 0}}); });
    Ticks(1);
    EXPECT_EQ(tick(), 1);
    EXPECT_EQ(logic->contexts().input().count(), 0);
    Ticks(1);
    EXPECT_FALSE(At({0, 0}));
    EXPECT_THAT(money(), IsAmount(1000));
}

TEST_F(Ticking, WaitingCommandsShareTheNextTickAndOneSave) {
    save.economic.energy = {150, 0};
    Start();
    logic->PlayerSellEnergy();
    logic->PlayerSellEnergy();
    logic->SpawnSuperShip();
    logic->DespawnSuperShip();
    logic->CheatCompleteTutorials();
    EXPECT_EQ(tick(), 0);

    logic->PlayerSetCurrentSkin(SkinType::Skin3);
    EXPECT_THAT(money(), IsAmount(1150));
    EXPECT_THAT(logic->GetPlayerEnergy(), IsAmount(0));
    EXPECT_TRUE(game().isSuperShipActive());
    EXPECT_EQ(savesWritten(), 1);
    EXPECT_EQ(keeper.Save().tutorial.stage, 999);
    EXPECT_EQ(keeper.Save().economic.currentSkin, SkinType::Skin3);

    logic->DespawnSuperShip();
    Ticks(1);
    EXPECT_FALSE(game().isSuperShipActive());
}

} // namespace
} // namespace corvanta
