// The few texts that the loading screen needs before the design database has been read, in Russian and English.
#pragma once

#include "data/design/localization_items.h"

namespace corvanta {

class BaseLocalization {
public:
    BaseLocalization();

    std::string Localize(std::string_view key, Language language) const {
        return table_.Localize(key, language == Language::ru ? Language::ru : Language::en);
    }

private:
    LocalizationItemsSO table_;
};

} // namespace corvanta
