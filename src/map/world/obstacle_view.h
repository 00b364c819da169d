// An obstacle on a cell. The cell chooses one of several looks, the same on every visit, and each hit takes a piece
// off it. When its last hit point goes it crumbles and removes itself, so its owner only has to forget it.
#pragma once

#include "data/enums.h"
#include "data/point.h"
#include "engine/world/sprite_renderer.h"

namespace corvanta {

class ObstacleBar;

class ObstacleView : public SceneObject {
public:
    /// Any type but Forest looks like a mountain.
    explicit ObstacleView(ObstacleType type);

    /// `pos` gives the look and the drawing order; the owner places the view.
    void Init(Point pos, int hp);
    void UpdateData(int hp);
    void Deinit() { UpdateData(0); }

private:
    void CreateBar(int hp);
    void UpdateSprite();
    void Crumble();

    ObstacleType type_;
    SpriteRenderer& sprite_;
    ObstacleBar* bar_ = nullptr;
    int hp_ = 0;
    int variant_ = 0;
};

} // namespace corvanta
