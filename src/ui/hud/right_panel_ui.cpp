/*
 * Opens screens from the medallions at the right of the map and shows the time left of the
 * buildings boost. Start wires the taps, while init supplies the logic that Update polls; until
 * then Update does nothing. An offer goes away once it is tapped.
 */
#include "ui/hud/right_panel_ui.h"

#include "data/utils.h"
#include "simulation/map_logic.h"
#include "ui/shops/bank_state.h"
#include "ui/shops/boost_states.h"
#include "ui/shops/subsidy_state.h"

namespace corvanta {
namespace {

void OpenOffer(PanelButton& button, bool science) {
    States::Flush();
    button.SetActive(false);
    // Set before Push, so the state already knows which offer it is for when it opens.
    States::State<SubsidyState>()->science = science;
    States::Instance().Push<SubsidyState>();
}

} // namespace

void RightPanelUI::Start() {
    buttonShop_.OnClick(States::Open<BankState>);
    buttonBoost_.OnClick(States::Open<Bank3State>);
    buttonUpgrades_.OnClick(States::Open<Bank2State>);
    buttonReward_.OnClick([this] { OpenOffer(buttonReward_, false); });
    buttonRewardScience_.OnClick([this] { OpenOffer(buttonRewardScience_, true); });
}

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
    // This switches the text alone; the pill around it follows showBoostTimer and hideBoostTimer.
    buttonBoost_.TimerText.SetActive(isRunning);
    if (isRunning)
        buttonBoost_.TimerText.SetText(Utils::formatLeftTime(logic_->ExpirationTimeToSeconds(boost.timer().expiresAt)));
}

} // namespace corvanta
