// An asset on its way. Copies share one load; it ends in the frame after it was started, at the earliest.
#pragma once

#include "engine/time/routines.h"

#include <memory>

namespace corvanta {

enum class LoadStatus { InProgress, Succeeded, Failed };

template <class T>
class AssetLoad {
public:
    LoadStatus status() const { return state_->status; }
    bool isDone() const { return status() != LoadStatus::InProgress; }

    /// Null until the load has succeeded, and again after Release.
    const T* result() const { return state_->result; }

    /// Gives up this load's claim on the asset.
    void Release() const { state_->result = nullptr; }

    /// `co_await load.Wait()` gives the result.
    Task<const T*> Wait() const { return WaitFor(*this); }

    bool operator==(const AssetLoad&) const = default;

private:
    friend class Assets;

    struct State {
        LoadStatus status = LoadStatus::InProgress;
        const T* result = nullptr;
    };

    static Task<const T*> WaitFor(AssetLoad load) {
        while (!load.isDone())
            co_await NextFrame();
        co_return load.result();
    }

    void Finish(const T* result) const { *state_ = {result ? LoadStatus::Succeeded : LoadStatus::Failed, result}; }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace corvanta
