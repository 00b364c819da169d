/*
 * Checks that a player's game survives failing disks, damaged files and resets. The platform's
 * files are a map in memory, and shouldFail is asked before each file operation, so a test can
 * make a chosen step fail and then compare the whole disk. A keeper reads its file when the game
 * is first asked for and writes it on SetPlayerSave; a further FakeKeeper over the same disk
 * stands for a new run of the app. The rule behind most tests is that a file which could not be
 * read in full is never lost: it stays under its name or is moved to a .bad name before anything
 * replaces it.
 */
#include "base/json.h"
#include "simulation/save/new_game.h"
#include "simulation/session_fixture.h"

namespace corvanta {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Pair;

const std::string FILE_NAME = "save.json";

// The text of a new game that differs in its tutorial stage alone, which lets a test tell by the
// bytes which game a file holds.
std::string AtStage(int stage) {
    PlayerSave save = NewGame();
    save.tutorial.stage = stage;
    return ToJson(save);
}

struct SaveFile : SessionFixture {
    // A reference to the platform's own files: an assignment here changes what the next read
    // finds.
    std::map<std::string, std::string>& disk = platform.files.contents;

    /// Plays a new run of the app once for each of its file operations, with that one failing, and once
    /// with none. If the process `dies` there, every later one fails too.
    /// `check` is told whether the player saw the dialog.
    void FailEachOperation(const std::string& onDisk, const std::function<void(GameKeeper&)>& play,
                           const std::function<void(bool wasTold)>& check) {
        for (const bool dies : {false, true})
            for (int failing = 0, operations = 0; failing <= operations; ++failing) {
                SCOPED_TRACE(fmt::format("{} at operation {}", dies ? "dies" : "fails", failing));
                disk = {{FILE_NAME, onDisk}};
                operations = 0;
                platform.files.shouldFail = [&](auto, auto) {
                    const int number = operations++;
                    return dies ? number >= failing : number == failing;
                };
                FakeKeeper run;
                play(run);
                // The check reads the disk as it was left, and the lambda must not count or fail
                // anything after the play.
                platform.files.shouldFail = nullptr;
                check(run.saveFailedDialogs > 0);
            }
    }
};

TEST_F(SaveFile, AFirstStartLeavesANewGameThatIsNoProgress) {
    // Nothing is read until the game is asked for. The Save call below creates the game and writes
    // it.
    EXPECT_EQ(keeper.getLastSave(), nullptr);
    EXPECT_THAT(keeper.Save().economic.money, IsAmount(10));
    EXPECT_TRUE(keeper.Save().IsNewGame());
    EXPECT_THAT(disk, ElementsAre(Pair(FILE_NAME, AtStage(0))));
    EXPECT_FALSE(keeper.HasPlayerProgress());

    disk["slot.json"] = AtStage(4);
    keeper.SetSavePath("slot.json");
    // A path that leads out of the folder is ignored, so slot.json stays the chosen file.
    keeper.SetSavePath("../outside.json");
    EXPECT_TRUE(keeper.HasPlayerProgress());
    // The progress is seen on the disk, but the run keeps the game it has in memory until it is
    // told to load the other.
    EXPECT_EQ(keeper.Save().tutorial.stage, 0);
    EXPECT_TRUE(keeper.LoadPlayerProgress());
    EXPECT_EQ(keeper.Save().tutorial.stage, 4);
    EXPECT_FALSE(keeper.Save().IsNewGame());
}

TEST_F(SaveFile, TheBytesAreOnTheDiskBeforeTheyTakeTheName) {
    // Reads and creates the first file now, so that its operations are not among the recorded
    // steps.
    keeper.Save();
    std::vector<std::string> steps;
    platform.files.shouldFail = [&](std::string_view operation, const std::string& name) {
        steps.push_back(fmt::format("{} {}", operation, name));
        return false;
    };
    keeper.SetPlayerSave(save);
    // The order is what protects the old game. If the rename came before the sync, a power cut
    // could leave the name on bytes that never reached the disk. The folder is synced last because
    // the rename is a change to the folder.
    EXPECT_THAT(steps, ElementsAre("Write save.json_", "Sync save.json_", "Rename save.json_", "SyncFolder "));
}

TEST_F(SaveFile, WhicheverOperationFailsTheFileIsWhollyOldOrWhollyNew) {
    const std::string before = AtStage(1), after = AtStage(2);
    int failures = 0;
    FailEachOperation(
        before,
        [&](GameKeeper& run) {
            // The first read is done with failures off and uncounted, so the operations numbered
            // are those of writing alone.
            auto shouldFail = std::exchange(platform.files.shouldFail, nullptr);
            run.Save().tutorial.stage = 2;
            platform.files.shouldFail = std::move(shouldFail);
            run.SetPlayerSave(run.Save());
            // A failed write does not take back the game in memory.
            EXPECT_EQ(run.Save().tutorial.stage, 2);
        },
        [&](bool wasTold) {
            EXPECT_THAT(disk[FILE_NAME], AnyOf(before, after));
            // The player may be told although the file is new, as when the folder's sync fails
            // after the rename. What must not happen is an old file with no message.
            EXPECT_TRUE(wasTold || disk[FILE_NAME] == after);
            failures += wasTold;
        });
    // Each of the four writing steps is failed once in both modes, and each time the player is
    // told.
    EXPECT_EQ(failures, 2 * 4);
}

TEST_F(SaveFile, WhicheverOperationFailsAFileThatWasNotFullyReadSurvives) {
    Put("Unknown", {{0, 0}});
    // The first text breaks off and cannot be parsed. The second parses, but holds a building that
    // the game's data lacks, so the session would drop it and the next save would lose it.
    for (const std::string& text : {std::string("{\"map\":"), ToJson(save)})
        FailEachOperation(
            text,
            [&](GameKeeper& run) {
                // As the map is entered: a disk that fails the reads for good keeps the session from starting.
                run.OnceSaveIsRead([&] {
                    MapLogic& session = run.BeginSession();
                    session.Init(db(), run.Save());
                    session.addSaveGame();
                });
            },
            [&](bool) { EXPECT_THAT(disk, Contains(Pair(AnyOf(FILE_NAME, "save.json.bad"), text))); });
}

TEST_F(SaveFile, UnreadableFilesAreMovedAsideWithoutReplacingEachOther) {
    // A file cut short, an empty one, a bare null and valid JSON with parts missing are all
    // treated as unreadable. The copies are numbered from the second on.
    const std::pair<const char*, const char*> cases[] = {{"save.json.bad", "{\"economic\":{\"mon"},
                                                         {"save.json.bad2", ""},
                                                         {"save.json.bad3", "null"},
                                                         {"save.json.bad4", "{\"tutorial\":{\"stage\":3}}"}};
    for (const auto& [aside, text] : cases) {
        disk[FILE_NAME] = text;
        FakeKeeper run;
        EXPECT_FALSE(run.HasPlayerProgress());
        run.Save();
        EXPECT_EQ(disk[FILE_NAME], AtStage(0));
    }
    // Compared after the loop, since a later file could have replaced an earlier copy.
    for (const auto& [aside, text] : cases)
        EXPECT_THAT(disk, Contains(Pair(aside, text)));
    // One failure is logged for each file, though it was looked at by HasPlayerProgress and again
    // by Save.
    EXPECT_THAT(log.failures(), SizeIs(4));
}

// Only a full disk is mended by room on it: a folder that may not be written says so in other words.
TEST_F(SaveFile, AFailedSaveSaysWhetherTheDiskIsFull) {
    for (const auto& [operation, isFull] : {std::pair("Write", true), std::pair("Rename", false)}) {
        FakeKeeper run;
        platform.files.shouldFail = [operation](auto failing, auto) { return failing == operation; };
        run.SetPlayerSave(save);
        EXPECT_EQ(run.saveFailedDialogs, 1) << operation;
        EXPECT_EQ(run.diskFullDialogs, isFull ? 1 : 0) << operation;
        EXPECT_FALSE(run.isSaveWritten());
    }
    platform.files.shouldFail = nullptr;
    log.Clear();
}

TEST_F(SaveFile, AnUnreadableFileBlocksSavingUntilItCanBeMoved) {
    disk[FILE_NAME] = "damaged";
    // Blocks just the move of the damaged file. The finished new save is renamed from save.json_,
    // so without a check of its own the keeper could still write over the damaged one.
    platform.files.shouldFail = [](auto operation, auto name) { return operation == "Rename" && name == FILE_NAME; };
    keeper.SetPlayerSave(save);
    EXPECT_EQ(disk[FILE_NAME], "damaged");
    EXPECT_EQ(keeper.saveFailedDialogs, 1);

    platform.files.shouldFail = nullptr;
    keeper.SetPlayerSave(save);
    EXPECT_THAT(disk, ElementsAre(Pair(FILE_NAME, ToJson(save)), Pair("save.json.bad", "damaged")));
}

TEST_F(SaveFile, AReadThatTheDiskFailsLeavesTheFileInPlace) {
    // Once: a second try reads the game.
    disk[FILE_NAME] = AtStage(4);
    int reads = 0;
    // The counter moves on reads alone, because the operation is compared first.
    platform.files.shouldFail = [&](auto operation, auto) { return operation == "Read" && reads++ == 0; };
    EXPECT_EQ(keeper.Save().tutorial.stage, 4);
    EXPECT_THAT(disk, ElementsAre(Pair(FILE_NAME, AtStage(4))));

    // For good: the run plays no game of its own, and nothing is written over the file while it cannot be read.
    FakeKeeper run;
    platform.files.shouldFail = [](auto operation, auto) { return operation == "Read"; };
    EXPECT_THROW(run.Save(), FileError);
    run.SetPlayerSave(save);
    EXPECT_THAT(disk, ElementsAre(Pair(FILE_NAME, AtStage(4))));
    EXPECT_EQ(run.saveFailedDialogs, 1);

    // Once it reads again, it is kept before the run's game takes its place.
    platform.files.shouldFail = nullptr;
    run.SetPlayerSave(save);
    EXPECT_THAT(disk, ElementsAre(Pair(FILE_NAME, ToJson(save)), Pair("save.json.bad", AtStage(4))));
    log.Clear();
}

TEST_F(SaveFile, AFileThatTheDiskWillNotGiveUpIsNoMissingGame) {
    disk[FILE_NAME] = AtStage(4);
    platform.files.shouldFail = [](auto operation, auto) { return operation == "Read"; };
    EXPECT_THROW(keeper.Save(), FileError);
    EXPECT_THROW(keeper.LoadPlayerProgress(), FileError);
    // A read error must not turn into a new game, in memory or on the disk, or the next save would
    // replace a good file.
    EXPECT_EQ(keeper.getLastSave(), nullptr);
    EXPECT_THAT(disk, ElementsAre(Pair(FILE_NAME, AtStage(4))));

    // The player is told, and it is read again each time they close the message.
    int played = 0;
    keeper.OnceSaveIsRead([&] { ++played; });
    ASSERT_TRUE(keeper.retryRead);
    // The callback is taken out before it is called, as the call may store a new one in the same
    // place. The assertion after it then proves that the player was asked again.
    std::exchange(keeper.retryRead, nullptr)();
    ASSERT_TRUE(keeper.retryRead);
    EXPECT_EQ(played, 0);

    // Once the disk gives it up, it is the game, and this run's saves replace it as any other.
    platform.files.shouldFail = nullptr;
    std::exchange(keeper.retryRead, nullptr)();
    EXPECT_EQ(played, 1);
    EXPECT_FALSE(keeper.retryRead);
    EXPECT_EQ(keeper.Save().tutorial.stage, 4);
    keeper.Save().tutorial.stage = 5;
    keeper.SetPlayerSave(keeper.Save());
    EXPECT_THAT(disk, ElementsAre(Pair(FILE_NAME, AtStage(5))));
    // A failed read is told by its own message, not by the one for failed saves.
    EXPECT_EQ(keeper.saveFailedDialogs, 0);
    log.Clear();
}

TEST_F(SaveFile, ACopyIsKeptOnceForEachSaveThatLosesEntries) {
    const auto start = [&] {
        FakeKeeper run;
        // Init drops the building it does not know, and that loss is what makes the keeper put a
        // copy aside.
        run.BeginSession().Init(db(), run.Save());
    };
    Put("Unknown", {{0, 0}});
    const std::string losesOne = ToJson(save);
    disk = {{FILE_NAME, losesOne}};
    // Later starts find the same bytes already kept and add no copy. A save that loses something
    // else gets a copy of its own.
    for (int starts = 0; starts < 3; ++starts)
        start();
    Put("Unknown", {{1, 0}});
    const std::string losesTwo = ToJson(save);
    disk[FILE_NAME] = losesTwo;
    start();
    EXPECT_THAT(disk, ElementsAre(Pair(FILE_NAME, losesTwo), Pair("save.json.bad", losesOne),
                                  Pair("save.json.bad2", losesTwo)));
    log.Clear();
}

TEST_F(SaveFile, AResetKeepsWhatWasPaidForAndAFullOneNothing) {
    // What a plain reset must leave: a new game with the purchases, skins, premium level, money
    // multiplier and paid station put back.
    PlayerSave expected = NewGame();
    expected.economic.premiumLevel = 3;
    expected.economic.moneyProductionMultiplier = 1.25f;
    expected.economic.moneyProductionMultiplierUnlockTime = 17;
    expected.economic.currentSkin = SkinType::Skin3;
    expected.inventory = {{{ObstacleType::Forest, 6}}, {SkinType::Skin2, SkinType::Skin3}};
    expected.map.stations.push_back({2, true});
    expected.purchases.granted = {"t1"};

    // Starts from the same purchases and adds progress on top. If any of it outlived the reset,
    // the texts below would differ.
    save = expected;
    SetMoney(1e9);
    Put("Plant", {{0, 0}});
    save.map.id = save.tutorial.stage = save.economic.buildingsBoostExpireTime = 5;
    save.map.stations[0].modifiedObstacles = {{{3, 5}, 4}};
    // Bought with game money, so the reset takes it away, while paid station 2 stays.
    save.map.stations.push_back({1, false});
    // Fewer tools than the 6 of a new game are raised to 6 by the reset. The 50 at the end of the
    // test are more and stay 50.
    save.inventory.tools[0].count = 2;
    save.inventory.allObstaclesRemoved = true;
    keeper.SetPlayerSave(save);
    EXPECT_EQ(ToJson(keeper.CreateNewGame(false)), ToJson(expected));
    EXPECT_EQ(ToJson(keeper.CreateNewGame(true)), AtStage(0));

    keeper.Save().inventory.tools[0].count = 50;
    EXPECT_EQ(keeper.CreateNewGame(false).inventory.tools.at(0).count, 50);
}

} // namespace
} // namespace corvanta
