// How a text looks and how it fills its box. Sizes are canvas units. A theme names a few styles, and a layout derives
// the rest: `Theme::NAME.Left().Colored(gold)`.
#pragma once

#include "engine/draw/color.h"

namespace corvanta {

struct TextStyle {
    float size = 30;
    bool bold = false;
    Color color;

    /// A stroke behind the letters, reaching this far beyond them.
    float outline = 0;
    Color outlineColor = Color::Grey(0);

    /// From 0 at the left and the top to 1 at the right and the bottom.
    float alignX = 0.5f;
    float alignY = 0.5f;

    bool wraps = false;
    bool readsMarkup = true;

    /// A text that does not fit shrinks, at most to this fraction of its size.
    float smallestScale = 0.7f;

    // Defined before the builders that use it, so that every compiler can evaluate them in constant expressions.
private:
    template <class T>
    constexpr TextStyle With(T TextStyle::*member, T value) const {
        TextStyle changed = *this;
        changed.*member = value;
        return changed;
    }

public:
    constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
    constexpr TextStyle Bold() const { return With(&TextStyle::bold, true); }
    constexpr TextStyle Colored(Color value) const { return With(&TextStyle::color, value); }
    constexpr TextStyle Outlined(float width, Color ink) const {
        return With(&TextStyle::outline, width).With(&TextStyle::outlineColor, ink);
    }
    constexpr TextStyle Left() const { return With(&TextStyle::alignX, 0.f); }
    constexpr TextStyle Centered() const { return With(&TextStyle::alignX, 0.5f); }
    constexpr TextStyle Right() const { return With(&TextStyle::alignX, 1.f); }
    constexpr TextStyle Top() const { return With(&TextStyle::alignY, 0.f); }
    constexpr TextStyle Wrapped() const { return With(&TextStyle::wraps, true); }
    constexpr TextStyle Literal() const { return With(&TextStyle::readsMarkup, false); }
    constexpr TextStyle ShrinkingTo(float scale) const { return With(&TextStyle::smallestScale, scale); }

    bool operator==(const TextStyle&) const = default;
};

} // namespace corvanta
