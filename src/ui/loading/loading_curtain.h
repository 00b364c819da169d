// What the two loading screens share: a night sky that covers the game, a progress bar, and an animator with the
// triggers "Start" and "Complete". When the closing animation has played the curtain takes itself away.
#pragma once

#include "engine/animation/animator.h"
#include "engine/widgets/slider.h"
#include "ui/states/map_screen.h"
#include "ui/states/state_ui.h"

namespace corvanta {

class LoadingCurtain : public Window, public IStateLoader {
public:
    void StartLoading();

protected:
    LoadingCurtain();

    virtual void OnClosed() {}

    Widget& emblem_;  ///< For what is there from the first frame.
    Widget& details_; ///< For what fades in.
    Slider& slider_;
    Animator& animator_;
};

} // namespace corvanta
