// Keeps what is logged while it lives, so that a test can ask for it.
#pragma once

#include "base/log.h"

#include <string>
#include <vector>

namespace corvanta {

class LogRecorder : Owner {
public:
    LogRecorder();

    const std::vector<LogMessage>& messages() const { return messages_; }

    /// The texts of all errors, asserts and exceptions.
    std::vector<std::string> failures() const;

    /// How many messages of any kind contain the text.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }

    void Clear() { messages_.clear(); }

private:
    std::vector<LogMessage> messages_;
};

} // namespace corvanta
