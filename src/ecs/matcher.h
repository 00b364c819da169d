// Matchers say which entities belong to a group: those with all of some components, at least one of others and none
// of yet others. They are plain values, typed by their context's lookup so that contexts cannot be mixed up:
//
//     GameMatcher::AllOf(GameMatcher::Position, GameMatcher::Cell).NoneOf(GameMatcher::BuildingLink)
#pragma once

#include "ecs/entity_id.h"

#include <span>
#include <string>
#include <string_view>

namespace corvanta {

struct MatchRule {
    ComponentMask allOf = 0;
    ComponentMask anyOf = 0;
    ComponentMask noneOf = 0;

    constexpr ComponentMask mentioned() const { return allOf | anyOf | noneOf; }
    constexpr bool Matches(ComponentMask held) const {
        return (held & allOf) == allOf && (anyOf == 0 || (held & anyOf) != 0) && (held & noneOf) == 0;
    }

    std::string ToString(std::span<const std::string_view> componentNames) const;
    bool operator==(const MatchRule&) const = default;
};

/// The names of the components in a mask, with commas between them.
std::string JoinComponentNames(ComponentMask mask, std::span<const std::string_view> componentNames);

/// Every operation takes any mix of component indices and other matchers.
template <class Lookup>
struct Matcher : MatchRule {
    constexpr Matcher AllOf(auto... parts) const { return {{allOf | Union(parts...), anyOf, noneOf}}; }
    constexpr Matcher AnyOf(auto... parts) const { return {{allOf, anyOf | Union(parts...), noneOf}}; }
    constexpr Matcher NoneOf(auto... parts) const { return {{allOf, anyOf, noneOf | Union(parts...)}}; }

    std::string ToString() const { return MatchRule::ToString(Lookup::componentNames); }

private:
    static constexpr ComponentMask Union(auto... parts) { return (Bits(parts) | ...); }
    static constexpr ComponentMask Bits(int component) { return MaskOf(component); }
    static constexpr ComponentMask Bits(Matcher matcher) { return matcher.mentioned(); }
};

} // namespace corvanta
