// The robot who guides the player. It hovers, waves and blinks by itself, in any of its poses.
#pragma once

#include "engine/widgets/widget.h"

namespace corvanta {

class RobotView final : public Widget {
public:
    enum class Pose { Wave, Point, Cheer, Worried };

    static constexpr Vec2 SIZE{300, 360};

    RobotView();

    void SetPose(Pose pose);
};

} // namespace corvanta
