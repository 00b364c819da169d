/*
 * Hands each message to the listeners of one shared event and falls back on standard error when it
 * cannot. A listener that throws comes back into Write through the event's guard, which is why
 * nesting is counted.
 */
#include "base/log.h"

#include <execinfo.h>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace corvanta {
namespace {

// A listener that logs is heard, but not for ever: one that fails on every message would otherwise never return.
constexpr int MAX_NESTING = 3;

std::string CaptureStackTrace() {
    std::array<void*, 24> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // The names share one allocation, so a single free releases them; a null result leaves the
    // trace empty.
    const std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(frames.data(), count), std::free);
    std::string trace;
    for (int i = 0; names && i < count; ++i)
        trace.append(names.get()[i]).push_back('\n');
    return trace;
}

} // namespace

std::string_view ToString(LogKind kind) {
    // Must keep the order of LogKind, whose values are the indices.
    constexpr std::array<std::string_view, 5> NAMES{"Error", "Assert", "Warning", "Log", "Exception"};
    return NAMES.at(static_cast<std::size_t>(kind));
}

Event<const LogMessage&>& Log::MessageReceived() {
    static Event<const LogMessage&> event;
    return event;
}

Event<const std::string&>& Log::AnomalyReported() {
    static Event<const std::string&> event;
    return event;
}

void Log::Write(LogKind kind, std::string text) {
    static int nesting = 0;
    // A message written while three are being delivered is not raised; it goes to standard error,
    // or is dropped if its kind is Log.
    if (nesting >= MAX_NESTING || !MessageReceived().hasListeners()) {
        if (kind != LogKind::Log)
            std::fputs(fmt::format("{}: {}\n", ToString(kind), text).c_str(), stderr);
        return;
    }

    LogMessage message{kind, std::move(text)};
    if (message.isFailure())
        message.stackTrace = CaptureStackTrace();
    ++nesting;
    // The event catches what listeners throw, so the count comes down again.
    MessageReceived()(message);
    --nesting;
}

void Log::Exception(const std::exception& exception) { Write(LogKind::Exception, exception.what()); }

} // namespace corvanta
