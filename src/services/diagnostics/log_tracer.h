// Keeps the log in memory, for the error reporter to upload and the developer panel to show. A message is one line,
// stamped with the milliseconds since the start; anything worse than a plain message is followed by its stack trace.
// The log gains the whole save at every command, so past MAX_BYTES the oldest lines go.
#pragma once

#include "base/log.h"
#include "base/service.h"

#include <deque>

namespace corvanta::Dev {

class LogTracer : public Service<LogTracer>, Owner {
public:
    static constexpr std::size_t MAX_BYTES = 16 << 20;

    /// Shared and never changed, so that a snapshot is cheap and another thread may read it.
    using Line = std::shared_ptr<const std::string>;

    Event<const std::string&> onLineAdded;
    bool captureLog = true;

    /// Only the first call does anything.
    static void start();

    static const std::deque<Line>& logData() { return Instance().logData_; }

    void add(const std::string& str, bool showTime);

private:
    void onLogMessage(const LogMessage& message);

    std::deque<Line> logData_;
    std::size_t bytes_ = 0;
    bool started_ = false;
};

} // namespace corvanta::Dev
