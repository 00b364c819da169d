// A whole game told as data: a design, a save and a list of steps (docs/scenarios.md). All of it is checked when the
// scenario is made, so a faulty one throws before any step has run.
#pragma once

#include "scenario/headless_game.h"

#include <functional>

namespace corvanta {

class Scenario {
public:
    explicit Scenario(const JsonReader& file);

    HeadlessGame& game() { return game_; }

    /// Runs the steps, and hands over one line of JSON for each report.
    void Play(const std::function<void(const std::string&)>& onReport);

private:
    using Step = std::function<void()>;

    Step ReadStep(const JsonReader& step);

    HeadlessGame game_;
    std::vector<Step> steps_;
    std::function<void(const std::string&)> onReport_;
};

} // namespace corvanta
