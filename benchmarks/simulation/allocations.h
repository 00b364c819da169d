// Counts the program's calls of operator new.
#pragma once

#include <cstddef>

namespace corvanta {

std::size_t AllocationCount();

} // namespace corvanta
