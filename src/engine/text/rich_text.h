// Reads text with markup: <b>, <u>, <color=#RRGGBB>, <size=N>, <link="id"> with their closing tags, and
// <sprite=address> for a picture in the line. Anything else between angle brackets is shown as it is.
#pragma once

#include "engine/draw/color.h"
#include "engine/draw/sprite.h"

#include <optional>
#include <string>
#include <vector>

namespace corvanta {

struct StyledCharacter {
    char32_t character = 0;
    const Sprite* sprite = nullptr; ///< Shown instead of a character.
    std::optional<Color> color;
    float size = 0; ///< Zero for the size of the text as a whole.
    bool bold = false;
    bool underlined = false;
    int link = -1; ///< An index into RichText::links.
};

struct RichText {
    std::vector<StyledCharacter> characters;
    std::vector<std::string> links;

    static RichText Parse(std::string_view text, bool readMarkup);
};

} // namespace corvanta
