/*
 * Edits listener lists by copying the component's list, dropping entries whose life has ended, and
 * putting the copy back with Replace.
 */
#include "ecs/listener.h"

#include <algorithm>

namespace corvanta {
namespace {

std::vector<ListenerEntry> LivingListeners(Entity entity, int index) {
    if (!entity.HasComponent(index))
        return {};
    std::vector<ListenerEntry> list = entity.Get<ListenerComponent>(index).value;
    std::erase_if(list, [](const ListenerEntry& entry) { return !entry.life.isAlive(); });
    return list;
}

} // namespace

void RegisterListener(Entity entity, int index, ListenerEntry listener) {
    std::vector<ListenerEntry> list = LivingListeners(entity, index);
    list.push_back(listener);
    entity.Replace<ListenerComponent>(index, list);
}

void UnregisterListener(Entity entity, int index, ListenerEntry listener, bool removeComponentWhenEmpty) {
    // LivingListeners gives an empty list for a missing component too; without this check the code
    // below would remove an absent component or make an empty one.
    if (!entity.HasComponent(index))
        return;
    std::vector<ListenerEntry> list = LivingListeners(entity, index);
    // From A, B, A only the first A goes.
    if (const auto found = std::ranges::find(list, listener.listener, &ListenerEntry::listener); found != list.end())
        list.erase(found);
    if (list.empty() && removeComponentWhenEmpty)
        entity.RemoveComponent(index);
    else
        entity.Replace<ListenerComponent>(index, list);
}

} // namespace corvanta
