// How entities are laid out and told apart. A context keeps its entities in pages of numbered slots, each page with
// one array per component. An id names a slot's record and the generation it saw there. Pages pass from context to
// context and are never freed, so an id can always tell that its entity is gone, even after the context itself is.
#pragma once

#include <array>
#include <cstdint>

namespace corvanta {

class ContextBase;
class GroupCore;
class ToldComponent;
struct EntityPage;

/// One bit per component index.
using ComponentMask = std::uint64_t;

constexpr ComponentMask MaskOf(int component) { return ComponentMask{1} << component; }

struct EntityRecord {
    std::uint32_t generation = 1;
    std::uint32_t slot = 0;
    ComponentMask components = 0;
    EntityPage* page = nullptr;
    int creationIndex = 0;
};

struct EntityPage {
    static constexpr std::uint32_t SLOTS = 256;
    static constexpr int MAX_COMPONENTS = 64;
    static constexpr std::uint64_t NOTHING_TOLD = ~std::uint64_t{0};

    static constexpr std::uint64_t ToldKey(std::uint32_t slot, int component) {
        return std::uint64_t{slot} << 32 | static_cast<std::uint32_t>(component);
    }

    ContextBase* context = nullptr;
    GroupCore* groups = nullptr;                 ///< The context's group of each single component.
    std::uint64_t toldKey = NOTHING_TOLD;        ///< The ToldKey of the component that `told` reads in place.
    ToldComponent* told = nullptr;               ///< See entity.h.
    std::array<void*, MAX_COMPONENTS> columns{}; ///< Made on first use, and never moved.
    std::array<EntityRecord, SLOTS> records;
};

struct EntityId {
    /// What an empty id points at, which spares every access a test for null.
    static inline constinit EntityRecord nobody;

    EntityRecord* record = &nobody;
    std::uint64_t generation = 0; ///< Wider than need be: with padding, copying an id stalls the processor.

    bool isAlive() const { return record->generation == generation; }
    bool operator==(const EntityId&) const = default;
};

} // namespace corvanta
