// What the desktop draws in place of a phone's store and ads.

#include "services/ads/ads.h"
#include "services/store/iaps.h"
#include "tour/tour.h"

namespace corvanta {
namespace {

// Keeps the order the guide needs: UseStandInAds fills the optional that ShowStandIns unwraps, and
// the screens go on the canvas of a game already running.
void StandIns(TourGuide& guide) {
    guide.UseStandInAds();
    guide.Play();
    guide.ShowStandIns();
}

TOUR_STOP(storeSheet) {
    StandIns(guide);
    Iaps::initiatePurchase(Iaps::GetProduct("premium"));
}

TOUR_STOP(storeFailure) {
    StandIns(guide);
    guide.store().FailureShown();
}

TOUR_STOP(rewardedAd) {
    StandIns(guide);
    Ads::ShowRewarded(Ads::OFFER_MONEY);
    guide.settleSeconds = 2;
}

TOUR_STOP(rewardedAdWatched) {
    StandIns(guide);
    Ads::ShowRewarded(Ads::OFFER_MONEY);
    // Lets the ad run its full length, where the stop before looks at it after 2 seconds.
    guide.Wait(LocalAds::REWARDED_SECONDS, 0.5);
}

TOUR_STOP(interstitialAd) {
    StandIns(guide);
    Ads::ShowInterstitial(Ads::DEFAULT_INTERSTITIAL_AD);
    // Shorter than the default of one second, to catch the ad early.
    guide.settleSeconds = 0.2;
}

TOUR_STOP(adDebugger) {
    StandIns(guide);
    guide.ads().ShowDebugger();
}

} // namespace
} // namespace corvanta
