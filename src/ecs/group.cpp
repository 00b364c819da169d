/*
 * Passes a group's changes on to the groups that depend on it. Those are matched against the
 * record's current component mask, so the record must already show a change when OnAdded or
 * OnRemoved is called.
 */
#include "ecs/group.h"

#include "ecs/context.h"
#include "ecs/entity_error.h"

#include <fmt/format.h>

namespace corvanta {

void GroupCore::RematchDependents(EntityId entity) {
    const EntityRecord& record = *entity.record;
    for (GroupCore* group : dependents_) {
        const bool belongs = group->rule_.Matches(record.components);
        // Only a changed answer is passed on, since SlotSet toggles bits: inserting slot 5 twice
        // would clear its bit and still count 2.
        if (belongs == group->members_.Contains(record.slot))
            continue;
        if (belongs)
            group->OnAdded(entity, record.slot);
        else
            group->OnRemoved(entity, record.slot);
    }
}

void GroupCore::ReplaceInDependents(EntityId entity) {
    for (GroupCore* group : dependents_)
        if (group->members_.Contains(entity.record->slot))
            group->OnReplaced(entity);
}

void GroupCore::AddPage(EntityPage& page) {
    pages_.push_back(&page);
    members_.Grow(static_cast<std::uint32_t>(pages_.size()) * EntityPage::SLOTS);
}

void GroupCore::ThrowNotSingle() const {
    throw EntityError(fmt::format("The group {} has {} entities where one was expected.",
                                  rule_.ToString(pages_.front()->context->info().componentNames), members_.count()),
                      "A unique component belongs on one entity only.");
}

} // namespace corvanta
