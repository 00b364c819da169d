// RGBA pixels with straight alpha, and what packing an atlas does to them.
#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace corvanta::atlas {

class Bitmap {
public:
    using Pixel = std::array<std::uint8_t, 4>;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size) : size_(size), pixels_(std::size_t(size.x) * size.y) {}

    static Bitmap Load(const std::filesystem::path& png);
    void Save(const std::filesystem::path& png) const;

    glm::ivec2 size() const { return size_; }
    Pixel& at(int x, int y) { return pixels_[std::size_t(y) * size_.x + x]; }
    const Pixel& at(int x, int y) const { return pixels_[std::size_t(y) * size_.x + x]; }

    /// Cuts away what is clear, but for a margin, and says where the rest began.
    glm::ivec2 Trim(int margin);

    /// Fills a box with another bitmap, set `inset` in from its corner, whose edge pixels repeat out to the box's.
    /// A tile then meets its neighbour without a seam, however it is filtered.
    void PasteExtruded(const Bitmap& source, glm::ivec2 corner, glm::ivec2 box, int inset);

    /// Gives clear pixels the colour of their neighbours, so that filtering draws no dark fringe round a shape.
    void BleedColors();

    Bitmap Halved() const;

    bool operator==(const Bitmap&) const = default;

private:
    glm::ivec2 size_{0};
    std::vector<Pixel> pixels_;
};

} // namespace corvanta::atlas
