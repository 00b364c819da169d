// Shows a sprite in the world, with the sprite's pivot at this object's position. Without a sprite it shows nothing.
#pragma once

#include "engine/world/drawable.h"

namespace corvanta {

class SpriteRenderer : public Drawable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(const Sprite* sprite, int order = 0);
    explicit SpriteRenderer(std::string_view address, int order = 0);

    bool flipX = false;

    /// In world units; without one the sprite has its own size.
    std::optional<Vec2> size;

    /// Whether the sprite is repeated over `size` instead of being stretched.
    bool tiled = false;

    const Sprite* sprite() const { return sprite_; }
    void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
    void SetSprite(std::string_view address);

    Rect bounds() const override;
    void Paint(Painter& painter, const Brush& brush, float zoom) const override;

private:
    Rect area() const;

    const Sprite* sprite_ = nullptr;
};

} // namespace corvanta
