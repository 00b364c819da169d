// A context is one world of entities: it makes them, owns their components, and keeps their groups and indices.
// A new entity takes the lowest free slot, so the same steps always give the same world in the same order.
#pragma once

#include "ecs/entity.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace corvanta {

struct ComponentType {
    const std::type_info* type = nullptr;
    void (*freeColumn)(void*) = nullptr;

    template <class T>
    static constexpr ComponentType Of() {
        return {&typeid(T), [](void* column) { delete[] static_cast<T*>(column); }};
    }
};

struct ContextInfo {
    std::string_view name;
    std::span<const std::string_view> componentNames;
    std::span<const ComponentType> componentTypes;
};

/// What a context needs of an entity index; see entity_index.h.
class EntityIndexBase {
public:
    virtual ~EntityIndexBase() = default;

    /// Both are called while the entity holds the component with the key in question.
    virtual void Enter(Entity entity) = 0;
    virtual void Leave(Entity entity) = 0;
};

/// The part of a context that does not depend on the entity class.
class ContextBase {
public:
    explicit ContextBase(ContextInfo info, int firstCreationIndex = 0);
    ContextBase(const ContextBase&) = delete;
    ContextBase& operator=(const ContextBase&) = delete;
    ~ContextBase();

    const ContextInfo& info() const { return info_; }
    std::string ToString() const { return std::string(info_.name); }

    /// How many entities there are.
    int count() const { return alive_.count(); }

    /// Destroys every entity and numbers the next from the start again.
    void Reset();

    /// Keeps an entity's slot from being used again until every owner has released it. Retaining twice for one
    /// owner, or releasing for one that holds nothing, is an error.
    void Retain(Entity entity, const void* owner);
    void Release(Entity entity, const void* owner);

    /// An index bears the name of the component that holds its key.
    void AddEntityIndex(std::string_view name, std::unique_ptr<EntityIndexBase> index);
    EntityIndexBase& GetEntityIndex(std::string_view name) const { return GetEntityIndex(ComponentNamed(name)); }
    EntityIndexBase& GetEntityIndex(int component) const;

    GroupCore& GroupOf(int component) const { return groups_[component]; }

protected:
    EntityId CreateId();
    GroupCore& GroupOf(const MatchRule& rule);

    /// Throws if some entity holds the unique component.
    void RequireUnset(int component) const;

    /// The entity that holds the unique component; throws if none does.
    EntityId RequireSet(int component) const {
        const EntityId entity = groups_[component].single();
        if (!entity.isAlive())
            ThrowUnset(component);
        return entity;
    }

private:
    friend class Entity;
    using Retention = std::pair<Entity, const void*>;

    void AddPage();
    void Recycle(EntityId entity);
    void FreeUnlessRetained(Entity entity);
    int ComponentNamed(std::string_view name) const;
    [[noreturn]] void ThrowUnset(int component) const;

    ContextInfo info_;
    int firstCreationIndex_;
    int nextCreationIndex_;
    std::vector<EntityPage*> pages_;
    SlotSet alive_;
    SlotSet free_;
    std::unique_ptr<GroupCore[]> groups_;
    std::vector<std::unique_ptr<GroupCore>> widerGroups_;
    std::vector<std::unique_ptr<EntityIndexBase>> indices_;
    std::vector<Retention> retentions_;
};

template <class E>
class Context : public ContextBase {
public:
    using ContextBase::ContextBase;

    E CreateEntity() { return E(CreateId()); }

    /// Equal matchers give the same group.
    Group<E> GetGroup(Matcher<typename E::Lookup> matcher) { return Group<E>(GroupOf(matcher)); }
};

} // namespace corvanta
