// Hands web pages, mails and store pages to the programs that show them.
#pragma once

#include "base/service.h"

#include <string>
#include <string_view>

namespace corvanta {

class Links : public Service<Links> {
public:
    virtual ~Links() = default;

    /// Opens an http, https, mailto or market link. Any other, and one that was never configured, is only logged.
    void Open(const std::string& url);

    /// Escapes text for a query: a blank becomes "+", and every byte but letters, digits and "-_.~" becomes "%XX".
    static std::string EscapeUrl(std::string_view text);

private:
    virtual void Launch(const std::string& url) = 0;
};

} // namespace corvanta
