// The fence around callbacks: an exception that leaves one is logged, and the frame goes on.
#pragma once

#include <utility>

namespace corvanta {

/// Logs the exception being handled. Only for use inside a catch block.
void LogCurrentException();

template <class Callback>
void Guarded(Callback&& callback) {
    try {
        std::forward<Callback>(callback)();
    } catch (...) {
        LogCurrentException();
    }
}

} // namespace corvanta
