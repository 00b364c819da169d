// Explains that energy is going to waste because the storage is full. A tap on the map closes it too.
#pragma once

#include "ui/states/game_state.h"
#include "ui/widgets/popup_window.h"

namespace corvanta {

class EconomyWarningWindow final : public PopupWindow {
public:
    EconomyWarningWindow();

    void Init(const MapLogic& logic);

private:
    Label& descriptionText_;
};

class EconomyWarningState;
class EconomyWarningUI final : public ScreenUI<EconomyWarningState, EconomyWarningWindow> {};

class EconomyWarningState final : public MapDerivedState<EconomyWarningUI> {
public:
    using MapDerivedState::MapDerivedState;

private:
    void OnEntered() override;
};

} // namespace corvanta
