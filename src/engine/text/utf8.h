// Walking UTF-8 text by character.
#pragma once

#include <cstddef>
#include <string_view>

namespace corvanta::Utf8 {

inline bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; }

/// Where the character after, or before, the one at `index` starts. Neither leaves the text.
inline std::size_t Next(std::string_view text, std::size_t index) {
    while (index < text.size() && ++index < text.size() && IsContinuation(text[index])) {
    }
    return index;
}

inline std::size_t Previous(std::string_view text, std::size_t index) {
    while (index > 0 && IsContinuation(text[--index])) {
    }
    return index;
}

/// The character at `index`; a question mark where the bytes are broken.
inline char32_t At(std::string_view text, std::size_t index) {
    const auto lead = static_cast<unsigned char>(text[index]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xC0 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (length != Next(text, index) - index)
        return U'?';

    char32_t character = length == 1 ? lead : lead & (0x7FU >> length);
    for (std::size_t i = 1; i < length; ++i)
        character = character << 6U | (static_cast<unsigned char>(text[index + i]) & 0x3FU);
    return character;
}

} // namespace corvanta::Utf8
