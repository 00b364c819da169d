/*
 * Runs a pass only if some entity holds the listener component, and tests each collected entity
 * again right before its delivery.
 */
#include "ecs/event_system.h"

namespace corvanta {

EventSystem::EventSystem(ContextBase& context, EventKind kind, int observed, int listenerComponent)
    : ReactiveSystem(Group<Entity>(context.GroupOf(observed)),
                     kind == EventKind::Removed ? GroupEvent::Removed : GroupEvent::Added),
      kind_(kind), observed_(observed), listenerComponent_(listenerComponent),
      listeners_(context.GroupOf(listenerComponent)) {}

void EventSystem::Execute() {
    // Changes made while nobody listens are discarded, so a listener that arrives later does not
    // hear of them.
    if (listeners_.count() == 0)
        DropCollected();
    else
        ReactiveSystem::Execute();
}

// Judges the present state, not the recorded change: a component removed and added back before the
// pass yields no Removed call.
bool EventSystem::Filter(Entity entity) const {
    if (kind_ == EventKind::Removed)
        return !entity.HasComponent(observed_);
    return entity.HasComponent(observed_) && (kind_ == EventKind::Any || entity.HasComponent(listenerComponent_));
}

void EventSystem::Execute(std::span<const Entity> entities) {
    // An earlier listener of this pass may have stripped an entity that was still waiting.
    for (const Entity entity : entities)
        if (Filter(entity))
            Deliver(entity);
}

// Self needs no holder test here, since ForEachListener skips entities without the listener
// component.
void EventSystem::FindHolders(Entity changed) {
    if (kind_ == EventKind::Self)
        entityBuffer_.assign(1, changed);
    else
        listeners_.GetEntities(entityBuffer_);
}

} // namespace corvanta
