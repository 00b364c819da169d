/*
 * Drives a rewarded and an interstitial ad unit through the mediation SDK in a cycle of load, show
 * and reload. Init waits for the SDK's start event, whose handler subscribes to the ad events and
 * requests the first loads. After that the events keep the cycle going: a closed ad or a failed
 * display loads the next one at once, a failed load after a delay. Show records the placement in
 * the unit, and the handlers read it back for logs, analytics and listeners.
 */
#include "services/ads/ads.h"

#include "base/log.h"
#include "platform/clock.h"
#include "platform/deployment.h"
#include "services/analytics/analytics.h"
#include "services/global.h"

#include <algorithm>

namespace corvanta {
namespace {

constexpr int MAX_RETRY_DOUBLINGS = 6;

using UnitId = const std::string&;

template <class... Words>
void LogAds(const Words&... words) {
    // Each word is formatted with a space after it, so "Loaded", "Menu" and 3 join to "Loaded Menu
    // 3 "; pop_back then drops the last space.
    std::string line = (fmt::format("{} ", words) + ...);
    line.pop_back();
    Ads::Log(line);
}

void Load(AdFormat format, UnitId unitId) { AdMediation::Instance().Load(format, unitId); }

} // namespace

void Ads::Init() {
    Ads& self = Instance();
    const DeploymentSettings& settings = Deployment::Instance().settings();
    self.rewarded_.id = settings.rewardedUnitId;
    self.interstitial_.id = settings.interstitialUnitId;

    AdMediation& sdk = AdMediation::Instance();
    // Subscribed before Initialize is called, so the start event cannot come before its handler is
    // in place.
    sdk.Initialized.Subscribe(self, [&self] { self.OnSdkInitialized(); });
    sdk.Initialize(settings.adsSdkKey);
}

void Ads::OnSdkInitialized() {
    // Subscribing twice would hand out every reward twice.
    if (std::exchange(sdkInitialized_, true))
        return;
    Log::Info("Ad mediation initialized");
    SubscribeRewarded();
    SubscribeInterstitial();
    Load(rewarded_.format, rewarded_.id);
    Load(interstitial_.format, interstitial_.id);
}

void Ads::SubscribeRewarded() {
    AdEvents& events = AdMediation::Instance().EventsOf(AdFormat::Rewarded);
    events.Loaded.Subscribe(*this, [this](UnitId) {
        LogAds("OnRewardedAdLoadedEvent", rewarded_.placement);
        // A success ends the run of failures, so the next failed load waits 2 seconds again.
        rewarded_.retryAttempt = 0;
        TellListeners(&IAdsRewardedListener::OnRewardedAdsReady);
    });
    events.LoadFailed.Subscribe(*this, [this](UnitId unitId, int code) {
        LogAds("OnRewardedAdLoadFailedEvent", rewarded_.placement, code);
        OnLoadFailed(rewarded_, unitId, code);
    });
    events.DisplayFailed.Subscribe(*this, [this](UnitId unitId, int code) {
        LogAds("OnRewardedAdFailedToDisplayEvent", rewarded_.placement, code);
        OnDisplayFailed(rewarded_, unitId, code);
    });
    events.Displayed.Subscribe(*this, [this](UnitId unitId) {
        LogAds("OnRewardedAdDisplayedEvent", unitId);
        lastRewardedShow_ = Clock::Instance().localNow();
    });
    events.Clicked.Subscribe(*this, [this](UnitId) {
        LogAds("OnRewardedAdClickedEvent", rewarded_.placement);
        Analytics::Custom("rv_click");
    });
    events.Hidden.Subscribe(*this, [this](UnitId unitId) {
        LogAds("OnRewardedAdHiddenEvent", rewarded_.placement);
        // The extra result argument needs a lambda; the other messages are bare member pointers,
        // which std::function calls on the listener with the id.
        TellListeners([](IAdsRewardedListener& listener, const std::string& id) {
            listener.OnRewardedAdsDidFinish(id, ShowAdsResult::Finished);
        });
        // Listeners hear of the close before the next load starts; its Loaded event reaches them
        // later as OnRewardedAdsReady.
        Load(AdFormat::Rewarded, unitId);
    });
    events.ReceivedReward.Subscribe(*this, [this](UnitId) {
        LogAds("OnRewardedAdReceivedRewardEvent", rewarded_.placement);
        Analytics::Custom("rv_finish", "placement", rewarded_.placement);
        TellListeners(&IAdsRewardedListener::OnRewardedAdsDidReward);
    });
}

void Ads::SubscribeInterstitial() {
    AdEvents& events = AdMediation::Instance().EventsOf(AdFormat::Interstitial);
    events.Loaded.Subscribe(*this, [this](UnitId) {
        LogAds("OnInterstitialLoadedEvent", interstitial_.placement);
        interstitial_.retryAttempt = 0;
    });
    events.Clicked.Subscribe(*this, [this](UnitId) {
        LogAds("OnInterstitialClickedEvent", interstitial_.placement);
        Analytics::Custom("it_click");
    });
    events.LoadFailed.Subscribe(*this, [this](UnitId unitId, int code) {
        LogAds("OnInterstitialLoadFailedEvent", interstitial_.placement);
        OnLoadFailed(interstitial_, unitId, code);
    });
    events.DisplayFailed.Subscribe(*this, [this](UnitId unitId, int code) {
        LogAds("InterstitialFailedToDisplayEvent", interstitial_.placement, code);
        OnDisplayFailed(interstitial_, unitId, code);
    });
    events.Hidden.Subscribe(*this, [this](UnitId unitId) {
        LogAds("OnInterstitialHiddenEvent", interstitial_.placement);
        Analytics::Custom("it_finish");
        Load(AdFormat::Interstitial, unitId);
    });
}

void Ads::OnLoadFailed(Unit& unit, UnitId unitId, int code) {
    Analytics::Custom(unit.errorEvent, "ErrorType", "Load", "ErrorCode", std::to_string(code));
    // The count goes up before the shift: the first failure gives 1 << 1 = 2 seconds, the third 1
    // << 3 = 8, and from the sixth on min holds the shift at 6, so 64.
    const int seconds = 1 << std::min(MAX_RETRY_DOUBLINGS, ++unit.retryAttempt);
    // unitId is a reference, but the capture copies the string, as the event's own text may be
    // gone when the delay ends.
    invokeWithDelay(seconds, [format = unit.format, unitId] { Load(format, unitId); });
}

void Ads::OnDisplayFailed(const Unit& unit, UnitId unitId, int code) {
    Analytics::Custom(unit.errorEvent, "ErrorType", "Display", "ErrorCode", std::to_string(code));
    Load(unit.format, unitId);
}

void Ads::Log(std::string_view str) { Log::Info("ADS > {}", str); }

RoutineHandle Ads::invokeWithDelay(double delay, std::function<void()> action) {
    return Global::Instance().invokeWithDelay(delay, std::move(action));
}

bool Ads::IsReady(const Unit& unit) const {
    // The flag is tested first, so the SDK is not asked about ads before it has started.
    return sdkInitialized_ && AdMediation::Instance().IsReady(unit.format, unit.id);
}

bool Ads::IsRewardedReady(std::string_view) { return Instance().IsReady(Instance().rewarded_); }
bool Ads::IsInterstitialReady(std::string_view) { return Instance().IsReady(Instance().interstitial_); }

void Ads::ShowRewarded(const std::string& placementID) {
    Ads& self = Instance();
    self.Show(self.rewarded_, "ShowRewarded", placementID,
              [&placementID] { Analytics::Custom("rv_start", "placement", placementID, "delay", "0"); });
}

void Ads::ShowInterstitial(const std::string& placementID) {
    Ads& self = Instance();
    self.Show(self.interstitial_, "ShowInterstitial", placementID, [] { Analytics::Custom("it_start"); });
}

void Ads::Show(Unit& unit, std::string_view caller, const std::string& placementID,
               const std::function<void()>& reportStart) {
    Log::Info("{} {}", caller, placementID);
    // Noted before the readiness check, so a later OnRewardedAdsReady carries the latest placement
    // asked for, even if nothing was shown.
    unit.placement = placementID;
    if (!IsReady(unit))
        return;
    reportStart();
    AdMediation::Instance().Show(unit.format, unit.id, placementID);
}

void Ads::AddListener(IAdsRewardedListener& listener) {
    auto& listeners = Instance().rewardedListeners_;
    // Registrations of destroyed listeners are dropped here; until then TellListeners skips them
    // by their token and leaves their pointer alone.
    std::erase_if(listeners, [](const Registration& each) { return !each.lifetime.isAlive(); });
    listeners.push_back({&listener, listener.lifetime_.token()});
}

void Ads::RemoveListener(IAdsRewardedListener& listener) {
    auto& listeners = Instance().rewardedListeners_;
    // Matched by lifetime token rather than by address, which a new listener could share with a
    // destroyed one. Finding nothing is normal: AdRewardedState::Init calls Deinit before it has
    // ever been added.
    const auto first = std::ranges::find(listeners, listener.lifetime_.token(), &Registration::lifetime);
    if (first != listeners.end())
        listeners.erase(first);
}

void Ads::TellListeners(const std::function<void(IAdsRewardedListener&, const std::string&)>& message) {
    // Both the placement and the list are copied because a listener may show another ad, or add
    // and remove listeners, while it is being called. The token is checked just before each call,
    // so one destroyed earlier in the round is skipped.
    const std::string placement = rewarded_.placement;
    for (const Registration& each : std::vector(rewardedListeners_))
        if (each.lifetime.isAlive())
            Guarded([&] { message(*each.listener, placement); });
}

} // namespace corvanta
