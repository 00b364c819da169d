// The mail to the support, with the device's details and the id of a freshly uploaded log.

#include "base/build_info.h"
#include "base/text.h"
#include "platform/deployment.h"
#include "platform/device.h"
#include "platform/links.h"
#include "platform/preferences.h"
#include "services/diagnostics/log_reporter.h"
#include "services/global.h"
#include "ui/dialogs/link_notice.h"
#include "ui/menu/menu_state.h"

#include <fmt/format.h>

namespace corvanta {
namespace {

constexpr std::size_t SHORT_ID_LENGTH = 5;

// The player reads the mail before sending it, and the support then knows to ask for the log.
constexpr std::string_view NO_LOG = "not sent (the game could not upload it)";

std::string Subject(int stars) {
    std::string topic = stars > 0 ? "rate game - " : "support request";
    for (int star = 0; star < stars; ++star)
        topic += "★";
    const bool isPayingPlayer = Preferences::Instance().HasKey("IAP");
    return fmt::format("{}Corvanta - {} - {}", isPayingPlayer ? "!" : "", topic,
                       Device::Instance().info().uniqueId.substr(0, SHORT_ID_LENGTH));
}

std::string Body(int stars, std::string_view logId) {
    const DeviceInfo& device = Device::Instance().info();
    return fmt::format("[Please describe {}]\n"
                       "\n\n\n\n\n"
                       "Please leave the following information intact as it helps us diagnose your issue\n"
                       "- - - - - - - - - - - - - - -\n"
                       " version: {}\n device_name: {}\n device_model: {}\n device_os: {}\n device_id: {}\n log: {}\n",
                       stars > 0 ? "what do you think about game" : "what happened here", BuildInfo::version(),
                       device.name, device.model, device.operatingSystem, device.uniqueId, logId);
}

// Mail apps do not read a plus as a blank.
std::string Escaped(std::string_view text) { return ReplaceAll(Links::EscapeUrl(text), "+", "%20"); }

} // namespace

void MenuState::Email(int stars, std::function<void()> done) {
    const std::string& address = Deployment::Instance().settings().supportEmail;
    if (address.empty()) {
        // Nobody would read the log either, so the player hears at once that there is nowhere to write to.
        LinkNotice::Open("mailto:");
        if (done)
            done();
        return;
    }
    LogReporter::SEND_SAVE_AND_LOG(
        Global::Instance(), std::nullopt, [stars, done = std::move(done)](bool uploaded, const std::string& logId) {
            LinkNotice::Open(fmt::format("mailto:{}?subject={}&body={}", Deployment::Instance().settings().supportEmail,
                                         Escaped(Subject(stars)), Escaped(Body(stars, uploaded ? logId : NO_LOG))));
            if (done)
                done();
        });
}

} // namespace corvanta
