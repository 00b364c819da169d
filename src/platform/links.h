// Hands web pages, mails and store pages to the programs that show them.
#pragma once

#include "base/event.h"
#include "base/service.h"

#include <string>
#include <string_view>

namespace corvanta {

/// What became of a link at once. A link that was handed on may still fail later: then `Links::failed` says so.
enum class LinkOpening { HandedOn, NoAddress, Failed };

class Links : public Service<Links> {
public:
    virtual ~Links() = default;

    /// Opens an http, https, mailto or market link. One that was never configured, or a mail to nobody, has no
    /// address; one of another kind is refused. Both are logged.
    LinkOpening Open(const std::string& url);

    /// Raised, with the link, when the program that took a link could not open it after all.
    Event<const std::string&> failed;

    /// Escapes text for a query: a blank becomes "+", and every byte but letters, digits and "-_.~" becomes "%XX".
    static std::string EscapeUrl(std::string_view text);

private:
    /// False when nothing here could take the link.
    virtual bool Launch(const std::string& url) = 0;
};

} // namespace corvanta
