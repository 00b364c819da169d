// A screen's side of a rewarded ad: it keeps the screen's ad button enabled while an ad is loaded, and runs the
// screen's reward when an ad shown for its placement has been watched. Init on entering, Deinit on leaving.
#pragma once

#include "services/ads/ads.h"

#include <functional>

namespace corvanta {

class IAdWindow {
public:
    virtual void UpdateAdButton(bool isReady) = 0;

protected:
    ~IAdWindow() = default;
};

class AdRewardedState final : public IAdsRewardedListener {
public:
    explicit AdRewardedState(std::string placementId) : placementId_(std::move(placementId)) {}

    const std::string& placementId() const { return placementId_; }

    void Init(IAdWindow& window, std::function<void()> addRewardCallback);

    /// May be called from inside the reward, and so may the destructor.
    void Deinit();

    void updateButton();
    void ShowAd();

    void OnRewardedAdsDidFinish(const std::string& id, ShowAdsResult showResult) override;
    void OnRewardedAdsDidReward(const std::string& id) override;
    void OnRewardedAdsReady(const std::string&) override { updateButton(); }

private:
    std::string placementId_;
    IAdWindow* window_ = nullptr;
    std::function<void()> addRewardCallback_;
};

} // namespace corvanta
