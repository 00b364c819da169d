/*
 * Fills the menu's controls when it is shown and keeps them in step with the language, the mute
 * preferences and the reset count. Show creates the language icons first, because the language
 * update that follows walks through them, and Hide destroys them again. The reset button counts
 * accepted clicks through a row of captions and calls the menu state only after the last one. Mute
 * switches write their preference, redraw themselves and then have the sound manager read the
 * change.
 */
#include "ui/menu/menu_window.h"

#include "base/build_info.h"
#include "data/settings.h"
#include "engine/input/pointer_router.h"
#include "engine/time/time.h"
#include "platform/deployment.h"
#include "platform/preferences.h"
#include "services/analytics/analytics.h"
#include "services/global.h"
#include "services/localization/localization.h"
#include "services/sound_manager.h"
#include "ui/dialogs/link_notice.h"
#include "ui/menu/menu_state.h"
#include "ui/shops/bank_state.h"

#include <fmt/format.h>

#include <fstream>

namespace corvanta {
namespace {

constexpr std::array RESET_CAPTIONS{"Menu.ResetProgress", "Menu.ResetProgress1", "Menu.ResetProgress2"};
constexpr std::size_t REVISION_LENGTH = 4;

/// A release may name the revision it was built from in assets/version.txt.
std::string VersionText() {
    std::string text = fmt::format("v{}", BuildInfo::version());
    // A missing or empty file leaves the condition false, and the text is the version alone. With
    // a revision of "a1b2c3d", " a1b2" is appended; a shorter one is taken whole.
    if (std::string revision; std::ifstream(BuildInfo::assetFolder() / "version.txt") >> revision)
        text += ' ' + revision.substr(0, REVISION_LENGTH);
    return text;
}

} // namespace

void MuteSwitch::ShowFace() {
    // The key's presence means muted, whatever value is stored under it. Toggle therefore deletes
    // the key to unmute instead of writing 0.
    const bool isMuted = Preferences::Instance().HasKey(preference_);
    icon_.SetSprite(iconAddress_ + (isMuted ? "_off" : "_on"));
    setColor(isMuted ? "steel" : "green");
}

void MuteSwitch::Toggle() {
    Preferences& preferences = Preferences::Instance();
    if (preferences.HasKey(preference_))
        preferences.DeleteKey(preference_);
    else
        preferences.SetInt(preference_, 1);
    ShowFace();
    SoundManager::Instance().UpdateMute();
}

void MenuWindow::Show() {
    // The bound is inclusive because LastValue names a real language, not a count. The loop relies
    // on the enum's values running from 0 without gaps.
    for (int value = 0; value <= static_cast<int>(LastValue(Language())); ++value)
        CreateLanguageIcon(static_cast<Language>(value));
    Localization::AddLanguageListener(whileEnabled(), [this] { OnLanguageChanged(); });
    // This first call fills in the language's name and the bonus caption without waiting for a
    // change of language.
    OnLanguageChanged();
    versionText_->SetText(VersionText());
    // Must come before updateResetButton, which uses the count as an index. An earlier visit may
    // have left it at 3, one past the last caption.
    resetClicked_ = 0;
    updateResetButton();
}

void MenuWindow::Hide() {
    // The exchange empties the member before the items are destroyed, so no later language change
    // finds a dangling pointer and the next Show starts from an empty list.
    for (LanguageItem* item : std::exchange(langItems_, {})) {
        item->Deinit();
        item->Destroy();
    }
}

void MenuWindow::CreateLanguageIcon(Language language) {
    const Global& global = Global::Instance();
    auto& item = languageContent_->Add<LanguageItem>(std::string(ToString(language)));
    // A language that is not supported still gets its icon; the second argument tells the item so.
    item.Init(language, std::ranges::count(global.supportedLanguages, language) > 0, language == global.language);
    item.OnClicked.Subscribe(item, Localization::ChangeLanguage);
    langItems_.push_back(&item);
}

void MenuWindow::OnLanguageChanged() {
    const Language current = Global::Instance().language;
    for (LanguageItem* item : langItems_)
        item->UpdateSelection(item->GetLang() == current);
    languageText_->SetText(Localization::Localize(fmt::format("Menu.Lang.{}", ToString(current))));
    button3_->SetBonus("Bank.Bonus.Vip2", Settings::PREMIUM_MOD_3);
}

void MenuWindow::SetAscensionEnabled(bool enabled) {
    ascensionButton_->SetEnabled1(enabled);
    ascensionText_->SetKey(enabled ? "Ascension.Description" : "Ascension.Locked");
}

// Each caption is there to be read. A click that comes before it could have been is one more of the clicks before,
// and it makes the caption wait again, so that no burst of clicks, however long, gets past a question.
void MenuWindow::OnResetProgressClick() {
    const double now = Time::unscaledTime();
    // The exchange stores the new time even when the click is turned down. If the limit were 0.3
    // s, clicks at 0.2 s and 0.4 s after the caption appeared would both be ignored, the second
    // because it is measured from the first.
    if (now - std::exchange(resetCaptionSince_, now) < PointerRouter::DOUBLE_CLICK_SECONDS)
        return;
    // With three captions, the first accepted click makes the count 1 and the second makes it 2,
    // each showing the next question. The third makes it 3, which is no longer below the size, and
    // starts the reset.
    if (++resetClicked_ < std::ssize(RESET_CAPTIONS))
        updateResetButton();
    else
        MenuState::ResetProgress();
}

void MenuWindow::updateResetButton() {
    // Restarted here as well as in the click handler, so the first caption also has to stand for a
    // moment after the menu opens.
    resetCaptionSince_ = Time::unscaledTime();
    resetButton_->Caption(RESET_CAPTIONS[resetClicked_]).setColor(resetClicked_ == 0 ? "steel" : "red");
}

void MenuWindow::OnClickedMysicBy() {
    Analytics::Custom("MusicBy");
    LinkNotice::OpenForClick(Deployment::Instance().settings().musicCreditsUrl);
}

void MenuWindow::OnPrivacyPolicy() { LinkNotice::OpenForClick(Deployment::Instance().settings().privacyPolicyUrl); }

} // namespace corvanta
