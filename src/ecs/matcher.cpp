/*
 * Spells out masks and rules as text, such as AllOf(Position, Cell).NoneOf(BuildingLink).
 */
#include "ecs/matcher.h"

#include <fmt/format.h>

namespace corvanta {

std::string JoinComponentNames(ComponentMask mask, std::span<const std::string_view> componentNames) {
    std::string text;
    for (int index = 0; index < std::ssize(componentNames); ++index)
        if (mask & MaskOf(index))
            text.append(text.empty() ? "" : ", ").append(componentNames[index]);
    return text;
}

std::string MatchRule::ToString(std::span<const std::string_view> componentNames) const {
    std::string text;
    // An empty mask is left out, and the dot comes only after earlier text, so a rule with anyOf
    // alone has no leading dot.
    for (const auto& [name, mask] : {std::pair("AllOf", allOf), {"AnyOf", anyOf}, {"NoneOf", noneOf}})
        if (mask != 0)
            text += fmt::format("{}{}({})", text.empty() ? "" : ".", name, JoinComponentNames(mask, componentNames));
    return text;
}

} // namespace corvanta
