// Small things to do with text.
#pragma once

#include <string>
#include <string_view>

namespace corvanta {

/// What was put in is not searched again. An empty `from` changes nothing.
inline std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); !from.empty() && at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace corvanta
