/*
 * Finds a text in two steps: an index leads from the key to a row number, and the language then
 * picks the column. Init builds that index from the rows, so it has to run after reading and again
 * whenever rows or keys change.
 */
#include "data/design/localization_items.h"

#include "base/json.h"

namespace corvanta {

const std::string& LocalizationItemData::In(Language language) const {
    switch (language) {
    case Language::ru: return ru;
    case Language::de: return de;
    case Language::pt: return pt;
    case Language::pt4br: return pt4br;
    case Language::es: return es;
    case Language::es4mx: return es4mx;
    case Language::fr: return fr;
    // English stands in only for a language without a case above; an empty column is returned
    // empty.
    default: return en;
    }
}

void LocalizationItemData::Fields(JsonFields& fields) {
    fields("key", key)("en", en)("ru", ru)("de", de)("pt", pt)("pt4br", pt4br)("es", es)("es4mx", es4mx)("fr", fr);
}

void LocalizationItemsSO::Init() {
    rowByKey_.clear();
    for (std::size_t row = 0; row < dataArray.size(); ++row)
        rowByKey_[dataArray[row].key] = row;
}

std::string LocalizationItemsSO::Localize(std::string_view key, Language language) const {
    // An empty key means no text, so it gets no "$" mark.
    if (key.empty())
        return {};
    const auto found = rowByKey_.find(key);
    return found == rowByKey_.end() ? "$" + std::string(key) : dataArray.at(found->second).In(language);
}

void LocalizationItemsSO::Fields(JsonFields& fields) {
    fields("SheetName", SheetName)("WorksheetName", WorksheetName)("dataArray", dataArray);
}

} // namespace corvanta
