/*
 * Lays out a text and paints it. Set makes a layout at one scale from the advances of Measure and
 * the line breaks of LineEnd; SetIn repeats that at smaller scales until the box holds it, and
 * keeps the result for painting and for the questions about a box. Letters and the characters of
 * rich() share their indices, so both must come from the same text and style: SetText and SetStyle
 * drop the two caches together. The y axis points up, so later lines have smaller y.
 */
#include "engine/text/text_block.h"

#include "engine/text/fonts.h"

#include <algorithm>

namespace corvanta {
namespace {

// In type sizes.
constexpr float LINE_HEIGHT = 1.2f;
constexpr float SPRITE_SIZE = 1.15f;
constexpr float UNDERLINE_DEPTH = 0.16f;
constexpr float UNDERLINE_WEIGHT = 0.06f;

constexpr float SHRINK_STEP = 0.04f;
// In canvas units: keeps rounding errors from wrapping or shrinking a text whose box is exactly
// its natural size.
constexpr float TOLERANCE = 0.5f;

/// French sets a blank before these, and a line must not start with one.
bool ClingsToPreviousWord(char32_t character) {
    return std::u32string_view(U"!?:;%»").find(character) != std::u32string_view::npos;
}

/// Small type is drawn at twice its size: halved by the filter it is even wherever between two pixels it stands.
/// Sizes come in steps, so that a growing text does not ask for new glyphs in every frame.
float TexelsPerUnit(float size, float pixelsPerUnit) {
    // At one pixel per unit, size 30 wants 60 texels and size 30.5 wants 61; both are rounded to
    // 60 and share their glyphs. Dividing by the size makes up for the rounding, so the letter
    // keeps its exact size on the canvas.
    const float pixels = size * pixelsPerUnit;
    const float wanted = std::clamp(pixels < 48 ? pixels * 2 : pixels, 8.f, 256.f);
    return std::round(wanted / 4) * 4 / size;
}

} // namespace

bool TextBlock::SetText(std::string text) {
    if (text == text_)
        return false;
    text_ = std::move(text);
    rich_.reset();
    box_.reset();
    return true;
}

bool TextBlock::SetStyle(const TextStyle& style) {
    if (std::exchange(style_, style) == style)
        return false;
    rich_.reset();
    box_.reset();
    return true;
}

const RichText& TextBlock::rich() const {
    if (!rich_)
        rich_ = RichText::Parse(text_, style_.readsMarkup);
    return *rich_;
}

// Goes past the cache, so that measuring does not throw away the setting made for a box.
Vec2 TextBlock::naturalSize(float widthLimit) const { return Set(1, widthLimit).extent; }

// The result refers to setting_, so a call with another box overwrites what an earlier caller
// still holds.
const TextBlock::Setting& TextBlock::SetIn(Vec2 box) const {
    if (box_ == box)
        return setting_;
    box_ = box;

    // With a smallest scale of 0.7 the tries are 1, 0.96 and so on to 0.72, then 0.7 itself. Lines
    // are broken afresh at each scale, and the last try stays even if it does not fit.
    for (float scale = 1;; scale = std::max(scale - SHRINK_STEP, style_.smallestScale)) {
        setting_ = Set(scale, box.x);
        // Combined with the flag from LineEnd, which is already false if a word was cut.
        setting_.fits &= setting_.extent.x <= box.x + TOLERANCE && setting_.extent.y <= box.y + TOLERANCE;
        if (setting_.fits || scale <= style_.smallestScale)
            break;
    }

    // Set leaves the block hanging from y = 0. In a box 100 high, a text 36 high with alignY 0.5
    // moves up by 50 - 32 = 18 and so reaches from 18 down to -18.
    const Vec2 anchor{(style_.alignX - 0.5f) * box.x, box.y / 2 - style_.alignY * (box.y - setting_.extent.y)};
    for (Letter& letter : setting_.letters)
        letter.pen += anchor;
    return setting_;
}

// Kerning towards the next character is part of the advance. Control characters such as the
// newline keep an advance of 0 but still get a size, which gives an empty line its height.
std::vector<TextBlock::Letter> TextBlock::Measure(float scale) const {
    Fonts& fonts = Fonts::Instance();
    const std::vector<StyledCharacter>& characters = rich().characters;
    std::vector<Letter> letters(characters.size());
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const StyledCharacter& styled = characters[i];
        const bool bold = style_.bold || styled.bold;
        float advance = 0;
        if (styled.sprite)
            advance = SPRITE_SIZE * styled.sprite->size.x / styled.sprite->size.y;
        else if (styled.character >= U' ')
            advance =
                fonts.Advance(styled.character, bold) +
                (i + 1 < characters.size() ? fonts.Kerning(styled.character, characters[i + 1].character, bold) : 0);
        letters[i].size = (styled.size > 0 ? styled.size : style_.size) * scale;
        letters[i].advance = advance * letters[i].size;
    }
    return letters;
}

