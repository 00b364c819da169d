#include "engine/assets/atlas.h"

#include "engine/assets/atlas_index.h"

#include <sstream>

namespace corvanta {
namespace {

Insets ParseInsets(std::string_view text) {
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    Insets insets;
    stream >> insets.left >> insets.top >> insets.right >> insets.bottom;
    return insets;
}

Sprite ToSprite(const AtlasIndex::Entry& entry, const AtlasIndex::Page& page) {
    Sprite sprite{.address = entry.address, .size = {entry.width, entry.height}, .density = entry.density};
    for (const auto& [name, value] : entry.attributes)
        sprite.attributes[name] = value;
    sprite.pivot = sprite.Anchor("pivot").value_or(sprite.size / 2.f);
    sprite.slice = ParseInsets(sprite.Attribute("slice"));

    const Vec2 texels(entry.storedWidth, entry.storedHeight);
    const Vec2 trimmed = Vec2(entry.trimX, entry.trimY + entry.storedHeight) / entry.density;
    sprite.stored = Rect::FromSize({trimmed.x, sprite.size.y - trimmed.y}, texels / entry.density);

    const Vec2 pageSize(page.width, page.height);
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
            levels[level].firstLevel = levels.data();
        }
    }

    Sprite* whole = nullptr;
    for (const AtlasIndex::Entry& entry : read.sprites) {
        Sprite& sprite = sprites_.emplace_back(ToSprite(entry, read.pages.at(entry.page)));
        sprite.levels = pages_.at(entry.page);
        if (whole != nullptr && entry.address.find('#') != std::string::npos)
            whole->parts.push_back(&sprite);
        else
            whole = &sprite;
    }
}

} // namespace corvanta
