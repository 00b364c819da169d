// The clock, and what happens when a timer ends: a building is renewed or goes idle, an engineer finishes a job.
// Replaying weeks away runs these millions of times, so in a steady tick they allocate nothing and look up no names.
#pragma once

#include "ecs/systems.h"
#include "simulation/session_access.h"

namespace corvanta {

/// Advances CurrentTick and turns each Timer that is due into a TimerStopped for the rest of the tick.
class TimersSystem final : public System, SessionAccess {
public:
    explicit TimersSystem(const SessionAccess& session) : SessionAccess(session) {}

    void Execute() override;
    void Cleanup() override;
};

/// Renews a building whose lifetime has ended, at its full price, or lets it go idle. The oldest is served first.
class LifetimeSystem final : public ReactiveSystem<GameEntity>, SessionAccess {
public:
    explicit LifetimeSystem(const SessionAccess& session);

    void Cleanup() override;

private:
    bool Filter(GameEntity entity) const override;
    void Execute(std::span<const GameEntity> buildings) override;

    std::vector<GameEntity> endedBuildings_;
    std::vector<GameEntity> refilledBuildings_;
};

/// Brings idle buildings back as soon as the money covers them. Energy plants are left to the player.
class RefillerSystem final : public System, SessionAccess {
public:
    explicit RefillerSystem(const SessionAccess& session) : SessionAccess(session) {}

    void Execute() override;

private:
    std::vector<GameEntity> idleBuildings_;
    std::vector<GameEntity> refilledBuildings_;
};

/// An engineer's finished job takes one hit point off the obstacle.
class EngineersSystem final : public ReactiveSystem<GameEntity>, SessionAccess {
public:
    explicit EngineersSystem(const SessionAccess& session);

private:
    bool Filter(GameEntity entity) const override;
    void Execute(std::span<const GameEntity> obstacles) override;
};

} // namespace corvanta
