// What of a frame the renderer may leave out or draw without blending, and still show the same pixels. A quad is
// opaque when its colour is and every texel that its filter reads is; it is then drawn without blending, and what lies
// wholly beneath it in the frame is not drawn at all.
#pragma once

#include "engine/draw/painter.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace corvanta {

/// Which texels of a picture are opaque, in small square blocks.
class OpaqueBlocks {
public:
    OpaqueBlocks() = default;
    explicit OpaqueBlocks(glm::ivec2 texels);

    /// Takes in rows of RGBA texels, top row first, `top` rows down the picture.
    void AddRows(const std::uint8_t* rows, int top, int count);

    /// Whether every texel that a linear filter reads to cover that part of the picture is opaque.
    bool Covers(const Rect& uv) const;

private:
    static constexpr int BLOCK = 4;

    glm::ivec2 texels_{0};
    glm::ivec2 blocks_{0};
    std::vector<std::uint8_t> opaque_; ///< One to a block, top row first.
};

/// The batch's clip rectangle in the pixels of its vertices.
Rect ClipInPixels(const Batch& batch, float pixelsPerUnit);

class Occlusion {
public:
    /// For each quad of the frame, whether it is drawn, and whether without blending. `blocks` holds the opaque
    /// texels of each batch's texture: null for plain colour, or empty when the picture is not known to be opaque.
    void Plan(std::span<const Batch> batches, std::span<const OpaqueBlocks* const> blocks, float pixelsPerUnit);

    enum class Fate : std::uint8_t { Hidden, Blended, Opaque };

    /// The quads of one batch, in their order.
    std::span<const Fate> FatesOf(std::size_t batch) const;

    /// The pixels that the quads of the last plan cover, by their fate; a turned quad counts as the box about it.
    float PixelsOf(Fate fate) const { return pixels_[std::size_t(fate)]; }

private:
    bool IsHidden(const Rect& box) const;
    void AddOccluder(const Rect& box);

    std::vector<Fate> fates_;
    std::vector<std::size_t> firstFate_;
    std::vector<Rect> occluders_;
    std::array<float, 3> pixels_{};
};

} // namespace corvanta
