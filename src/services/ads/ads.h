// Keeps one rewarded and one interstitial ad loaded, shows them for named placements and reports each step to
// analytics. A failed load is tried again after 2, 4, ... 64 seconds. Screens use it through AdRewardedState, and
// interstitials are paced by Global::showAds.
#pragma once

#include "base/date_time.h"
#include "base/owner.h"
#include "base/service.h"
#include "engine/time/job.h"
#include "platform/ad_mediation.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace corvanta {

/// Closing a rewarded ad always reports Finished, whether or not it rewarded.
enum class ShowAdsResult { Failed, Skipped, Finished };

/// The id is the placement that was last asked for. A listener that is destroyed takes itself off the list.
class IAdsRewardedListener {
public:
    virtual ~IAdsRewardedListener() = default;

    virtual void OnRewardedAdsDidFinish(const std::string& id, ShowAdsResult showResult) = 0;
    virtual void OnRewardedAdsDidReward(const std::string& id) = 0;
    virtual void OnRewardedAdsReady(const std::string& id) = 0;

private:
    friend class Ads;
    Owner lifetime_;
};

class Ads : public Service<Ads>, Owner {
public:
    static constexpr auto DEFAULT_INTERSTITIAL_AD = "DefaultInterstitial";
    static constexpr auto RESUME_GAME_AD = "ResumeGame";
    static constexpr auto UPGRADE_OFFICES_AD = "UpgradeOffices";
    static constexpr auto BUILDINGS_BOOST_AD = "BuildingsBoost";
    static constexpr auto REMOVE_OBSTACLE_AD = "RemoveObstacle";
    static constexpr auto OFFER_SCIENCE = "OfferScience";
    static constexpr auto OFFER_MONEY = "OfferMoney";

    static void Init();

    /// One unit serves every placement, so the argument makes no difference.
    static bool IsRewardedReady(std::string_view videoId = {});
    static bool IsInterstitialReady(std::string_view videoId = {});

    /// With no ad loaded these only note the placement; no listener hears of it.
    static void ShowRewarded(const std::string& placementID);
    static void ShowInterstitial(const std::string& placementID);

    /// Listeners are called in this order, from a copy of the list.
    static void AddListener(IAdsRewardedListener& listener);
    static void RemoveListener(IAdsRewardedListener& listener);

    /// Writes "ADS > " and the text to the log.
    static void Log(std::string_view str);

    /// The delay is in game time; the call happens on the app object.
    static RoutineHandle invokeWithDelay(double delay, std::function<void()> action);

    /// When a rewarded ad was last displayed, on the local clock.
    static DateTime lastRewardedShow() { return Instance().lastRewardedShow_; }

private:
    struct Unit {
        AdFormat format;
        const char* errorEvent;
        std::string id;
        std::string placement;
        int retryAttempt = 0;
    };

    struct Registration {
        IAdsRewardedListener* listener;
        OwnerToken lifetime;
    };

    void OnSdkInitialized();
    void SubscribeRewarded();
    void SubscribeInterstitial();
    void OnLoadFailed(Unit& unit, const std::string& unitId, int code);
    void OnDisplayFailed(const Unit& unit, const std::string& unitId, int code);
    void TellListeners(const std::function<void(IAdsRewardedListener&, const std::string& id)>& message);
    bool IsReady(const Unit& unit) const;
    /// Notes the placement, and shows the unit's ad if one is loaded, after `reportStart`.
    void Show(Unit& unit, std::string_view caller, const std::string& placementID,
              const std::function<void()>& reportStart);

    Unit rewarded_{AdFormat::Rewarded, "rv_error"};
    Unit interstitial_{AdFormat::Interstitial, "it_error"};
    bool sdkInitialized_ = false;
    DateTime lastRewardedShow_;
    std::vector<Registration> rewardedListeners_;
};

} // namespace corvanta
