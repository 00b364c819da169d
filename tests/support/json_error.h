// Lets a test compare the message that bad JSON is refused with.
#pragma once

#include "base/json.h"

namespace corvanta {

/// The message of the JsonError that `read` throws; empty when it throws none.
template <class Read>
std::string JsonErrorOf(Read read) {
    try {
        read();
    } catch (const JsonError& error) {
        return error.what();
    }
    return {};
}

} // namespace corvanta
