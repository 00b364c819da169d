// The flourish that answers a watched ad: something bursts out in the middle of the screen and fades away. It takes no
// taps, and ends when the widget is hidden.
#pragma once

#include "engine/widgets/widget.h"

namespace corvanta {

class AsyncFxProxy;

class RewardFx final : public Widget {
public:
    RewardFx();

    /// A picture of what was won, with the amount under it.
    void ShowReward(std::string picture, std::string amount);
    void ShowDoubling();

private:
    void OnDisable() override { DestroyChildren(); }

    AsyncFxProxy& asyncFx_;
};

} // namespace corvanta
