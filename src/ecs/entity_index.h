// Finds entities by the key field of one component. The set for a key is the index's own and lives as long as it
// does: it follows every change, oldest first, so a caller that changes keys while walking it walks a copy.
#pragma once

#include "ecs/context.h"
#include "ecs/entity_error.h"

#include <algorithm>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace corvanta {

template <class E, KeyedComponent T>
class EntityIndex final : public EntityIndexBase {
public:
    using Key = std::remove_cvref_t<decltype(std::declval<T>().key())>;

    explicit EntityIndex(int component) : component_(component) {}

    const std::vector<E>& GetEntities(const Key& key) { return sets_[key]; }

    void Enter(Entity entity) override {
        std::vector<E>& set = SetOf(entity);
        set.insert(PlaceIn(set, entity), E(entity.id()));
    }

    void Leave(Entity entity) override {
        std::vector<E>& set = SetOf(entity);
        const auto place = PlaceIn(set, entity);
        if (place == set.end() || place->id() != entity.id())
            throw EntityError(entity.ToString() + " is not in the index under its key.",
                              "An entity leaves only the set of its own key, and only once.");
        set.erase(place);
    }

private:
    std::vector<E>& SetOf(Entity entity) { return sets_[entity.Get<T>(component_).key()]; }

    static auto PlaceIn(std::vector<E>& set, Entity entity) {
        return std::ranges::lower_bound(set, entity.creationIndex(), {}, &Entity::creationIndex);
    }

    int component_;
    std::unordered_map<Key, std::vector<E>> sets_;
};

} // namespace corvanta
