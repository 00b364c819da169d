#include "map/resume/resume_game_state.h"

#include "base/random.h"
#include "data/settings.h"
#include "services/localization/localization.h"
#include "simulation/map_logic.h"

#include <fmt/format.h>

namespace corvanta {
namespace {

constexpr int DESCRIPTIONS = 3;

std::string TimePassedText(TimeSpan span) {
    const auto amount = [](auto count, std::string_view unit) {
        return fmt::format("{} {}", count, Localization::Localize(fmt::format("ResumeGame.{}", unit)));
    };
    const auto days = std::chrono::floor<std::chrono::days>(span);
    const std::chrono::hh_mm_ss rest(span - days);

    std::string text = Localization::Localize("ResumeGame.TimePassed") + ' ';
    if (days.count() > 0)
        text += amount(days.count(), "Days") + ", ";
    if (rest.hours().count() > 0)
        text += amount(rest.hours().count(), "Hours") + ", ";
    text += amount(rest.minutes().count(), "Minutes") + ", " + amount(rest.seconds().count(), "Seconds");
    // A language that abbreviates its units with a point ends the sentence on it.
    return text.ends_with('.') ? text : text + '.';
}

} // namespace

void ResumeGameState::OnEntered() {
    GameState::OnEntered();
    window().Init(spentTime, money, science, Logic().PremiumLevel());
    ad_.Init(window(), [this] { AdReward(); });
}

void ResumeGameState::Exit() {
    ad_.Deinit();
    GameState::Exit();
}

// Refills can cost more than was earned, and an ad must not charge for them again.
void ResumeGameState::AdReward() {
    ui().ShowDoubling();
    Logic().PlayerDoubleIncome(EngNotation::Max(money, EngNotation::zero),
                               EngNotation::Max(science, EngNotation::zero));
    Close();
}

void ResumeGameWindow::Init(TimeSpan spentTime, EngNotation money, EngNotation science, int premiumLevel) {
    timePassedText_.SetText(TimePassedText(spentTime));
    // Refills can cost more than was earned; a loss is neither praised nor shown in the colour of a gain.
    const bool isLoss = money < 0;
    ShowAsLoss(isLoss);
    description_.SetText(
        Localization::Localize(isLoss ? std::string("ResumeGame.DescriptionLoss")
                                      : fmt::format("ResumeGame.Description{}", Random::Range(1, DESCRIPTIONS + 1))));
    moneyText_.SetText(money.ToString());
    moneyText_.SetColor(money < 0 ? Theme::ALERT : Theme::ColorOf(Currency::Money));
    scienceText_.SetText(science.ToString());
    scienceText_.SetColor(science < 0 ? Theme::ALERT : Theme::ColorOf(Currency::Research));

    // An ad doubles gains only, and a player is not to watch one for nothing.
    const bool wouldPay = money > 0 || science > 0;
    showAds2xButton_.SetActive(premiumLevel < 1 && wouldPay);
    premium_.parent()->SetActive(premiumLevel >= 1);
    const float bonusPercent = (Settings::GetPremiumModByLevel(premiumLevel) - 1) * 100;
    premium_.SetText(Localization::GetWithAddedPercent("ResumeGame.PremiumAccountIncome", bonusPercent));
    FitRows();
}

void ResumeGameWindow::OnOkClick() { States::State<ResumeGameState>()->OnOkClick(); }

void ResumeGameWindow::OnX2Click() { States::State<ResumeGameState>()->OnX2Click(); }

} // namespace corvanta
