/*
 * Measures text and draws glyphs through SDL_ttf, remembering both. Each weight opens its file
 * twice: one handle stays at the measuring size for advances and kernings, the other is resized
 * for each new picture. Pictures are packed into shared texture pages, and a cached glyph points
 * into its page, so glyphs and pages are dropped together.
 */
#include "engine/text/fonts.h"

#include "base/log.h"

#include <SDL_ttf.h>

#include <deque>
#include <map>
#include <unordered_map>

namespace corvanta {
namespace {

constexpr int MEASURING_SIZE = 500;
constexpr int PAGE_SIZE = 1024;
constexpr int GLYPH_GAP = 2;
constexpr std::size_t MOST_PAGES = 4;

using Font = std::unique_ptr<TTF_Font, decltype([](TTF_Font* font) { TTF_CloseFont(font); })>;
using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

struct GlyphBox {
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

GlyphBox Measure(TTF_Font* font, char32_t character) {
    GlyphBox box;
    if (font != nullptr)
        TTF_GlyphMetrics32(font, character, &box.left, &box.right, &box.bottom, &box.top, &box.advance);
    return box;
}

Font Open(const std::filesystem::path& file) {
    Font font(TTF_OpenFont(file.c_str(), MEASURING_SIZE));
    // Hinting would bend shapes to the pixels of one size, and measures taken here must scale to
    // others.
    if (font)
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

/// White pages on which glyphs stand in rows; only the alpha differs from texel to texel.
class GlyphPages {
public:
    std::size_t count() const { return pages_.size(); }

    /// `pen` is in pixels from the top left of the surface.
    Glyph Add(const SDL_Surface& surface, glm::ivec2 pen) {
        // A clear texel all round lets the edges blend.
        const glm::ivec2 size = glm::ivec2(surface.w, surface.h) + 2;
        if (size.x > PAGE_SIZE || size.y > PAGE_SIZE)
            return {};
        const glm::ivec2 at = Reserve(size);

        Texture& page = pages_.back();
        ++page.version;
        for (int y = 0; y < surface.h; ++y) {
            // The pitch is in bytes and a texel has four, hence the division; the top byte of a
            // texel is its alpha.
            const auto* row = static_cast<const std::uint32_t*>(surface.pixels) + y * surface.pitch / 4;
            for (int x = 0; x < surface.w; ++x)
                page.pixels[((at.y + 1 + y) * PAGE_SIZE + at.x + 1 + x) * 4 + 3] = row[x] >> 24U;
        }
        // The area counts upwards from the baseline, the page downwards. A 10 x 12 surface with
        // its pen at (1, 20) takes 12 x 14 with the border, so its area starts at (-2, 7) and
        // reaches up to 21, one above the surface's top.
        return {&page,
                Rect::FromSize(Vec2(-pen.x - 1, pen.y + 1 - size.y), size),
                {Vec2(at.x, at.y + size.y) / float(PAGE_SIZE), Vec2(at.x + size.x, at.y) / float(PAGE_SIZE)}};
    }

private:
    glm::ivec2 Reserve(glm::ivec2 size) {
        // A glyph 30 wide at x = 1000 would end at 1030, past 1024, so a new row starts below the
        // tallest glyph of this one.
        if (cursor_.x + size.x > PAGE_SIZE)
            cursor_ = {0, cursor_.y + std::exchange(rowHeight_, 0) + GLYPH_GAP};
        if (pages_.empty() || cursor_.y + size.y > PAGE_SIZE)
            AddPage();
        rowHeight_ = std::max(rowHeight_, size.y);
        return std::exchange(cursor_, {cursor_.x + size.x + GLYPH_GAP, cursor_.y});
    }

    void AddPage() {
        Texture& page = pages_.emplace_back();
        page.size = glm::ivec2(PAGE_SIZE);
        page.pixels.assign(PAGE_SIZE * PAGE_SIZE * 4, 255);
        for (std::size_t alpha = 3; alpha < page.pixels.size(); alpha += 4)
            page.pixels[alpha] = 0;
        cursor_ = {0, 0};
        rowHeight_ = 0;
    }

    // Glyphs keep pointers to these pages; a deque leaves its elements in place when one is added
    // at the end, where a vector might move them.
    std::deque<Texture> pages_;
    glm::ivec2 cursor_{0};
    int rowHeight_ = 0;
};

struct Face {
    Font measuring;
    Font drawing;
    std::unordered_map<char32_t, float> advances;
    std::map<std::pair<char32_t, char32_t>, float> kernings;
};

} // namespace

struct Fonts::Cache {
    std::array<Face, 2> faces;
    float capHeight = 0;
    GlyphPages pages;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
};

Fonts::Fonts(const std::filesystem::path& regular, const std::filesystem::path& bold)
    : cache_(std::make_unique<Cache>()) {
    TTF_Init();
    for (const bool isBold : {false, true}) {
        const std::filesystem::path& file = isBold ? bold : regular;
        cache_->faces[isBold] = {Open(file), Open(file)};
        if (!cache_->faces[isBold].drawing)
            Log::Error("Cannot load the font {}: {}", file.string(), TTF_GetError());
    }
    cache_->capHeight = float(Measure(cache_->faces[0].measuring.get(), U'H').top) / MEASURING_SIZE;
}

Fonts::~Fonts() {
    // The fonts must close before TTF_Quit, and members would otherwise be destroyed only after
    // this body.
    cache_.reset();
    TTF_Quit();
}

float Fonts::capHeight() const { return cache_->capHeight; }

float Fonts::Advance(char32_t character, bool bold) {
    Face& face = cache_->faces[bold];
    const auto [entry, isNew] = face.advances.try_emplace(character);
    // An advance of 280 at size 500 is kept as 0.56, which makes 28 at type size 50. A face that
    // failed to load gives 0.
    if (isNew)
        entry->second = float(Measure(face.measuring.get(), character).advance) / MEASURING_SIZE;
    return entry->second;
}

float Fonts::Kerning(char32_t left, char32_t right, bool bold) {
    Face& face = cache_->faces[bold];
    const auto [entry, isNew] = face.kernings.try_emplace({left, right});
    if (isNew && face.measuring)
        entry->second = float(TTF_GetFontKerningSizeGlyphs32(face.measuring.get(), left, right)) / MEASURING_SIZE;
    return entry->second;
}

const Glyph& Fonts::GetGlyph(char32_t character, bool bold, int pixelSize, int outlinePixels) {
    // The low half holds size, outline and weight: size 32, outline 3, bold is 32 * 65536 + 3 * 2
    // + 1 = 2097159. The outline must stay below 32768 to keep clear of the size.
    const std::uint64_t key = std::uint64_t{character} << 32U | unsigned(pixelSize << 16 | outlinePixels << 1 | bold);
    const auto [entry, isNew] = cache_->glyphs.try_emplace(key);
    TTF_Font* const font = cache_->faces[bold].drawing.get();
    // The entry already exists, so a blank or a failed glyph is remembered and not tried again.
    if (!isNew || font == nullptr || character <= U' ')
        return entry->second;

    // The font still has the last glyph's outline, and the box must be that of the bare letter.
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, pixelSize);
    const GlyphBox box = Measure(font, character);
    // A letter reaching left of the pen or above the ascent pushes the pen inwards: left -3 gives
    // x = 3, and top 44 over ascent 40 gives y = 44.
    const glm::ivec2 pen{std::max(0, -box.left), std::max(TTF_FontAscent(font), box.top)};

    TTF_SetFontOutline(font, outlinePixels);
    // The stroke widens the picture on all sides, so the pen moves by its width both ways.
    if (const Surface surface{TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface})
        entry->second = cache_->pages.Add(*surface, pen + outlinePixels);
    return entry->second;
}

void Fonts::Trim() {
    if (cache_->pages.count() <= MOST_PAGES)
        return;
    // Cached glyphs point into the pages, so neither may outlive the other. Advances and kernings
    // do not depend on pages and stay.
    cache_->glyphs.clear();
    cache_->pages = {};
}

} // namespace corvanta
