/*
 * The parts of an entity handle that need the whole context: removal by bare index, destruction,
 * and the links to indices and to a component being told. A removal leaves the index first, then
 * erases the component and informs its group; Destroy repeats this until nothing is left, then
 * recycles the slot.
 */
#include "ecs/entity.h"

#include "ecs/context.h"
#include "ecs/entity_error.h"

#include <fmt/format.h>

#include <functional>

namespace corvanta {

void Entity::RemoveComponent(int index) const {
    if (!HasComponent(index))
        ThrowMissing(index);
    // Must precede Erase, because the index reads the key from the component, which has to be
    // present still.
    LeaveIndex(index);
    Erase(index);
}

void Entity::Destroy() const {
    EntityRecord& record = Live();
    // Lowest index first: 0b1010 drops component 1, then 3. The mask is read anew each round, so a
    // component added in response to a removal goes too.
    while (record.components != 0)
        RemoveComponent(std::countr_zero(record.components));
    record.page->context->Recycle(id_);
}

std::string Entity::ToString() const {
    if (!isEnabled())
        return "Entity_none";
    const EntityRecord& record = *id_.record;
    return fmt::format("Entity_{}({})", record.creationIndex,
                       JoinComponentNames(record.components, record.page->context->info().componentNames));
}

bool Entity::operator<(const Entity& other) const {
    // std::less orders even pointers into different pages, which a plain < does not guarantee.
    if (id_.record != other.id_.record)
        return std::less<>()(id_.record, other.id_.record);
    return id_.generation < other.id_.generation;
}

void Entity::RetireIfTold(int index) const {
    EntityPage& page = *id_.record->page;
    if (page.toldKey == EntityPage::ToldKey(id_.record->slot, index)) {
        // Cleared first, so one reading is retired at most once; later changes in the same turn no
        // longer match.
        page.toldKey = EntityPage::NOTHING_TOLD;
        page.told->Retire();
    }
}

void Entity::EnterIndex(int index) const {
    if (const auto& entityIndex = id_.record->page->context->indices_[index])
        entityIndex->Enter(*this);
}

void Entity::LeaveIndex(int index) const {
    if (const auto& entityIndex = id_.record->page->context->indices_[index])
        entityIndex->Leave(*this);
}

void Entity::ThrowGone() const {
    throw EntityError("An entity was used that is empty or destroyed.", "Test the entity before using it.");
}

void Entity::ThrowMissing(int index) const {
    // Live throws for a dead entity, so this message is only ever about a living one.
    const std::string_view name = Live().page->context->info().componentNames[index];
    throw EntityError(fmt::format("{} has no {}.", ToString(), name), fmt::format("Ask has{} first.", name));
}

void Entity::ThrowPresent(int index) const {
    const std::string_view name = Live().page->context->info().componentNames[index];
    throw EntityError(fmt::format("{} cannot take a second {}.", ToString(), name),
                      fmt::format("Use Replace{} instead.", name));
}

} // namespace corvanta
