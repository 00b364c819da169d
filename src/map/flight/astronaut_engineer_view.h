// An engineer: he idles on his base, flies to an obstacle when he is sent, and works there until he is called back.
#pragma once

#include "entities/game_context.h"
#include "map/flight/fo_view.h"

namespace corvanta {

class AstronautEngineerView : public FOView {
public:
    /// The obstacle that he was sent to, until he has landed at home again.
    GameEntity TargetEntity() const { return targetEntity_; }

    void SendToRepair(Vec2 from, Vec2 to, GameEntity obstacle);

    /// He turns back from wherever he is. Does nothing to one who is at home or on his way there.
    void ReturnToBase(Vec2 home);

protected:
    void xInit() override;
    Routine PlayTargetAnim() override;

private:
    enum class Errand { None, FlyingOut, Repairing, Returning };

    void Run(Routine routine);
    Routine Idle();
    Routine GoOut(Vec2 from, Vec2 to);
    Routine GoHome(Vec2 home);

    RoutineHandle animationRoutine_;
    GameEntity targetEntity_;
    Errand errand_ = Errand::None;
};

} // namespace corvanta
