// A small context that has every kind of component and event.
#pragma once

#include "ecs/component_table.h"
#include "ecs/systems.h"

// clang-format off
#define TOY_COMPONENTS(ROW, C, c) \
    ROW(C, c, Health, health, PLAIN, SELF_AND_ANY, (int, value)) \
    ROW(C, c, Name, name, PLAIN, ANY_AND_REMOVED, (std::string, text, KEY)) \
    ROW(C, c, Hidden, hidden, PLAIN, SILENT) \
    ROW(C, c, Score, score, UNIQUE, SILENT, (int, value)) \
    ROW(C, c, Paused, paused, UNIQUE, SILENT)
// clang-format on

namespace corvanta::toy {

CORVANTA_DECLARE_CONTEXT(Toy, toy, TOY_COMPONENTS)

void AddEventSystems(Systems& systems, ToyContext& context);

} // namespace corvanta::toy
