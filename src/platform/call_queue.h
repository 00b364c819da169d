// Calls put off until the next frame. The platform's services answer through one, so that nobody is called back
// from inside their own request.
#pragma once

#include "base/guarded.h"

#include <functional>
#include <utility>
#include <vector>

namespace corvanta {

class CallQueue {
public:
    void Post(std::function<void()> call) { calls_.push_back(std::move(call)); }

    /// Makes the calls posted so far; those that they post wait for the next time.
    void Run() {
        for (const auto& call : std::exchange(calls_, {}))
            Guarded(call);
    }

    void Clear() { calls_.clear(); }

private:
    std::vector<std::function<void()>> calls_;
};

} // namespace corvanta
