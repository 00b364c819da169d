/*
 * Copies one document of a corpus and damages the copy one to four times, by editing raw bytes or
 * by swapping a token for an extreme value. Every choice comes in turn from one generator, so an
 * added draw or a reordered case changes the inputs that follow.
 */
#include "soak/mutator.h"

#include <cctype>
#include <cstdlib>

namespace corvanta {
namespace {

const char* const EXTREMES[]{"-1",
                             "0",
                             "-0",
                             "1e308",
                             "-1e308",
                             "1e-320",
                             "2147483647",
                             "2147483648",
                             "-2147483649",
                             "9223372036854775807",
                             "-9223372036854775808",
                             "99999999999999999999",
                             "0.5",
                             "1000000",
                             "-1000001",
                             "true",
                             "null",
                             "\"\"",
                             "\"x\"",
                             "\"../../x\"",
                             "\"\\u0000\"",
                             "\"\\ud800\"",
                             "[]",
                             "{}",
                             "[[[[[[[[[[]]]]]]]]]]",
                             "\"999.999.999\""};

// The array ends in a zero byte, which the draws leave out with sizeof minus one.
const char STRUCTURE[] = "{}[]\",:0123456789-+.eE \\tnul";

bool IsTokenChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.'; }

} // namespace

std::string Mutator::Mutate(std::span<const std::string> corpus) {
    std::string text = corpus[Below(corpus.size())];
    for (std::size_t times = 1 + Below(4); times > 0; --times)
        MutateOnce(text);
    return text;
}

void Mutator::MutateOnce(std::string& text) {
    // Below(0) would wrap to the largest size, so a text emptied by an earlier cut gets one
    // character instead.
    if (text.empty())
        return text.push_back(STRUCTURE[Below(sizeof STRUCTURE - 1)]);
    const std::size_t at = Below(text.size());
    // The span stays within the text: with 10 bytes and at 8, length is 1 or 2.
    const std::size_t length = 1 + Below(std::min<std::size_t>(64, text.size() - at));
    // Draws 5, 6 and 7 fall to default, so three edits in eight swap a token.
    switch (Below(8)) {
    case 0: text[at] = static_cast<char>(text[at] ^ (1 << Below(8))); break;
    case 1: text.insert(at, 1, STRUCTURE[Below(sizeof STRUCTURE - 1)]); break;
    case 2: text.erase(at, length); break;
    case 3: text.insert(at, text.substr(at, length)); break;
    case 4: text.resize(at); break;
    default: ReplaceToken(text); break;
    }
}

void Mutator::ReplaceToken(std::string& text) {
    // A number, a word or a whole string, swapped for an extreme value.
    std::size_t start = Below(text.size());
    std::size_t end = start;
    // From a closing quote the span runs through the next opening one and takes the structure
    // between them.
    if (text[start] == '"') {
        end = text.find('"', start + 1);
        end = end == std::string::npos ? text.size() : end + 1;
    } else {
        // On the comma of "12," start walks back over the 12 while end stays, so the comma
        // survives. With no token before it, the span is empty and the value is inserted.
        while (start > 0 && IsTokenChar(text[start - 1]))
            --start;
        while (end < text.size() && IsTokenChar(text[end]))
            ++end;
    }
    text.replace(start, end - start, EXTREMES[Below(std::size(EXTREMES))]);
}

long MutationCount(long fallback) {
    const char* value = std::getenv("CORVANTA_MUTATIONS");
    // Text that is no number gives 0, and then no input is run.
    return value && *value ? std::atol(value) : fallback;
}

} // namespace corvanta
