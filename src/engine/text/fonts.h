// The game's typeface in its two weights. Measures come from one large size and are fractions of the type size, so
// text breaks at the same places on every screen; pictures of glyphs are made on demand at the size they are shown.
#pragma once

#include "base/service.h"
#include "engine/draw/texture.h"

#include <filesystem>
#include <memory>

namespace corvanta {

/// The picture of one character. Its area is in pixels from the pen's place on the baseline.
struct Glyph {
    const Texture* page = nullptr; ///< Null for a blank.
    Rect area;
    Rect uv;
};

class Fonts : public Service<Fonts> {
public:
    /// A face that cannot be read is logged, and its text stays unseen.
    Fonts(const std::filesystem::path& regular, const std::filesystem::path& bold);
    ~Fonts();

    float Advance(char32_t character, bool bold);
    float Kerning(char32_t left, char32_t right, bool bold);
    float capHeight() const;

    /// With an outline, the picture is the stroke that lies behind the letter. Valid until the next Trim.
    const Glyph& GetGlyph(char32_t character, bool bold, int pixelSize, int outlinePixels);

    /// Starts afresh when resizing or zooming has filled the pages with sizes nobody shows. Call between frames.
    void Trim();

private:
    struct Cache;
    std::unique_ptr<Cache> cache_;
};

} // namespace corvanta
