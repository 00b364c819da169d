/*
 * Runs the progress window from its opening to its closing. Init starts Run or, if the window is
 * already open, just raises OnStarted, so that a second state can carry on with it. Run waits for
 * the opening animation, then adds frame time to time_ until it reaches the length set by
 * AddSteps. StateLoaded takes the bar over from there, fills it and triggers the closing.
 */
#include "ui/loading/map_loading_window.h"

#include "base/log.h"
#include "data/settings.h"
#include "engine/time/time.h"

namespace corvanta {
namespace {

constexpr float CLOSING_DELAY = 1.5f;

} // namespace

// Four steps of half a second give a bar of 2 seconds.
float MapLoadingWindow::MaxTime() const { return Settings::LOADING_STEP_TIME * static_cast<float>(stepsCount_); }

void MapLoadingWindow::AddSteps(int steps) {
    stepsCount_ += steps;
    slider_.SetMaxValue(MaxTime());
}

void MapLoadingWindow::Init(std::string_view text) {
    tip_.SetText(States::Localize(text));
    Log::Info("Loading started {}: {} ", currentStep_, text);
    if (std::exchange(isStarted_, true))
        return OnStarted();
    SetActive(true);
    StartRoutine(Run());
}

Routine MapLoadingWindow::Run() {
    StartLoading();
    slider_.SetMaxValue(MaxTime());
    UpdateTime(0);
    co_await NextFrame();

    // The trigger is still waiting if the window opened after this frame's animators had run.
    if (!animator_.IsIn("Start"))
        co_await NextFrame();
    while (animator_.IsIn("Start")) {
        UpdateTime(time_ + Time::deltaTime());
        co_await NextFrame();
    }
    OnStarted();

    // A time scale of zero ends the loop, as time_ would no longer grow and the end would not be
    // reached.
    while (time_ < MaxTime() && Time::timeScale() > 0) {
        UpdateTime(time_ + Time::deltaTime());
        co_await NextFrame();
    }
}

void MapLoadingWindow::NextStep(std::string_view text) {
    ++currentStep_;
    UpdateTime(time_);
    tip_.SetText(States::Localize(text));
    Log::Info("Loading step {}: {} ", currentStep_, text);
}

void MapLoadingWindow::HideText() {
    tip_.SetActive(false);
    slider_.SetActive(false);
}

void MapLoadingWindow::UpdateTime(float t) {
    time_ = t;
    slider_.SetValue(t);
}

void MapLoadingWindow::StateLoaded() {
    // With no steps left MaxTime() is 0, so the counting loop in Run ends and does not fight the
    // tween over the slider. The slider itself still holds its old value for the next line.
    Deinit();
    // A bar at 1.2 of 2 gives 0.6, and the tween goes on from there to 1 on the new scale. A
    // maximum of zero counts as an empty bar.
    const float shown = slider_.maxValue() > 0 ? slider_.value() / slider_.maxValue() : 0;
    slider_.SetMaxValue(1);
    Animate(Tween::Progress(
                CLOSING_DELAY, [this, shown](float t) { slider_.SetValue(std::lerp(shown, 1.f, t)); }, Ease::OutQuad)
                .OnComplete([this] { animator_.SetTrigger("Complete"); }));
    slider_.SetValue(shown);
}

void MapLoadingWindow::Deinit() {
    stepsCount_ = currentStep_ = 0;
    time_ = 0;
    isStarted_ = false;
}

} // namespace corvanta
