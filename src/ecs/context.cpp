/*
 * Hands out entity ids from pages of 256 slots and keeps the groups and indices that follow those
 * entities. A living entity's slot is in alive_; a destroyed one's returns to free_, unless
 * retentions_ still names it. Each component has a group at its own index, and wider rules get
 * theirs on first request. Every group must know every page, so both AddPage and GroupOf see to
 * that. On destruction the pages go to a shared pool for the next context.
 */
#include "ecs/context.h"

#include "ecs/entity_error.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace corvanta {
namespace {

std::vector<EntityPage*>& SparePages() {
    static auto* const pages = new std::vector<EntityPage*>; // Outlives contexts with static storage.
    return *pages;
}

// A pooled page keeps the generations its records had reached, so ids from an earlier context stay
// dead when their slots are used again.
EntityPage& TakePage() {
    if (SparePages().empty())
        return *new EntityPage;
    EntityPage& page = *SparePages().back();
    SparePages().pop_back();
    return page;
}

} // namespace

ContextBase::ContextBase(ContextInfo info, int firstCreationIndex)
    : info_(info), firstCreationIndex_(firstCreationIndex), nextCreationIndex_(firstCreationIndex),
      groups_(std::make_unique<GroupCore[]>(info.componentNames.size())), indices_(info.componentNames.size()) {
    // A component's group sits at the component's index and asks for that one bit: the group of
    // component 3 has allOf 0b1000.
    for (int component = 0; component < std::ssize(info_.componentNames); ++component)
        groups_[component].rule_ = {.allOf = MaskOf(component)};
}

// Tears down without Destroy, so no group or index is told of the entities that go.
ContextBase::~ContextBase() {
    for (EntityPage* page : pages_) {
        for (EntityRecord& record : page->records) {
            // Ends every id still pointing here. The record itself stays readable, because the
            // page is pooled and not deleted.
            ++record.generation;
            record.components = 0;
        }
        // Each column must be deleted as its own type. Nulling it makes the next context allocate
        // its own array, perhaps of another type; a column that was never used is null already,
        // which delete[] ignores.
        for (std::size_t component = 0; component < info_.componentTypes.size(); ++component)
            info_.componentTypes[component].freeColumn(std::exchange(page->columns[component], nullptr));
        SparePages().push_back(page);
    }
}

EntityId ContextBase::CreateId() {
    if (free_.count() == 0)
        AddPage();
    const std::uint32_t slot = *free_.begin();
    free_.Erase(slot);
    alive_.Insert(slot);
    // Group 0 only turns the slot into an id; any group could, since all hold the same pages. A
    // context therefore needs at least one component.
    const EntityId entity = groups_[0].IdAt(slot);
    entity.record->creationIndex = nextCreationIndex_++;
    return entity;
}

void ContextBase::AddPage() {
    EntityPage& page = TakePage();
    page.context = this;
    page.groups = groups_.get();

    // Taken before the page joins the list: with two pages present, the new one covers slots 512
    // to 767.
    auto slot = static_cast<std::uint32_t>(pages_.size()) * EntityPage::SLOTS;
    pages_.push_back(&page);
    alive_.Grow(slot + EntityPage::SLOTS);
    free_.Grow(slot + EntityPage::SLOTS);
    for (EntityRecord& record : page.records) {
        record.page = &page;
        record.slot = slot;
        free_.Insert(slot++);
    }

    // Groups learn of the page before any of its slots is handed out, so they can resolve an
    // entity from its first component on.
    for (GroupCore& group : std::span(groups_.get(), info_.componentNames.size()))
        group.AddPage(page);
    for (const auto& group : widerGroups_)
        group->AddPage(page);
}

// Expects an entity already stripped of its components, as Destroy leaves it. Raising the
// generation kills every handle at once, while the id passed in keeps the old one and so still
// matches its retentions.
void ContextBase::Recycle(EntityId entity) {
    ++entity.record->generation;
    alive_.Erase(entity.record->slot);
    FreeUnlessRetained(Entity(entity));
}

// A retained slot of a dead entity is in neither alive_ nor free_ until the last Release brings it
// back here.
void ContextBase::FreeUnlessRetained(Entity entity) {
    if (std::ranges::find(retentions_, entity, &Retention::first) == retentions_.end())
        free_.Insert(entity.id().record->slot);
}

