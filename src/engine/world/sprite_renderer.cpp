#include "engine/world/sprite_renderer.h"

#include "engine/assets/assets.h"

namespace corvanta {

SpriteRenderer::SpriteRenderer(const Sprite* sprite, int order) : sprite_(sprite) { sortingOrder = order; }

SpriteRenderer::SpriteRenderer(std::string_view address, int order)
    : SpriteRenderer(Assets::GetSprite(address), order) {}

void SpriteRenderer::SetSprite(std::string_view address) { sprite_ = Assets::GetSprite(address); }

Rect SpriteRenderer::area() const {
    const Vec2 drawn = size.value_or(sprite_->size / PIXELS_PER_UNIT);
    return Rect::FromSize(-sprite_->pivot / sprite_->size * drawn, drawn);
}

Rect SpriteRenderer::bounds() const {
    if (sprite_ == nullptr)
        return {};
    const Rect rect = area();
    return flipX ? Rect{{-rect.max.x, rect.min.y}, {-rect.min.x, rect.max.y}} : rect;
}

void SpriteRenderer::Paint(Painter& painter, const Brush& brush, float zoom) const {
    if (sprite_ == nullptr)
        return;
    Brush own = brush.Tinted(color);
    if (flipX)
        own.transform.xAxis = -own.transform.xAxis;

    if (size && tiled)
        return painter.Tile(own, area(), *sprite_, sprite_->size / PIXELS_PER_UNIT);
    if (size && sprite_->isSliced())
        return painter.NineSlice(own, area(), *sprite_, 1 / PIXELS_PER_UNIT);

    // The zoom alone picks the atlas level: were each pulsing sprite to pick its own, the batch would fall apart.
    // Only a sprite that is blown up a lot gets a finer one.
    const float stretch =
        own.transform.magnification() / zoom * (size ? size->x * PIXELS_PER_UNIT / sprite_->size.x : 1);
    const float screenPixels = zoom / PIXELS_PER_UNIT * painter.pixelsPerUnit() * (stretch > 2 ? stretch : 1);
    painter.Patch(own, area(), *sprite_, {Vec2(0), sprite_->size}, sprite_->LevelFor(screenPixels));
}

} // namespace corvanta
