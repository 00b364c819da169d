#include "ui/hud/right_panel_ui.h"

#include "data/utils.h"
#include "simulation/map_logic.h"

namespace corvanta {

void RightPanelUI::Start() {}

void RightPanelUI::init(const MapLogic& logic) {
    logic_ = logic;
    showMoneyOffer(false);
    showScienceOffer(false);
    hideBoostTimer();
}

void RightPanelUI::Update() {
    if (!logic_)
        return;
    const EconomicEntity boost = logic_->GetBuildingsBoostEntity();
    const bool isRunning = boost && boost.hasTimer();
    buttonBoost_.TimerText.SetActive(isRunning);
    if (isRunning)
        buttonBoost_.TimerText.SetText(Utils::formatLeftTime(logic_->ExpirationTimeToSeconds(boost.timer().expiresAt)));
}

} // namespace corvanta
