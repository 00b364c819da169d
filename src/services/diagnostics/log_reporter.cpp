/*
 * Uploads the log, with the last save before it, when an error is reported or on request. Errors
 * reach sendError from the anomaly event or from failure messages once HookLog has run; they are
 * joined into one text and sent at growing intervals by SendWhenDue. SEND_SAVE_AND_LOG chains the
 * two uploads. For each, sendLog joins the lines on a worker thread, which hands over to the main
 * thread, where sendRequestInternal makes the web request and passes the answer to the completion.
 */
#include "services/diagnostics/log_reporter.h"

#include "base/build_info.h"
#include "base/json.h"
#include "base/owned_callback.h"
#include "data/player_save.h"
#include "engine/time/main_thread_dispatcher.h"
#include "engine/time/time.h"
#include "platform/deployment.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/web.h"
#include "services/global.h"
#include "simulation/game_keeper.h"

#include <thread>

namespace corvanta {
namespace {

constexpr int MAX_INTERVAL_DOUBLINGS = 10;
constexpr std::size_t MAX_ERROR_HEADER = 500;
constexpr double REPORT_DELAY_SECONDS = 1;

std::vector<std::string> InformationLines() {
    const DeviceInfo& device = Device::Instance().info();
    const Preferences& preferences = Preferences::Instance();
    std::vector<std::string> lines{
        fmt::format("version: {}", BuildInfo::version()),
        fmt::format("device id: {}", device.uniqueId),
        fmt::format("system info: {} {} {}", device.model, device.name, device.operatingSystem),
        fmt::format("IAP:{} {}", preferences.GetFloat("IAP"), preferences.GetString("IAPC")),
    };
    if (const int timeCheater = preferences.GetInt("TIME_CHEATER"))
        lines.push_back(fmt::format("TIME_CHEATER:{}", timeCheater));
    return lines;
}

std::string ErrorHeader(std::string err) {
    // Keeps ASCII letters, digits, spaces and commas, so "Null: x=3" becomes "Null x3"; the commas
    // separate the errors that sendError has joined. The unsigned char matters, because isalnum is
    // undefined for negative values.
    std::erase_if(err, [](unsigned char c) { return c > 0x7F || !(std::isalnum(c) || c == ' ' || c == ','); });
    return err.substr(0, MAX_ERROR_HEADER);
}

std::map<std::string, std::string> Headers(const std::optional<std::string>& err) {
    const DeviceInfo& device = Device::Instance().info();
    std::map<std::string, std::string> headers{{"deviceID", device.uniqueId},
                                               {"version", std::string(BuildInfo::version())},
                                               {"model", device.model},
                                               {"os", device.operatingSystem}};
    if (err)
        headers["err"] = ErrorHeader(*err);
    // Control characters go from every value, device names included, since a line break would end
    // the header early.
    for (auto& [name, value] : headers)
        std::erase_if(value, [](unsigned char c) { return c < ' ' || c == 0x7F; });
    return headers;
}

/// A network that answers for the server, a hotel's login page for instance, has not stored the log.
std::optional<std::string> LogIdIn(const WebResponse& response) {
    const std::string_view answer = response.text;
    // Cuts trailing blanks: in "123\r\n" the last other character is at 2, so 3 are kept. If there
    // is none, npos + 1 wraps to 0 and the empty id is refused by IsLogId.
    const std::string_view id = answer.substr(0, answer.find_last_not_of(" \r\n") + 1);
    return response.isSuccess() && LogReporter::IsLogId(id) ? std::optional<std::string>(id) : std::nullopt;
}

} // namespace

// One upload between sendLog and its request. The worker writes to body by reference, so the entry
// must not move in memory; a std::list keeps it in place while others come and go.
struct LogReporter::Upload {
    std::optional<std::string> err;
    Completion onComplete;
    std::string body;
    std::jthread worker; ///< Last, so that it is joined before the body goes.
};

bool LogReporter::IsLogId(std::string_view text) {
    return !text.empty() && text.size() <= MOST_LOG_ID_DIGITS && text.find_first_not_of("0123456789") == text.npos;
}

LogReporter::LogReporter() { Log::AnomalyReported().Subscribe(*this, sendError); }
LogReporter::~LogReporter() = default;

void LogReporter::HookLog() {
    // Removing the old subscription first means that calling this twice still reports a failure
    // once.
    Log::MessageReceived().Unsubscribe(Instance());
    Log::MessageReceived().Subscribe(Instance(), [](const LogMessage& message) {
        if (message.isFailure())
            Global::Instance().invokeWithDelay(REPORT_DELAY_SECONDS, [text = message.text] { sendError(text); });
    });
}

void LogReporter::sendError(const std::string& err) {
    Log::Info(">>>send error {}", err);
    LogReporter& self = Instance();
    self.errors_ += self.errors_.empty() ? err : "," + err;
    // A set coroSend_ means that a wait is pending. Its send will include the text just added, so
    // no second one is started.
    if (!self.coroSend_)
        self.SendWhenDue();
}

void LogReporter::SendWhenDue() {
    const double now = Time::unscaledTime();
    // The gap doubles with each send: 1 second at a count of 0, 8 at 3, and 1024, about 17
    // minutes, from 10 on. The cap also keeps the shift within an int.
    const double due = lastSendTime_ + (1 << std::min(MAX_INTERVAL_DOUBLINGS, errorsCount_));
    if (now < due) {
        // The delay runs on game time, so it may end early; then it simply waits again.
        Log::Info("invokeWithDelay {:.3f}", due - now);
        coroSend_ = Global::Instance().invokeWithDelay(due - now, OwnedCallback<>(*this, [this] { SendWhenDue(); }));
        return;
    }
    // Cleared before sending, so that the next error can schedule a send again.
    coroSend_ = {};
    ++errorsCount_;
    lastSendTime_ = now;
    SEND_SAVE_AND_LOG(*this, errors_, {});
}

void LogReporter::SEND_SAVE_AND_LOG(const Owner& owner, const std::optional<std::string>& err, Completion onComplete) {
    Log::Info("SEND_SAVE_AND_LOG with {}", err.value_or(""));
    LogReporter& self = Instance();
    // The information is gathered now, but the log lines are read when this runs. After a save
    // upload that is later, so lines logged meanwhile can be included.
    const auto sendTheLog = [&self, err, information = InformationLines(),
                             completion = OwnedCallback(owner, std::move(onComplete))] {
        const auto& log = Dev::LogTracer::logData();
        self.sendLog(information, Lines(log.begin(), log.end()), err, completion);
    };

    GameKeeper* keeper = GameKeeper::TryInstance();
    if (!keeper || !keeper->getLastSave())
        return sendTheLog();
    const auto save = std::make_shared<const std::string>(IndentJson(ToJson(*keeper->getLastSave())));
    // The log follows whether or not the save got through, and onComplete hears about the log
    // alone. With no keeper or no save, the log goes at once.
    self.sendLog({}, {save}, std::nullopt, [sendTheLog](bool, const std::string& id) {
        Log::Info("Save sent log id: {}", id);
        sendTheLog();
    });
}

void LogReporter::sendLog(std::vector<std::string> add, Lines copy, std::optional<std::string> err,
                          Completion onComplete) {
    Log::Info("sending log to server...{}", copy.size());
    const auto upload = uploads_.insert(uploads_.end(), Upload{std::move(err), std::move(onComplete)});
    const OwnedCallback<> send(*this, [this, upload] { sendRequestInternal(upload); });

    // The thread owns its lists and shares only body with the entry. The dispatcher is looked up
    // here, before the thread starts, and enqueuing is the worker's last step, after which it no
    // longer touches body.
    upload->worker = std::jthread([add = std::move(add), copy = std::move(copy), send, &body = upload->body,
                                   &dispatcher = MainThreadDispatcher::Instance()] {
        for (const std::string& line : add)
            body.append(line).push_back('\n');
        for (const Dev::LogTracer::Line& line : copy)
            body.append(*line).push_back('\n');
        dispatcher.Enqueue(send);
    });
}

void LogReporter::sendRequestInternal(std::list<Upload>::iterator upload) {
    WebRequest request{Deployment::Instance().settings().ServerUrl("/log/upload"), WebRequest::Method::Post,
                       Headers(upload->err), std::move(upload->body)};
    const Completion onComplete = std::move(upload->onComplete);
    // Destroys the jthread, which joins the worker, so this must not run on that thread. Body and
    // completion have to be moved out first, as they go with the entry.
    uploads_.erase(upload);

    Web::Instance().Send(*this, std::move(request), [onComplete](const WebResponse& response) {
        const std::optional<std::string> id = LogIdIn(response);
        Log::Info("LOG {}", id.value_or(response.isSuccess() ? "The answer is not a log id" : response.error));
        // Success means that a log id came back, not just that the request succeeded; otherwise
        // the completion gets false and "error".
        onComplete(id.has_value(), id.value_or("error"));
    });
}

} // namespace corvanta
