/*
 * Asks for a rating and sends the player on by the answer. The window pops in its stars, remembers
 * the one clicked, and passes the count to the state when the rate button is pressed. The state
 * closes the dialog, then opens an email for a low rating or the store page for a high one.
 */
#include "ui/dialogs/rate_game_state.h"

#include "base/log.h"
#include "data/settings.h"
#include "data/utils.h"
#include "engine/animation/tweens.h"
#include "engine/time/routines.h"
#include "platform/clock.h"
#include "platform/deployment.h"
#include "services/analytics/analytics.h"
#include "services/sound_manager.h"
#include "ui/dialogs/link_notice.h"
#include "ui/menu/menu_state.h"

namespace corvanta {
namespace {

constexpr float POP_SECONDS = 0.15f;
// Three stars lead to the email, four to the store page.
constexpr int LOWEST_PRAISE = 4;

} // namespace

void RateGameWindow::Show() {
    // selectedStars_ is not reset here; the disabled button keeps an old choice from being sent
    // before a star is clicked.
    rateButton_.SetEnabled1(false);
    StartRoutine(coroStars());
}

Routine RateGameWindow::coroStars() {
    FillStars(0);
    // Everything is shrunk before the first wait, so nothing shows at full size before its pop.
    for (Button* star : buttons_)
        star->SetScale(0);
    rateButton_.SetScale(0);

    co_await Seconds(POP_SECONDS);
    for (Button* star : buttons_) {
        Tweens::Play(whileEnabled(), Tween::Scale(*star, 1, POP_SECONDS, Ease::OutBack));
        // Each star starts as the one before it finishes. With five stars the first starts at 0.15
        // seconds, the last at 0.75 and the button at 0.9.
        co_await Seconds(POP_SECONDS);
    }
    Tweens::Play(whileEnabled(), Tween::Scale(rateButton_, 1, POP_SECONDS, Ease::OutBack));
}

void RateGameWindow::FillStars(int count) {
    for (int star = 0; star < STARS; ++star)
        starImages_[star]->SetActive(star < count);
}

void RateGameWindow::OnStarClicked(int n) {
    SoundManager::Instance().OnButtonClick();
    FillStars(n + 1);
    rateButton_.SetEnabled1(true);
    // Counted from 0: the third star stores 2, fills three stars and is reported as 3.
    selectedStars_ = n;
}

void RateGameWindow::OnRateButtonClick() { States::State<RateGameState>()->OnRateGame(selectedStars_ + 1); }

void RateGameState::OnEntered() {
    MapDerivedState::OnEntered();
    Routines::Start(thisVisit(), NoteAsked());
}

// A dialog that is gone within the frame that opened it has not been seen, and has asked nothing.
Routine RateGameState::NoteAsked() {
    co_await NextFrame();
    Utils::PrefsSetDateTime(Settings::PLAYER_PREFS_LAST_RATEUS_SHOW, Clock::Instance().utcNow());
}

void RateGameState::OnRateGame(int stars) {
    Log::Info("OnRateGame {}", stars);
    Close();
    Analytics::Custom("RateGame");
    if (stars < LOWEST_PRAISE)
        return MenuState::Email(stars);

    Utils::PrefsSetDateTime(Settings::PLAYER_PREFS_LAST_RATEUS_NATIVE_DIALOG, Clock::Instance().utcNow());
    LinkNotice::OpenForClick(Deployment::Instance().settings().storePageUrl());
}

} // namespace corvanta
