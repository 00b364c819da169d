// Begins the game: it starts the log capture when it wakes, and the first screen a frame later, when every screen of
// the scene has registered its state. Until then it covers the screen in black.
#pragma once

#include "engine/widgets/widget.h"

namespace corvanta {

class StatesStarter final : public Widget {
public:
    explicit StatesStarter(std::string startState);

private:
    void Awake() override;
    void Start() override;

    std::string startState_;
    Handle<Widget> blackSplash_;
};

} // namespace corvanta
