/*
 * Copies each logged message into a list through a subscription made in the constructor, and
 * answers questions by scanning that list afresh.
 */
#include "support/log_recorder.h"

#include <algorithm>

namespace corvanta {

LogRecorder::LogRecorder() {
    Log::MessageReceived().Subscribe(*this, [this](const LogMessage& message) { messages_.push_back(message); });
}

std::vector<std::string> LogRecorder::failures() const {
    std::vector<std::string> texts;
    for (const LogMessage& message : messages_)
        if (message.isFailure())
            texts.push_back(message.text);
    return texts;
}

int LogRecorder::Count(std::string_view text) const {
    // Matches plain substrings, case included; a message that holds the text twice counts once.
    return static_cast<int>(std::ranges::count_if(
        messages_, [&](const LogMessage& message) { return message.text.find(text) != std::string::npos; }));
}

} // namespace corvanta
