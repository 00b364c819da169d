/*
 * Carries the economy's events to the HUD. Listen registers the window for them; amounts then
 * count up or down in Count, rates are written at once, and the energy bar, sell button and
 * warning are set together in updateEnergyStats. While the logic is resuming a game, amounts and
 * bar jump to their values instead of moving. The glow of the buildings boost follows the timer
 * events.
 */
#include "engine/animation/tweens.h"
#include "map/map_window.h"
#include "services/localization/localization.h"
#include "simulation/map_logic.h"
#include "ui/hud/right_panel_ui.h"
#include "ui/hud/shared_top_ui.h"
#include "ui/widgets/theme.h"

#include <fmt/format.h>

namespace corvanta {
namespace {

/// As long as a tick, so that a steady income counts up without a pause.
constexpr float COUNT_SECONDS = 0.5f;
constexpr float BOOST_FADE_SECONDS = 0.5f;

void ShowRate(const ResourceCounter& counter, EngNotation production) {
    // The unit is translated text, so a rate has to be written again when the language changes.
    counter.rate.SetText(fmt::format("{} {}/{}", production.m > 0 ? "+" : "", production.ToStringF2(),
                                     Localization::Localize("Short.Seconds")));
}

} // namespace

void MapWindow::Listen() {
    listener_ = logic_->CreateEconomicListener();
    listener_.AddAnyMoneyListener(this);
    listener_.AddAnyEnergyListener(this);
    listener_.AddAnyScienceListener(this);
    listener_.AddAnyMoneyStatsListener(this);
    listener_.AddAnyEnergyStatsListener(this);
    listener_.AddAnyScienceStatsListener(this);
    listener_.AddEconomicAnyTimerListener(this);
    listener_.AddEconomicAnyTimerStoppedListener(this);
    // Amounts hold no translated text, so only the rates are redone. The subscription ends with
    // the session because ShowRates reads logic_.
    Localization::AddLanguageListener(session_, [this] { ShowRates(); });
}

void MapWindow::OnAnyMoney(EconomicEntity, EngNotation value, EngNotation) { Count(money_, value); }

void MapWindow::OnAnyScience(EconomicEntity, EngNotation value) { Count(science_, value); }

void MapWindow::OnAnyEnergy(EconomicEntity, EngNotation value, bool overflow) {
    // The event does not carry the size of the store, so it is taken from the stats.
    updateEnergyStats(value, logic_->GetPlayerEnergyStats().maxStore, overflow);
    Count(energy_, value);
}

void MapWindow::Count(Counter& counter, EngNotation value) {
    // A count starts from the last value set, not from the number on screen. If 200 arrives after
    // 100, the text shows 150 halfway; if 300 then cuts in, the next count starts from 200.
    const EngNotation start = std::exchange(counter.value, value);
    // Stopped before the resuming branch too, or a running count would write over the value set
    // there.
    counter.counting.Stop();
    if (logic_->IsResumingGame())
        return counter.text.SetText(value.ToString());
    counter.counting = Animate(Tween::Progress(COUNT_SECONDS, [start, value, &text = counter.text](double share) {
        text.SetText((start * (1 - share) + value * share).ToString());
    }));
}

void MapWindow::OnAnyMoneyStats(EconomicEntity, EngNotation, EngNotation production) {
    ShowRate(topUI_.money, production);
    topUI_.sellButton.SetHasMoneyProduction(production.isNotZero());
}

void MapWindow::OnAnyEnergyStats(EconomicEntity, EngNotation, EngNotation production, EngNotation maxStore) {
    ShowRate(topUI_.energy, production);
    // This event brings the new store size but neither the amount nor the overflow flag, so both
    // are read from the component.
    const EnergyComponent& energy = logic_->getEconomicContext().energy();
    updateEnergyStats(energy.value, maxStore, energy.overflow);
}

void MapWindow::OnAnyScienceStats(EconomicEntity, EngNotation production) { ShowRate(topUI_.science, production); }

void MapWindow::ShowRates() {
    ShowRate(topUI_.money, logic_->GetPlayerMoneyStats().production);
    ShowRate(topUI_.energy, logic_->GetPlayerEnergyStats().production);
    ShowRate(topUI_.science, logic_->GetPlayerScienceStats().production);
}

void MapWindow::updateEnergyStats(EngNotation value, EngNotation max, bool overflow) {
    // A store of size zero shows an empty bar and avoids a division by zero. Otherwise 30 of 120
    // gives 0.25.
    const float amount = max.isZero() ? 0 : (value / max).ToFloat();
    const bool isAnimated = !logic_->IsResumingGame();

    float& fill = topUI_.energyProgressImage.fillAmount;
    storeFilling_.Stop();
    // Unlike the counters, the bar starts from the fill it shows now, so an update in mid-movement
    // does not make it jump.
    if (isAnimated)
        storeFilling_ = topUI_.Animate(Tween::Progress(
            COUNT_SECONDS, [start = fill, amount, &fill](float share) { fill = glm::mix(start, amount, share); }));
    else
        fill = amount;

    topUI_.sellButton.SetAmount(amount, value >= max, isAnimated);
    topUI_.energyUnprofitableImage.SetActive(overflow);
    topUI_.energy.rate.SetColor(overflow ? Theme::ALERT : Theme::ENERGY);
}

void MapWindow::OnAnyTimer(EconomicEntity entity, TimerType, int) {
    // Timers of other economic entities arrive here as well.
    if (entity != logic_->GetBuildingsBoostEntity())
        return;
    RightPanelUI::Instance().showBoostTimer();
    buildingsBoostBackground_.SetActive(true);
    buildingsBoostBackground_.SetAlpha(0);
    // A fade-out left running would end by switching the glow off under the new boost.
    boostFade_.Stop();
    boostFade_ = Tweens::Play(session_, Tween::Fade(buildingsBoostBackground_, 1, BOOST_FADE_SECONDS));
}

void MapWindow::OnAnyTimerStopped(EconomicEntity entity, TimerType) {
    // A new boost may have begun in the very tick in which the old one ended.
    if (entity != logic_->GetBuildingsBoostEntity() || entity.hasTimer())
        return;
    RightPanelUI::Instance().hideBoostTimer();
    boostFade_.Stop();
    boostFade_ =
        Tweens::Play(session_, Tween::Fade(buildingsBoostBackground_, 0, BOOST_FADE_SECONDS).OnComplete([this] {
            // The image is switched off only once it has faded out; turning it off at the start
            // would hide the fade.
            buildingsBoostBackground_.SetActive(false);
        }));
}

} // namespace corvanta
