/*
 * Tests rewarded and interstitial ads against a fake ad platform. A test shows an ad, makes the
 * fake finish, close or fail it, and lets frames pass before it looks at rewards, buttons,
 * analytics events and new load requests. The fake clock moves the pacing of interstitials without
 * real waiting.
 */
#include "services/ads/ad_rewarded_state.h"
#include "services/ads/editor_only_fake_ads.h"
#include "services/services_fixture.h"

namespace corvanta {
namespace {

// A minimal window with one rewarded ad. Its callback holds the window's own address, so an
// OfferScreen has to stay where it was made.
struct OfferScreen final : IAdWindow {
    AdRewardedState ad;
    bool buttonEnabled = false;
    int rewards = 0;

    explicit OfferScreen(const char* placement) : ad(placement) {
        ad.Init(*this, [this] { ++rewards; });
    }
    void UpdateAdButton(bool isReady) override { buttonEnabled = isReady; }
};

class AdsTest : public ServicesTest {
protected:
    // The two frames let the first loads be answered: ads are ready afterwards, or have failed if
    // loadError was set before.
    void StartAds() {
        Ads::Init();
        Frames(2);
    }

    // Closes the ad if one opened, so that the next call starts with nothing on the screen.
    void ExpectInterstitial(bool expected, const char* when) {
        Global::Instance().showAds();
        EXPECT_EQ(platform.ads.showing.has_value(), expected) << when;
        if (platform.ads.showing)
            platform.ads.Close();
        Frames(2);
    }
};

TEST_F(AdsTest, OnlyTheScreenWhoseAdWasWatchedIsRewarded) {
    OfferScreen money(Ads::OFFER_MONEY);
    OfferScreen boost(Ads::BUILDINGS_BOOST_AD);
    // With nothing loaded, neither the screen's own call nor the direct one may start an ad or
    // send an event.
    money.ad.ShowAd();
    Ads::ShowRewarded(Ads::OFFER_MONEY);
    EXPECT_FALSE(money.buttonEnabled);
    EXPECT_THAT(TakeCustomEvents(), IsEmpty()) << "no ad is loaded yet";

    StartAds();
    EXPECT_TRUE(money.buttonEnabled && boost.buttonEnabled);
    money.ad.ShowAd();
    EXPECT_FALSE(money.buttonEnabled);
    platform.ads.EventsOf(AdFormat::Rewarded).Clicked("rewarded-unit");
    // Finish() stands for an ad watched to its end, Close() for one left early. Hence one reward
    // and one rv_finish for money, and neither for boost.
    platform.ads.Finish();
    Frames(2);
    boost.ad.ShowAd();
    platform.ads.Close();
    Frames(2);

    EXPECT_EQ(money.rewards, 1);
    EXPECT_EQ(boost.rewards, 0);
    EXPECT_TRUE(money.buttonEnabled && boost.buttonEnabled);
    EXPECT_THAT(TakeCustomEvents(),
                ElementsAre("rv_start placement='OfferMoney' delay='0'", "rv_click", "rv_finish placement='OfferMoney'",
                            "rv_start placement='BuildingsBoost' delay='0'"));
    EXPECT_TRUE(log.Contains("ADS > OnRewardedAdDisplayedEvent rewarded-unit"));
    EXPECT_TRUE(log.Contains("ADS > OnRewardedAdHiddenEvent BuildingsBoost"));
}

TEST_F(AdsTest, ARewardMayDestroyItsOwnScreen) {
    StartAds();
    auto closing = std::make_unique<OfferScreen>(Ads::OFFER_MONEY);
    // This callback deletes the screen, and with it the AdRewardedState, while the reward is being
    // given out.
    closing->ad.Init(*closing, [&] { closing.reset(); });
    OfferScreen later(Ads::OFFER_MONEY);

    closing->ad.ShowAd();
    platform.ads.Finish();
    Frames(2);

    EXPECT_EQ(closing, nullptr);
    // The later screen has the same placement, so it must still get its reward after the first one
    // is gone.
    EXPECT_EQ(later.rewards, 1);
}

TEST_F(AdsTest, FailedLoadsAreRetriedAtDoublingDelaysUntilOneSucceeds) {
    // Counts frames of one second until another rewarded load is requested. The limit of 100 lies
    // above the longest delay expected, 64, and ends the loop if no retry comes.
    const auto secondsToRetry = [this] {
        const int before = platform.ads.loadRequests[AdFormat::Rewarded];
        int seconds = 0;
        for (; platform.ads.loadRequests[AdFormat::Rewarded] == before && seconds < 100; ++seconds)
            Frame(1);
        return seconds;
    };
    platform.ads.loadError = 204;
    StartAds();
    EXPECT_THAT(TakeCustomEvents(),
                ElementsAre("rv_error ErrorType='Load' ErrorCode='204'", "it_error ErrorType='Load' ErrorCode='204'"));
    // The delay doubles after each failure up to 64 seconds, where it stays: the seventh is 64 and
    // not 128.
    for (const int expected : {2, 4, 8, 16, 32, 64, 64})
        EXPECT_EQ(secondsToRetry(), expected);

    // The last retry has been requested but not answered, so without the error it succeeds in the
    // next frame.
    platform.ads.loadError.reset();
    Frame();
    ASSERT_TRUE(Ads::IsRewardedReady() && Ads::IsInterstitialReady());
    // The load that follows this showing fails again. A wait of 2 seconds, not 64, shows that the
    // success in between has reset the delay.
    platform.ads.loadError = 204;
    Ads::ShowRewarded(Ads::OFFER_MONEY);
    platform.ads.Close();
    Frames(2);
    EXPECT_EQ(secondsToRetry(), 2);
}

TEST_F(AdsTest, AFailedDisplayIsReportedAndReloadsAtOnce) {
    StartAds();
    platform.ads.displayError = -7;
    Ads::ShowRewarded(Ads::OFFER_MONEY);
    Ads::ShowInterstitial(Ads::DEFAULT_INTERSTITIAL_AD);
    Frames(2);

    // Both starts come before both errors, because a failed display is reported in a later frame.
    // Both formats are ready again within two frames, with no retry delay.
    EXPECT_THAT(TakeCustomEvents(),
                ElementsAre(StartsWith("rv_start"), "it_start", "rv_error ErrorType='Display' ErrorCode='-7'",
                            "it_error ErrorType='Display' ErrorCode='-7'"));
    EXPECT_TRUE(Ads::IsRewardedReady() && Ads::IsInterstitialReady());
}

TEST_F(AdsTest, InterstitialsArePacedAndSparePremiumPlayers) {
    StartAds();
    StartSession();
    ExpectInterstitial(false, "in the first period");
    platform.clock.Advance(240s);
    ExpectInterstitial(true, "after it");
    // The click is sent after the ad has closed and must still be reported.
    platform.ads.EventsOf(AdFormat::Interstitial).Clicked("interstitial-unit");
    EXPECT_THAT(TakeCustomEvents(), ElementsAre("it_start", "it_finish", "it_click"));
    platform.clock.Advance(239s);
    ExpectInterstitial(false, "within a period of the last");

    Ads::ShowRewarded(Ads::OFFER_MONEY);
    platform.ads.Finish();
    Frames(2);
    // The period is 240 seconds, and a rewarded ad holds interstitials back for 240 * 1.5 = 360.
    // At 359 the last interstitial is long past its own period, so the rewarded ad alone prevents
    // this one.
    platform.clock.Advance(359s);
    ExpectInterstitial(false, "within a period and a half of a rewarded ad");
    platform.clock.Advance(1s);
    ExpectInterstitial(true, "after that");

    logic().CheatPurchase({.id = "premium"});
    logic().TickInternal();
    // An hour is longer than either wait, which leaves premium as the reason that no ad appears.
    platform.clock.Advance(1h);
    ExpectInterstitial(false, "with premium");
}

TEST_F(AdsTest, AMockUpWaitsSwitchedOffWithItsPictureReady) {
    SceneObject& mockUp = Scene::Instance().world().Add("mock-up");
    SceneObject& picture = mockUp.Add("picture");
    picture.SetActive(false);
    mockUp.AddComponent<EditorOnlyFakeADS>();
    EXPECT_FALSE(mockUp.isActive());

    // The test switches on the mock-up alone. The picture was switched off above, so the component
    // must have switched it on beforehand.
    EditorOnlyFakeADS::Instance().object().SetActive(true);
    EXPECT_TRUE(mockUp.isActive() && picture.isActive());
}

} // namespace
} // namespace corvanta
