// The game with the desktop's own store and ads, through their screens.

#include "base/build_info.h"
#include "desktop/stand_ins/local_ads.h"
#include "desktop/stand_ins/local_store.h"
#include "desktop/stand_ins/stand_in_screens.h"
#include "game/game_test.h"
#include "services/ads/ads.h"
#include "services/store/iaps.h"
#include "ui/states/states.h"

namespace corvanta {
namespace {

using namespace testing;

// Replaces the scripted store and ads of the other tests with the desktop's local ones, so
// purchases and ads are answered by tapping their own screens.
class StandInScreensTest : public GameTest {
protected:
    void SetUp() override {
        EnterMap(Veteran());
        AddStandInScreens(Scene::Instance().canvas().Add<Widget>("PlatformLayer"), store, ads);
    }

    void Frame(double seconds = FRAME) override {
        // Both are polled ahead of the game's frame, so an answer given on their screens can reach
        // the game in that same frame.
        store.Poll();
        ads.Poll();
        GameTest::Frame(seconds);
    }

    int rewards() const { return ads.unit(AdFormat::Rewarded).rewards; }

    // Writes through the test platform's files, which lets a test make a write fail. Those belong
    // to the base class, so they are built before the store and outlive it.
    LocalStore store{BuildInfo::assetFolder() / "store.json", platform.files, States::Localize};
    LocalAds ads;
};

TEST_F(StandInScreensTest, OnlyAConfirmedPurchaseIsGranted) {
    // The order matters: "buy" comes last, because the rounds before it must leave premium unowned
    // and the level at 0.
    for (const std::string answer : {"cancel", "close", "buy"}) {
        Iaps::initiatePurchase(Iaps::GetProduct("premium"));
        EXPECT_THAT(TextOf("StoreSheet"),
                    AllOf(HasSubstr("Premium"), HasSubstr("$4.99"), HasSubstr("No money is charged")));
        EXPECT_TRUE(Sees("BlockingLoading/canvas"));

        Tap("StoreSheet/" + answer);
        Wait(1, 0.1);

        EXPECT_FALSE(Sees("StoreSheet") || Sees("BlockingLoading/canvas"));
        EXPECT_EQ(savedGame().economic.premiumLevel, answer == "buy" ? 1 : 0);
    }
}

// The store notes the sale in purchases.json, and cannot write the confirmation: it reports the sale at the next start.
TEST_F(StandInScreensTest, AConfirmationThatCouldNotBeWrittenGrantsNothingMore) {
    const int tools = States::Instance().Logic()->DemolisherCount();
    int writes = 0;
    platform.files.shouldFail = [&](std::string_view operation, const std::string& name) {
        // The counter stands last, so only renames of purchases.json raise it. The first makes 1
        // and passes, the second makes 2 and fails.
        return operation == "Rename" && name.starts_with("purchases.json") && ++writes > 1;
    };
    Iaps::initiatePurchase(Iaps::GetProduct("tools_40"));
    Tap("StoreSheet/buy");
    Wait(1, 0.1);
    ExpectLoggedFailure("purchases.json");
    EXPECT_EQ(writes, 2) << "the sale and its confirmation";
    // Lets the confirmation be written after the restart, and drops a callback that refers to
    // local variables of this test.
    platform.files.shouldFail = nullptr;

    Restart();
    Wait(1, 0.1);
    // The sale is reported a second time at the start, yet the count is 40 higher and not 80.
    EXPECT_EQ(savedGame().inventory.tools.at(0).count, tools + 40);
    // An empty list: the sale is now confirmed and will not be reported again.
    EXPECT_EQ(platform.files.contents.at("purchases.json"), "[]");
}

TEST_F(StandInScreensTest, ADoubleClickOnAPriceOpensTheSheetAndBuysNothing) {
    Tap("RightPanel/boost");
    Wait(0.5);
    const Vec2 price = Get("Boost/buy").worldPosition();
    TapAt(price);
    TapAt(price);
    Wait(1);
    ASSERT_TRUE(store.sheet()) << "the sheet's Buy slides under the price as it opens";
    // A multiplier of 1 means no boost: the second tap landed on the opening sheet without
    // confirming it.
    EXPECT_EQ(savedGame().economic.buildingsBoostMultiplier, 1);

    Tap("StoreSheet/buy");
    Wait(1, 0.1);
    EXPECT_EQ(savedGame().economic.buildingsBoostMultiplier, 11);
}

TEST_F(StandInScreensTest, OnlyAnAdWatchedToItsEndRewards) {
    Ads::ShowRewarded(Ads::OFFER_MONEY);
    Wait(2.5, 0.5);
    EXPECT_EQ(TextOf("Ad/status"), "Reward in 3 s");
    EXPECT_FALSE(Sees("Ad/continue"));
    // The ad covers the map's interface, so a tap on a button beneath it has to fail.
    EXPECT_ANY_THROW(Tap("BottomBar/build"));
    Tap("Ad/close");
    Wait(0.2);
    EXPECT_EQ(rewards(), 0);

    Ads::ShowRewarded(Ads::OFFER_MONEY);
    // Waits out the full length this time, after which the reward is announced and the continue
    // button ends the ad.
    Wait(LocalAds::REWARDED_SECONDS, 0.5);
    EXPECT_EQ(TextOf("Ad/status"), "Reward earned!");
    Tap("Ad/continue");
    Wait(0.2);
    EXPECT_EQ(rewards(), 1);
    EXPECT_FALSE(Sees("Ad"));

    // An interstitial promises no reward: it shows a bare countdown, with neither a warning nor a
    // continue button.
    Ads::ShowInterstitial(Ads::DEFAULT_INTERSTITIAL_AD);
    EXPECT_EQ(TextOf("Ad/status"), "3");
    EXPECT_FALSE(Sees("Ad/warning") || Sees("Ad/continue"));
    Tap("Ad/close");

    ads.ShowDebugger();
    // Two shows, of which only the one watched to the end was rewarded. The third load is the ad
    // that now stands ready; the interstitial is not counted here.
    EXPECT_THAT(TextOf("AdDebugger/Rewarded"), HasSubstr("rewarded-unit: ready\nLoads 3, shows 2, rewards 1"));
    Tap("AdDebugger/close");
    EXPECT_EQ(currentState(), "MapState");
}

} // namespace
} // namespace corvanta
