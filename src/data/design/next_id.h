// How new levels and templates are numbered.
#pragma once

#include "base/saturate.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace corvanta {

/// One above the highest id in the list, or 0 for an empty one.
template <class Record>
int NextId(const std::vector<std::shared_ptr<Record>>& records) {
    return records.empty() ? 0 : Saturate(std::ranges::max(records, {}, &Record::id)->id + 1.0);
}

} // namespace corvanta
