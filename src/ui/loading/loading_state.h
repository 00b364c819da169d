// The first screen. It plays the intro, or a short video for a player who has been here before; any tap or key skips
// it. Then it opens the progress window and starts everything up.
#pragma once

#include "engine/widgets/video_player.h"
#include "ui/loading/map_loading_window.h"
#include "ui/states/game_state.h"

namespace corvanta {

class LoadingWindow final : public Window {
public:
    LoadingWindow();

    void Show() override;
    void Hide() override;
    void Init(bool isIntro);

private:
    void Update() override;
    Routine WatchPlayback(VideoPlayer& currentPlayer);
    void OnPlaybackCompleted();

    Solid& background_;
    VideoPlayer& player_;
    VideoPlayer& introPlayer_;
    bool playbackAlreadyCompleted_ = false;
};

class LoadingState;
class LoadingUI final : public ScreenUI<LoadingState, LoadingWindow> {
public:
    Handle<MapLoadingWindow> mapLoading;
};

class LoadingState final : public GameState<LoadingUI> {
public:
    using GameState::GameState;

    void PlaybackCompleted();

private:
    enum LoadingProgress : unsigned { None = 0, Data = 1, Sound = 2, Video = 4, RemoteStarted = 8, All = 15 };

    void OnEntered() override;
    void OnLoadingStarted();
    Routine Init();
    void OnDataLoaded(std::string_view json);
    void OnSoundLoadComplete();
    void CheckLoaded();

    unsigned progress_ = None;
};

} // namespace corvanta
