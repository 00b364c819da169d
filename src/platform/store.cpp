/*
 * Turns the store's failure reasons into text by using the enum value as an index.
 */
#include "platform/store.h"

#include <array>

namespace corvanta {

std::string_view ToString(InitializationFailureReason reason) {
    // Keep the names in enum order; at() throws for a value past the end.
    constexpr std::array<std::string_view, 2> NAMES{"StoreUnavailable", "EmptyCatalogue"};
    return NAMES.at(static_cast<std::size_t>(reason));
}

std::string_view ToString(PurchaseFailureReason reason) {
    constexpr std::array<std::string_view, 4> NAMES{"Unknown", "ProductUnavailable", "Cancelled", "AnotherInProgress"};
    return NAMES.at(static_cast<std::size_t>(reason));
}

} // namespace corvanta