// Goes through Destroy, so groups and indices hear of each removal. Retentions outlast it: if slot
// 0 is still retained, the next entity takes a later slot though numbering has restarted.
void ContextBase::Reset() {
    for (const std::uint32_t slot : alive_)
        Entity(groups_[0].IdAt(slot)).Destroy();
    nextCreationIndex_ = firstCreationIndex_;
}

void ContextBase::Retain(Entity entity, const void* owner) {
    if (!entity || std::ranges::count(retentions_, Retention(entity, owner)) > 0)
        throw EntityError(fmt::format("{} cannot be retained by this owner.", entity.ToString()),
                          "An owner retains an entity once, and while it lives.");
    retentions_.emplace_back(entity, owner);
}

void ContextBase::Release(Entity entity, const void* owner) {
    if (std::erase(retentions_, Retention(entity, owner)) == 0)
        throw EntityError(fmt::format("{} is not retained by this owner.", entity.ToString()),
                          "Only the owner that retained an entity releases it.");
    // A living entity keeps its slot, which Recycle will free later. For a dead one with two
    // owners, the first release changes nothing and the second frees the slot.
    if (!entity)
        FreeUnlessRetained(entity);
}

// A rule asking for just one component is answered by that component's own group: allOf 0b100
// gives groups_[2].
GroupCore& ContextBase::GroupOf(const MatchRule& rule) {
    if (std::has_single_bit(rule.allOf) && rule.anyOf == 0 && rule.noneOf == 0)
        return groups_[std::countr_zero(rule.allOf)];
    for (const auto& group : widerGroups_)
        if (group->rule_ == rule)
            return *group;

    // Held by pointer, so the group's address survives growth of the vector; dependents_ and
    // callers refer to it.
    GroupCore& group = *widerGroups_.emplace_back(std::make_unique<GroupCore>());
    group.rule_ = rule;
    for (EntityPage* page : pages_)
        group.AddPage(*page);
    // Entities that already match are put in directly, without passing through OnAdded.
    for (const std::uint32_t slot : alive_)
        if (rule.Matches(group.IdAt(slot).record->components))
            group.members_.Insert(slot);
    // Entities report a change only to the changed component's group, so the wider group must be
    // listed as a dependent of each component its rule mentions.
    for (int component = 0; component < std::ssize(info_.componentNames); ++component)
        if (rule.mentioned() & MaskOf(component))
            groups_[component].dependents_.push_back(&group);
    return group;
}

int ContextBase::ComponentNamed(std::string_view name) const {
    const auto found = std::ranges::find(info_.componentNames, name);
    if (found == info_.componentNames.end())
        throw EntityError(fmt::format("{} has no component named {}.", info_.name, name),
                          "An entity index bears the name of the component that holds its key.");
    return static_cast<int>(found - info_.componentNames.begin());
}

void ContextBase::AddEntityIndex(std::string_view name, std::unique_ptr<EntityIndexBase> index) {
    const int component = ComponentNamed(name);
    if (indices_[component])
        throw EntityError(fmt::format("{} already has the entity index {}.", info_.name, name), "Add each index once.");
    // Existing holders are entered first, so the index is complete before it is installed and
    // begins to receive changes.
    for (const std::uint32_t slot : groups_[component].members())
        index->Enter(Entity(groups_[component].IdAt(slot)));
    indices_[component] = std::move(index);
}

EntityIndexBase& ContextBase::GetEntityIndex(int component) const {
    if (!indices_[component])
        throw EntityError(fmt::format("{} has no entity index {}.", info_.name, info_.componentNames[component]),
                          "Add the index before looking anything up in it.");
    return *indices_[component];
}

void ContextBase::RequireUnset(int component) const {
    if (!groups_[component].single().isAlive())
        return;
    const std::string_view name = info_.componentNames[component];
    // The hint lowers only the first letter: for Tick it names tickEntity and ReplaceTick.
    throw EntityError(fmt::format("Could not set {0}!\n{1} already has an entity with {0}Component!", name, info_.name),
                      fmt::format("You should check if the context already has a {}{}Entity before setting it or use "
                                  "context.Replace{}().",
                                  static_cast<char>(std::tolower(name.front())), name.substr(1), name));
}

void ContextBase::ThrowUnset(int component) const {
    throw EntityError(fmt::format("{} has no entity with {}.", info_.name, info_.componentNames[component]),
                      fmt::format("Ask has{} first.", info_.componentNames[component]));
}

} // namespace corvanta
