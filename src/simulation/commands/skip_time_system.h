// Skips time in one stroke: it credits what the present rates earn, charges the ships' refills, and moves the ships',
// the engineers' and the economy's timers on. It is an estimate; the replay of time away runs real ticks instead.
#pragma once

#include "simulation/commands/player_input_system.h"

namespace corvanta {

struct SkipTimeSystem final : CommandSystem<InputMatcher::SkipTime> {
    using CommandSystem::CommandSystem;

    /// Only the first command of a tick counts.
    void Execute(Commands commands) override;

    /// Where a timer ends after a skip; never before the current tick.
    int calculateNewAbsoluteTick(float secondsPassed, int expiresAt) const;

private:
    template <ITimerEntity E>
    void ShiftTimers(Group<E> timers, TimerType type, float seconds);

    void SkipShip(GameEntity ship, float seconds, EngNotation& money);
    float SecondsUntil(int expiresAt) const;
    int TickAfter(float seconds) const;
};

} // namespace corvanta
