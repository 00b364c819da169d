// Real HTTP and HTTPS, and no other protocol. Transfers advance only inside Poll, which never waits. Certificates are
// verified, and a server that goes silent, takes too long or answers too much is a network error.
#pragma once

#include "platform/call_queue.h"
#include "platform/web.h"

#include <chrono>
#include <list>

namespace corvanta {

struct WebLimits {
    std::chrono::seconds silence{8};
    std::chrono::milliseconds duration{120'000};
    std::size_t responseBytes = 32 << 20;
};

class CurlWeb final : public Web {
public:
    explicit CurlWeb(WebLimits limits = {});
    ~CurlWeb() override;

    void Send(const Owner& owner, WebRequest request, Completion onComplete) override;
    void Poll();

private:
    class Transfer;

    WebLimits limits_;
    void* multi_;
    std::list<Transfer> transfers_;
    CallQueue answers_;
};

} // namespace corvanta
