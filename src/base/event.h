// A multicast event. Listeners are called in the order they subscribed, and each belongs to an owner and ends with
// it. A listener may subscribe, unsubscribe or destroy the event while it is being raised: those added meanwhile
// wait for the next time, those removed are skipped. An exception from one listener is logged and the rest still run.
#pragma once

#include "base/guarded.h"
#include "base/owner.h"

#include <functional>
#include <memory>
#include <vector>

namespace corvanta {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    void Subscribe(const Owner& owner, Listener listener) {
        DropEnded();
        subscriptions_.push_back(std::make_shared<Subscription>(Subscription{owner.token(), std::move(listener)}));
    }

    /// Removes every listener that belongs to the owner.
    void Unsubscribe(const Owner& owner) {
        for (const auto& subscription : subscriptions_)
            if (subscription->owner == owner.token())
                subscription->owner = {};
        DropEnded();
    }

    void Clear() {
        for (const auto& subscription : subscriptions_)
            subscription->owner = {};
        subscriptions_.clear();
    }

    bool hasListeners() const {
        for (const auto& subscription : subscriptions_)
            if (subscription->owner.isAlive())
                return true;
        return false;
    }

    void operator()(Args... args) const {
        const auto subscriptions = subscriptions_;
        for (const auto& subscription : subscriptions)
            if (subscription->owner.isAlive())
                Guarded([&] { subscription->listener(args...); });
    }

private:
    struct Subscription {
        OwnerToken owner;
        Listener listener;
    };

    void DropEnded() {
        std::erase_if(subscriptions_, [](const auto& subscription) { return !subscription->owner.isAlive(); });
    }

    std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

} // namespace corvanta
