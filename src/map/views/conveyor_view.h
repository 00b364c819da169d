// A belt that carries ore from a ship to the converter beside it.
#pragma once

#include "engine/scene/scene_object.h"
#include "entities/game_context.h"

namespace corvanta {

class Animator;
class SpriteRenderer;

class ConveyorView : public SceneObject {
public:
    // The seconds that a belt takes to get going and to run out.
    static constexpr float StartTime = 2.3f;
    static constexpr float StopTime = 3.3f;

    /// Where the converter lies from the ship.
    enum Direction { RIGHT, BELOW, LEFT, ABOVE };
    static Direction DirectionOf(Point step);

    GameEntity entity() const { return entity_; }

    void Init(GameEntity converter, Direction direction);
    void Deinit() { entity_ = {}; }

    void StartAnim();
    void StopAnim();
    void AnimateDestroy();

private:
    SpriteRenderer* sprite_ = nullptr;
    Animator* animator_ = nullptr;
    GameEntity entity_;
};

} // namespace corvanta
