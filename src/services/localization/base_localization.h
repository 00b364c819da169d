// The texts that the loading screen needs before the design database has been read, in the player's language. They
// come from the game's texts file alone, so that a fault in another design file can still be told; a few are built
// in, in Russian and English, for when the texts file is what cannot be read.
#pragma once

#include "data/design/localization_items.h"

#include <optional>

namespace corvanta {

class BaseLocalization {
public:
    std::string Localize(std::string_view key, Language language) const;

private:
    const LocalizationItemsSO& table() const;

    mutable std::optional<LocalizationItemsSO> table_;
    mutable bool builtIn_ = false;
};

} // namespace corvanta
