// An event system tells listeners, once per pass, of every entity whose observed component has changed, with the
// values it holds when its turn comes. They are read from the component itself, never copied.
//
// A listener may change anything during its call except run another pass. Each list is copied before its first
// call, so a change to it counts from the next copy; the listener entities are taken anew for each changed entity;
// whatever was destroyed meanwhile is skipped. A listener's exception ends the pass, and the rest of it is lost.
#pragma once

#include "ecs/context.h"
#include "ecs/listener.h"
#include "ecs/systems.h"

#include <optional>
#include <utility>
#include <vector>

namespace corvanta {

enum class EventKind {
    Any,     ///< Added or replaced on any entity; heard by every list in the context.
    Self,    ///< Added or replaced; heard by the list on the changed entity itself.
    Removed, ///< Removed from any entity, also by destroying it; heard by every list in the context.
};

/// Reads a component in place for as long as it lives, which is while the listeners of one entity are called.
template <class T>
class Told final : public ToldComponent {
public:
    Told(Entity changed, int index)
        : page_(*changed.id().record->page), values_(&changed.Get<T>(index)), outer_(std::exchange(page_.told, this)),
          outerKey_(std::exchange(page_.toldKey, EntityPage::ToldKey(changed.id().record->slot, index))) {}
    Told(const Told&) = delete;
    Told& operator=(const Told&) = delete;

    ~Told() {
        page_.told = outer_;
        page_.toldKey = outerKey_;
    }

    const T& values() const { return *values_; }

private:
    void Retire() override {
        // A move keeps the old buffers alive, and so whatever a listener holds of them.
        values_ = &aside_.emplace(std::move(const_cast<T&>(*values_)));
    }

    EntityPage& page_;
    const T* values_;
    ToldComponent* outer_;
    std::uint64_t outerKey_;
    std::optional<T> aside_;
};

class EventSystem : public ReactiveSystem<Entity> {
public:
    void Execute() final;

protected:
    EventSystem(ContextBase& context, EventKind kind, int observed, int listenerComponent);

    /// Calls every listener about one entity, by way of ForEachListener.
    virtual void Deliver(Entity changed) = 0;

    template <class I>
    void ForEachListener(Entity changed, const auto& call) {
        FindHolders(changed);
        for (const Entity holder : entityBuffer_) {
            if (!holder.HasComponent(listenerComponent_))
                continue;
            listenerBuffer_ = holder.Get<ListenerComponent>(listenerComponent_).value;
            for (const ListenerEntry& entry : listenerBuffer_)
                if (entry.life.isAlive())
                    call(static_cast<I&>(*entry.listener));
        }
    }

private:
    bool Filter(Entity entity) const final;
    void Execute(std::span<const Entity> entities) final;
    void FindHolders(Entity changed);

    EventKind kind_;
    int observed_;
    int listenerComponent_;
    Group<Entity> listeners_;
    std::vector<Entity> entityBuffer_;
    std::vector<ListenerEntry> listenerBuffer_;
};

} // namespace corvanta
