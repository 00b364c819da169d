// The bot's calendar: half an hour at first, then a visit every six hours with the offline catch-up in between.
#pragma once

#include "scenario/headless_game.h"

#include <chrono>
#include <string>
#include <vector>

namespace corvanta {

struct Milestone {
    enum class Kind { Research, FirstBuilding, Station, Ascension };

    std::chrono::duration<double> time; ///< Since the level began.
    Kind kind;
    std::string id;
    EngNotation income; ///< Money per second.

    /// For the research of a higher tier: its output per cell over that of the tier below, as upgraded by then.
    double gain = 0;
};

struct Habits {
    std::chrono::seconds firstVisit = std::chrono::minutes(30);
    std::chrono::seconds visit = std::chrono::minutes(10);
    std::chrono::seconds period = std::chrono::hours(6);
    std::chrono::seconds patience = std::chrono::days(30);
};

struct Timeline {
    std::vector<Milestone> milestones;
    std::vector<std::chrono::duration<double>> purchases; ///< When anything at all was bought.
};

/// Plays the game's level until the bot ascends or loses patience. After an ascension the game is on the next level.
Timeline PlayLevel(HeadlessGame& game, const Habits& habits = {});

} // namespace corvanta
