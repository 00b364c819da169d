/*
 * Subscribes once to the log's messages and stores each as one or two lines, then announces every
 * stored line through onLineAdded.
 */
#include "services/diagnostics/log_tracer.h"

#include "engine/time/time.h"

namespace corvanta::Dev {

void LogTracer::start() {
    LogTracer& self = Instance();
    if (!std::exchange(self.started_, true))
        Log::MessageReceived().Subscribe(self, [&self](const LogMessage& message) { self.onLogMessage(message); });
}

void LogTracer::onLogMessage(const LogMessage& message) {
    if (!captureLog)
        return;
    add(message.text, true);
    if (message.kind != LogKind::Log)
        add(message.stackTrace, false);
}

void LogTracer::add(const std::string& str, bool showTime) {
    const auto milliseconds = static_cast<std::int64_t>(Time::unscaledTime() * 1000);
    const Line line = std::make_shared<const std::string>(showTime ? fmt::format("{}: {}", milliseconds, str) : str);

    logData_.push_back(line);
    bytes_ += line->size() + 1;
    // Each line counts one byte extra. A line above the limit by itself empties the deque, but
    // `line` still holds its text for the event.
    while (bytes_ > MAX_BYTES) {
        bytes_ -= logData_.front()->size() + 1;
        logData_.pop_front();
    }
    onLineAdded(*line);
}

} // namespace corvanta::Dev
