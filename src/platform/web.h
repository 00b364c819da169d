// Web requests. Sending never blocks and never throws: the answer comes on the main thread in a later frame, exactly
// once, unless its owner has ended by then. A request without an address fails as a network error.
#pragma once

#include "base/owner.h"
#include "base/service.h"

#include <functional>
#include <map>
#include <string>

namespace corvanta {

struct WebRequest {
    enum class Method { Get, Post };

    std::string url;
    Method method = Method::Get;
    std::map<std::string, std::string> headers;
    std::string body;
};

struct WebResponse {
    enum class Outcome { Success, NetworkError, HttpError };

    Outcome outcome = Outcome::Success;
    std::string text;
    std::string error; ///< Empty on success.

    static WebResponse FromStatus(long status, std::string text) {
        if (status >= 200 && status < 300)
            return {Outcome::Success, std::move(text)};
        return {Outcome::HttpError, std::move(text), "HTTP " + std::to_string(status)};
    }
    static WebResponse NetworkError(std::string error) { return {Outcome::NetworkError, {}, std::move(error)}; }

    bool isSuccess() const { return outcome == Outcome::Success; }
};

class Web : public Service<Web> {
public:
    using Completion = std::function<void(const WebResponse&)>;

    virtual ~Web() = default;

    virtual void Send(const Owner& owner, WebRequest request, Completion onComplete) = 0;

    void Get(const Owner& owner, std::string url, Completion onComplete) {
        Send(owner, {std::move(url)}, std::move(onComplete));
    }
};

} // namespace corvanta
