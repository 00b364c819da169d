// A group is the set of a context's entities that fit a matcher, kept up to date on every change. It yields them in
// slot order, and may be walked while entities change or are destroyed: those that leave are skipped, those that
// enter may or may not be met.
#pragma once

#include "base/owner.h"
#include "ecs/collector.h"
#include "ecs/matcher.h"
#include "ecs/slot_set.h"

#include <vector>

namespace corvanta {

/// The part of a group that does not depend on the entity class. The context owns it.
class GroupCore : public Owner {
public:
    const MatchRule& rule() const { return rule_; }
    const SlotSet& members() const { return members_; }
    ChangeJournal& JournalOf(GroupEvent event) { return event == GroupEvent::Added ? added_ : removed_; }

    EntityId IdAt(std::uint32_t slot) const {
        EntityRecord& record = pages_[slot / EntityPage::SLOTS]->records[slot % EntityPage::SLOTS];
        return {&record, record.generation};
    }

    /// The only member, or an empty id. More than one is an error.
    EntityId single() const {
        if (members_.count() > 1)
            ThrowNotSingle();
        return members_.count() == 0 ? EntityId() : IdAt(*members_.begin());
    }

    // An entity reports each change to the group of the component alone, which passes it on to the wider groups.

    void OnAdded(EntityId entity, std::uint32_t slot) {
        members_.Insert(slot);
        added_.Note(entity);
        UpdateDependents(entity);
    }

    void OnRemoved(EntityId entity, std::uint32_t slot) {
        members_.Erase(slot);
        removed_.Note(entity);
        UpdateDependents(entity);
    }

    void OnReplaced(EntityId entity) {
        removed_.Note(entity);
        added_.Note(entity);
        if (!dependents_.empty()) [[unlikely]]
            ReplaceInDependents(entity);
    }

private:
    friend class ContextBase;

    void UpdateDependents(EntityId entity) {
        if (!dependents_.empty()) [[unlikely]]
            RematchDependents(entity);
    }

    void RematchDependents(EntityId entity);
    void ReplaceInDependents(EntityId entity);
    void AddPage(EntityPage& page);
    [[noreturn]] void ThrowNotSingle() const;

    SlotSet members_;
    ChangeJournal added_;
    ChangeJournal removed_;
    std::vector<GroupCore*> dependents_;
    std::vector<EntityPage*> pages_;
    MatchRule rule_;
};

/// A handle to a group, cheap to copy. It throws if it is used after its context is gone.
template <class E>
class Group {
public:
    struct Iterator {
        const GroupCore* group;
        SlotSet::Iterator slot;

        E operator*() const { return E(group->IdAt(*slot)); }
        void operator++() { ++slot; }
        bool operator==(SlotSet::End end) const { return slot == end; }
    };

    Group() = default;
    explicit Group(GroupCore& core) : core_(core) {}

    int count() const { return core_->members().count(); }

    /// The entity must be of the group's own context.
    bool Contains(E entity) const { return entity && core_->members().Contains(entity.id().record->slot); }

    /// The only member, or an empty entity. More than one is an error.
    E GetSingleEntity() const { return E(core_->single()); }

    std::vector<E> GetEntities() const {
        std::vector<E> entities;
        GetEntities(entities);
        return entities;
    }

    /// Replaces the buffer's content with the members.
    void GetEntities(std::vector<E>& buffer) const {
        buffer.clear();
        for (E entity : *this)
            buffer.push_back(entity);
    }

    void DestroyEntities() const {
        for (E entity : *this)
            entity.Destroy();
    }

    Iterator begin() const { return {&*core_, core_->members().begin()}; }
    SlotSet::End end() const { return {}; }

    GroupCore& core() const { return *core_; }
    bool operator==(const Group&) const = default;

private:
    Handle<GroupCore> core_;
};

} // namespace corvanta
