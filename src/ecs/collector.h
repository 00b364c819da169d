// A collector gathers the entities that enter a group, or leave it: each once, in the order of their first change.
// Replacing a component counts as leaving and entering again. A collected entity stays collected when it is
// destroyed, and is never taken for a later entity in the same slot.
//
// A change is written down once, in a journal that all collectors of that change share, and each catches up with it
// only when it is asked. A collector that is cleared unread, as an event that nobody listens to is, costs next to
// nothing.
#pragma once

#include "base/owner.h"
#include "ecs/entity_id.h"

#include <limits>
#include <span>
#include <vector>

namespace corvanta {

class Collector;

enum class GroupEvent { Added, Removed };

/// The changes of one kind in one group that some collector has yet to read.
class ChangeJournal : public Owner {
public:
    void Note(EntityId entity) {
        if (readers_.empty())
            return;
        if (count_ == entries_.size()) [[unlikely]]
            MakeRoom();
        entries_[count_++] = entity;
    }

private:
    friend class Collector;

    void MakeRoom();
    void ForgetIfRead();

    std::vector<Collector*> readers_;
    std::vector<EntityId> entries_;
    std::size_t count_ = 0; ///< How many of the entries are in use.
};

class Collector {
public:
    /// Begins to collect at once.
    Collector(GroupCore& group, GroupEvent event);
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;
    ~Collector() { Deactivate(); }

    /// Stops collecting and lets go of what was collected.
    void Deactivate();

    std::span<const EntityId> collected() const {
        if (journal_ && read_ != journal_->count_)
            CatchUp();
        return collected_;
    }

    bool Contains(EntityId entity) const;
    void Clear();

private:
    friend class ChangeJournal;

    void CatchUp() const;

    // A new round outdates every stamp at once, so emptying costs the same however much was collected.
    std::uint64_t Stamp(EntityId entity) const { return round_ | entity.generation; }
    static_assert(std::numeric_limits<decltype(EntityRecord::generation)>::digits <= 32,
                  "A stamp keeps the round above the lower 32 bits, where the generation goes");

    Handle<ChangeJournal> journal_;
    std::uint64_t round_ = 0;
    mutable std::size_t read_ = 0;              ///< How many of the journal's entries it has seen.
    mutable std::vector<std::uint64_t> stamps_; ///< By slot.
    mutable std::vector<EntityId> collected_;
};

} // namespace corvanta
