/*
 * Turns an atlas index into sprites that are ready to draw. The pages are set up first, because
 * each sprite refers to the textures of its page; every entry is then checked before it is
 * converted. Conversion goes from texels measured from the top left to source pixels measured from
 * the bottom left. Any broken entry throws, so there is no half-read atlas.
 */
#include "engine/assets/atlas.h"

#include "engine/assets/atlas_index.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace corvanta {
namespace {

Insets ParseInsets(std::string_view text) {
    std::istringstream stream{std::string(text)};
    // Keeps the decimal point a point, whatever the global locale.
    stream.imbue(std::locale::classic());
    Insets insets;
    stream >> insets.left >> insets.top >> insets.right >> insets.bottom;
    return insets;
}

/// Reckoned wide, so that no number of a broken index overflows the sum.
bool Within(std::int64_t start, std::int64_t length, double extent) {
    return start >= 0 && length >= 0 && static_cast<double>(start + length) <= extent;
}

/// The texels of a picture before it was trimmed, as many as an index can count.
double Texels(float size, float density) {
    // Part of a texel counts as a whole one: a width of 33 at a density of 0.5 gives 16.5, so 17
    // stored texels still fit.
    return std::min(std::ceil(double{size} * density), double{std::numeric_limits<int>::max()});
}

/// The stored texels lie on their page, and within the picture that they were trimmed from. So the sums that place
/// them are all within an int.
void Check(const AtlasIndex::Entry& entry, const AtlasIndex::Page& page, const std::filesystem::path& index) {
    const bool isOnPage =
        Within(entry.x, entry.storedWidth, page.width) && Within(entry.y, entry.storedHeight, page.height);
    // ToSprite divides by the density, so 0 and less are refused here.
    const bool isInPicture = entry.density > 0 &&
                             Within(entry.trimX, entry.storedWidth, Texels(entry.width, entry.density)) &&
                             Within(entry.trimY, entry.storedHeight, Texels(entry.height, entry.density));
    if (!isOnPage || !isInPicture)
        throw std::runtime_error(fmt::format("{}: the sprite \"{}\" lies beyond its {}", index.string(), entry.address,
                                             isOnPage ? "picture" : "page"));
}

Sprite ToSprite(const AtlasIndex::Entry& entry, const AtlasIndex::Page& page) {
    Sprite sprite{.address = entry.address, .size = {entry.width, entry.height}, .density = entry.density};
    for (const auto& [name, value] : entry.attributes)
        sprite.attributes[name] = value;
    sprite.pivot = sprite.Anchor("pivot").value_or(sprite.size / 2.f);
    sprite.slice = ParseInsets(sprite.Attribute("slice"));

    const Vec2 texels(entry.storedWidth, entry.storedHeight);
    // The lower left corner of the stored part, still measured down from the top. With a height of
    // 100, density 2, trimY 20 and 120 texels stored, it lies 140 / 2 = 70 down, so the next line
    // puts it 30 up from the bottom.
    const Vec2 trimmed = Vec2(entry.trimX, entry.trimY + entry.storedHeight) / entry.density;
    sprite.stored = Rect::FromSize({trimmed.x, sprite.size.y - trimmed.y}, texels / entry.density);

    const Vec2 pageSize(page.width, page.height);
    // The first corner is the lower left, and v grows down the page: 64 texels stored at y 64 of a
    // 256 high page run from 0.5 at the bottom to 0.25 at the top.
    sprite.uv = {Vec2(entry.x, entry.y + entry.storedHeight) / pageSize,
                 Vec2(entry.x + entry.storedWidth, entry.y) / pageSize};
    return sprite;
}

} // namespace

Atlas::Atlas(const std::filesystem::path& index) {
    const auto read = JsonReader::ParseFile(index).As<AtlasIndex>();
    for (const AtlasIndex::Page& page : read.pages) {
        std::vector<Texture>& levels = pages_.emplace_back(page.levels.size());
        for (std::size_t level = 0; level < levels.size(); ++level) {
            levels[level].file = index.parent_path() / page.levels[level];
            // Stays valid because the vector is never resized and a deque does not move its
            // elements when it grows at the end.
            levels[level].firstLevel = levels.data();
        }
    }

    Sprite* whole = nullptr;
    for (const AtlasIndex::Entry& entry : read.sprites) {
        // A page number out of range throws here, a negative one too, as it turns into a huge
        // index.
        const AtlasIndex::Page& page = read.pages.at(entry.page);
        Check(entry, page, index);
        Sprite& sprite = sprites_.emplace_back(ToSprite(entry, page));
        sprite.levels = pages_.at(entry.page);
        // A part joins the last whole picture before it, so the order of the index matters. An
        // address with '#' that comes before any whole picture is taken as one itself.
        if (whole != nullptr && entry.address.find('#') != std::string::npos)
            whole->parts.push_back(&sprite);
        else
            whole = &sprite;
    }
}

} // namespace corvanta
