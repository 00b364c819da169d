/*
 * Covers the game-wide service: version parsing, the remote configuration, the frame-rate boost,
 * delayed calls, the app's life cycle, the database file and the art registry. Configurations are
 * fed in as canned web responses and judged by the resulting ad period, the update signal and the
 * logged failures. Some timers follow real time and others game time, which the tests tell apart
 * by changing the time scale.
 */
#include "base/build_info.h"
#include "base/json.h"
#include "engine/time/routines.h"
#include "services/services_fixture.h"

namespace corvanta {
namespace {

class GlobalTest : public ServicesTest {
protected:
    // Serves the document as a successful response and runs one frame so that the load can finish.
    // The log is cleared first, so failures seen afterwards belong to this document.
    void LoadConfig(const std::string& document) {
        log.Clear();
        platform.web.respond = [&](const WebRequest&) { return WebResponse::FromStatus(200, document); };
        Global::Instance().loadRemoteConfig();
        Frame();
    }

    static float period() { return Settings::Instance().INTERSTITIAL_ADS_PERIOD_SECONDS; }
};

TEST(Version, IsExactlyThreeWholeNumbersComparedAsNumbers) {
    // Comparing as text would put 1.10.0 before 1.9.0. Packing each part into three digits would
    // also fail: 0.1000.0 would become 1000 * 1000, the same as 1.0.0.
    const std::pair<const char*, const char*> ascending[] = {
        {"1.2.3", "1.2.4"}, {"1.9.0", "1.10.0"}, {"1.2.999", "1.3.0"}, {"0.1000.0", "1.0.0"}, {"999.0.0", "9999.0.0"},
    };
    for (const auto& [lower, higher] : ascending)
        EXPECT_LT(Global::parseVersion(lower), Global::parseVersion(higher)) << lower << " < " << higher;
    EXPECT_EQ(Global::parseVersion("1.02.3"), Global::parseVersion("1.2.3"));
    // Missing, empty and surplus parts are refused, as are signs, spaces, trailing text and a
    // number too large for an int.
    for (const char* bad : {"", "1.2", "1.2.", "1..3", "1.2.3b", "1.2.3.4", "1.2.3.garbage", "1.2.3.", "0.0.-1",
                            "+1.0.0", " 1.0.0", "1.99999999999.0"})
        EXPECT_THROW(Global::parseVersion(bad), std::invalid_argument) << bad;
}

TEST_F(GlobalTest, TheRemoteConfigurationSetsThePeriodAndMayAskForAnUpdate) {
    int updateRequests = 0;
    Global::Instance().UpdateRequired.Subscribe(owner, [&] { ++updateRequests; });

    // A minimum equal to the running version asks for no update. The doubled braces are how fmt
    // writes a literal brace.
    LoadConfig(fmt::format(R"({{"google": {{"interstitial": 60, "min_version": "{}"}}}})", BuildInfo::version()));
    EXPECT_EQ(period(), 60);
    // Only the "google" section counts here. Without one the period goes back to 240, and the high
    // minimum under "ios" asks for nothing.
    LoadConfig(R"({"ios": {"interstitial": 1, "min_version": "999.0.0"}})");
    EXPECT_EQ(period(), 240);
    EXPECT_EQ(updateRequests, 0);

    LoadConfig(R"({"google": {"min_version": "999.0.0"}})");
    EXPECT_EQ(updateRequests, 1);
}

TEST_F(GlobalTest, ARemoteConfigurationOfTheWrongShapeIsOneLoggedError) {
    // These range from text that isn't JSON, through nesting deep enough to exhaust a naive
    // recursive parser, to numbers out of range. In the last two the "google" section is fine and
    // only "ios" is wrong, yet the whole document is refused.
    const std::string documents[]{"",
                                  "<html>",
                                  "null",
                                  "[]",
                                  std::string(100'000, '['),
                                  R"({"google": 5})",
                                  R"({"google": {"interstitial": "soon"}})",
                                  R"({"google": {"interstitial": 1e300}})",
                                  R"({"google": {"interstitial": 99999999999}})",
                                  R"({"google": {"interstitial": 5, "min_version": "1.2"}})",
                                  R"({"google": {"min_version": "2147483648.0.0"}})",
                                  R"({"google": {"min_version": "1.2.3.4"}})",
                                  R"(  {"google":{"interstitial":-5}})",
                                  R"({"google": {"interstitial": 60}, "ios": {"interstitial": -1}})",
                                  R"({"google": {"interstitial": 60}, "ios": {"min_version": "next"}})"};
    LoadConfig(R"({"google": {"interstitial": 240, "min_version": "0.0.1"}})");
    for (const std::string& document : documents) {
        LoadConfig(document);
        EXPECT_THAT(log.failures(), ElementsAre(StartsWith("can't parse config "))) << document.substr(0, 80);
        EXPECT_EQ(period(), 240);
        // 240 is also the period without a configuration, so the check above can't tell a kept
        // configuration from a reset one. The minimum version shows that the earlier one is still
        // there.
        EXPECT_EQ(ToJson(Global::Instance().platformConfig()), R"({"interstitial":240,"min_version":"0.0.1"})");
    }
}

TEST_F(GlobalTest, TheMostExtremePeriodsOverflowNothing) {
    for (const int seconds : {std::numeric_limits<int>::max(), 0}) {
        LoadConfig(fmt::format(R"({{"google": {{"interstitial": {}}}}})", seconds));
        // Showing ads puts the period to use, so both ends of its range go through that code as
        // well.
        Global::Instance().showAds();
        EXPECT_EQ(period(), static_cast<float>(seconds));
    }
}

TEST_F(GlobalTest, TheHighFrameRateEndsHalfASecondAfterTheLastRequest) {
    Screen& screen = Screen::Instance();
    screen.refreshRate = 144;
    // With game time standing still, the boost can end only if its timer follows real time.
    Time::SetTimeScale(0);
    for (int request = 0; request < 3; ++request) {
        Global::Instance().activateHighFps();
        // Each wait is shorter than half a second, but the three add up to 1.35 s, so every
        // request must restart the timer. The last 0.1 s brings the time since the final request
        // to 0.55 s.
        Frame(0.45);
        EXPECT_EQ(screen.targetFrameRate, 144);
    }
    Frame(0.1);
    EXPECT_EQ(screen.targetFrameRate, -1);
}

TEST_F(GlobalTest, DelayedCallsRunOnGameTimeUnlessStopped) {
    Global& global = Global::Instance();
    std::string calls;
    global.invokeWithDelay(10, [&] { calls += "kept"; });
    // An empty callback is accepted and must cause no logged failure when its time comes.
    global.invokeWithDelay(10, nullptr);
    global.stopInvoke(global.invokeWithDelay(10, [&] { calls += "stopped"; }));
    // At this scale 10 seconds of game time take 2 real ones: 1.9 s give 9.5, too few, and another
    // 0.2 s give 10.5.
    Time::SetTimeScale(5);

    Frame(1.9);
    EXPECT_EQ(calls, "");
    Frame(0.2);
    EXPECT_EQ(calls, "kept");
    EXPECT_THAT(log.failures(), IsEmpty());
}

TEST_F(GlobalTest, FollowsTheAppsLife) {
    const DateTime installed = platform.clock.localNow();
    platform.clock.Advance(48h);
    Restart();
    EXPECT_EQ(Global::Instance().firstStartDateTime(), installed);

    Frame();
    EXPECT_EQ(platform.social.activations, 1);
    std::vector<std::pair<bool, int>> heard;
    // Noting the activation count along with each signal reveals the order: on return the
    // activation is already counted, 2, when the subscribers are told.
    Global::Instance().ApplicationPaused.Subscribe(
        owner, [&](bool paused) { heard.emplace_back(paused, platform.social.activations); });
    Engine::Instance().SetPaused(true);
    Engine::Instance().SetPaused(false);
    EXPECT_THAT(heard, ElementsAre(Pair(true, 1), Pair(false, 2)));

    EXPECT_NO_THROW(Global::Instance());
    Engine::Instance().quitting();
    // After quitting, access must throw instead of quietly creating the object anew.
    EXPECT_THROW(Global::Instance(), std::logic_error);
    EXPECT_TRUE(log.Contains("already destroyed on application quit. Won't create again - throwing."));
    EXPECT_FALSE(log.Contains("returning null"));
}

// Writes through a reference when the download completes, so the caller's string has to outlive
// the routine.
Routine DownloadInto(std::string& text) { text = co_await Global::Instance().DownloadDatabase(); }

TEST_F(GlobalTest, AnEditedDatabaseIsWrittenSafelyAndTheGameStillStartsFromTheShippedOne) {
    Global::UploadDatabase("edited");
    EXPECT_EQ(platform.files.contents["database.json"], "edited");
    EXPECT_EQ(log.Count("/data/database.json"), 1);

    // A failed write must leave the earlier content whole and add no further mention of the path
    // to the log.
    platform.files.shouldFail = [](std::string_view operation, auto) { return operation == "Write"; };
    EXPECT_THROW(Global::UploadDatabase("edited again"), FileError);
    EXPECT_EQ(platform.files.contents["database.json"], "edited");
    EXPECT_EQ(log.Count("/data/database.json"), 1);

    std::string text;
    Routines::Start(owner, DownloadInto(text));
    // The text is there without a frame having run. It is the shipped database, not the "edited"
    // text written above.
    EXPECT_THAT(text, HasSubstr("\"dbs\""));
}

TEST_F(GlobalTest, AllTheRegistrysArtExists) {
    const Global& global = Global::Instance();
    std::vector<AssetReference> addresses{global.moneyIcon, global.scienceIcon};
    // Walks the enum by number from 0 to Forest, so a tool placed after Forest would not be
    // checked.
    for (int tool = 0; tool <= static_cast<int>(MapDrawerTool::Forest); ++tool)
        addresses.push_back(global.GetToolIcon(MapDrawerTool{tool}));
    for (const SkinData& skin : {global.skin1, global.skin2, global.skin3, global.skinLine}) {
        addresses.push_back(skin.full);
        for (const auto& pieces : {skin.innerCorners, skin.outerCorners, skin.horizontalLines, skin.verticalLines})
            addresses.insert(addresses.end(), pieces.begin(), pieces.end());
    }
    for (const AssetReference& address : addresses)
        EXPECT_NE(Assets::TryGetSprite(address), nullptr) << address;
}

} // namespace
} // namespace corvanta
