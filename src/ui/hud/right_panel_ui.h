// The column of medallions at the right of the map: the shop, the two boosts, and the offers while they last.
#pragma once

#include "base/service.h"
#include "ui/widgets/simple_button.h"

namespace corvanta {

class MapLogic;

class PanelButton final : public SimpleButton {
public:
    PanelButton(std::string_view color, std::string_view icon);

    Widget& Timer; ///< Starts hidden.
    Label& TimerText;
};

class RightPanelUI final : public Widget, public Service<RightPanelUI> {
public:
    RightPanelUI();

    void init(const MapLogic& logic);

    void showMoneyOffer(bool show) { buttonReward_.SetActive(show); }
    void showScienceOffer(bool show) { buttonRewardScience_.SetActive(show); }
    void showBoostTimer() { buttonBoost_.Timer.SetActive(true); }
    void hideBoostTimer() { buttonBoost_.Timer.SetActive(false); }

private:
    void Start() override;
    void Update() override;

    Column& column_;
    PanelButton& buttonShop_;
    PanelButton& buttonBoost_;
    PanelButton& buttonUpgrades_;
    PanelButton& buttonReward_;
    PanelButton& buttonRewardScience_;
    Handle<const MapLogic> logic_;
};

} // namespace corvanta
