// The table of texts: one row for each key, one column for each language. Italian has no column and reads English.
#pragma once

#include "data/enums.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace corvanta {

class JsonFields;

template <class T>
class IDataProvider {
public:
    virtual ~IDataProvider() = default;
    virtual const std::vector<T>& GetList() const = 0;
};

struct LocalizationItemData {
    std::string key, en, ru, de, pt, pt4br, es, es4mx, fr;

    const std::string& In(Language language) const;
    void Fields(JsonFields& fields);
};

class LocalizationItemsSO : public IDataProvider<LocalizationItemData> {
public:
    // The spreadsheet that the rows were imported from, if any.
    std::string SheetName;
    std::string WorksheetName;

    std::vector<LocalizationItemData> dataArray;

    /// Makes the rows findable. Of two rows with one key the later counts.
    void Init();

    /// A key without a row shows as "$" and the key, so that it is noticed.
    std::string Localize(std::string_view key, Language language) const;

    const std::vector<LocalizationItemData>& GetList() const override { return dataArray; }
    void Fields(JsonFields& fields);

private:
    std::map<std::string, std::size_t, std::less<>> rowByKey_;
};

} // namespace corvanta
