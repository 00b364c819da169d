// The start screen's widgets: the profile at the top, the editors and the game below it.

#include "base/build_info.h"
#include "base/log.h"
#include "data/design/static_database.h"
#include "devtools/levels/editing.h"
#include "devtools/start/startup_state.h"

namespace corvanta {
namespace {

constexpr float GAP = 16;
constexpr float CARD_PADDING = 32;
// AddButtons starts its first row 2 * GAP below this height, at 412, so a taller card moves the
// buttons down with it.
constexpr float PROFILE_HEIGHT = 380;
// Two of these share a row, one from each edge, so they need a body at least 904 wide to stay
// apart.
constexpr Vec2 WIDE{452, Theme::TOUCH};
constexpr float SPIN_SECONDS = 1.2f;

Label& AddHeading(Widget& card, std::string text) {
    return card.Add<Label>("heading", Place::Top(20, 52, CARD_PADDING), Theme::NAME.Sized(38).Left().Literal(),
                           std::move(text));
}

SimpleButton& AddWideButton(Widget& parent, std::string name, Placement placement, std::string_view color,
                            std::string_view icon, std::string text) {
    auto& button = parent.Add<SimpleButton>(std::move(name), placement, color);
    button.Icon(icon).Text(std::move(text));
    return button;
}

} // namespace

// The two containers are references and so are made in the initializer list. They fill the same
// body, and SwitchLoading shows one of them at a time.
StartupWindow::StartupWindow()
    : PopupWindow({.placement = Place::Fill(16, 120, 16, 40)}), buttons_(body().Add("buttons", {})),
      loader_(body().Add("loader", {})) {
    backdrop().color = Theme::SPACE;
    title().SetText("Developer");
    closeButton().SetActive(false);

    AddProfile(buttons_);
    AddButtons(buttons_);
    // Added to the body and not to the buttons, so the status and the version stay visible while
    // the loader is shown.
    status_ = &body().Add<Label>("status", Place::Bottom(56, 80), Theme::DESCRIPTION.Colored(Theme::ALERT).Literal());
    version_ = &body().Add<Label>("version", Place::Bottom(0, 36), Theme::DESCRIPTION.Sized(26).Literal());

    spinner_ = &loader_.Add<Image>("spinner", Place::Center(Vec2(120)), "ui/icons/spinner");
    loader_.Add<Label>("text", Place::Center({600, 60}, {0, -110}), Theme::DESCRIPTION.Literal(), "Reading the design");
    loader_.SetActive(false);
}

void StartupWindow::AddProfile(Widget& body) {
    auto& card = body.Add<Image>("profile", Place::Top(0, PROFILE_HEIGHT), "ui/frames/card");
    AddHeading(card, "Design profile");
    // Has the same box as the heading but is aligned right, so the two share one line and long
    // texts would meet in the middle.
    summary_ = &card.Add<Label>("summary", Place::Top(20, 52, CARD_PADDING), Theme::DESCRIPTION.Right().Literal());
    constexpr float ROW_TOP = 84;
    // The room for the two icon buttons and the gap between them. If TOUCH were 100, this would be
    // 216 and the dropdown would end 264 from the card's right edge; the buttons would take 148 to
    // 248 and 32 to 132.
    const float buttonsWidth = 2 * Theme::TOUCH + GAP;
    dropdown_ = &card.Add<Dropdown>(
        "profiles", Place::Top(ROW_TOP, Theme::TOUCH).InsetX(CARD_PADDING, CARD_PADDING + buttonsWidth + GAP),
        Theme::FIELD);
    dropdown_->changed.Subscribe(*this, [this](int id) { OnChangeProfileClick(id); });
    Editing::AddIconButton(card, "addProfile",
                           Place::TopRight({CARD_PADDING + Theme::TOUCH + GAP, ROW_TOP}, Vec2(Theme::TOUCH)),
                           "ui/icons/plus", "green")
        .OnClick([this] { OnAddProfileClick(); });
    Editing::AddIconButton(card, "removeProfile", Place::TopRight({CARD_PADDING, ROW_TOP}, Vec2(Theme::TOUCH)),
                           "ui/icons/trash", "red")
        .OnClick([this] { OnRemoveProfileClick(); });

    input_ = &Editing::AddField(card, "profileName",
                                Place::Top(ROW_TOP + Theme::TOUCH + GAP, Theme::TOUCH, CARD_PADDING), "Name");
    // Fires when the editing ends, so a profile is not renamed at every letter.
    input_->editEnded.Subscribe(*this, [this](const std::string& name) { OnChangeProfileNameClick(name); });
}

void StartupWindow::AddButtons(Widget& body) {
    float top = PROFILE_HEIGHT + 2 * GAP;
    // Returns the top of the next row and moves on past it, so the order of the calls sets the
    // layout. If TOUCH were 100, the rows would start at 412, 544, 736 and 868, the second being
    // 160 high.
    const auto row = [&top](float height = Theme::TOUCH) {
        const float at = top;
        top += height + 2 * GAP;
        return at;
    };

    const float editors = row();
    AddWideButton(body, "levels", Place::TopLeft({0, editors}, WIDE), "blue", "ui/icons/edit", "Levels")
        .OnClick([this] { OnMapEditorClick(); });
    AddWideButton(body, "templates", Place::TopRight({0, editors}, WIDE), "blue", "ui/icons/station", "Stations")
        .OnClick([this] { OnStationEditorClick(); });

    auto& play = AddWideButton(body, "play", Place::Top(row(160), 160), "green", "ui/icons/play", "Play");
    play.legend().label().SetStyle(Theme::TITLE);
    play.OnClick([this] { OnPlayClick(); });

    const float tests = row();
    AddWideButton(body, "clearSave", Place::TopLeft({0, tests}, WIDE), "red", "ui/icons/reset", "Clear save")
        .OnClick([this] { OnClearSaveClick(); });
    showVideoButton_ =
        &AddWideButton(body, "interstitial", Place::TopRight({0, tests}, WIDE), "steel", "ui/icons/ad", "Interstitial");
    showVideoButton_->OnClick(OnShowInterstitial);

    // Usable while a rewarded ad is ready to test with; showing one is left to the screens that reward it.
    showRewardVideoButton_ =
        &AddWideButton(body, "rewarded", Place::TopRight({0, row()}, WIDE), "steel", "ui/icons/ad", "Rewarded");
}

void StartupWindow::Show() {
    // Held only while the window is shown; the click handlers test it and do nothing without it.
    state_ = States::State<StartupState>();
    version_->SetText(fmt::format("v{}", BuildInfo::version()));
    status_->SetText({});
    // Sets both buttons by what is ready now; an ad that becomes ready later enables its button
    // through OnRewardedAdsReady.
    showVideoButton_->SetEnabled1(Ads::IsRewardedReady(videoId));
    showRewardVideoButton_->SetEnabled1(Ads::IsRewardedReady(rewardVideoId));
    Ads::AddListener(*this);
}

void StartupWindow::Hide() {
    state_ = nullptr;
    // Pairs with the AddListener in Show, so that a hidden window gets no ad events.
    Ads::RemoveListener(*this);
}

// Call it after the profile has been switched: the summary counts what is in the current database,
// not in the named profile. StartupState does so by calling UseProfile before Refresh.
void StartupWindow::SetCurrentProfile(const std::string& name, const std::vector<std::string>& profiles) {
    input_->SetText(name);
    // Kept because the dropdown reports only an index, which OnChangeProfileClick turns back into
    // a name.
    options_ = profiles;
    const auto found = std::ranges::find(options_, name);
    // The index of the first equal name, or -1 when there is none: "B" among "A", "B" and "C"
    // gives 1.
    dropdown_->SetOptions(options_, found == options_.end() ? -1 : static_cast<int>(found - options_.begin()));
    if (const StaticDatabase* db = States::Instance().db()) {
        const auto count = [](std::size_t number, std::string_view what) {
            // Only exactly 1 goes without the "s": "1 level, 0 templates".
            return fmt::format("{} {}{}", number, what, number == 1 ? "" : "s");
        };
        summary_->SetText(count(db->maps.Maps().size(), "level") + ", " +
                          count(db->templates.Templates().size(), "template"));
    }
}

void StartupWindow::SwitchLoading(bool isLoading) {
    buttons_.SetActive(!isLoading);
    loader_.SetActive(isLoading);
    // Turns without end, as the loop count is -1. Each turn finishes at -360, which looks the same
    // as 0, so the restart does not show.
    if (isLoading)
        spinner_->Animate(
            Tween::Progress(SPIN_SECONDS, [spinner = spinner_](float t) { spinner->SetRotation(-360 * t); }).Loops(-1));
}

void StartupWindow::ShowStatus(const std::string& text) { status_->SetText(text); }

void StartupWindow::OnAddProfileClick() {
    if (state_)
        state_->AddProfileClick();
}

void StartupWindow::OnRemoveProfileClick() {
    if (state_)
        state_->RemoveProfileClick();
}

void StartupWindow::OnChangeProfileClick(int id) {
    // The bounds also turn away the -1 that stands for no choice. The name is passed as a
    // reference into options_, which Refresh overwrites through SetCurrentProfile, so the state
    // has to finish with it before refreshing.
    if (state_ && id >= 0 && id < std::ssize(options_))
        state_->ChangeProfileClick(options_[id]);
}

void StartupWindow::OnChangeProfileNameClick(const std::string& name) {
    // An empty name is not filtered here: the state skips the rename, and its Refresh puts the
    // current name back in the field.
    if (state_)
        state_->ChangeProfileName(name);
}

void StartupWindow::OnMapEditorClick() {
    if (state_)
        state_->OpenLevelEditor();
}

void StartupWindow::OnStationEditorClick() {
    if (state_)
        state_->OpenStationEditor();
}

void StartupWindow::OnPlayClick() {
    if (state_)
        state_->Play();
}

void StartupWindow::OnClearSaveClick() {
    StartupState::ClearSave();
    // Wipes a reason that a refused Play may have left under the buttons.
    ShowStatus({});
}

void StartupWindow::OnShowInterstitial() { Ads::ShowInterstitial(videoId); }

void StartupWindow::OnRewardedAdsReady(const std::string& id) {
    if (id == videoId)
        showVideoButton_->SetEnabled1(true);
    if (id == rewardVideoId)
        showRewardVideoButton_->SetEnabled1(true);
}

// Only logs how the ad ended; nothing is granted from this screen.
void StartupWindow::OnRewardedAdsDidFinish(const std::string&, ShowAdsResult showResult) {
    switch (showResult) {
    case ShowAdsResult::Failed: Log::Warning("The ad did not finish due to an error."); break;
    case ShowAdsResult::Skipped: Log::Info("No reward"); break;
    case ShowAdsResult::Finished: Log::Info("Reward"); break;
    }
}

} // namespace corvanta
