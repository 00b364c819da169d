// The row of dots under a damaged obstacle, one for each hit point it has left.
#pragma once

#include "engine/world/sprite_renderer.h"

namespace corvanta {

class ObstacleBar : public SceneObject {
public:
    ObstacleBar();

    void Init(int value);

    /// The lost dot blinks out, and the bar fades after the last.
    void UpdateValue(int value);

private:
    void ShowDots(int count);

    SpriteRenderer& back_;
    std::vector<SpriteRenderer*> dots_;
    int prevValue_ = 0;
};

} // namespace corvanta
