/*
 * Starts each run with an empty log, then appends every message it is sent, stamped with the local
 * time; warnings and worse are echoed to stderr without the stamp.
 */
#include "desktop/system/log_file.h"

namespace corvanta {
namespace {

// 8 * 1,048,576 = 8,388,608 bytes for one file; the full one before it may take as much again.
constexpr std::size_t MAX_BYTES = 8 << 20;

} // namespace

LogFile::LogFile(const Files& files, const Clock& clock)
    : clock_(clock), file_(files.PathOf("corvanta.log"), MAX_BYTES) {
    file_.Clear();
    Log::MessageReceived().Subscribe(*this, [this](const LogMessage& message) { Write(message); });
}

void LogFile::Write(const LogMessage& message) {
    std::string text = message.text;
    if (message.kind != LogKind::Log) {
        text = fmt::format("{}: {}", ToString(message.kind), text);
        std::fputs((text + "\n").c_str(), stderr);
    }
    file_.Append(clock_.localNow().ToString() + " " + text);
    if (!message.stackTrace.empty())
        file_.Append(message.stackTrace);
}

} // namespace corvanta
