// An entity, as a handle that is passed by value. It tests false when it is empty, destroyed, or its context is gone.
// Such an entity has no components, and reading or changing one throws; it still compares equal to its own copies
// and to nothing else, so it can be looked up in a map after the fact.
//
// Components are read-only and change only by being replaced, so that groups, indices and listeners hear of it. A
// reference to one never dangles while the context lives, but a replace shows through it, and after a removal it
// may come to show another entity's values.
#pragma once

#include "ecs/group.h"

#include <string>
#include <utility>

namespace corvanta {

/// A component that an entity index can be built on.
template <class T>
concept KeyedComponent = requires(const T& component) {
    component.key();
};

/// A component that an event system reads in place while it calls the listeners of one entity. Whatever would
/// overwrite it first has it moved aside by Retire, so that every listener hears the values of the entity's turn and
/// none is left reading memory that a change has freed.
class ToldComponent {
public:
    virtual void Retire() = 0;

protected:
    ToldComponent() = default;
    ~ToldComponent() = default;
};

class Entity {
public:
    Entity() = default;
    explicit Entity(EntityId id) : id_(id) {}

    bool isEnabled() const { return id_.isAlive(); }
    explicit operator bool() const { return isEnabled(); }

    /// Counts the context's entities in the order they were made.
    int creationIndex() const { return Live().creationIndex; }

    bool HasComponent(int index) const { return isEnabled() && (id_.record->components & MaskOf(index)) != 0; }
    void RemoveComponent(int index) const;

    /// Removes every component and ends the entity.
    void Destroy() const;

    /// "Entity_7(Building, Position)"
    std::string ToString() const;

    EntityId id() const { return id_; }
    bool operator==(const Entity&) const = default;

    /// An order for maps and sets. It means nothing, and differs from run to run.
    bool operator<(const Entity& other) const;

    // The named accessors are made of these. T must be the class of the component with that index.

    template <class T>
    const T& Get(int index) const {
        if (!HasComponent(index))
            ThrowMissing(index);
        return Stored<T>(index);
    }

    template <class T>
    void Add(int index, const auto&... fields) const {
        if (Live().components & MaskOf(index))
            ThrowPresent(index);
        Insert(index, T{fields...});
    }

    template <class T>
    void Replace(int index, const auto&... fields) const {
        if (Live().components & MaskOf(index))
            Overwrite(index, T{fields...});
        else
            Insert(index, T{fields...});
    }

    template <class T>
    void Remove(int index) const {
        if (!HasComponent(index))
            ThrowMissing(index);
        if constexpr (KeyedComponent<T>)
            LeaveIndex(index);
        Erase(index);
    }

    template <class T>
    void SetFlag(int index, bool value) const {
        if (value != HasComponent(index))
            value ? Add<T>(index) : Remove<T>(index);
    }

private:
    EntityRecord& Live() const {
        if (!isEnabled())
            ThrowGone();
        return *id_.record;
    }

    template <class T>
    T& Stored(int index) const {
        return static_cast<T*>(id_.record->page->columns[index])[id_.record->slot % EntityPage::SLOTS];
    }

    template <class T>
    void Insert(int index, T component) const {
        EntityRecord& record = *id_.record;
        if (record.page->columns[index] == nullptr) [[unlikely]]
            record.page->columns[index] = new T[EntityPage::SLOTS]();
        Stored<T>(index) = std::move(component);
        record.components |= MaskOf(index);
        if constexpr (KeyedComponent<T>)
            EnterIndex(index);
        record.page->groups[index].OnAdded(id_, record.slot);
    }

    template <class T>
    void Overwrite(int index, T component) const {
        T& stored = Stored<T>(index);
        bool isRekeyed = false;
        if constexpr (KeyedComponent<T>)
            isRekeyed = stored.key() != component.key();
        if (isRekeyed)
            LeaveIndex(index);
        KeepIfTold(index);
        stored = std::move(component);
        if (isRekeyed)
            EnterIndex(index);
        id_.record->page->groups[index].OnReplaced(id_);
    }

    // Kept small, so that the compiler still inlines every replace. An add needs no check: the component that is
    // told was there at the entity's turn, so a removal, which makes way for any add, has retired it first.
    void KeepIfTold(int index) const {
        if (id_.record->page->told != nullptr) [[unlikely]]
            RetireIfTold(index);
    }

    void Erase(int index) const {
        KeepIfTold(index);
        EntityRecord& record = *id_.record;
        record.components &= ~MaskOf(index);
        record.page->groups[index].OnRemoved(id_, record.slot);
    }

    void RetireIfTold(int index) const;
    void EnterIndex(int index) const;
    void LeaveIndex(int index) const;
    [[noreturn]] void ThrowGone() const;
    [[noreturn]] void ThrowMissing(int index) const;
    [[noreturn]] void ThrowPresent(int index) const;

    EntityId id_;
};

/// An entity that is destroyed with its holder, on Reset, or when another is assigned: the way to keep a listener
/// entity. It does not mind if the entity, or its whole context, has gone first.
template <class E>
class ScopedEntity : public E {
public:
    ScopedEntity() = default;
    ScopedEntity(E entity) : E(entity) {}
    ScopedEntity(ScopedEntity&& other) noexcept : E(std::exchange<E>(other, E())) {}
    ~ScopedEntity() { Reset(); }

    ScopedEntity& operator=(ScopedEntity other) {
        std::swap<E>(*this, other);
        return *this;
    }

    void Reset() {
        if (const E entity = std::exchange<E>(*this, E()))
            entity.Destroy();
    }
};

} // namespace corvanta
