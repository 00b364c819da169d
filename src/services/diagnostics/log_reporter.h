// Uploads the save and the captured log to the game's server: on demand, and by itself when errors are reported, at
// intervals that double from 1 to 1024 seconds. Nothing is retried and nothing is shown to the player. Uploads that
// are under way when the reporter is destroyed are dropped. docs/server.md has the format.
#pragma once

#include "engine/time/job.h"
#include "services/diagnostics/log_tracer.h"

#include <list>
#include <optional>
#include <string_view>

namespace corvanta {

class LogReporter : public Service<LogReporter>, Owner {
public:
    /// The id that the server gave the log; "error" when the upload failed.
    using Completion = std::function<void(bool ok, const std::string& id)>;

    /// Longer ids than this would not fit the panel's status line, nor a support mail that a player can still open.
    static constexpr std::size_t MOST_LOG_ID_DIGITS = 18;

    /// Whether the server could have given this id: 1 to MOST_LOG_ID_DIGITS decimal digits and nothing else.
    static bool IsLogId(std::string_view text);

    LogReporter();
    ~LogReporter();

    /// From now on, every error, assert and exception in the log is reported a second later.
    static void HookLog();

    /// Every automatic report carries all the errors of the run so far.
    static void sendError(const std::string& err);

    /// Uploads the current save, if there is one, and then the log. The upload goes on if the owner ends.
    static void SEND_SAVE_AND_LOG(const Owner& owner, const std::optional<std::string>& err, Completion onComplete);

private:
    struct Upload;
    using Lines = std::vector<Dev::LogTracer::Line>;

    void SendWhenDue();
    void sendLog(std::vector<std::string> add, Lines copy, std::optional<std::string> err, Completion onComplete);
    void sendRequestInternal(std::list<Upload>::iterator upload);

    std::string errors_;
    double lastSendTime_ = 0;
    int errorsCount_ = 0;
    RoutineHandle coroSend_;
    std::list<Upload> uploads_; ///< Those whose body is still being joined.
};

} // namespace corvanta
