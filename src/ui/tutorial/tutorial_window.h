// The base of a window in which the robot may speak.
#pragma once

#include "ui/states/state_ui.h"

namespace corvanta {

class TutorialWindow : public Window {
protected:
    TutorialWindow() = default;
};

} // namespace corvanta
