// The timer components, which the Game and the Economic context share, and what their entities have in common.
#pragma once

#include "data/enums.h"
#include "ecs/component_table.h"

#include <concepts>

/// `expiresAt` is a value of CurrentTick.
#define CORVANTA_TIMER_FIELDS (TimerType, type), (int, expiresAt)

/// Marks an entity for the rest of the tick in which its timer ended.
#define CORVANTA_TIMER_STOPPED_FIELDS (TimerType, type)

namespace corvanta {

ECS_CLASS_PLAIN(Timer, CORVANTA_TIMER_FIELDS)
ECS_CLASS_PLAIN(TimerStopped, CORVANTA_TIMER_STOPPED_FIELDS)

template <class E>
concept ITimerEntity = requires(E entity, TimerType type, int expiresAt) {
    entity.timer();
    entity.hasTimer();
    entity.AddTimer(type, expiresAt);
    entity.ReplaceTimer(type, expiresAt);
    entity.RemoveTimer();
};

template <class E>
concept ITimerStoppedEntity = requires(E entity, TimerType type) {
    entity.timerStopped();
    entity.hasTimerStopped();
    entity.AddTimerStopped(type);
    entity.ReplaceTimerStopped(type);
    entity.RemoveTimerStopped();
};

} // namespace corvanta
