#include "devtools/panel/dev_panel_controller.h"

#include "base/build_info.h"
#include "base/log.h"
#include "engine/time/time.h"
#include "platform/analytics_services.h"
#include "services/diagnostics/log_tracer.h"
#include "ui/states/states.h"

#include <cmath>

namespace corvanta {
namespace {

/// The first `most` characters, not bytes, so that no letter is cut in two.
std::string Shortened(const std::string& text, std::size_t most) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at)
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && characters++ == most)
            return text.substr(0, at) + "\n.......... too long";
    return text;
}

} // namespace

DevPanelController* DevPanelController::instance() {
    DevPanelController* const panel = TryInstance();
    return panel && !panel->isDestroyed() ? panel : nullptr;
}

void DevPanelController::Awake() {
    Log::Info("DevPanelController start");
    root_.SetActive(false);
    logPanel_.SetActive(false);

    if (auto* version = dynamic_cast<Label*>(showButton_.content().Find("TextVersion")))
        version->SetText("\n" + std::string(BuildInfo::version()));
    logClose_.OnClick([this] {
        logPanel_.SetActive(false);
        showButton_.SetActive(true);
    });
    showButton_.OnClick([this] { show(true); });
    root_.actionClose = [this] { show(false); };

    root_.gridArea().SetPlacement(Place::Fill(50, 150, 50, 150));
    BuildMenu();
    Dev::LogTracer::Instance().onLineAdded.Subscribe(*this, [this](const std::string& line) { addLine(line); });
    // The entries that lead to the map say why the keeper would not play; the map itself may refuse too, and the
    // tester should not have to read the log for that either.
    States::Instance().EntryRefused.Subscribe(*this, [this](const std::string& why) { ShowRefusal(why); });
    // A refusal was of its moment: once another screen has come, it no longer says what holds.
    States::Instance().Switched.Subscribe(*this, [this] {
        if (isRefusalShown_)
            ShowAttribution();
    });
}

void DevPanelController::show(bool sh) {
    root_.SetActive(sh);
    showButton_.SetActive(!sh);
    ShowAttribution();
}

void DevPanelController::ShowAttribution() {
    const AttributionSdk* attribution = AttributionSdk::TryInstance();
    SetStatus("Attribution ID: " + (attribution ? attribution->deviceId() : std::string("none")));
}

void DevPanelController::SetStatus(std::string text) {
    textStatus_.SetText(std::move(text));
    isRefusalShown_ = false;
}

void DevPanelController::ShowRefusal(std::string why) {
    SetStatus(std::move(why));
    isRefusalShown_ = true;
}

void DevPanelController::Update() {
    deltaTime_ += (Time::unscaledDeltaTime() - deltaTime_) * 0.1f;
    if (deltaTime_ > 0)
        txtFPS_.SetText(fmt::format("{}\n", static_cast<long>(std::ceil(1 / deltaTime_))));

    if (scrollAfterFrame_ && Time::frameCount() > *scrollAfterFrame_) {
        scrollRect_.ScrollTo(scrollRect_.range());
        scrollAfterFrame_.reset();
    }
}

void DevPanelController::addLine(const std::string& str) {
    // Opening the view fills it afresh, so lines that come while it is closed need no label: one costs a hundred times
    // what the capture does.
    if (!logPanel_.isActive())
        return;
    if (logItems_.size() > LOG_NUM_LINES) {
        logItems_.front()->Destroy();
        logItems_.pop_front();
    }
    logItems_.push_back(&NewLogLine(Shortened(str, MOST_LINE_LENGTH)));
}

void DevPanelController::ShowLog() {
    logPanel_.SetActive(true);
    showButton_.SetActive(false);
    for (Label* item : logItems_)
        item->Destroy();
    logItems_.clear();

    const auto& lines = Dev::LogTracer::logData();
    for (auto line = lines.size() > LOG_NUM_LINES ? lines.end() - LOG_NUM_LINES : lines.begin(); line != lines.end();
         ++line)
        addLine(**line);
    scrollAfterFrame_ = Time::frameCount();
}

} // namespace corvanta
