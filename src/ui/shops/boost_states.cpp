/*
 * Runs two popups in which an ad raises production. Each state hands its window the simulation and
 * an entity on entry, and the window then follows the timer on that entity in Update. A watched ad
 * calls back into the state, which plays the reward effect and sends the command. The new offices'
 * multiplier returns through a listener, while the running boost is read afresh in every Update.
 */
#include "ui/shops/boost_states.h"

#include "base/text.h"
#include "data/settings.h"
#include "engine/text/utf8.h"
#include "services/localization/localization.h"
#include "simulation/map_logic.h"

#include <cmath>

namespace corvanta {
namespace {

void Describe(OfferCard& card, int percent, float seconds) {
    card.title().SetText(Localization::PlusPercent(percent));
    card.details().SetText(Localization::GetBuildingsBoost(percent, seconds));
}

/// The two boosts on offer go by round names.
std::string NameOfBoost(float multiplier) {
    // Rounds because a float can fall just short: 1.15 gives about 14.999998, which a plain cast
    // would cut to 14. A multiplier of 2 gives 100 and one of 11 gives 1000, the two cases with
    // round names.
    switch (const int percent = static_cast<int>(std::lround((multiplier - 1) * 100))) {
    case 100: return "x2";
    case 1000: return "x10";
    default: return Localization::PlusPercent(percent);
    }
}

} // namespace

void Bank2Window::Init(const IMapLogicInfo& logic, EconomicEntity economicEntity, float mult) {
    logic_ = logic;
    entity_ = economicEntity;
    descText_.SetText(Localization::GetBankOfficesUpgradePercent(Settings::OFFICES_UPGRADE_PERCENT));
    buttonPercentText_.SetText(Localization::PlusPercent(Settings::OFFICES_UPGRADE_PERCENT));
    UpdateCurrentUpgrades(mult);
    Update();
}

void Bank2Window::UpdateCurrentUpgrades(float multiplier) {
    // Hides the parent, so that whatever surrounds the text goes with it while the multiplier is
    // still 1.
    currentImprovesText_.parent()->SetActive(multiplier > 1);
    currentImprovesText_.SetText(Localization::GetBankCurrentOfficesUpgrade(multiplier));
}

void Bank2Window::Update() {
    // Update can come before the first Init, when there is no logic to follow yet.
    if (logic_)
        timerText_.Follow(*logic_, entity_);
}

void Bank2State::OnEntered() {
    MapDerivedState::OnEntered();
    listener_ = Logic().CreateEconomicListener();
    listener_.AddAnyOfficesProductionMultiplierListener(this);
    window().Init(Logic(), Logic().GetMoneyMultiplierEntity(), Logic().GetMoneyMultiplier());
    ad_.Init(window(), [this] {
        window().ShowReward();
        Logic().PlayerApplyOfficesUpgrade();
    });
}

void Bank2State::Exit() {
    // The ad goes first, so that its reward cannot reach a state that is half taken down.
    ad_.Deinit();
    listener_.Reset();
    MapDerivedState::Exit();
}

void Bank2State::OnAnyOfficesProductionMultiplier(EconomicEntity, float multiplier) {
    window().UpdateCurrentUpgrades(multiplier);
}

void Bank3Window::Init(const IMapLogicInfo& logic, EconomicEntity buildingsBoostEntity) {
    logic_ = logic;
    boostEntity_ = buildingsBoostEntity;
    buttonInapp_.Init();
    Describe(cardAds_, Settings::BULDINGS_BOOST_ADS_PERCENT, Settings::BULDINGS_BOOST_ADS_DURATION_SECONDS);
    Describe(cardInapp_, Settings::BULDINGS_BOOST_INAPP_PERCENT, Settings::BULDINGS_BOOST_INAPP_DURATION_SECONDS);
    // Fills in the timers and highlights at once instead of leaving them to the next Update.
    Update();
}

void Bank3Window::UpdateAdButton(bool isReady) {
    // Remembered because Update sets the highlight again every time and needs the latest answer.
    adReady_ = isReady;
    buttonAds_.SetEnabled2(isReady);
}

void Bank3Window::Update() {
    if (!logic_)
        return;
    // The result decides whether the boost may be read: below, buildingsBoost() is touched only
    // while one runs.
    const bool isRunning = timerTextAds_.Follow(*logic_, boostEntity_);
    timerTextInapp_.Follow(*logic_, boostEntity_);
    invitation_.SetActive(!isRunning);
    activated_.SetActive(isRunning);
    // With no boost running, the ad card lights up when an ad is ready. During a boost the light
    // marks the card it came from, so the two are never lit together.
    cardAds_.SetHighlighted(isRunning ? boostEntity_.buildingsBoost().ads : adReady_);
    cardInapp_.SetHighlighted(isRunning && !boostEntity_.buildingsBoost().ads);
    if (!isRunning)
        return;

    // The text is put in capitals before the name goes in, so the placeholder is matched in
    // capitals and the "x" of "x2" stays small.
    activatedProductivityText_.SetText(ReplaceAll(Utf8::ToUpper(Localization::Localize("Bank3.Productivity")),
                                                  "{PROCENT}", NameOfBoost(boostEntity_.buildingsBoost().multiplier)));
    // Copies what Follow has just written, so it must come after that call; both timers then show
    // the same text.
    activatedTimer_.SetText(timerTextAds_.label().text());
}

void Bank3State::OnEntered() {
    MapDerivedState::OnEntered();
    window().Init(Logic(), Logic().GetBuildingsBoostEntity());
    ad_.Init(window(), [this] {
        window().ShowReward();
        Logic().PlayerBuildingsBoostAds(Settings::BULDINGS_BOOST_ADS_PERCENT,
                                        Settings::BULDINGS_BOOST_ADS_DURATION_SECONDS);
    });
}

void Bank3State::Exit() {
    ad_.Deinit();
    MapDerivedState::Exit();
}

} // namespace corvanta
