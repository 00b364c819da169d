/*
 * Turns taps in two screen corners into a saved switch for the developer panel. Update passes
 * released taps on until both series are done; the last one saves the key and opens the panel. At
 * later starts Awake finds the key and opens it directly, and show() keeps a second panel from
 * being made.
 */
#include "devtools/panel/dev_tools_initializer.h"

#include "base/log.h"
#include "devtools/panel/dev_panel_controller.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/screen.h"
#include "engine/time/time.h"
#include "platform/preferences.h"

namespace corvanta {
namespace {

constexpr int SERIES = 2; ///< The top-right corner, then the top-left.

bool IsInCorner(Vec2 position, int series) {
    const bool isTop = position.y >= Screen::HEIGHT - DevToolsInitializer::CORNER;
    const bool isLeft = position.x <= DevToolsInitializer::CORNER;
    const bool isRight = position.x >= Screen::WIDTH - DevToolsInitializer::CORNER;
    return isTop && (series == 0 ? isRight : isLeft);
}

} // namespace

void DevToolsInitializer::Awake() {
    if (Preferences::Instance().GetInt("su") == 1)
        show();
}

void DevToolsInitializer::show() {
    if (!DevPanelController::instance())
        Assets::GetTemplate("DEV/DevPanel")->Instantiate<DevPanelController>(*this);
}

void DevToolsInitializer::Update() {
    if (step_ < SERIES)
        if (const std::optional<Vec2> tap = Input::releasePosition())
            OnSecretTap(*tap);
}

// Taps are timed in real time, so that a game sped up from the panel does not make the secret harder.
void DevToolsInitializer::OnSecretTap(Vec2 position) {
    // A tap elsewhere is ignored and resets nothing. A late tap in the right corner starts the
    // count again at 1: after four quick taps and a pause of 1.5 seconds, four more are needed.
    if (!IsInCorner(position, step_))
        return;
    const double now = Time::unscaledTime();
    if (now - lastSecretClickTime_ > MOST_SECONDS_BETWEEN_TAPS)
        secretClicksCount_ = 0;
    lastSecretClickTime_ = now;
    if (++secretClicksCount_ < SERIES_TAPS)
        return;

    Log::Info("Secret Click!");
    secretClicksCount_ = 0;
    if (++step_ == SERIES) {
        Preferences::Instance().SetInt("su", 1);
        Preferences::Instance().Save();
        show();
    }
}

} // namespace corvanta
