/*
 * Draws a sprite stretched, tiled, sliced or fitted, and narrows the painter's clip when only its
 * left part is to show.
 */
#include "engine/widgets/image.h"

#include "engine/assets/assets.h"

namespace corvanta {

Image::Image(std::string_view address, Color color) : Image(Assets::GetSprite(address), color) {}

Image::Image(std::string_view address, ImageMode mode, Color color) : Image(address, color) { this->mode = mode; }

void Image::SetSprite(std::string_view address) { sprite_ = Assets::GetSprite(address); }

void Image::SetNativeSize() {
    if (sprite_)
        SetSize(sprite_->size);
}

void Image::Paint(Painter& painter, const Brush& brush) {
    // Written as a negation so that a fill amount that is not a number also paints nothing.
    if (sprite_ == nullptr || !(fillAmount > 0))
        return;

    const Rect outerClip = painter.clip();
    if (fillAmount < 1)
        painter.SetClip(outerClip.Intersection(brush.transform.Apply(Rect{rect().min, rect().At({fillAmount, 1})})));

    const Brush own = brush.Tinted(color);
    // How often the sprite fits along each axis. Fit takes the smaller: 100 by 50 in a room of 200
    // by 200 gives 2 and 4, so it is drawn 200 by 100.
    const Vec2 room = size() / sprite_->size;
    if (mode == ImageMode::Tile)
        painter.Tile(own, rect(), *sprite_, sprite_->size * pixelScale);
    else if (mode == ImageMode::Stretch)
        painter.Stretch(own, rect(), *sprite_);
    else if (sprite_->isSliced())
        painter.NineSlice(own, rect(), *sprite_, pixelScale);
    else
        painter.Stretch(own, Rect::Around(Vec2(0), sprite_->size * std::min(room.x, room.y)), *sprite_);

    painter.SetClip(outerClip);
}

} // namespace corvanta
