// A sprite on the canvas. A sliced sprite stretches with its borders kept; any other is as large as fits without
// being distorted, unless another mode is chosen. Without a sprite it shows nothing; a Solid shows plain colour.
#pragma once

#include "engine/widgets/widget.h"

namespace corvanta {

enum class ImageMode { Fit, Stretch, Tile };

class Image : public Widget {
public:
    Image() = default;
    explicit Image(const Sprite* sprite, Color color = {}) : color(color), sprite_(sprite) {}
    explicit Image(std::string_view address, Color color = {});
    Image(std::string_view address, ImageMode mode, Color color = {});

    /// Unlike the tint, this is not inherited by children.
    Color color;
    ImageMode mode = ImageMode::Fit;

    /// Canvas units to a pixel of a slice's border, or of a tile.
    float pixelScale = 1;

    /// How much of it shows, from the left: 0 to 1.
    float fillAmount = 1;

    const Sprite* sprite() const { return sprite_; }
    void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
    void SetSprite(std::string_view address);

    /// Takes the sprite's own size.
    void SetNativeSize();

protected:
    void Paint(Painter& painter, const Brush& brush) override;

private:
    const Sprite* sprite_ = nullptr;
};

class Solid : public Widget {
public:
    explicit Solid(Color color) : color(color) {}

    Color color;

protected:
    void Paint(Painter& painter, const Brush& brush) override { painter.Fill(brush.Tinted(color), rect()); }
};

} // namespace corvanta
