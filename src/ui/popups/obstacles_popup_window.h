// The widgets of the obstacle popup. The engineer's button shows how many are free, or, from the moment one works on
// this obstacle until the popup closes, the time that the job has left.
#pragma once

#include "base/date_time.h"
#include "engine/widgets/slider.h"
#include "services/ads/ad_rewarded_state.h"
#include "simulation/map_logic_info.h"
#include "ui/shops/shop_widgets.h"
#include "ui/widgets/popup_window.h"
#include "ui/widgets/tutorial_arrow.h"

namespace corvanta {

/// A pack of tools in the store.
class ObstacleBankItem final : public OfferCard {
public:
    ObstacleBankItem(std::string_view art, std::string productId);

    void Init();

private:
    Label& countText_;
    BillingButton& billing_;
};

class ObstaclesPopupWindow final : public PopupWindow, public IAdWindow {
public:
    ObstaclesPopupWindow();

    /// The tutorial points at the outer end of a way, where it hides neither the health's figures nor the description.
    static constexpr float ARROW_ALONG = 0.6f;

    void Init(const IMapLogicInfo& logic, GameEntity obstacle);
    void UpdateObstacleState();

    /// The job's time if an engineer works on the obstacle, else the number of free engineers.
    void UpdateEngineerButton();

    void ShowInventoryButton(int tools);
    void ShowBillingButton() { inventoryButton_.SetActive(false); }
    void UpdateAdButton(bool adIsReady) override { adButton_.SetEnabled1(adIsReady); }

    TutorialArrow& tutorialArrow() const { return tutorialArrow_; }
    SimpleButton& freeButton() const { return freeButton_; }
    SimpleButton& inventoryButton() const { return inventoryButton_; }

private:
    static constexpr auto FREE_BUTTON_COLOR = "blue";

    void SetEngineersState(int freeEngineers, int maxEngineers);
    void SetTimerState();
    void UpdateTimer();
    void Update() override { UpdateTimer(); }

    Slider& health_;
    Label& count_;
    Widget& ways_;
    SimpleButton& freeButton_;
    Label& freeButtonText_;
    AdButton& adButton_;
    SimpleButton& inventoryButton_;
    Label& inventoryText_;
    ObstacleBankItem& smallTools_;
    ObstacleBankItem& bigTools_;
    BillingButton& removeAllButton_;
    TutorialArrow& tutorialArrow_;

    Handle<const IMapLogicInfo> logic_;
    GameEntity obstacle_;
    std::optional<DateTime> freeDateTime_; ///< When the engineer's job ends.
};

} // namespace corvanta
