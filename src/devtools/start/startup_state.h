// The developer's start screen, where the developer scene begins. It reads the design and starts the services first,
// so that Play works from here. Then it manages the design profiles, opens the level and station template editors
// on the current one, clears the save, tests an interstitial, and starts the game with the current profile.
#pragma once

#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "services/ads/ads.h"
#include "ui/states/game_state.h"
#include "ui/states/map_screen.h"
#include "ui/widgets/popup_window.h"

#include <optional>

namespace corvanta {

class StartupState;

class StartupWindow final : public PopupWindow, public IAdsRewardedListener {
public:
    static constexpr auto videoId = "video";
    static constexpr auto rewardVideoId = Ads::RESUME_GAME_AD;

    StartupWindow();

    void Show() override;
    void Hide() override;

    void SetCurrentProfile(const std::string& name, const std::vector<std::string>& profiles);

    /// Shows the loading indicator in place of the buttons, or the buttons again.
    void SwitchLoading(bool isLoading);

    /// A line under the buttons, for what the designer should know.
    void ShowStatus(const std::string& text);

    void OnAddProfileClick();
    void OnRemoveProfileClick();
    void OnChangeProfileClick(int id);
    void OnChangeProfileNameClick(const std::string& name);
    void OnMapEditorClick();
    void OnStationEditorClick();
    void OnPlayClick();
    void OnClearSaveClick();
    static void OnShowInterstitial();

private:
    void OnRewardedAdsDidFinish(const std::string& id, ShowAdsResult showResult) override;
    void OnRewardedAdsDidReward(const std::string&) override {}
    void OnRewardedAdsReady(const std::string& id) override;

    void AddProfile(Widget& body);
    void AddButtons(Widget& body);

    Widget& buttons_;
    Widget& loader_;
    Image* spinner_ = nullptr;
    SimpleButton* showVideoButton_ = nullptr;
    SimpleButton* showRewardVideoButton_ = nullptr;
    Dropdown* dropdown_ = nullptr;
    InputField* input_ = nullptr;
    Label* status_ = nullptr;
    Label* summary_ = nullptr;
    Label* version_ = nullptr;
    std::vector<std::string> options_;
    StartupState* state_ = nullptr;
};

class StartupUI final : public ScreenUI<StartupState, StartupWindow> {};

class StartupState final : public GameState<StartupUI> {
public:
    using GameState::GameState;

    /// Told once the screen has entered, and then forgotten.
    IStateLoader* loader = nullptr;

    void AddProfileClick();
    void RemoveProfileClick();
    void ChangeProfileClick(const std::string& name);
    void ChangeProfileName(const std::string& name);

    /// Opens the level editor on the first level, which it makes if there is none.
    void OpenLevelEditor();

    /// Opens the station template editor on the first template, which it makes if there is none.
    void OpenStationEditor();

    /// Starts the game, unless the current profile cannot be played; then it says why and stays.
    void Play();

    /// A new game that keeps what was bought.
    static void ClearSave();

private:
    void OnEntered() override;
    Routine StartUp();
    void Begin();
    void UseProfile(StaticDatabase& profile);
    void Refresh();

    bool isStartedUp_ = false;
};

} // namespace corvanta
