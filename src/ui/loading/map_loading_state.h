// The last step before the map. It asks whether the game's server can be reached, and only then for the player's
// consent. It goes on with the progress window as the loading screen left it, and hands that to the map to close.
#pragma once

#include "ui/loading/map_loading_window.h"
#include "ui/states/game_state.h"

namespace corvanta {

class MapLoadingState;
class MapLoadingUI final : public ScreenUI<MapLoadingState, MapLoadingWindow> {
public:
    // The window opens and closes by itself.
    void Show() override { StateUI::Show(); } // NOLINT(bugprone-parent-virtual-call)
    void Hide() override { StateUI::Hide(); } // NOLINT(bugprone-parent-virtual-call)
};

class MapLoadingState final : public GameState<MapLoadingUI> {
public:
    using GameState::GameState;

    /// The consent dialog has been accepted.
    void Resume() override;

private:
    void OnEntered() override;
    void OnStarted();
    void checkInternetConnection(std::function<void(bool isConnected)> action);
    void shopMap();
};

} // namespace corvanta
