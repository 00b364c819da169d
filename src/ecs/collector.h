// A collector gathers the entities that enter a group, or leave it: each once, in the order of their first change.
// Replacing a component counts as leaving and entering again. A collected entity stays collected when it is
// destroyed, and is never taken for a later entity in the same slot.
#pragma once

#include "base/owner.h"
#include "ecs/entity_id.h"

#include <span>
#include <vector>

namespace corvanta {

enum class GroupEvent { Added, Removed };

class Collector {
public:
    /// Begins to collect at once.
    Collector(GroupCore& group, GroupEvent event);
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;
    ~Collector() { Deactivate(); }

    /// Stops collecting and lets go of what was collected.
    void Deactivate();

    std::span<const EntityId> collected() const { return collected_; }
    bool Contains(EntityId entity) const {
        return !collected_.empty() && entity.isAlive() && stamps_[entity.record->slot] == Stamp(entity);
    }

    void Clear() {
        collected_.clear();
        round_ += std::uint64_t{1} << 32;
    }

private:
    friend class GroupCore;

    void Collect(EntityId entity, std::uint32_t slot) {
        if (stamps_[slot] != Stamp(entity)) {
            stamps_[slot] = Stamp(entity);
            collected_.push_back(entity);
        }
    }

    // A new round outdates every stamp at once, so emptying costs the same however much was collected.
    std::uint64_t Stamp(EntityId entity) const { return round_ | entity.generation; }

    std::vector<std::uint64_t> stamps_;
    std::vector<EntityId> collected_;
    std::uint64_t round_ = 0;
    Handle<GroupCore> group_;
};

} // namespace corvanta