// Returns the index after the line's last character; the newline or blank that ends a line belongs
// to it. The result is greater than `begin`, without which the loop in Set would not end.
std::size_t TextBlock::LineEnd(Setting& setting, std::size_t begin, float widthLimit) const {
    const std::vector<StyledCharacter>& characters = rich().characters;
    std::size_t lastBreak = begin;
    float width = 0;
    for (std::size_t i = begin; i < characters.size(); ++i) {
        const char32_t character = characters[i].character;
        if (character == U'\n')
            return i + 1;

        width += setting.letters[i].advance;
        // Blanks may hang over the limit, and the first character stays on its line however wide
        // it is.
        if (style_.wraps && character != U' ' && i > begin && width > widthLimit + TOLERANCE) {
            // Without a break in the line the word is cut before this character, and the lost fit
            // makes SetIn try a smaller scale.
            setting.fits &= lastBreak > begin;
            return lastBreak > begin ? lastBreak : i;
        }
        // "Ça va ?" may break after "Ça" but not after "va", so the question mark takes its word
        // along.
        const bool nextClings = i + 1 < characters.size() && ClingsToPreviousWord(characters[i + 1].character);
        if ((character == U' ' || character == U'-') && !nextClings)
            lastBreak = i + 1;
    }
    return characters.size();
}

// Lines hang from y = 0, each aligned about x = 0.
TextBlock::Setting TextBlock::Set(float scale, float widthLimit) const {
    Setting setting{.letters = Measure(scale), .scale = scale};
    for (std::size_t begin = 0, end = 0; begin < setting.letters.size(); begin = end) {
        end = LineEnd(setting, begin, widthLimit);

        float pen = 0, width = 0, tallest = 0;
        for (std::size_t i = begin; i < end; ++i) {
            Letter& letter = setting.letters[i];
            // The letter gets the pen's position before its own advance is added.
            letter.pen.x = std::exchange(pen, pen + letter.advance);
            tallest = std::max(tallest, letter.size);
            // Blanks at the end of a wrapped line do not count, or they would push a centred line
            // to the left.
            if (!style_.wraps || (letter.advance > 0 && rich().characters[i].character != U' '))
                width = pen;
        }

        // Capitals stand in the middle of their line, so that a caption looks centred on its button.
        const float baseline = setting.extent.y + tallest * (LINE_HEIGHT + Fonts::Instance().capHeight()) / 2;
        for (std::size_t i = begin; i < end; ++i)
            setting.letters[i].pen -= Vec2(width * style_.alignX, baseline);
        setting.extent = {std::max(setting.extent.x, width), setting.extent.y + tallest * LINE_HEIGHT};
    }
    return setting;
}

