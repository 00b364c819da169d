/*
 * Plays one of two videos, then drives the start-up until the map can be loaded. The end of the
 * video, a video that does not play and a tap all lead to LoadingWindow::OnPlaybackCompleted,
 * which lets just the first of them through. LoadingState then opens the progress window and, once
 * that has opened, runs Init: remote configuration, analytics, database, services, sounds. Bits in
 * progress_ record what is done, and the full set changes the state to MapLoadingState.
 */
#include "ui/loading/loading_state.h"

#include "base/log.h"
#include "data/settings.h"
#include "engine/input/input.h"
#include "platform/preferences.h"
#include "services/global.h"
#include "services/sound_manager.h"
#include "ui/loading/map_loading_state.h"
#include "ui/loading/start_up.h"

namespace corvanta {
namespace {

// One step for each caption shown by this state: Authorization, Database, Sound and Map. A new
// caption needs a higher count, or the bar is full too early.
constexpr int LOADING_STEPS = 4;

std::string_view Spelled(bool flag) { return flag ? "True" : "False"; }

} // namespace

void LoadingWindow::Show() {
    Log::Info("LoadingWindow::Show");
    playbackAlreadyCompleted_ = false;

    const auto prepare = [this](VideoPlayer& video, std::string_view handler) {
        // The sound is off if the key exists at all; its value plays no part.
        video.SetMuted(Preferences::Instance().HasKey(Settings::PP_SOUND_MUTE));
        video.finished.Subscribe(whileEnabled(), [this, handler] {
            Log::Info("LoadingWindow::{}", handler);
            OnPlaybackCompleted();
        });
    };
    prepare(player_, "OnPlayerPlaybackCompleted");
    prepare(introPlayer_, "OnIntroPlayerPlaybackCompleted");
}

void LoadingWindow::Hide() { Log::Info("LoadingWindow::Hide"); }

void LoadingWindow::Init(bool isIntro) {
    introPlayer_.SetActive(isIntro);
    player_.SetActive(!isIntro);
    if (isIntro)
        Log::Info("LoadingWindow::Init Intro.Play()");
    else
        Log::Info("LoadingWindow::Init Player.Play()");

    VideoPlayer& currentPlayer = isIntro ? introPlayer_ : player_;
    currentPlayer.Play();
    StartRoutine(WatchPlayback(currentPlayer));
}

// A video that never starts does not report an end either.
Routine LoadingWindow::WatchPlayback(VideoPlayer& currentPlayer) {
    // The video has this second to begin. One that is not playing by then counts as finished.
    co_await Seconds(1);
    while (currentPlayer.isPlaying()) {
        Log::Info("currentPlayer.isPlaying");
        co_await Seconds(1);
    }
    Log::Info("!currentPlayer.isPlaying");
    // This is also reached after a normal end or a tap, when the flag in OnPlaybackCompleted has
    // already been set and the call does nothing more.
    OnPlaybackCompleted();
}

// A tap on a button over the video, such as the developer panel's, is that button's alone.
void LoadingWindow::Update() {
    if (!Input::anyKeyOrButtonWentDownOn(*this))
        return;
    Log::Info("LoadingWindow::Input.anyKeyDown player.isPlaying={}, introPlayer.isPlaying={}",
              Spelled(player_.isPlaying()), Spelled(introPlayer_.isPlaying()));

    // When neither video plays this picks introPlayer_, and the next test drops the tap.
    VideoPlayer& video = player_.isPlaying() ? player_ : introPlayer_;
    if (!video.isPlaying())
        return;
    video.Stop();
    video.SetActive(false);
    OnPlaybackCompleted();
}

void LoadingWindow::OnPlaybackCompleted() {
    Log::Info("LoadingWindow::OnPlaybackCompleted playbackAlreadyCompleted={}", Spelled(playbackAlreadyCompleted_));
    // The exchange sets the flag and returns its old value, so one playback is reported once. A
    // second report would add another four steps and subscribe to OnStarted again.
    if (!std::exchange(playbackAlreadyCompleted_, true))
        States::State<LoadingState>()->PlaybackCompleted();
}

void LoadingState::OnEntered() {
    GameState::OnEntered();
    window().Init(!States::Instance().HasPlayerProgress());
}

void LoadingState::PlaybackCompleted() {
    Log::Info("LoadingState: Video playback completed");
    progress_ |= Video;

    MapLoadingWindow& mapLoading = *ui().mapLoading;
    mapLoading.AddSteps(LOADING_STEPS);
    // Subscribed before Init, because a window that is already open raises OnStarted from within
    // that call.
    mapLoading.OnStarted.Subscribe(*this, [this] { OnLoadingStarted(); });
    mapLoading.Init("Loading.Authorization");
}

void LoadingState::OnLoadingStarted() {
    // MapLoadingState carries on with the same window, and its Init raises OnStarted again. A
    // subscription left here would run the whole start-up a second time.
    ui().mapLoading->OnStarted.Unsubscribe(*this);
    Routines::Start(*this, Init());
}

Routine LoadingState::Init() {
    // A failed download or broken design data ends in the error dialog. progress_ then stays short
    // of All, so the game does not go on to the map.
    try {
        Global::Instance().loadRemoteConfig();
        progress_ |= RemoteStarted;
        StartUp::InitAnalytics();

        ui().mapLoading->NextStep("Loading.Database");
        OnDataLoaded(co_await Global::Instance().DownloadDatabase());
        StartUp::InitServices();

        // The subscription comes before the preload starts, so that even an immediate end is
        // heard.
        SoundManager::Instance().OnPreloadComplete.Subscribe(*this, [this] { OnSoundLoadComplete(); });
        ui().StartRoutine(SoundManager::Instance().PreloadBase());
    } catch (const std::exception& failure) {
        StartUp::ReportFailure(failure);
    }
}

void LoadingState::OnDataLoaded(std::string_view json) {
    Log::Info("LoadingState: Data loaded");
    StartUp::LoadDesign(json);
    progress_ |= Data;
    ui().mapLoading->NextStep("Loading.Sound");
    CheckLoaded();
}

void LoadingState::OnSoundLoadComplete() {
    Log::Info("LoadingState: Sound loaded");
    SoundManager::Instance().OnPreloadComplete.Unsubscribe(*this);
    progress_ |= Sound;
    ui().mapLoading->NextStep("Loading.Map");
    CheckLoaded();
}

void LoadingState::CheckLoaded() {
    // With Video (4), RemoteStarted (8) and Data (1) the sum is 13 and nothing happens; Sound (2)
    // makes it 15, which is All.
    if (progress_ == All)
        States::Change<MapLoadingState>();
}

} // namespace corvanta
