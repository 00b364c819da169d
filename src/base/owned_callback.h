// A callback that is kept for later and belongs to an owner: once the owner has ended, calling it does nothing. An
// exception that leaves it is logged.
#pragma once

#include "base/guarded.h"
#include "base/owner.h"

#include <functional>

namespace corvanta {

template <class... Args>
class OwnedCallback {
public:
    OwnedCallback() = default;
    OwnedCallback(const Owner& owner, std::function<void(Args...)> callback)
        : owner_(owner.token()), callback_(std::move(callback)) {}

    bool isAlive() const { return owner_.isAlive(); }

    void operator()(Args... args) const {
        if (isAlive() && callback_)
            Guarded([&] { callback_(args...); });
    }

private:
    OwnerToken owner_;
    std::function<void(Args...)> callback_;
};

} // namespace corvanta
