// The one rule for every list whose entries are named by their ids, in a save, a command or another list: an id is
// taken once. The entry that takes an id a second time is refused where it was read, so that no look-up can ever find
// the one entry in place of the other.
#pragma once

#include "base/json.h"

#include <fmt/format.h>

#include <functional>
#include <set>
#include <type_traits>
#include <utility>

namespace corvanta {

template <class Id>
class UniqueIds {
public:
    /// `kind` names an entry in the error, as in "another upgrade has the id "Ship1.Lifetime"".
    explicit UniqueIds(std::string kind) : kind_(std::move(kind)) {}

    /// Takes the ids of `entries`, which were read one for one from the array `list`. `idOf` gives an entry's id.
    template <class Entry, class IdOf>
    UniqueIds& Take(const JsonReader& list, const std::vector<Entry>& entries, IdOf idOf) {
        for (std::size_t index = 0; index < entries.size(); ++index)
            if (const Id& id = std::invoke(idOf, entries[index]); !taken_.insert(id).second)
                list.elements().at(index).Fail(fmt::format("another {} has the id {}", kind_, Quoted(id)));
        return *this;
    }

    /// The same for the list `name` of a record that `fields` has just read; nothing is checked while writing.
    template <class Entry, class IdOf>
    UniqueIds& Take(const JsonFields& fields, std::string_view name, const std::vector<Entry>& entries, IdOf idOf) {
        return fields.reader() ? Take((*fields.reader())[name], entries, idOf) : *this;
    }

private:
    static std::string Quoted(const Id& id) {
        if constexpr (std::is_arithmetic_v<Id>)
            return fmt::format("{}", id);
        else
            return fmt::format("{:?}", id);
    }

    std::string kind_;
    std::set<Id> taken_;
};

} // namespace corvanta
