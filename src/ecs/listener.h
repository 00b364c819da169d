// Listeners, and the lists that listener components hold. A list does not own its listeners and never outlasts them:
// one that is destroyed is simply not called again. A listener that is an Owner also falls silent when it ends what
// it owns, as its subscriptions do.
#pragma once

#include "base/owner.h"
#include "ecs/entity.h"

#include <initializer_list>
#include <type_traits>
#include <vector>

namespace corvanta {

/// The base of every listener interface.
class Listener {
protected:
    Listener() = default;
    ~Listener() = default;

private:
    template <class>
    friend struct ListenerRef;

    Owner listenerLife_;
};

struct ListenerEntry {
    Listener* listener = nullptr;
    OwnerToken life;
};

/// Made from a reference or a pointer to anything that implements the interface I.
template <class I>
struct ListenerRef : ListenerEntry {
    template <std::derived_from<I> T>
    ListenerRef(T* object) : ListenerRef(*object) {}

    template <std::derived_from<I> T>
    ListenerRef(T& object) : ListenerEntry{static_cast<I*>(&object)} {
        if constexpr (std::derived_from<T, Owner>)
            life = static_cast<const Owner&>(object).token();
        else
            life = listener->listenerLife_.token();
    }
};

/// Listeners in the order they registered; one that registered twice is there twice. Every listener component is
/// this one class, which lets a single event system serve them all.
struct ListenerComponent {
    std::vector<ListenerEntry> value;
};

/// A whole list of listeners of the interface I.
template <class I>
struct ListenerList : std::vector<ListenerEntry> {
    ListenerList(std::initializer_list<ListenerRef<I>> listeners) : vector(listeners.begin(), listeners.end()) {}
};

/// Appends to the entity's list with that component index, making the list if there is none.
void RegisterListener(Entity entity, int index, ListenerEntry listener);

/// Drops the listener's first entry. An entity that is gone, or has no such list, is left alone.
void UnregisterListener(Entity entity, int index, ListenerEntry listener, bool removeComponentWhenEmpty);

} // namespace corvanta
