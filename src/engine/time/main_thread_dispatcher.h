// Brings work from other threads back to the main one, where it runs at the start of the next frame.
#pragma once

#include "base/guarded.h"
#include "base/service.h"

#include <functional>
#include <mutex>
#include <vector>

namespace corvanta {

class MainThreadDispatcher : public Service<MainThreadDispatcher> {
public:
    /// May be called from any thread. Find the instance on the main thread, and join the worker before it goes.
    void Enqueue(std::function<void()> action) {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(std::move(action));
    }

    void RunQueued() {
        std::vector<std::function<void()>> actions;
        {
            const std::scoped_lock lock(mutex_);
            actions.swap(queue_);
        }
        for (const auto& action : actions)
            Guarded(action);
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

} // namespace corvanta
