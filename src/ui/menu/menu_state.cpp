/*
 * Runs the settings menu while it is open. Entering it passes the ascension flag and the third
 * skin's offer to the window, then subscribes to skin and premium account changes, which refresh
 * that offer until the exit drops the listener. The click handlers keep little state of their own
 * and hand over to the map logic, the state machine, a link notice or the support mail.
 */
#include "ui/menu/menu_state.h"

#include "base/log.h"
#include "engine/input/input.h"
#include "platform/deployment.h"
#include "services/analytics/analytics.h"
#include "services/analytics/analytics_tracker.h"
#include "simulation/map_logic.h"
#include "ui/dialogs/link_notice.h"
#include "ui/dialogs/rate_game_state.h"
#include "ui/shops/bank_state.h"

namespace corvanta {
namespace {

constexpr int NO_STARS = -1;

} // namespace

void MenuState::OnEntered() {
    MapDerivedState::OnEntered();
    window().SetAscensionEnabled(Logic().IsAscensionEnabled());
    UpdateButtons();
    listener_ = Logic().CreateEconomicListener();
    listener_.AddAnyCurrentSkinListener(this);
    listener_.AddAnyPremiumAccountListener(this);
    Analytics::StoreOpened(Analytics::StoreId::Menu, BankState::DealForSkin3().product);
}

void MenuState::Exit() {
    // Dropped before the base class exits, so that a late skin or premium change does not call
    // UpdateButtons on a window that is being left.
    listener_.Reset();
    MapDerivedState::Exit();
}

void MenuState::UpdateButtons() {
    window().button3().Offer(BankState::DealForSkin3(), BankState::GetSkinState(SkinType::Skin3));
}

void MenuState::ResetProgress() {
    Log::Info("ResetProgress");
    States& states = States::Instance();
    // The reset is counted only when Play returns an empty optional; if it returns a value, no
    // event is sent.
    if (states.Play(states.CreateNewGame(false)) == std::nullopt)
        AnalyticsTracker::Instance().eventReset();
}

void MenuState::Ascension() { Logic().PlayerAscension(); }

void MenuState::SupportClick() {
    const Handle<SimpleButton> button = window().SupportButton();
    button->SetEnabled1(false);
    // The mail may take a while to come, and the button is free again once it is there: the rest of a burst of
    // clicks must not find it free.
    Input::HoldTheSecondClick();
    // The callback may run after the menu is gone, so it holds a handle and checks it first. Email
    // also calls it at once when there is no support address, so the button is freed then too.
    Email(NO_STARS, [button] {
        if (button)
            button->SetEnabled1(true);
    });
}

void MenuState::DiscordClick() { LinkNotice::OpenForClick(Deployment::Instance().settings().chatUrl); }

void MenuState::RateClick() { fsm.Push<RateGameState>(); }

} // namespace corvanta
