// The log. Every message is raised as an event; while nobody listens, warnings and worse go to standard error so
// that they are never lost. Nothing here writes to standard output. Main thread only.
#pragma once

#include "base/event.h"

#include <fmt/format.h>

#include <exception>
#include <string>

namespace corvanta {

enum class LogKind { Error, Assert, Warning, Log, Exception };

std::string_view ToString(LogKind kind);

struct LogMessage {
    LogKind kind = LogKind::Log;
    std::string text;
    std::string stackTrace; ///< Only failures carry one.

    bool isFailure() const { return kind != LogKind::Log && kind != LogKind::Warning; }
};

namespace Log {

Event<const LogMessage&>& MessageReceived();

void Write(LogKind kind, std::string text);
void Exception(const std::exception& exception);

/// Tells the error reporter, in a word or two, of something that should never happen.
Event<const std::string&>& AnomalyReported();
inline void Anomaly(const std::string& what) { AnomalyReported()(what); }

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogKind::Log, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogKind::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogKind::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Log
} // namespace corvanta
