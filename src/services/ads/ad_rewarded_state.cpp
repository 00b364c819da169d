#include "services/ads/ad_rewarded_state.h"

namespace corvanta {

void AdRewardedState::Init(IAdWindow& window, std::function<void()> addRewardCallback) {
    Deinit(); // Listening twice would reward twice.
    window_ = &window;
    addRewardCallback_ = std::move(addRewardCallback);
    updateButton();
    Ads::AddListener(*this);
}

void AdRewardedState::Deinit() {
    Ads::RemoveListener(*this);
    window_ = nullptr;
}

void AdRewardedState::updateButton() {
    if (window_)
        window_->UpdateAdButton(Ads::IsRewardedReady(placementId_));
}

void AdRewardedState::ShowAd() {
    if (!window_ || !Ads::IsRewardedReady(placementId_))
        return;
    window_->UpdateAdButton(false);
    Ads::ShowRewarded(placementId_);
}

void AdRewardedState::OnRewardedAdsDidFinish(const std::string& id, ShowAdsResult) {
    if (id == placementId_)
        updateButton();
}

void AdRewardedState::OnRewardedAdsDidReward(const std::string& id) {
    // A reward usually closes its screen, and this object with it: hence the copy.
    if (const auto reward = addRewardCallback_; reward && id == placementId_)
        reward();
}

} // namespace corvanta
