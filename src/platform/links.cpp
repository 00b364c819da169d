/*
 * Sorts a link into missing, refused or fit for the platform's Launch, and escapes text that goes
 * into a query.
 */
#include "platform/links.h"

#include "base/log.h"

#include <algorithm>
#include <array>

namespace corvanta {

LinkOpening Links::Open(const std::string& url) {
    constexpr std::array SCHEMES{"http://", "https://", "mailto:", "market://"};
    const auto hasScheme = [&](std::string_view scheme) { return url.starts_with(scheme); };
    const auto isControl = [](unsigned char c) { return c < ' ' || c == 0x7F; };

    // Comes before the scheme test, which mailto:?subject=Hi would pass although it names nobody.
    if (url.empty() || url == "mailto:" || url.starts_with("mailto:?")) {
        Log::Warning("This link has no address in the settings");
        return LinkOpening::NoAddress;
    }
    if (std::ranges::none_of(SCHEMES, hasScheme) || std::ranges::any_of(url, isControl)) {
        // The :? format escapes control characters, so a refused link cannot break up the log
        // line.
        Log::Warning("Refused to open the link {:?}", url);
        return LinkOpening::Failed;
    }
    return Launch(url) ? LinkOpening::HandedOn : LinkOpening::Failed;
}

// For example, "a b&c" becomes a+b%26c. The cast to unsigned char keeps a byte such as 0xC3 from
// being formatted as a negative number.
std::string Links::EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const bool isLetterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (isLetterOrDigit || c == '-' || c == '_' || c == '.' || c == '~')
            escaped += c;
        else if (c == ' ')
            escaped += '+';
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

} // namespace corvanta
