// The change events of the Game and the Economic context, one system to an event, in the order of their tables.
#pragma once

#include "ecs/systems.h"

#include <string_view>

namespace corvanta {

class Contexts;

/// The base of the game's collections of systems. The name is for the reader only.
class Feature : public Systems {
public:
    Feature() = default;
    explicit Feature(std::string_view /*name*/) {}
};

class GameEventSystems : public Feature {
public:
    explicit GameEventSystems(Contexts& contexts);
};

class EconomicEventSystems : public Feature {
public:
    explicit EconomicEventSystems(Contexts& contexts);
};

} // namespace corvanta
