/*
 * Turns a string into a flat list of styled characters in one pass. A single pen holds the current
 * style: tags change it, and a character or sprite is appended as a copy of it. There is no stack
 * of styles, so a closing tag goes back to the default and not to what was set before the opening
 * one.
 */
#include "engine/text/rich_text.h"

#include "engine/assets/assets.h"
#include "engine/text/utf8.h"

#include <charconv>

namespace corvanta {
namespace {

std::optional<std::uint32_t> ParseNumber(std::string_view text, int base) {
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    // The number must fill the text: "12px" gives nothing, and neither does an empty or an
    // overflowing one.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// Carries out what stands between the angle brackets, and says whether it was a tag.
bool ApplyTag(std::string_view tag, StyledCharacter& pen, RichText& text) {
    const std::string_view name = tag.substr(0, tag.find('='));
    // A tag without '=' is all name, and the limit keeps substr from starting beyond its end.
    std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);

    if (tag == "b" || tag == "/b") {
        pen.bold = tag == "b";
    } else if (tag == "u" || tag == "/u") {
        pen.underlined = tag == "u";
    } else if (name == "color" && value.starts_with('#')) {
        pen.color = Color::Hex(ParseNumber(value.substr(1, 6), 16).value_or(0xFFFFFF));
    } else if (tag == "/color") {
        pen.color.reset();
    } else if (name == "size" || tag == "/size") {
        // "/size" has an empty value, which parses to nothing and so gives 0, the size of the
        // whole text.
        pen.size = static_cast<float>(std::min(ParseNumber(value, 10).value_or(0), 300U));
    } else if (name == "link") {
        pen.link = static_cast<int>(text.links.size());
        text.links.emplace_back(value);
    } else if (tag == "/link") {
        pen.link = -1;
    } else if (name == "sprite") {
        text.characters.emplace_back(pen).sprite = Assets::GetSprite(value);
    } else {
        return false;
    }
    return true;
}

} // namespace

RichText RichText::Parse(std::string_view text, bool readMarkup) {
    RichText result;
    StyledCharacter pen;
    for (std::size_t i = 0; i < text.size(); i = Utf8::Next(text, i)) {
        if (readMarkup && text[i] == '<') {
            const std::size_t close = text.find('>', i);
            // In "a < b <b>" the first '<' reaches to the only '>', is no known tag and is shown;
            // reading goes on right behind it, so the real tag still counts.
            if (close != std::string_view::npos && ApplyTag(text.substr(i + 1, close - i - 1), pen, result)) {
                i = close;
                continue;
            }
        }
        result.characters.emplace_back(pen).character = Utf8::At(text, i);
    }
    return result;
}

} // namespace corvanta
