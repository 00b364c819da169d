// Systems are the steps of a tick. A collection runs its members in the order they were added, phase by phase; a
// reactive system runs only for the entities that changed since its last turn.
#pragma once

#include "ecs/collector.h"
#include "ecs/group.h"

#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace corvanta {

/// A system overrides the phases it takes part in.
class System {
public:
    virtual ~System() = default;

    virtual void Initialize() {}
    virtual void Execute() {}
    virtual void Cleanup() {}
    virtual void TearDown() {}

    /// Stops collecting and drops what was collected. It may be called in the middle of Execute.
    virtual void DeactivateReactiveSystems() {}
};

class Systems : public System {
public:
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(*members_.emplace_back(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    void Initialize() override { RunAll(&System::Initialize); }
    void Execute() override { RunAll(&System::Execute); }
    void Cleanup() override { RunAll(&System::Cleanup); }
    void TearDown() override { RunAll(&System::TearDown); }
    void DeactivateReactiveSystems() override { RunAll(&System::DeactivateReactiveSystems); }

private:
    void RunAll(void (System::*phase)()) {
        for (const auto& member : members_)
            (*member.*phase)();
    }

    std::vector<std::unique_ptr<System>> members_;
};

/// Collects from the moment it is made. At its turn it is handed, in the order of their first change, the collected
/// entities that pass its filter; changes made from then on wait for the next turn.
template <class E>
class ReactiveSystem : public System {
public:
    void Execute() override {
        if (collector_.collected().empty())
            return;
        pass_.clear();
        for (const EntityId id : collector_.collected())
            if (Filter(E(id)))
                pass_.emplace_back(id);
        collector_.Clear();
        if (!pass_.empty())
            Execute(pass_);
    }

    void DeactivateReactiveSystems() override { collector_.Deactivate(); }

protected:
    explicit ReactiveSystem(Group<E> trigger, GroupEvent event = GroupEvent::Added)
        : collector_(trigger.core(), event) {}

    virtual bool Filter(E entity) const = 0;
    virtual void Execute(std::span<const E> entities) = 0;

    /// Whether the entity has changed since the last turn, and so waits for the next.
    bool IsWaiting(E entity) const { return collector_.Contains(entity.id()); }

    /// Skips a turn.
    void DropCollected() { collector_.Clear(); }

private:
    Collector collector_;
    std::vector<E> pass_;
};

} // namespace corvanta
