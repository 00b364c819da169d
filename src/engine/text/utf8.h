// Walking UTF-8 text by character.
#pragma once

#include <cstddef>
#include <string>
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

/// For the Western European and Russian alphabets, whose capitals take as many bytes as their small letters.
inline std::string ToUpper(std::string text) {
    for (std::size_t index = 0; index < text.size(); index = Next(text, index)) {
        const char32_t small = At(text, index);
        if (small >= U'a' && small <= U'z') {
            text[index] = static_cast<char>(small - 0x20);
        } else if ((small >= U'à' && small <= U'þ' && small != U'÷') || (small >= U'а' && small <= U'я') ||
                   small == U'ё') {
            const char32_t capital = small == U'ё' ? U'Ё' : small - 0x20;
            text[index] = static_cast<char>(0xC0U | capital >> 6U);
            text[index + 1] = static_cast<char>(0x80U | (capital & 0x3FU));
        }
    }
    return text;
}

} // namespace corvanta::Utf8
