/*
 * Reads and writes PNG files through SDL and reworks their pixels for an atlas: trimming, pasting
 * with repeated edges, colouring clear pixels and halving. Colours are averaged through one helper
 * that weighs them by alpha, so clear pixels never tint a result.
 */
#include "bitmap.h"

#include <SDL_image.h>
#include <glm/common.hpp>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace corvanta::atlas {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// The mean of some pixels, each counting as much as it is opaque.
struct Blend {
    // Three colour sums, each already multiplied by alpha, then the sum of the alphas that divides
    // them.
    std::array<int, 4> sums{};

    void Add(const Bitmap::Pixel& pixel) {
        for (std::size_t channel = 0; channel < 3; ++channel)
            sums[channel] += pixel[channel] * pixel[3];
        sums[3] += pixel[3];
    }

    Bitmap::Pixel WithAlpha(int alpha) const {
        // Adding half the divisor rounds to nearest. Opaque 255 beside a clear 0 gives (65025 +
        // 127) / 255 = 255, where a plain mean would give about half. With no opacity at all the
        // colour is 0.
        const auto mean = [&](int sum) { return std::uint8_t(sums[3] == 0 ? 0 : (sum + sums[3] / 2) / sums[3]); };
        return {mean(sums[0]), mean(sums[1]), mean(sums[2]), std::uint8_t(alpha)};
    }
};

} // namespace

Bitmap Bitmap::Load(const std::filesystem::path& png) {
    const Surface read(IMG_Load(png.c_str()), SDL_FreeSurface);
    if (!read)
        throw std::runtime_error("cannot read " + png.string() + ": " + IMG_GetError());
    Bitmap bitmap({read->w, read->h});
    // The source rows may be padded, hence its own pitch; the target rows are packed at four bytes
    // a pixel.
    SDL_ConvertPixels(read->w, read->h, read->format->format, read->pixels, read->pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.pixels_.data(), read->w * 4);
    return bitmap;
}

void Bitmap::Save(const std::filesystem::path& png) const {
    // The surface borrows the pixels instead of copying them, and saving only reads them, which is
    // why the const_cast does no harm.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels_.data()), size_.x, size_.y, 32,
                                                             size_.x * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), png.c_str()) != 0)
        throw std::runtime_error("cannot write " + png.string() + ": " + IMG_GetError());
}

glm::ivec2 Bitmap::Trim(int margin) {
    glm::ivec2 min = size_, max{0};
    for (int y = 0; y < size_.y; ++y) {
        for (int x = 0; x < size_.x; ++x) {
            if (at(x, y)[3] > 0) {
                min = glm::min(min, {x, y});
                max = glm::max(max, {x + 1, y + 1});
            }
        }
    }
    // An entirely clear bitmap leaves min at the size and max at 0; the inner minimum turns that
    // into a corner at 0. Otherwise, columns 10 to 19 of 100 with a margin of 4 become 6 up to,
    // but without, 24.
    min = glm::max(glm::min(min, max) - margin, 0);
    max = glm::min(max + margin, size_);

    Bitmap trimmed(max - min);
    for (int y = min.y; y < max.y; ++y)
        std::copy_n(&at(min.x, y), max.x - min.x, &trimmed.at(0, y - min.y));
    *this = std::move(trimmed);
    return min;
}

void Bitmap::PasteExtruded(const Bitmap& source, glm::ivec2 corner, glm::ivec2 box, int inset) {
    for (int y = 0; y < box.y; ++y)
        for (int x = 0; x < box.x; ++x)
            at(corner.x + x, corner.y + y) =
                source.at(std::clamp(x - inset, 0, source.size_.x - 1), std::clamp(y - inset, 0, source.size_.y - 1));
}

void Bitmap::BleedColors() {
    for (int y = 0; y < size_.y; ++y) {
        for (int x = 0; x < size_.x; ++x) {
            if (at(x, y)[3] > 0)
                continue;
            Blend blend;
            for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, size_.y - 1); ++nearY)
                for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, size_.x - 1); ++nearX)
                    blend.Add(at(nearX, nearY));
            // The alpha stays 0, so a filled pixel weighs nothing for those visited later, and
            // colour spreads by one pixel only.
            if (blend.sums[3] > 0)
                at(x, y) = blend.WithAlpha(0);
        }
    }
}

Bitmap Bitmap::Halved() const {
    // Rounds down, so an odd last row or column is dropped.
    Bitmap half(size_ / 2);
    for (int y = 0; y < half.size_.y; ++y) {
        for (int x = 0; x < half.size_.x; ++x) {
            Blend blend;
            for (int corner = 0; corner < 4; ++corner)
                blend.Add(at(2 * x + corner % 2, 2 * y + corner / 2));
            half.at(x, y) = blend.WithAlpha((blend.sums[3] + 2) / 4);
        }
    }
    return half;
}

} // namespace corvanta::atlas
