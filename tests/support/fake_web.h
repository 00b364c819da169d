// A network that a test plays itself. It is down until the test sets `respond`.
#pragma once

#include "base/owned_callback.h"
#include "platform/call_queue.h"
#include "platform/web.h"

namespace corvanta {

class FakeWeb final : public Web {
public:
    /// Every request that had an address.
    std::vector<WebRequest> requests;

    std::function<WebResponse(const WebRequest&)> respond;

    void Send(const Owner& owner, WebRequest request, Completion onComplete) override {
        WebResponse response = WebResponse::NetworkError("No network");
        if (!request.url.empty()) {
            requests.push_back(request);
            if (respond)
                response = respond(request);
        }
        answers_.Post([response, callback = OwnedCallback(owner, std::move(onComplete))] { callback(response); });
    }

    void Poll() { answers_.Run(); }

private:
    CallQueue answers_;
};

} // namespace corvanta
