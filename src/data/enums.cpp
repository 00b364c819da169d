/*
 * Gives enumeration values their names by position. Each list of names must therefore follow the
 * order of its enumeration, which nothing checks; only the number of names is checked, when
 * compiling.
 */
#include "data/enums.h"

#include <array>

namespace corvanta {
namespace {

// Currency ends at value 2, so it needs three names, and a fourth value without a name stops the
// build. A number outside the enumeration makes at() throw std::out_of_range.
template <class Enum, class... Names>
std::string_view NameOf(Enum value, Names... names) {
    static_assert(sizeof...(names) == static_cast<std::size_t>(LastValue(Enum{})) + 1);
    return std::array{names...}.at(static_cast<std::size_t>(value));
}

} // namespace

std::string_view ToString(BuildingType type) {
    return NameOf(type, "Energy", "Research", "Battery", "Office", "OreConverter", "Ship", "Refiller", "Engineers");
}

std::string_view ToString(Currency currency) { return NameOf(currency, "Money", "Research", "Energy"); }
std::string_view ToString(ObstacleType type) { return NameOf(type, "None", "Mountain", "Forest"); }
std::string_view ToString(SkinType type) { return NameOf(type, "Skin1", "Skin2", "Skin3"); }
std::string_view ToString(ResearchType type) { return NameOf(type, "Default", "Refill"); }
std::string_view ToString(UpgradeType type) { return NameOf(type, "Production", "Lifetime"); }
std::string_view ToString(RemoveObstacleType type) { return NameOf(type, "Free", "Ad", "Paid", "RemoveAll"); }

std::string_view ToString(Language language) {
    return NameOf(language, "it", "fr", "es", "es4mx", "ru", "en", "de", "pt", "pt4br");
}

} // namespace corvanta
