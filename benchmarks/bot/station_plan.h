// How the bot divides a station among the things it builds. The plan is made once and never improved, so a player
// who thinks about the layout does better.
#pragma once

#include "data/design/templates.h"

#include <vector>

namespace corvanta {

struct Plot {
    /// A Ship plot is three cells in a line, with a converter at either end. An Office plot is two side by side.
    BuildingType use;
    std::vector<Point> cells;
};

/// The plots of a station whose template lies at `origin`. Cells under obstacles are planned as labs.
std::vector<Plot> PlanStation(const TemplateData& shape, Point origin, bool withEngineers);

} // namespace corvanta
