// A text set in a box that is centred on the origin: broken into lines, shrunk to fit, aligned and painted. It is set
// again only when the text, the style or the box has changed.
#pragma once

#include "engine/draw/painter.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_style.h"

namespace corvanta {

class TextBlock {
public:
    TextBlock(const TextStyle& style, std::string text) : style_(style), text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    const TextStyle& style() const { return style_; }

    /// Both say whether anything changed.
    bool SetText(std::string text);
    bool SetStyle(const TextStyle& style);

    /// The box the text needs at its full size, when lines that may wrap are at most that wide.
    Vec2 naturalSize(float widthLimit = UNLIMITED) const;

    /// False when it reaches beyond the box even at its smallest, or a word had to be cut in two.
    bool Fits(Vec2 box) const { return SetIn(box).fits; }

    /// The id of the link at a point.
    std::optional<std::string> LinkAt(Vec2 box, Vec2 point) const;

    /// Where the letters stand in the box, line by line as set: empty when nothing shows.
    Rect inkedRect(Vec2 box) const;

    void Paint(Painter& painter, const Brush& brush, Vec2 box) const;

private:
    static constexpr float UNLIMITED = 1e6f;

    struct Letter {
        Vec2 pen{0};
        float advance = 0;
        float size = 0;
    };

    /// One Letter for each character of the rich text.
    struct Setting {
        std::vector<Letter> letters;
        Vec2 extent{0};
        float scale = 1;
        bool fits = true;
    };

    static Rect CellOf(const Letter& letter);
    const RichText& rich() const;
    const Setting& SetIn(Vec2 box) const;
    Setting Set(float scale, float widthLimit) const;
    std::vector<Letter> Measure(float scale) const;
    std::size_t LineEnd(Setting& setting, std::size_t begin, float widthLimit) const;
    void PaintLetters(Painter& painter, const Brush& brush, const Setting& setting, float outline) const;

    TextStyle style_;
    std::string text_;
    mutable std::optional<RichText> rich_;
    mutable std::optional<Vec2> box_; ///< What setting_ was made for.
    mutable Setting setting_;
};

} // namespace corvanta