// The line's height about the letter's pen.
Rect TextBlock::CellOf(const Letter& letter) {
    // The pen stands on the baseline. With a cap height of 0.7, a letter of size 30 has a cell 36
    // high that starts 7.5 below it, which leaves the same room above the capitals.
    const Vec2 corner = letter.pen - Vec2(0, letter.size * (LINE_HEIGHT - Fonts::Instance().capHeight()) / 2);
    return Rect::FromSize(corner, {letter.advance, letter.size * LINE_HEIGHT});
}

// The point is measured from the centre of the box, as the letters are. Using the setting that
// Paint uses keeps links under their letters when the text has shrunk.
std::optional<std::string> TextBlock::LinkAt(Vec2 box, Vec2 point) const {
    const std::vector<Letter>& letters = SetIn(box).letters;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const int link = rich().characters[i].link;
        if (link >= 0 && CellOf(letters[i]).Contains(point))
            return rich().links[link];
    }
    return std::nullopt;
}

Rect TextBlock::inkedRect(Vec2 box) const {
    const std::vector<Letter>& letters = SetIn(box).letters;
    // Starts without a rectangle, since an empty one would pull the origin into the union.
    std::optional<Rect> inked;
    for (std::size_t i = 0; i < letters.size(); ++i)
        if (letters[i].advance > 0 && rich().characters[i].character != U' ')
            inked = inked ? inked->Union(CellOf(letters[i])) : CellOf(letters[i]);
    return inked.value_or(Rect{});
}

void TextBlock::Paint(Painter& painter, const Brush& brush, Vec2 box) const {
    const Setting& setting = SetIn(box);
    // The strokes of all letters come first, so that none covers the face of its neighbour.
    if (style_.outline > 0)
        PaintLetters(painter, brush.Tinted(style_.outlineColor), setting, style_.outline * setting.scale);
    PaintLetters(painter, brush, setting, 0);
}

void TextBlock::PaintLetters(Painter& painter, const Brush& brush, const Setting& setting, float outline) const {
    Fonts& fonts = Fonts::Instance();

    // Half-octave steps of the transform, so that a panel that pops open keeps the glyphs it will end with.
    const float magnification =
        std::exp2(std::round(2 * std::log2(std::max(brush.transform.magnification(), 0.7f))) / 2);

    for (std::size_t i = 0; i < setting.letters.size(); ++i) {
        const Letter& letter = setting.letters[i];
        const StyledCharacter& styled = rich().characters[i];
        if (styled.sprite) {
            // Centred on half the height of the capitals, and left out of the outline pass.
            const Vec2 center = letter.pen + Vec2(letter.advance, letter.size * fonts.capHeight()) / 2.f;
            if (outline == 0)
                painter.Stretch(brush, Rect::Around(center, {letter.advance, letter.size * SPRITE_SIZE}),
                                *styled.sprite);
            continue;
        }

        // In the outline pass the brush already has the outline's colour, which a letter's own
        // colour must not replace.
        const Brush ink = outline > 0 ? brush : brush.Tinted(styled.color.value_or(style_.color));
        const float texels = TexelsPerUnit(letter.size, magnification * painter.pixelsPerUnit());
        // Fonts work in texels, so the glyph's area is divided by `texels` again below. The stroke
        // is rounded up, so that a thin one does not vanish.
        const Glyph& glyph = fonts.GetGlyph(styled.character, style_.bold || styled.bold,
                                            int(std::lround(letter.size * texels)), int(std::ceil(outline * texels)));
        if (glyph.page)
            painter.Quad(ink, {letter.pen + glyph.area.min / texels, letter.pen + glyph.area.max / texels}, glyph.page,
                         glyph.uv);
        // Spans the whole advance, so that the pieces join into one line, across blanks too.
        if (styled.underlined && outline == 0)
            painter.Fill(ink, Rect::FromSize(letter.pen - Vec2(0, letter.size * UNDERLINE_DEPTH),
                                             {letter.advance, letter.size * UNDERLINE_WEIGHT}));
    }
}

} // namespace corvanta
