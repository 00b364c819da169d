#include "ui/loading/ascension_loading_state.h"

#include "engine/time/time.h"

#include <fmt/format.h>

namespace corvanta {
namespace {

constexpr float LOADING_SECONDS = 1;

std::optional<std::string> NameOfSystem(int number) {
    const std::string key = fmt::format("Ascension.System{}", number);
    std::string name = States::Localize(key);
    return name == "$" + key ? std::nullopt : std::optional(std::move(name));
}

} // namespace

std::string AscensionLoadingWindow::SystemName(int ascensions) {
    if (const auto name = NameOfSystem(ascensions))
        return *name;
    int last = 1;
    while (NameOfSystem(last + 1))
        ++last;
    return fmt::format("{} {}", NameOfSystem(last).value_or(""), ascensions);
}

void AscensionLoadingWindow::Init(int value) {
    text_.SetText(SystemName(value));
    StartRoutine(Run());
}

Routine AscensionLoadingWindow::Run() {
    StartLoading();
    slider_.SetMaxValue(LOADING_SECONDS);
    slider_.SetValue(0);
    co_await NextFrame();

    while (slider_.value() < LOADING_SECONDS && Time::timeScale() > 0) {
        slider_.SetValue(slider_.value() + Time::deltaTime());
        co_await NextFrame();
    }
    IMapScreen::Instance().SwitchToMap(this);
}

// The ascension's own save is already the next level's start: a second write here would only open a moment in
// which the disk holds half an ascension.
void AscensionLoadingState::OnEntered() {
    GameState::OnEntered();
    window().Init(value);
}

} // namespace corvanta
