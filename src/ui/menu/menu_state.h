// The settings menu: language, sound and music, the offer of the third skin, the ascension, a reset of all progress,
// and the ways to reach the makers of the game.
#pragma once

#include "entities/economic_context.h"
#include "ui/menu/menu_window.h"
#include "ui/states/game_state.h"

namespace corvanta {

class MenuState;
class MenuUI final : public ScreenUI<MenuState, MenuWindow> {};

class MenuState final : public MapDerivedState<MenuUI>,
                        public IAnyCurrentSkinListener,
                        public IAnyPremiumAccountListener {
public:
    using MapDerivedState::MapDerivedState;

    /// Uploads the save and the log, hands a mail about them to the mail app even if that failed, and calls `done`.
    /// Without stars it is a request for support, otherwise a rating.
    static void Email(int stars, std::function<void()> done = {});

    /// Starts a new game, which keeps only what was paid for.
    static void ResetProgress();

    static void Ascension();
    static void DiscordClick();
    void SupportClick();
    void RateClick();

private:
    void OnEntered() override;
    void Exit() override;
    void OnAnyCurrentSkin(EconomicEntity, SkinType) override { UpdateButtons(); }
    void OnAnyPremiumAccount(EconomicEntity, int) override { UpdateButtons(); }
    void UpdateButtons();

    ScopedEntity<EconomicEntity> listener_;
};

} // namespace corvanta
