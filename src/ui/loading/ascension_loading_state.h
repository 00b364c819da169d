// The second between two levels. It names the new star system and enters the map again, on the save that the
// ascension wrote: the start of the new level.
#pragma once

#include "engine/widgets/label.h"
#include "ui/loading/loading_curtain.h"
#include "ui/states/game_state.h"

namespace corvanta {

class AscensionLoadingWindow final : public LoadingCurtain {
public:
    AscensionLoadingWindow();

    /// Past the last named system, that name with the count after it.
    static std::string SystemName(int ascensions);

    void Init(int value);
    void StateLoaded() override { animator_.SetTrigger("Complete"); }

private:
    Routine Run();

    Label& text_;
};

class AscensionLoadingState;
class AscensionLoadingUI final : public ScreenUI<AscensionLoadingState, AscensionLoadingWindow> {
public:
    /// The window stays, to close over the new map.
    void Hide() override { StateUI::Hide(); } // NOLINT(bugprone-parent-virtual-call)
};

class AscensionLoadingState final : public GameState<AscensionLoadingUI> {
public:
    using GameState::GameState;

    int value = 0; ///< The new ascension count.

private:
    void OnEntered() override;
};

} // namespace corvanta
